#include "Sensitivity.h"

#include <gmpxx.h>

#include <cstddef>
#include <utility>

#include "ExactValue.h"
#include "Task.h"

namespace kv {

namespace {

// A row's line exactly: a1*x1 + a2*x2 {sign} b. The axes' conditions are
// lines too: x1 >= 0 is (1, 0) >= 0, x2 >= 0 is (0, 1) >= 0.
template <class Q> struct TLineQ {
    Q a1, a2, b;
    TSign Sign = TSign::LessEqual;
    int Row = 0;       // the row code (rowX1NonNegative, rowX2NonNegative for the axes)
    bool Zero = false; // a1 = a2 = 0: no line at all
};

template <class Q> struct TVecQ { Q x, y; };

template <class Q> Q Dot(const TLineQ<Q>& l, const TVecQ<Q>& d) {
    return l.a1 * d.x + l.a2 * d.y;
}
template <class Q> Q Det(const TVecQ<Q>& u, const TVecQ<Q>& v) {
    return u.x * v.y - u.y * v.x;
}
template <class Q> int Sign(const Q& q) {
    return sgn(q);
}

template <class Q> TExactNumber Number(const Q& q) {
    return {RoundedValue(q) + 0.0, FractionValue(q)};
}
template <class Q> TPoint2 Point(const TVecQ<Q>& v) {
    return {RoundedValue(v.x) + 0.0, RoundedValue(v.y) + 0.0};
}

// The decimal a stored number stands for, in either form.
template <class Q> Q Decimal(double x);
template <> mpq_class Decimal<mpq_class>(double x) {
    return DecimalValue(x);
}
template <> TSmallRational Decimal<TSmallRational>(double x) {
    return SmallDecimalValue(x);
}

// The analysis on numbers of type Q: Q, or TSmallRational, which gives
// up (ETooLarge) when a value outgrows it.
template <class Q> class TAnalysis {
public:
    explicit TAnalysis(const TTask& task) : T(task) {}
    TSensitivity Run();

private:
    using TLine = TLineQ<Q>;
    using TVec = TVecQ<Q>;

    const TTask& T;
    std::vector<TLine> FLines; // the rows, then x1 >= 0, x2 >= 0
    TVec FX;                   // the vertex
    std::vector<Q> FSide;      // a . x* - b of each line
    std::vector<int> FTight;   // the lines with a . x* = b (also 0 = 0 rows)
    Q FC1, FC2;
    int FSigma = 1; // 1 maximise, -1 minimise

    int LineOfRow(int row) const {
        const int m = T.FM;
        return row >= 0 ? row : row == rowX1NonNegative ? m : m + 1;
    }
    // Whether the ray x* + t d, t >= 0, stays in the region.
    bool RayFeasible(const TVec& d) const {
        for (const TLine& l : FLines)
            if (!SideHolds(Sign(Dot(l, d)), l.Sign))
                return false;
        return true;
    }
    void ObjectiveRanges(TSensitivity& s, const std::vector<std::pair<TVec, int>>& edges);
    TRhsSide RhsSide(int i, int eps);
};

template <class Q> TSensitivity TAnalysis<Q>::Run() {
    TSensitivity s;
    const TAnswer& a = T.FAnswer;
    switch (a.Kind) {
    case TAnswerKind::None:
        return s;
    case TAnswerKind::Infeasible:
        s.State = TSensitivityState::Infeasible;
        return s;
    case TAnswerKind::All:
        s.State = TSensitivityState::NoObjective;
        return s;
    case TAnswerKind::Unbounded:
        s.State = TSensitivityState::Unbounded;
        return s;
    case TAnswerKind::Segment:
    case TAnswerKind::Ray:
        s.State =
            a.Kind == TAnswerKind::Segment ? TSensitivityState::Segment : TSensitivityState::Ray;
        s.Lines = a.Rows;
        s.Objective[0].Value = Number(Decimal<Q>(T.C[0]));
        s.Objective[1].Value = Number(Decimal<Q>(T.C[1]));
        return s;
    case TAnswerKind::Point:
        break;
    }
    s.State = TSensitivityState::Point;
    const int m = T.FM;
    for (int i = 0; i < m; ++i)
        FLines.push_back({Decimal<Q>(T.A[i][0]), Decimal<Q>(T.A[i][1]), Decimal<Q>(T.B[i]), T.S[i],
                          i, T.A[i][0] == 0 && T.A[i][1] == 0});
    FLines.push_back({1, 0, 0, TSign::GreaterEqual, rowX1NonNegative, false});
    FLines.push_back({0, 1, 0, TSign::GreaterEqual, rowX2NonNegative, false});
    FC1 = Decimal<Q>(T.C[0]);
    FC2 = Decimal<Q>(T.C[1]);
    FSigma = T.FTaskType == ttMaximize ? 1 : -1;

    // The vertex from the two lines the answer names at it.
    const TAnswerVertex& best = a.Vertices[static_cast<std::size_t>(a.Best)];
    const TLine& p = FLines[static_cast<std::size_t>(LineOfRow(best.Row1))];
    const TLine& q = FLines[static_cast<std::size_t>(LineOfRow(best.Row2))];
    const Q d = p.a1 * q.a2 - p.a2 * q.a1;
    FX = {(p.b * q.a2 - p.a2 * q.b) / d, (p.a1 * q.b - p.b * q.a1) / d};
    s.Vertex = Point(FX);
    s.VertexExact = {FractionValue(FX.x), FractionValue(FX.y)};

    int lines = 0;
    for (std::size_t l = 0; l < FLines.size(); ++l) {
        FSide.push_back(Dot(FLines[l], FX) - FLines[l].b);
        if (FSide.back() == 0) {
            FTight.push_back(static_cast<int>(l));
            if (!FLines[l].Zero) {
                s.Lines.push_back(FLines[l].Row);
                ++lines;
            }
        }
    }
    s.Degenerate = lines >= 3;

    // The edges that leave the vertex: the directions along its lines that
    // every line through it allows, each with its line's row.
    std::vector<std::pair<TVec, int>> edges;
    for (int l : FTight) {
        const TLine& line = FLines[static_cast<std::size_t>(l)];
        if (line.Zero)
            continue;
        for (int dirSign : {1, -1}) {
            const TVec dir{dirSign * line.a2, -dirSign * line.a1};
            bool allowed = true;
            for (int k : FTight)
                allowed = allowed && SideHolds(Sign(Dot(FLines[static_cast<std::size_t>(k)], dir)),
                                               FLines[static_cast<std::size_t>(k)].Sign);
            if (allowed)
                edges.push_back({dir, line.Row});
        }
    }
    ObjectiveRanges(s, edges);

    for (int i = 0; i < m; ++i) {
        TRowSensitivity r;
        r.Row = i;
        const TLine& line = FLines[static_cast<std::size_t>(i)];
        const Q& side = FSide[static_cast<std::size_t>(i)];
        r.Binding = side == 0;
        r.Slack = Number(line.Sign == TSign::LessEqual ? Q(-side) : side);
        r.Rhs = Number(line.b);
        if (r.Binding) {
            r.Down = RhsSide(i, -1);
            r.Up = RhsSide(i, 1);
        } else {
            // The vertex stays; the row binds once b reaches a . x*.
            r.Down.Rate = r.Up.Rate = Number(Q(0));
            (line.Sign == TSign::LessEqual ? r.Down : r.Up).Bound = Number(line.b + side);
        }
        s.Rows.push_back(r);
    }
    return s;
}

template <class Q>
void TAnalysis<Q>::ObjectiveRanges(TSensitivity& s,
                                   const std::vector<std::pair<TVec, int>>& edges) {
    // The region near x* is the cone of its edges; x* stays optimal for the
    // gradient c while sigma * c . e <= 0 for each edge e, and the extreme
    // edges e1 (the others counterclockwise of it) and e2 (clockwise) bound
    // that cone.
    const std::pair<TVec, int>* e1 = nullptr;
    const std::pair<TVec, int>* e2 = nullptr;
    for (const auto& e : edges) {
        bool first = true, last = true;
        for (const auto& f : edges) {
            first = first && Det(e.first, f.first) >= 0;
            last = last && Det(f.first, e.first) >= 0;
        }
        if (first && !e1)
            e1 = &e;
        if (last && !e2)
            e2 = &e;
    }
    if (!e1 || !e2) {
        s.ConeWhole = true;
    } else {
        // The gradients c with sigma * c . e <= 0 for both: from the normal of
        // e2's line to that of e1's, turned by 90 degrees towards outside.
        const TVec& u = e1->first;
        const TVec& w = e2->first;
        s.ConeFirst = Point(TVec{Q(-FSigma * w.y), Q(FSigma * w.x)});
        s.ConeLast = Point(TVec{Q(FSigma * u.y), Q(-FSigma * u.x)});
        s.ConeFirstRow = e2->second;
        s.ConeLastRow = e1->second;
    }
    for (int k = 0; k < 2; ++k) {
        TObjectiveRange& r = s.Objective[static_cast<std::size_t>(k)];
        const Q& own = k == 0 ? FC1 : FC2;
        const Q& other = k == 0 ? FC2 : FC1;
        r.Value = Number(own);
        std::optional<Q> low, high;
        const std::pair<TVec, int>* lowEdge = nullptr;
        const std::pair<TVec, int>* highEdge = nullptr;
        for (const auto* e : {e1, e2}) {
            if (!e)
                continue;
            // sigma * (t * e_k + other * e_o) <= 0
            const Q ek = FSigma * (k == 0 ? e->first.x : e->first.y);
            const Q eo = FSigma * (k == 0 ? e->first.y : e->first.x);
            if (ek == 0)
                continue;
            const Q t = -other * eo / ek;
            if (ek > 0 && (!high || t < *high)) {
                high = t;
                highEdge = e;
            } else if (ek < 0 && (!low || t > *low)) {
                low = t;
                lowEdge = e;
            }
        }
        auto end = [&](const std::optional<Q>& t, const std::pair<TVec, int>* e,
                       std::optional<TExactNumber>& bound, TRangeEnd& kind, int& row) {
            if (!t)
                return;
            bound = Number(*t);
            if (*t == 0 && other == 0) {
                kind = TRangeEnd::All;
                return;
            }
            kind = RayFeasible(e->first) ? TRangeEnd::Ray : TRangeEnd::Segment;
            row = e->second;
        };
        end(low, lowEdge, r.Low, r.LowEnd, r.LowRow);
        end(high, highEdge, r.High, r.HighEnd, r.HighRow);
    }
}

template <class Q> TRhsSide TAnalysis<Q>::RhsSide(int i, int eps) {
    // Near x* only the lines through it matter, and moving b by eps * h moves
    // the optimum by h times the optimum d of the same problem about x*:
    // a_k . d {sign_k} 0 for the other lines through x*, a_i . d {sign_i} eps.
    // Its optimum lies at d = 0 (x* stays) or where a_i . d = eps meets
    // another line through x*; the rate is c . d / eps.
    const TLine& row = FLines[static_cast<std::size_t>(i)];
    auto feasible = [&](const TVec& d) {
        for (int k : FTight) {
            const TLine& l = FLines[static_cast<std::size_t>(k)];
            if (!SideHolds(Sign(Dot(l, d) - (k == i ? Q(eps) : Q(0))), l.Sign))
                return false;
        }
        return true;
    };
    struct TCandidate {
        TVec D;
        int Along;
    };
    std::vector<TCandidate> candidates;
    if (feasible(TVec{0, 0}))
        candidates.push_back({TVec{0, 0}, -1});
    for (int k : FTight) {
        const TLine& l = FLines[static_cast<std::size_t>(k)];
        if (k == i || l.Zero)
            continue;
        const Q det = row.a1 * l.a2 - row.a2 * l.a1;
        if (det == 0)
            continue;
        const TVec d{eps * l.a2 / det, -eps * l.a1 / det};
        if (feasible(d))
            candidates.push_back({d, k});
    }
    TRhsSide side;
    const Q b = row.b;
    if (candidates.empty()) {
        side.Bound = Number(b); // no feasible point beyond b
        return side;
    }
    auto value = [&](const TVec& d) -> Q { return FC1 * d.x + FC2 * d.y; };
    const TCandidate* best = &candidates[0];
    for (const TCandidate& c : candidates)
        if (FSigma * Sign(value(c.D) - value(best->D)) > 0)
            best = &c;
    const Q bestValue = value(best->D);
    side.Rate = Number(bestValue / eps);
    for (const TCandidate& c : candidates)
        if (value(c.D) == bestValue && (c.D.x != best->D.x || c.D.y != best->D.y)) {
            // The optimum turns into a segment as soon as b moves.
            side.Bound = Number(b);
            return side;
        }
    if (best->Along < 0)
        return side; // the vertex stays, whatever b does this way
    side.Along = FLines[static_cast<std::size_t>(best->Along)].Row;
    // The vertex moves by v = d / eps per unit of b; towards this side by
    // h * eps * v = h * d, h >= 0, until a line stops it.
    const TVec& d = best->D;
    side.Velocity = Point(TVec{d.x / eps, d.y / eps});
    std::optional<Q> stop;
    for (std::size_t k = 0; k < FLines.size(); ++k) {
        if (static_cast<int>(k) == i)
            continue;
        const TLine& l = FLines[k];
        const Q rate = Dot(l, d); // how a . x - b changes per unit of h
        const Q& now = FSide[k];
        std::optional<Q> limit;
        if (l.Sign == TSign::Equal) {
            if (rate != 0)
                limit = Q(0);
        } else if ((l.Sign == TSign::LessEqual && rate > 0) ||
                   (l.Sign == TSign::GreaterEqual && rate < 0)) {
            limit = -now / rate;
        }
        if (limit && (!stop || *limit < *stop))
            stop = limit;
    }
    if (stop) {
        side.Bound = Number(b + eps * *stop);
        side.Stop = Point(TVec{FX.x + *stop * d.x, FX.y + *stop * d.y});
    }
    return side;
}

} // namespace

TSensitivity AnalyseSensitivity(const TTask& task) {
    TSensitivity s;
    if (sensitivity_detail::AnalyseSmall(task, s))
        return s;
    return sensitivity_detail::AnalyseWithGmp(task);
}

namespace sensitivity_detail {

bool AnalyseSmall(const TTask& task, TSensitivity& out) {
    try {
        out = TAnalysis<TSmallRational>(task).Run();
        return true;
    } catch (const TSmallRational::ETooLarge&) {
        return false;
    }
}

TSensitivity AnalyseWithGmp(const TTask& task) {
    return TAnalysis<mpq_class>(task).Run();
}

} // namespace sensitivity_detail

} // namespace kv
