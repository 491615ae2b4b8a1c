#pragma once

#include <cstdio>

namespace tpcli {

// Answers the ID<TAB>TRADETYPE lines of in on out, one line each; malformed
// lines get an empty answer and a message on err. Returns the exit status:
// 0, 2 when a line was malformed, 1 when reading or writing failed.
int runQuery(std::FILE* in, std::FILE* out, std::FILE* err);

} // namespace tpcli
