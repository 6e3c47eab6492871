#include "Simplex.h"

#include <algorithm>
#include <set>

#include "ExactValue.h"
#include "Task.h"

namespace kv {

std::string FractionString(const mpq_class& q) {
    return q.get_str();
}

namespace {

// The run's working state: the tableau, its basis, and the problem it came from.
class TSimplexMachine {
public:
    TSimplexMachine(const TTask& task, TPivotRule rule) : FRule(rule) {
        FRun.Rule = rule;
        const int m = task.FM;
        FSense = task.FTaskType == ttMinimize ? -1 : 1;
        FC1 = DecimalValue(task.C[0]);
        FC2 = DecimalValue(task.C[1]);

        // The rows in standard form: b >= 0, the sign turned where they were
        // multiplied by -1.
        struct TRow {
            mpq_class a1, a2, b;
            TSign sign;
        };
        std::vector<TRow> rows;
        for (int i = 0; i < m; ++i) {
            TRow r{DecimalValue(task.A[i][0]), DecimalValue(task.A[i][1]), DecimalValue(task.B[i]),
                   task.S[i]};
            int flip = 1;
            if (sgn(r.b) < 0) {
                r.a1 = -r.a1;
                r.a2 = -r.a2;
                r.b = -r.b;
                if (r.sign == TSign::LessEqual)
                    r.sign = TSign::GreaterEqual;
                else if (r.sign == TSign::GreaterEqual)
                    r.sign = TSign::LessEqual;
                flip = -1;
            }
            FFlip.push_back(flip);
            rows.push_back(r);
        }

        // The columns: x1, x2, a slack or surplus per inequality, an
        // artificial per row that has no slack to start the basis with.
        FRun.Columns.push_back({TColumnKind::Decision, 1, "x1"});
        FRun.Columns.push_back({TColumnKind::Decision, 2, "x2"});
        std::vector<int> own(m, -1), unit(m, -1);
        for (int i = 0; i < m; ++i) {
            if (rows[i].sign == TSign::LessEqual) {
                own[i] = unit[i] = int(FRun.Columns.size());
                FRun.Columns.push_back({TColumnKind::Slack, i + 1, "s" + std::to_string(i + 1)});
            } else if (rows[i].sign == TSign::GreaterEqual) {
                own[i] = int(FRun.Columns.size());
                FRun.Columns.push_back({TColumnKind::Surplus, i + 1, "e" + std::to_string(i + 1)});
            }
        }
        for (int i = 0; i < m; ++i)
            if (rows[i].sign != TSign::LessEqual) {
                unit[i] = int(FRun.Columns.size());
                FRun.Columns.push_back(
                    {TColumnKind::Artificial, i + 1, "a" + std::to_string(i + 1)});
            }
        FUnit = unit;
        const int n = int(FRun.Columns.size());
        for (int i = 0; i < m; ++i) {
            std::vector<mpq_class> t(n + 1, mpq_class(0));
            t[0] = rows[i].a1;
            t[1] = rows[i].a2;
            if (rows[i].sign == TSign::LessEqual)
                t[own[i]] = 1;
            else if (rows[i].sign == TSign::GreaterEqual)
                t[own[i]] = -1;
            if (unit[i] != own[i])
                t[unit[i]] = 1;
            t[n] = rows[i].b;
            FT.push_back(std::move(t));
            FBasis.push_back(unit[i]);
            FRun.Rows.push_back(i);
        }
    }

    TSimplexRun Run() {
        const bool phase1 =
            std::any_of(FRun.Columns.begin(), FRun.Columns.end(),
                        [](const TSimplexColumn& c) { return c.Kind == TColumnKind::Artificial; });
        if (phase1) {
            SetCosts(1);
            if (!Iterate(1)) // phase 1 is bounded above by 0: never happens
                return FRun;
            if (sgn(FRun.Steps.back().Costs.back()) < 0) {
                FRun.Outcome = TSimplexOutcome::Infeasible;
                return FRun;
            }
            DriveOutArtificials();
        }
        SetCosts(2);
        if (!Iterate(2)) {
            FRun.Outcome = TSimplexOutcome::Unbounded;
            return FRun;
        }
        FRun.Outcome = TSimplexOutcome::Optimal;
        ReadOptimum();
        return FRun;
    }

private:
    int Columns() const { return int(FRun.Columns.size()); }
    bool Artificial(int j) const { return FRun.Columns[j].Kind == TColumnKind::Artificial; }

    // The phase's objective to maximise, a coefficient per column.
    void SetCosts(int phase) {
        FCost.assign(Columns(), mpq_class(0));
        if (phase == 1) {
            for (int j = 0; j < Columns(); ++j)
                if (Artificial(j))
                    FCost[j] = -1;
        } else {
            FCost[0] = FSense * FC1;
            FCost[1] = FSense * FC2;
        }
    }

    TSimplexStep Snapshot(int phase) const {
        TSimplexStep s;
        s.Phase = phase;
        s.Basis = FBasis;
        s.Rows = FT;
        const int n = Columns();
        s.Costs.assign(n + 1, mpq_class(0));
        for (int j = 0; j <= n; ++j) {
            mpq_class z = 0;
            for (std::size_t i = 0; i < FT.size(); ++i)
                z += FCost[FBasis[i]] * FT[i][j];
            s.Costs[j] = j < n ? mpq_class(z - FCost[j]) : z;
        }
        for (std::size_t i = 0; i < FT.size(); ++i) {
            if (FBasis[i] == 0)
                s.X1 = FT[i][n];
            else if (FBasis[i] == 1)
                s.X2 = FT[i][n];
        }
        s.F = FC1 * s.X1 + FC2 * s.X2;
        return s;
    }

    bool Basic(int j) const { return std::find(FBasis.begin(), FBasis.end(), j) != FBasis.end(); }

    // The entering column of the rule, or -1 when no reduced cost is negative.
    int EnteringColumn(const TSimplexStep& s, int phase, TPivotRule rule) const {
        int best = -1;
        for (int j = 0; j < Columns(); ++j) {
            if ((phase == 2 && Artificial(j)) || Basic(j) || sgn(s.Costs[j]) >= 0)
                continue;
            if (rule == TPivotRule::Bland)
                return j;
            if (best < 0 || s.Costs[j] < s.Costs[best])
                best = j;
        }
        return best;
    }

    // The leaving row for column e by the ratio test, ties to the basic
    // column that comes first; -1 when the column has no positive entry.
    int LeavingRow(int e) const {
        const int n = Columns();
        int best = -1;
        mpq_class bestRatio;
        for (std::size_t i = 0; i < FT.size(); ++i) {
            if (sgn(FT[i][e]) <= 0)
                continue;
            const mpq_class ratio = FT[i][n] / FT[i][e];
            if (best < 0 || ratio < bestRatio || (ratio == bestRatio && FBasis[i] < FBasis[best])) {
                best = int(i);
                bestRatio = ratio;
            }
        }
        return best;
    }

    void Pivot(int r, int e) {
        const int n = Columns();
        const mpq_class p = FT[r][e];
        for (int j = 0; j <= n; ++j)
            FT[r][j] /= p;
        for (std::size_t i = 0; i < FT.size(); ++i) {
            if (int(i) == r || sgn(FT[i][e]) == 0)
                continue;
            const mpq_class f = FT[i][e];
            for (int j = 0; j <= n; ++j)
                FT[i][j] -= f * FT[r][j];
        }
        FBasis[r] = e;
    }

    // Pivots until no reduced cost is negative (true) or a column has no
    // positive entry (false, with the direction of growth kept).
    bool Iterate(int phase) {
        TPivotRule rule = FRule;
        std::set<std::vector<int>> seen;
        for (;;) {
            TSimplexStep s = Snapshot(phase);
            std::vector<int> basis = FBasis;
            std::sort(basis.begin(), basis.end());
            if (!seen.insert(basis).second && rule != TPivotRule::Bland) {
                rule = TPivotRule::Bland;
                s.RuleSwitched = true;
            }
            const int e = EnteringColumn(s, phase, rule);
            if (e < 0) {
                FRun.Steps.push_back(std::move(s));
                return true;
            }
            s.Entering = e;
            const int r = LeavingRow(e);
            const int n = Columns();
            s.Ratios.assign(FT.size(), std::string());
            for (std::size_t i = 0; i < FT.size(); ++i)
                if (sgn(FT[i][e]) > 0)
                    s.Ratios[i] = FractionString(mpq_class(FT[i][n] / FT[i][e]));
            if (r < 0) {
                // The column grows without bound: the point moves along it.
                mpq_class d1 = e == 0 ? 1 : 0, d2 = e == 1 ? 1 : 0;
                for (std::size_t i = 0; i < FT.size(); ++i) {
                    if (FBasis[i] == 0)
                        d1 = -FT[i][e];
                    else if (FBasis[i] == 1)
                        d2 = -FT[i][e];
                }
                FRun.D1 = d1;
                FRun.D2 = d2;
                FRun.Steps.push_back(std::move(s));
                return false;
            }
            s.LeavingRow = r;
            s.Degenerate = sgn(FT[r][n]) == 0;
            FRun.Steps.push_back(std::move(s));
            Pivot(r, e);
        }
    }

    // After phase 1 at zero: an artificial still basic (at zero) leaves for
    // the first other column with a non-zero entry in its row; a row with no
    // such entry is a combination of the others and is dropped.
    void DriveOutArtificials() {
        for (std::size_t i = 0; i < FT.size();) {
            if (!Artificial(FBasis[i])) {
                ++i;
                continue;
            }
            int e = -1;
            for (int j = 0; j < Columns() && e < 0; ++j)
                if (!Artificial(j) && sgn(FT[i][j]) != 0)
                    e = j;
            if (e < 0) {
                FT.erase(FT.begin() + std::ptrdiff_t(i));
                FBasis.erase(FBasis.begin() + std::ptrdiff_t(i));
                FRun.Rows.erase(FRun.Rows.begin() + std::ptrdiff_t(i));
                continue;
            }
            TSimplexStep s = Snapshot(1);
            s.Entering = e;
            s.LeavingRow = int(i);
            s.Degenerate = true;
            FRun.Steps.push_back(std::move(s));
            Pivot(int(i), e);
            ++i;
        }
    }

    void ReadOptimum() {
        const TSimplexStep& last = FRun.Steps.back();
        const int n = Columns();
        for (int j = 0; j < n; ++j) {
            if (Artificial(j) || Basic(j) || sgn(last.Costs[j]) != 0)
                continue;
            const int r = LeavingRow(j);
            if (r < 0)
                FRun.OptimalRay = true;
            else if (sgn(FT[r][n]) > 0)
                FRun.OptimalEdge = true;
        }
        // y = c_B B^-1: the reduced cost of the column that started as the
        // row's unit column (its phase-2 cost is 0), back in the problem's
        // own terms: the row's flip and the objective's sense.
        FRun.Dual.assign(FFlip.size(), mpq_class(0));
        for (int i : FRun.Rows)
            FRun.Dual[i] = FSense * FFlip[i] * last.Costs[FUnit[i]];
    }

    TPivotRule FRule;
    TSimplexRun FRun;
    int FSense = 1;
    mpq_class FC1, FC2;
    std::vector<int> FFlip;
    std::vector<int> FUnit;
    std::vector<std::vector<mpq_class>> FT;
    std::vector<int> FBasis;
    std::vector<mpq_class> FCost;
};

} // namespace

TSimplexRun RunSimplex(const TTask& task, TPivotRule rule) {
    return TSimplexMachine(task, rule).Run();
}

} // namespace kv
