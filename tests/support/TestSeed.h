// Seeds of the randomized tests. A randomized test makes every choice from
// its seed alone (never from addresses or hash order), so one seed is one
// scenario. It names the seed in every failure it reports:
//
//     const quint32 seed = testsupport::seed(20240611);
//     SCOPED_TRACE(testsupport::seedNote(seed));
//
// TRADEPANELS_TEST_SEED=N runs the randomized tests with N in place of their
// own fixed seeds: to replay a seed from a failure report, or to try others.
#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <random>
#include <string>

namespace testsupport {

inline quint32 seed(quint32 fixed)
{
    bool ok = false;
    const quint32 chosen = qEnvironmentVariable("TRADEPANELS_TEST_SEED").toUInt(&ok, 0);
    return ok ? chosen : fixed;
}

inline std::string seedNote(quint32 seed)
{
    return "seed " + std::to_string(seed) + " (replay: TRADEPANELS_TEST_SEED=" + std::to_string(seed) + ")";
}

// A number in [0, n) from the generator's raw output: the engine's sequence
// is fixed by the standard, the distributions' mapping is not, so this
// gives the same scenario with every standard library.
inline int below(std::mt19937& random, int n)
{
    return int(random() % std::uint32_t(n));
}

} // namespace testsupport
