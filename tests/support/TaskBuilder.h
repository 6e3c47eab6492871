// Test helpers around a TTask: building one from a table, solving it into a
// plain sink, naming its outcome.
#pragma once

#include "Report.h"
#include "Task.h"
#include "TaskTable.h"

namespace kv::test {

using Row = TTaskRow;
using kv::MakeTask;

// Solves into a plain sink and returns it.
inline TPlainTextSink Solve(TTask& t) {
    TPlainTextSink sink;
    SolveTask(t, sink);
    return sink;
}

enum class Outcome { Solved, Infinite, Infeasible, NoObjective };

inline Outcome OutcomeOf(const TTask& t) {
    if (t.C[0] == 0 && t.C[1] == 0)
        return Outcome::NoObjective;
    if (t.FTaskInfinite && !t.FTaskSolved)
        return Outcome::Infinite;
    if (t.FTaskSolved)
        return Outcome::Solved;
    return Outcome::Infeasible;
}

} // namespace kv::test
