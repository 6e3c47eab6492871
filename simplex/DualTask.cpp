#include "DualTask.h"

namespace kv {

namespace {

// s * v without a negative zero, which would print as "-0".
double Signed(double s, double v) {
    return v == 0 ? 0.0 : s * v;
}

} // namespace

bool MakeDualTask(const TTask& primal, TDualTask& dual) {
    if (primal.FM != 2 || primal.A.size() < 2 || primal.B.size() < 2 || primal.S.size() < 2 ||
        primal.C.size() < 2)
        return false;
    const bool maximize = primal.FTaskType != ttMinimize;
    // y_i >= 0 where loosening row i lets f improve ("<=" in a maximum, ">="
    // in a minimum), <= 0 for the other inequality, free for "=".
    const TSign loosening = maximize ? TSign::LessEqual : TSign::GreaterEqual;
    double sign[2] = {1, 1};
    for (int i = 0; i < 2; ++i) {
        dual.Free[i] = primal.S[i] == TSign::Equal;
        dual.Negated[i] = !dual.Free[i] && primal.S[i] != loosening;
        sign[i] = dual.Negated[i] ? -1 : 1;
    }
    TTask& d = dual.Task;
    d = TTask();
    d.FM = 2;
    d.FTaskType = maximize ? ttMinimize : ttMaximize;
    d.A.assign(2, TVector(2, 0));
    d.B.assign(2, 0);
    d.S.assign(2, maximize ? TSign::GreaterEqual : TSign::LessEqual);
    d.C.assign(2, 0);
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i)
            d.A[j][i] = Signed(sign[i], primal.A[i][j]);
        d.B[j] = primal.C[j];
    }
    for (int i = 0; i < 2; ++i)
        d.C[i] = Signed(sign[i], primal.B[i]);
    return true;
}

bool DualOptimum(const TDualTask& dual, const TSimplexRun& run, mpq_class& y1, mpq_class& y2) {
    if (run.Outcome != TSimplexOutcome::Optimal || run.Dual.size() != 2)
        return false;
    y1 = dual.Negated[0] ? mpq_class(-run.Dual[0]) : run.Dual[0];
    y2 = dual.Negated[1] ? mpq_class(-run.Dual[1]) : run.Dual[1];
    return true;
}

} // namespace kv
