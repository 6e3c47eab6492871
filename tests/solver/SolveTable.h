// The table of whole solves: a problem, the outcome, and the optimum reported.
// The check is in test_task.cpp; test_task.cpp and test_exact.cpp each list
// their cases for it.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "TaskBuilder.h"

namespace kv::test {

struct SolveCase {
    const char* name;
    std::vector<Row> rows;
    double c1, c2;
    int type;
    Outcome outcome;
    // Compared exactly when solved (sx, sy also when infinite).
    double sx = 0, sy = 0, value = 0;
};

inline void PrintTo(const SolveCase& c, std::ostream* os) {
    *os << c.name;
}

class SolveTable : public ::testing::TestWithParam<SolveCase> {};

// Lists each case under its name.
inline std::string SolveCaseName(const ::testing::TestParamInfo<SolveCase>& info) {
    return info.param.name;
}

} // namespace kv::test
