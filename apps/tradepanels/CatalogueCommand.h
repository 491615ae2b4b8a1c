#pragma once

#include <cstdio>

namespace tpcli {

// Writes every catalogue entry in identifier order on out, as tab-separated
// lines or, with json, as a JSON array. Returns the exit status (1 when
// writing failed).
int runCatalogue(bool json, std::FILE* out, std::FILE* err);

} // namespace tpcli
