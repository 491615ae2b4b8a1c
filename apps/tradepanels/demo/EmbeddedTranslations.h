#pragma once

#include <vector>

namespace tpdemo {

// A compiled translation catalogue (.qm) built into the program: the build
// runs lrelease on the .ts files of the tree and writes their bytes into
// a generated source (cmake/EmbedTranslations.cmake).
struct EmbeddedTranslation
{
    const char* name;     // the catalogue, e.g. "demo_zh"
    const char* language; // as --language takes it
    const unsigned char* data;
    int size;
};

const std::vector<EmbeddedTranslation>& embeddedTranslations();

} // namespace tpdemo
