#include "Integer.h"

#include <algorithm>
#include <gmpxx.h>
#include <queue>

#include "ExactValue.h"
#include "Task.h"

namespace kv {

const char* IntegerKindName(TIntegerKind kind) {
    switch (kind) {
    case TIntegerKind::Point:
        return "point";
    case TIntegerKind::Points:
        return "points";
    case TIntegerKind::NoLatticePoint:
        return "none";
    case TIntegerKind::Infeasible:
        return "infeasible";
    case TIntegerKind::Unbounded:
        return "unbounded";
    case TIntegerKind::TooLarge:
        return "too_large";
    case TIntegerKind::NodeLimit:
        return "node_limit";
    case TIntegerKind::None:
        break;
    }
    return "";
}

namespace {

struct TLineQ {
    mpq_class a1, a2, b;
    TSign s = TSign::LessEqual;
};

struct TPointQ {
    mpq_class x1, x2;
};

// Raised inside the search when a whole number leaves the handled range.
struct ETooLarge {};

TExactNumber Number(const mpq_class& q) {
    return {RoundedValue(q), FractionValue(q)};
}

long long ToWhole(const mpz_class& z) {
    if (!mpz_fits_slong_p(z.get_mpz_t()))
        throw ETooLarge{};
    const long long v = z.get_si();
    if (v > kMaxWhole || v < -kMaxWhole)
        throw ETooLarge{};
    return v;
}

mpz_class Floor(const mpq_class& q) {
    mpz_class r;
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}
mpz_class Ceil(const mpq_class& q) {
    mpz_class r;
    mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}

bool Holds(const mpq_class& lhs, const mpq_class& b, TSign s) {
    switch (s) {
    case TSign::Equal:
        return lhs == b;
    case TSign::GreaterEqual:
        return lhs >= b;
    case TSign::LessEqual:
        return lhs <= b;
    }
    return false;
}

class TIntegerSearch {
public:
    TIntegerSearch(const TTask& task, int nodeLimit) : T(task), FLimit(nodeLimit) {
        for (int i = 0; i < T.FM; ++i)
            FRows.push_back(
                {DecimalValue(T.A[i][0]), DecimalValue(T.A[i][1]), DecimalValue(T.B[i]), T.S[i]});
        FC1 = DecimalValue(T.C[0]);
        FC2 = DecimalValue(T.C[1]);
        FMax = T.FTaskType == ttMaximize;
    }

    TIntegerResult Run();

private:
    const TTask& T;
    int FLimit;
    std::vector<TLineQ> FRows;
    mpq_class FC1, FC2;
    bool FMax = true;
    TIntegerResult R;
    std::optional<mpq_class> FBest; // the incumbent's value
    std::optional<TPointQ> FBestPoint;

    bool Better(const mpq_class& a, const mpq_class& b) const { return FMax ? a > b : a < b; }
    mpq_class Objective(const mpq_class& x1, const mpq_class& x2) const {
        return FC1 * x1 + FC2 * x2;
    }
    bool Feasible(const mpq_class& x1, const mpq_class& x2) const {
        if (x1 < 0 || x2 < 0)
            return false;
        for (const TLineQ& r : FRows)
            if (!Holds(r.a1 * x1 + r.a2 * x2, r.b, r.s))
                return false;
        return true;
    }
    // The line of a row code of a task built by SubTask (rows beyond the
    // problem's are bounds, whole numbers, exact as doubles).
    static TLineQ LineOf(const TTask& t, int row) {
        if (row == rowX1NonNegative)
            return {1, 0, 0, TSign::GreaterEqual};
        if (row == rowX2NonNegative)
            return {0, 1, 0, TSign::GreaterEqual};
        return {DecimalValue(t.A[row][0]), DecimalValue(t.A[row][1]), DecimalValue(t.B[row]),
                t.S[row]};
    }
    static TPointQ VertexOf(const TTask& t, const TAnswerVertex& v) {
        const TLineQ p = LineOf(t, v.Row1), q = LineOf(t, v.Row2);
        const mpq_class d = p.a1 * q.a2 - p.a2 * q.a1;
        return {(p.b * q.a2 - p.a2 * q.b) / d, (p.a1 * q.b - p.b * q.a1) / d};
    }
    TTask SubTask(const TIntegerNode& n) const {
        TTask t;
        t.FM = T.FM;
        t.FTaskType = T.FTaskType;
        t.A = T.A;
        t.B = T.B;
        t.C = T.C;
        t.S = T.S;
        auto add = [&](int var, bool upper, long long k) {
            t.A.push_back(var == 0 ? std::vector<double>{1, 0} : std::vector<double>{0, 1});
            t.B.push_back(static_cast<double>(k));
            t.S.push_back(upper ? TSign::LessEqual : TSign::GreaterEqual);
            ++t.FM;
        };
        for (int v = 0; v < 2; ++v) {
            if (n.Low[v])
                add(v, false, *n.Low[v]);
            std::optional<long long> hi = n.High[v];
            if (R.Boxed) {
                const long long box = v == 0 ? R.BoxX1 : R.BoxX2;
                hi = hi ? std::min(*hi, box) : box;
            }
            if (hi)
                add(v, true, *hi);
        }
        return t;
    }
    void SolveNode(TIntegerNode& n, TPointQ& x);
    void Box(const TAnswer& lp);
    void OptimalSet();
    void CountAll();
};

// Solves node n's LP: its bound and the optimal vertex to branch on (a
// lattice point when one of its optimal vertices is).
void TIntegerSearch::SolveNode(TIntegerNode& n, TPointQ& x) {
    const TTask t = SubTask(n);
    const TAnswer a = FindAnswer(t);
    // On a bounded region the sub-problem has an optimum or no point at all.
    n.Feasible = a.Kind != TAnswerKind::Infeasible && a.Kind != TAnswerKind::None && a.Best >= 0;
    if (!n.Feasible)
        return;
    x = VertexOf(t, a.Vertices[static_cast<std::size_t>(a.Best)]);
    for (const TAnswerVertex& v : a.Vertices) {
        if (!v.Optimal)
            continue;
        const TPointQ p = VertexOf(t, v);
        if (p.x1.get_den() == 1 && p.x2.get_den() == 1) {
            x = p;
            break;
        }
    }
    n.Bound = Number(Objective(x.x1, x.x2));
    n.X = {RoundedValue(x.x1), RoundedValue(x.x2)};
    n.XExact = {FractionValue(x.x1), FractionValue(x.x2)};
}

// On an unbounded region every lattice point is y + sum k_i g_i with y a
// lattice point of the region inside a box, k_i >= 0 whole and g_i the
// region's extreme directions scaled to whole numbers: the region is
// conv(V) + cone(g_i), so x = v + sum l_i g_i, and y = v + sum frac(l_i) g_i
// is whole (x and the g_i are) and feasible (v is, and the g_i are
// directions of the region), with y_j <= max_v v_j + sum max(0, g_ij). The
// box takes the directions along every row's line and the axes that are
// directions of the region (the extreme ones are among them).
// So the box holds a lattice point exactly when the region does; when the
// objective does not improve along any g_i (the LP has an optimum), c . y is
// at least as good as c . x, so the box's integer optimum is the region's;
// and when it improves along some g_i (the LP is unbounded), any lattice
// point y gives the lattice points y + k g_i, k = 0, 1, ..., all feasible,
// on which the objective grows without end: the integer problem is unbounded.
void TIntegerSearch::Box(const TAnswer& lp) {
    mpq_class hi[2] = {0, 0};
    for (const TAnswerVertex& v : lp.Vertices) {
        const TPointQ p = VertexOf(T, v);
        hi[0] = std::max(hi[0], p.x1);
        hi[1] = std::max(hi[1], p.x2);
    }
    std::vector<TLineQ> lines = FRows;
    lines.push_back({1, 0, 0, TSign::GreaterEqual});
    lines.push_back({0, 1, 0, TSign::GreaterEqual});
    mpz_class box[2] = {Ceil(hi[0]), Ceil(hi[1])};
    for (const TLineQ& l : lines) {
        if (l.a1 == 0 && l.a2 == 0)
            continue;
        for (int s : {1, -1}) {
            const mpq_class d1 = s * l.a2, d2 = -s * l.a1;
            bool direction = d1 >= 0 && d2 >= 0;
            for (const TLineQ& r : FRows)
                direction = direction && Holds(r.a1 * d1 + r.a2 * d2, 0, r.s);
            if (!direction)
                continue;
            // Whole: times the denominators' product, over the numerators' gcd.
            const mpz_class den = d1.get_den() * d2.get_den();
            mpz_class g1 = d1.get_num() * (den / d1.get_den());
            mpz_class g2 = d2.get_num() * (den / d2.get_den());
            const mpz_class g = gcd(g1, g2);
            g1 /= g;
            g2 /= g;
            box[0] += g1;
            box[1] += g2;
        }
    }
    R.Boxed = true;
    R.BoxX1 = ToWhole(box[0]);
    R.BoxX2 = ToWhole(box[1]);
}

// The optimal lattice points: those of the line c . x = z* in the region, the
// whole points x0 + t q of that line (x0 the incumbent, q the line's shortest
// whole step) for t in an interval decided exactly.
void TIntegerSearch::OptimalSet() {
    if (FC1 == 0 && FC2 == 0) {
        CountAll();
        return;
    }
    const mpz_class den = FC1.get_den() * FC2.get_den();
    mpz_class p1 = FC1.get_num() * (den / FC1.get_den());
    mpz_class p2 = FC2.get_num() * (den / FC2.get_den());
    const mpz_class g = gcd(p1, p2);
    p1 /= g;
    p2 /= g;
    mpz_class q1 = p2, q2 = -p1;
    if (q1 < 0 || (q1 == 0 && q2 < 0)) {
        q1 = -q1;
        q2 = -q2;
    }
    const TPointQ& x0 = *FBestPoint;
    std::optional<mpq_class> lo, hi;
    auto low = [&](const mpq_class& t) {
        if (!lo || t > *lo)
            lo = t;
    };
    auto high = [&](const mpq_class& t) {
        if (!hi || t < *hi)
            hi = t;
    };
    std::vector<TLineQ> lines = FRows;
    lines.push_back({1, 0, 0, TSign::GreaterEqual});
    lines.push_back({0, 1, 0, TSign::GreaterEqual});
    for (const TLineQ& l : lines) {
        const mpq_class u = l.a1 * q1 + l.a2 * q2;
        if (u == 0)
            continue; // holds along the whole line, as at x0
        const mpq_class t = -(l.a1 * x0.x1 + l.a2 * x0.x2 - l.b) / u;
        // a . x0 - b + t u {s} 0
        if (l.s == TSign::Equal || (l.s == TSign::LessEqual) == (u > 0))
            high(t);
        if (l.s == TSign::Equal || (l.s == TSign::LessEqual) == (u < 0))
            low(t);
    }
    // q1 > 0, or q1 = 0 and q2 > 0: x >= 0 bounds t from below.
    const mpz_class tlo = Ceil(*lo);
    const auto at = [&](const mpz_class& t) {
        return TLatticePoint{ToWhole(mpz_class(x0.x1.get_num() + t * q1)),
                             ToWhole(mpz_class(x0.x2.get_num() + t * q2))};
    };
    R.Step = {ToWhole(q1), ToWhole(q2)};
    if (!hi) {
        R.Infinite = true;
        for (std::size_t k = 0; k < kListedPoints; ++k)
            R.Points.push_back(at(tlo + static_cast<long>(k)));
        return;
    }
    const mpz_class thi = Floor(*hi);
    R.Count = ToWhole(mpz_class(thi - tlo + 1));
    for (long long k = 0; k < R.Count && static_cast<std::size_t>(k) < kListedPoints; ++k)
        R.Points.push_back(at(tlo + static_cast<long>(k)));
    R.Last = at(thi);
}

// No objective: every feasible lattice point is optimal; counted column by
// column on a bounded region.
void TIntegerSearch::CountAll() {
    const TAnswer lp = FindAnswer(T);
    if (lp.RegionUnbounded) {
        R.Infinite = true;
        R.Points.push_back({ToWhole(FBestPoint->x1.get_num()), ToWhole(FBestPoint->x2.get_num())});
        return;
    }
    mpq_class lo1 = 0, hi1 = 0;
    bool first = true;
    for (const TAnswerVertex& v : lp.Vertices) {
        const TPointQ p = VertexOf(T, v);
        if (first || p.x1 < lo1)
            lo1 = p.x1;
        if (first || p.x1 > hi1)
            hi1 = p.x1;
        first = false;
    }
    const mpz_class c0 = Ceil(lo1), c1 = Floor(hi1);
    if (c1 - c0 > 1000000)
        throw ETooLarge{};
    mpz_class count = 0;
    for (mpz_class x1 = c0; x1 <= c1; ++x1) {
        // x2's interval in this column.
        std::optional<mpq_class> lo = mpq_class(0), hi;
        bool empty = false;
        for (const TLineQ& r : FRows) {
            const mpq_class rest = r.b - r.a1 * x1;
            if (r.a2 == 0) {
                empty = empty || !Holds(0, rest, r.s);
                continue;
            }
            const mpq_class t = rest / r.a2;
            if (r.s == TSign::Equal || (r.s == TSign::LessEqual) == (r.a2 > 0))
                hi = hi ? std::min(*hi, t) : t;
            if (r.s == TSign::Equal || (r.s == TSign::LessEqual) == (r.a2 < 0))
                lo = std::max(*lo, t);
        }
        if (empty || !hi)
            continue;
        const mpz_class a = Ceil(*lo), b = Floor(*hi);
        for (mpz_class x2 = a; x2 <= b && R.Points.size() < kListedPoints; ++x2)
            R.Points.push_back({ToWhole(x1), ToWhole(x2)});
        if (b >= a) {
            count += b - a + 1;
            R.Last = {ToWhole(x1), ToWhole(b)};
        }
    }
    R.Count = ToWhole(count);
}

TIntegerResult TIntegerSearch::Run() {
    const TAnswer lp = FindAnswer(T);
    R.LpKind = lp.Kind;
    if (lp.Kind == TAnswerKind::None || lp.Kind == TAnswerKind::Infeasible || lp.Best < 0 ||
        lp.Vertices.empty()) {
        R.Kind = TIntegerKind::Infeasible;
        return R;
    }
    try {
        std::optional<TPointQ> lpPoint;
        if (lp.Kind != TAnswerKind::Unbounded) {
            lpPoint = VertexOf(T, lp.Vertices[static_cast<std::size_t>(lp.Best)]);
            R.LpOptimum = true;
            R.LpValue = Number(Objective(lpPoint->x1, lpPoint->x2));
            R.LpPoint = {RoundedValue(lpPoint->x1), RoundedValue(lpPoint->x2)};
            R.LpPointExact = {FractionValue(lpPoint->x1), FractionValue(lpPoint->x2)};
            // The floor and ceiling of each coordinate: up to four points.
            std::vector<TLatticePoint> seen;
            for (const mpz_class& a : {Floor(lpPoint->x1), Ceil(lpPoint->x1)})
                for (const mpz_class& b : {Floor(lpPoint->x2), Ceil(lpPoint->x2)}) {
                    const TLatticePoint p{ToWhole(a), ToWhole(b)};
                    if (std::find(seen.begin(), seen.end(), p) != seen.end())
                        continue;
                    seen.push_back(p);
                    TRoundedPoint r{p, Feasible(mpq_class(a), mpq_class(b)), std::nullopt};
                    if (r.Feasible)
                        r.Value = Number(Objective(mpq_class(a), mpq_class(b)));
                    R.Rounded.push_back(r);
                }
        }
        if (lp.RegionUnbounded)
            Box(lp);

        // Best first: the open node with the best LP bound, the earlier on a tie.
        std::vector<TPointQ> points(1);
        std::vector<mpq_class> bounds(1);
        R.Nodes.emplace_back();
        SolveNode(R.Nodes[0], points[0]);
        if (R.Nodes[0].Feasible)
            bounds[0] = Objective(points[0].x1, points[0].x2);
        std::vector<int> open;
        if (R.Nodes[0].Feasible)
            open.push_back(0);
        else
            R.Nodes[0].Fate = TNodeFate::Infeasible, R.Nodes[0].Step = 0;
        int step = R.Nodes[0].Step + 1;
        bool stopped = false;
        while (!open.empty()) {
            auto it = open.begin();
            for (auto k = open.begin(); k != open.end(); ++k)
                if (Better(bounds[static_cast<std::size_t>(*k)],
                           bounds[static_cast<std::size_t>(*it)]))
                    it = k;
            const int id = *it;
            open.erase(it);
            const std::size_t u = static_cast<std::size_t>(id);
            const TPointQ x = points[u];
            R.Nodes[u].Step = step++;
            if (FBest && !Better(bounds[u], *FBest)) {
                R.Nodes[u].Fate = TNodeFate::Pruned;
                continue;
            }
            if (x.x1.get_den() == 1 && x.x2.get_den() == 1) {
                R.Nodes[u].Fate = TNodeFate::Integral;
                FBest = bounds[u];
                FBestPoint = x;
                continue;
            }
            if (static_cast<int>(R.Nodes.size()) + 2 > FLimit) {
                R.Nodes[u].Fate = TNodeFate::Open;
                R.Nodes[u].Step = -1;
                stopped = true;
                break;
            }
            // The coordinate whose fractional part is nearest 1/2 (x1 on a tie).
            const auto distance = [](const mpq_class& v) {
                const mpq_class f = v - Floor(v);
                return mpq_class(abs(f - mpq_class(1, 2)));
            };
            int var = 0;
            if (x.x1.get_den() == 1 || (x.x2.get_den() != 1 && distance(x.x2) < distance(x.x1)))
                var = 1;
            const long long k = ToWhole(Floor(var == 0 ? x.x1 : x.x2));
            R.Nodes[u].Fate = TNodeFate::Branched;
            R.Nodes[u].BranchVar = var;
            R.Nodes[u].BranchAt = k;
            for (bool upper : {true, false}) {
                TIntegerNode child;
                child.Parent = id;
                child.Low = R.Nodes[u].Low;
                child.High = R.Nodes[u].High;
                const long long bound = upper ? k : k + 1;
                if (upper)
                    child.High[static_cast<std::size_t>(var)] = bound;
                else
                    child.Low[static_cast<std::size_t>(var)] = bound;
                child.Added = TIntegerBound{var, upper, bound};
                TPointQ cx;
                SolveNode(child, cx);
                const int cid = static_cast<int>(R.Nodes.size());
                R.Nodes[u].Children.push_back(cid);
                points.push_back(cx);
                bounds.push_back(child.Feasible ? Objective(cx.x1, cx.x2) : mpq_class(0));
                if (!child.Feasible) {
                    child.Fate = TNodeFate::Infeasible;
                    child.Step = step++;
                }
                R.Nodes.push_back(child);
                if (R.Nodes.back().Feasible)
                    open.push_back(cid);
            }
        }
        if (stopped) {
            R.Kind = TIntegerKind::NodeLimit;
            return R;
        }
        if (!FBest) {
            R.Kind = TIntegerKind::NoLatticePoint;
            return R;
        }
        if (lp.Kind == TAnswerKind::Unbounded) {
            R.Kind = TIntegerKind::Unbounded;
            R.Points.push_back(
                {ToWhole(FBestPoint->x1.get_num()), ToWhole(FBestPoint->x2.get_num())});
            return R;
        }
        R.Value = Number(*FBest);
        if (R.LpOptimum)
            R.Gap = Number(abs(Objective(lpPoint->x1, lpPoint->x2) - *FBest));
        OptimalSet();
        R.Kind = R.Infinite || R.Count > 1 ? TIntegerKind::Points : TIntegerKind::Point;
    } catch (const ETooLarge&) {
        R.Kind = TIntegerKind::TooLarge;
        R.Points.clear();
    }
    return R;
}

} // namespace

TIntegerResult SolveInteger(const TTask& task, int nodeLimit) {
    TIntegerSearch search(task, nodeLimit);
    return search.Run();
}

std::vector<TLatticePoint> LatticePointsIn(const TTask& task, long long lo1, long long hi1,
                                           long long lo2, long long hi2) {
    std::vector<TLineQ> rows;
    for (int i = 0; i < task.FM; ++i)
        rows.push_back({DecimalValue(task.A[i][0]), DecimalValue(task.A[i][1]),
                        DecimalValue(task.B[i]), task.S[i]});
    std::vector<TLatticePoint> out;
    for (long long x1 = std::max(lo1, 0LL); x1 <= hi1; ++x1)
        for (long long x2 = std::max(lo2, 0LL); x2 <= hi2; ++x2) {
            const mpq_class q1(static_cast<long>(x1)), q2(static_cast<long>(x2));
            bool ok = true;
            for (const TLineQ& r : rows)
                ok = ok && Holds(r.a1 * q1 + r.a2 * q2, r.b, r.s);
            if (ok)
                out.push_back({x1, x2});
        }
    return out;
}

} // namespace kv
