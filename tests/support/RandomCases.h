// How many random problems a randomized test (fuzz, differential, oracle) runs.
// A plain build runs the full count; a sanitizer build runs a fifth of it
// (KV_SHORT_RANDOM_RUNS, set by tests/CMakeLists.txt for the programs with slow
// cases), as every problem costs there many times more. The seeds stay, so the
// short run is the first part of the full one, and a threshold written as a
// share of the count holds for both.
#pragma once

namespace kv::test {

#ifdef KV_SHORT_RANDOM_RUNS
inline constexpr int kRandomCaseDivisor = 5;
#else
inline constexpr int kRandomCaseDivisor = 1;
#endif

constexpr int RandomCases(int full) {
    return full / kRandomCaseDivisor;
}

} // namespace kv::test
