#include "Answer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <numeric>
#include <span>
#include <vector>

#include "Arith.h"
#include "Exact.h"
#include "NumberText.h"
#include "Task.h"

namespace kv {

namespace {

using TVertex = TExactKernel::TVertex;
// The finder's working lists live in one arena on the stack: a solve of ten
// rows allocates nothing but the answer it returns.
template <class T> using TList = std::pmr::vector<T>;
using TInts = TList<int>;

// A ray: the points u + t * s * (a2, -a1), t >= 0, of line L through vertex u
// (the x1 axis runs along (1, 0) with s = 1, the x2 axis along (0, 1) with
// s = -1).
struct TRay {
    int Vertex = -1;
    int L = 0;
    int S = 1;
};

// A boundary piece on line L: the segment between two vertices (To >= 0) or a
// ray from From.
struct TEdge {
    int L = 0;
    int From = -1, To = -1;
    int S = 1; // a ray's direction
};

class TAnswerFinder {
public:
    TAnswerFinder(const TTask& task, TExactKernel& kernel,
                  answer_detail::TVertexSearch search = answer_detail::TVertexSearch::Clip)
        : T(task), K(kernel), FM(task.FM), FMasks(task.FM + 2 <= 64),
          FClip(FMasks && search == answer_detail::TVertexSearch::Clip) {
        const std::size_t n2 = static_cast<std::size_t>(FM) + 2;
        FLines.reserve(n2);
        FVertices.reserve(n2 + 2);
        FTight.reserve(n2 + 2);
        FRank.reserve(n2 + 2);
        for (int l = 0; l < FM; ++l)
            if (!IsZeroRow(l))
                FLines.push_back(l);
        FLines.push_back(K.X2Axis());
        FLines.push_back(K.X1Axis());
        if (FClip)
            return; // SearchRank counts the order out
        // The search order of the candidates (see FindAnswer), as a table for
        // the pairs. A candidate met again (the pair (j, i) after (i, j), an
        // intercept after row 0) has its first rank: as comparisons are exact
        // it cannot beat itself.
        const int n = FM + 2;
        FSearchRank.assign(static_cast<std::size_t>(n) * n, 0);
        int rank = 0;
        auto examine = [&](int l, int k) {
            FSearchRank[static_cast<std::size_t>(l) * n + k] = rank;
            FSearchRank[static_cast<std::size_t>(k) * n + l] = rank;
            ++rank;
        };
        for (int i = 0; i < FM; ++i) {
            for (int j = i + 1; j < FM; ++j)
                examine(i, j);
            if (i == 0)
                for (int j = 0; j < FM; ++j) {
                    examine(j, K.X2Axis());
                    examine(j, K.X1Axis());
                }
        }
        examine(K.X2Axis(), K.X1Axis());
    }

    TAnswer Find();
    // FindBestVertex: the search and the best vertex's numbers.
    bool FindBest(TAnswerVertex& best);

private:
    const TTask& T;
    TExactKernel& K;
    int FM;
    alignas(std::max_align_t) std::array<std::byte, 12288> FBuffer;
    std::pmr::monotonic_buffer_resource FArena{FBuffer.data(), FBuffer.size()};
    TInts FLines{&FArena}; // kernel lines with a direction: rows, then the axes
    TList<TVertex> FVertices{&FArena};
    // Each vertex's rank in the search order: the first examination of a
    // pair of lines through it.
    TInts FRank{&FArena};
    TInts FSearchRank{&FArena}; // by pair of kernel lines, (FM + 2) x (FM + 2)
    // The lines through each vertex as bits by kernel index, when every line
    // has a bit (always for the ten rows a problem can have).
    TList<std::uint64_t> FTight{&FArena};
    bool FMasks = false;
    TList<TEdge> FEdges{&FArena};
    bool FClip = false;      // the vertices by clipping (ClipVertices), not by pairs
    bool FBounded = false;   // the clip found the region bounded
    TInts FCycle{&FArena};   // then its vertices around the boundary, when it has an interior
    bool FWantCycle = false; // FCycle is read (by Find)

    // The clip's boundary: a cycle of nodes, each a point (a vertex in FPool)
    // or a point at infinity (the direction S * (a2, -a1) of line Line), and
    // the line of the boundary from each node to the next (-1 at infinity).
    // Tight holds the lines cut so far that pass through the node (for a
    // point at infinity: that run along its direction).
    struct TNode {
        int Vertex = -1;
        int Line = 0, S = 1;
        int Edge = -1;
        std::uint64_t Tight = 0;
    };
    // Fixed arrays in the arena: a cut adds at most one node (it crosses the
    // boundary at most twice, and only where it cuts a node off) and makes at
    // most two points; Clip falls back to the pairs beyond (not expected).
    TVertex* FPool = nullptr;
    TNode* FNodes = nullptr;
    TNode* FNext = nullptr;
    signed char* FSides = nullptr;
    int FPoolSize = 0, FPoolCapacity = 0, FNodeCount = 0, FNodeCapacity = 0;
    template <class X> X* Allocate(int n) {
        return static_cast<X*>(
            FArena.allocate(sizeof(X) * static_cast<std::size_t>(n), alignof(X)));
    }

    bool IsZeroRow(int l) const { return l < FM && T.A[l][0] == 0 && T.A[l][1] == 0; }
    TSign SignOf(int l) const { return l < FM ? T.S[l] : TSign::GreaterEqual; }
    int RowOf(int l) const {
        return l < FM ? l : l == K.X2Axis() ? rowX1NonNegative : rowX2NonNegative;
    }
    double A1(int l) const { return l < FM ? T.A[l][0] : l == K.X2Axis() ? 1 : 0; }
    double A2(int l) const { return l < FM ? T.A[l][1] : l == K.X2Axis() ? 0 : 1; }

    template <class TRows> bool HoldsAt(const TVertex& v, const TRows& rows) {
        for (int r : rows)
            if (!SideHolds(K.SideAtVertex(r, v), SignOf(r)))
                return false;
        return true;
    }
    bool SubsetFeasible(const std::vector<int>& rows);
    std::vector<int> SmallestConflict();

    // The line that measures progress along l: x1 (the x2 axis's normal)
    // unless l is vertical, then x2.
    int Transversal(int l) { return K.DetSign(l, K.X2Axis()) != 0 ? K.X2Axis() : K.X1Axis(); }
    bool OnLine(int l, int v) {
        return FMasks ? (FTight[v] >> l & 1) != 0 : K.SideAtVertex(l, FVertices[v]) == 0;
    }
    bool SameRay(const TEdge& a, const TEdge& b) {
        if (a.From != b.From || K.DetSign(a.L, b.L) != 0)
            return false;
        const int k = Transversal(a.L);
        return K.DirectionSign(k, a.L, a.S) == K.DirectionSign(k, b.L, b.S);
    }
    // Lexicographic order of (x1, x2).
    bool LessXY(int v, int w) {
        const int c = K.CompareAt(K.X2Axis(), FVertices[v], FVertices[w]);
        return c != 0 ? c < 0 : K.CompareAt(K.X1Axis(), FVertices[v], FVertices[w]) < 0;
    }

    // Every feasible vertex into FVertices, FTight and FRank: the vertices
    // in the order the pairs search meets them, each named by its first pair
    // of crossing lines in that order.
    void CollectVertices() {
        if (FClip)
            ClipVertices();
        else
            PairVertices();
    }
    // Every pair of crossing lines whose common point satisfies every row.
    void PairVertices();
    // The quadrant cut by each row's half-plane in turn (both sides of an
    // equation); the points left on its boundary are the vertices.
    void ClipVertices();
    // Cuts the boundary by side * (a . x - b) >= 0 of line r, or by
    // a . x - b = 0 for side 0: 1, or 0 when nothing is left, or -1 when the
    // clip cannot go on (its arrays full) and the pairs must decide.
    int Clip(int r, int side);
    // The search order's rank of the pair of kernel lines l, k (see FindAnswer).
    inline int SearchRank(int l, int k) const;
    // The kernel vertex with the best objective value, of equal values the
    // earliest in the search order (without an objective every vertex ties).
    int BestVertex();
    void CollectEdges();
    // The answer's vertices of a bounded region with an interior straight
    // from the clip's boundary (FCycle), as OrderBoundary orders and names
    // them; returns the order.
    TInts OrderCycle(TAnswer& answer);
    // Fills the answer's vertex order and region directions; returns the rays
    // that leave Vertices.front() and Vertices.back() (Vertex -1 when bounded).
    TInts OrderBoundary(TAnswer& answer, TRay& first, TRay& last);

    TPoint2 DirectionOf(const TRay& ray) const;
    TAnswerVertex MakeAnswerVertex(int v, int row1, int row2);
    double Rounded(double (TExactKernel::*round)(const TVertex&), int signLine, const TVertex& v);
    // The rows equal on every vertex listed and parallel to every ray listed.
    std::vector<int> RowsActiveOn(std::span<const int> vertices, std::initializer_list<TRay> rays);
};

bool TAnswerFinder::SubsetFeasible(const std::vector<int>& rows) {
    TVertex origin;
    K.MakeVertex(K.X2Axis(), K.X1Axis(), origin);
    std::vector<int> lines;
    for (int r : rows) {
        if (!IsZeroRow(r))
            lines.push_back(r);
        else if (!SideHolds(K.SideAtVertex(r, origin), SignOf(r)))
            return false; // 0 {sign} b fails everywhere
    }
    if (lines.empty())
        return true;
    // Two crossing lines leave no room for a whole line inside the set, so
    // when it is not empty it has a vertex where two of its lines meet.
    bool crossing = false;
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j) {
            TVertex v;
            if (!K.MakeVertex(lines[i], lines[j], v))
                continue;
            crossing = true;
            if (HoldsAt(v, rows))
                return true;
        }
    if (crossing)
        return false;
    // All parallel: the set is a strip, a half-plane or a line, and it meets
    // a crossing line in an interval that ends where one of its lines does.
    const int t = Transversal(lines[0]);
    for (int l : lines) {
        TVertex v;
        if (K.MakeVertex(l, t, v) && HoldsAt(v, rows))
            return true;
    }
    return false;
}

std::vector<int> TAnswerFinder::SmallestConflict() {
    // In the plane, when convex sets have no common point some three of them
    // already have none (Helly), so sets of one, two and three rows suffice.
    const int n = FM + 2; // every row and both conditions, by kernel index
    for (int a = 0; a < n; ++a)
        if (!SubsetFeasible({a}))
            return {a};
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            if (!SubsetFeasible({a, b}))
                return {a, b};
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                if (!SubsetFeasible({a, b, c}))
                    return {a, b, c};
    std::vector<int> all(static_cast<std::size_t>(n));
    std::iota(all.begin(), all.end(), 0);
    return all; // not reached for an empty region
}

void TAnswerFinder::PairVertices() {
    // Whether the side of row r holds (SideHolds, here where it inlines).
    auto holds = [&](int side, int r) {
        const TSign sign = SignOf(r);
        return sign == TSign::Equal          ? side == 0
               : sign == TSign::GreaterEqual ? side >= 0
                                             : side <= 0;
    };
    // Every row and both conditions, the conditions first: they reject most
    // candidates soonest.
    TInts checkOrder{&FArena};
    checkOrder.reserve(static_cast<std::size_t>(FM) + 2);
    checkOrder.push_back(K.X2Axis());
    checkOrder.push_back(K.X1Axis());
    for (int l = 0; l < FM; ++l)
        checkOrder.push_back(l);
    // The row that cut off the last candidate is tried first: the next
    // candidate shares a line with it, and one row cuts off many of them.
    int cut = -1;
    for (std::size_t i = 0; i < FLines.size(); ++i)
        for (std::size_t j = i + 1; j < FLines.size(); ++j) {
            TVertex v;
            if (!K.MakeVertex(FLines[i], FLines[j], v))
                continue;
            // Feasible, and which lines pass through it.
            std::uint64_t tight = 0;
            if (cut >= 0) {
                const int side = K.SideAtVertex(cut, v);
                if (!holds(side, cut))
                    continue;
                if (side == 0 && FMasks)
                    tight |= std::uint64_t{1} << cut;
            }
            bool feasible = true;
            for (int r : checkOrder) {
                if (r == cut)
                    continue;
                const int side = K.SideAtVertex(r, v);
                if (!holds(side, r)) {
                    feasible = false;
                    cut = r;
                    break;
                }
                if (side == 0 && FMasks)
                    tight |= std::uint64_t{1} << r;
            }
            if (!feasible)
                continue;
            // Two points on the same two crossing lines are one point, so
            // equal sets of lines through them mean the same vertex.
            const int rank = SearchRank(FLines[i], FLines[j]);
            std::size_t w = 0;
            while (w < FVertices.size() &&
                   !(FMasks ? FTight[w] == tight : K.SamePoint(v, FVertices[w])))
                ++w;
            if (w < FVertices.size()) {
                FRank[w] = std::min(FRank[w], rank);
            } else {
                FVertices.push_back(v);
                FTight.push_back(tight);
                FRank.push_back(rank);
            }
        }
}

inline int TAnswerFinder::SearchRank(int l, int k) const {
    if (!FClip)
        return FSearchRank[static_cast<std::size_t>(l) * (FM + 2) + k];
    if (l > k)
        std::swap(l, k);
    const int m = FM;
    // Row 0 with every later row, then every row's two intercepts, then each
    // later row i with the rows after it, the origin last.
    if (k < m) {
        if (l == 0)
            return k - 1;
        return (m - 1) + 2 * m + (l - 1) * (m - 1) - (l - 1) * l / 2 + (k - l - 1);
    }
    if (l < m)
        return (m - 1) + 2 * l + (k == K.X2Axis() ? 0 : 1);
    return m * (m - 1) / 2 + 2 * m;
}

int TAnswerFinder::Clip(int r, int side) {
    const int n = FNodeCount;
    const std::uint64_t bit = std::uint64_t{1} << r;
    const bool equation = side == 0;
    if (equation)
        side = 1;
    bool cut = false;
    for (int i = 0; i < n; ++i) {
        TNode& x = FNodes[i];
        const int s = side * (x.Vertex >= 0 ? K.SideAtVertex(r, FPool[x.Vertex])
                                            : K.DirectionSign(r, x.Line, x.S));
        FSides[i] = static_cast<signed char>(s);
        if (s == 0)
            x.Tight |= bit;
        cut = cut || s < 0 || (equation && s > 0);
    }
    if (!cut)
        return 1;
    // The point at infinity of line r inside the quadrant (where its
    // direction has no negative part), for an edge at infinity that r cuts.
    const double a1 = A1(r), a2 = A2(r);
    const int rs = a2 > 0 ? 1 : a2 < 0 ? -1 : a1 < 0 ? 1 : -1;
    int count = 0;
    bool finite = false;
    for (int i = 0; i < n; ++i) {
        const TNode& x = FNodes[i];
        const int j = i + 1 < n ? i + 1 : 0;
        const int s = FSides[i], t = FSides[j];
        // An equation keeps the points on line r and where the boundary
        // crosses it, all joined along r (as cutting by both sides would).
        if (equation ? s == 0 : s >= 0) {
            if (count == FNodeCapacity)
                return -1;
            TNode& kept = FNext[count++] = x;
            if (s == 0 && (t < 0 || equation))
                kept.Edge = r; // the boundary leaves along line r
            finite = finite || x.Vertex >= 0;
        }
        if (s * t < 0) {
            // The edge crosses line r. Of the lines cut before, those through
            // the crossing are the ones along the whole edge (any other would
            // cut the edge there), so they pass through both its ends.
            if (count == FNodeCapacity)
                return -1;
            TNode& y = FNext[count++];
            y.Tight = (x.Tight & FNodes[j].Tight) | bit;
            if (x.Edge < 0) {
                y.Vertex = -1;
                y.Line = r;
                y.S = rs;
            } else {
                if (FPoolSize == FPoolCapacity)
                    return -1;
                if (!K.MakeVertex(x.Edge, r, FPool[FPoolSize]))
                    return -1; // parallel after all (not expected): the pairs decide
                y.Vertex = FPoolSize++;
                finite = true;
            }
            y.Edge = s > 0 || equation ? r : x.Edge;
        }
    }
    std::swap(FNodes, FNext);
    FNodeCount = count;
    return finite ? 1 : 0;
}

void TAnswerFinder::ClipVertices() {
    FPoolCapacity = 4 * FM + 2;
    FNodeCapacity = 2 * FM + 6;
    FPool = Allocate<TVertex>(FPoolCapacity);
    FNodes = Allocate<TNode>(FNodeCapacity);
    FNext = Allocate<TNode>(FNodeCapacity);
    FSides = Allocate<signed char>(FNodeCapacity);
    // The quadrant: down the x2 axis from infinity to the origin, then along
    // the x1 axis back to infinity (the region on the left).
    const std::uint64_t x2Axis = std::uint64_t{1} << K.X2Axis();
    const std::uint64_t x1Axis = std::uint64_t{1} << K.X1Axis();
    K.MakeVertex(K.X2Axis(), K.X1Axis(), FPool[0]);
    FPoolSize = 1;
    FNodes[0] = {-1, K.X2Axis(), -1, K.X2Axis(), x2Axis};
    FNodes[1] = {0, 0, 1, K.X1Axis(), x2Axis | x1Axis};
    FNodes[2] = {-1, K.X1Axis(), 1, -1, x1Axis};
    FNodeCount = 3;
    std::uint64_t everywhere = 0; // the zero rows 0 = 0, 0 <= 0, 0 >= 0
    // The equations first: each leaves at most a segment, which the other
    // rows then cut in a few tests. (The points left do not depend on the
    // order.)
    for (const bool equations : {true, false})
        for (int r = 0; r < FM; ++r) {
            const TSign sign = SignOf(r);
            if ((sign == TSign::Equal) != equations)
                continue;
            if (IsZeroRow(r)) {
                // 0 {sign} b holds everywhere or nowhere.
                const int side = K.SideAtVertex(r, FPool[0]);
                if (!SideHolds(side, sign))
                    return;
                if (side == 0)
                    everywhere |= std::uint64_t{1} << r;
                continue;
            }
            const int left = Clip(r, sign == TSign::GreaterEqual ? 1
                                     : sign == TSign::LessEqual  ? -1
                                                                 : 0);
            if (left < 0) {
                PairVertices();
                return;
            }
            if (left == 0)
                return;
        }
    FBounded =
        std::all_of(FNodes, FNodes + FNodeCount, [](const TNode& x) { return x.Vertex >= 0; });
    // The points left, once each, named by the first pair of crossing lines
    // through them that the pairs search would meet.
    std::uint64_t lineBits = 0;
    for (int l : FLines)
        lineBits |= std::uint64_t{1} << l;
    struct TFound {
        int Key;
        int Node;
        int Rank;
    };
    TFound* found = Allocate<TFound>(FNodeCount);
    int nFound = 0;
    for (int i = 0; i < FNodeCount; ++i) {
        const TNode& x = FNodes[i];
        if (x.Vertex < 0)
            continue;
        if (std::any_of(found, found + nFound,
                        [&](const TFound& f) { return FNodes[f.Node].Tight == x.Tight; }))
            continue;
        const TVertex& v = FPool[x.Vertex];
        int first = -1, second = -1, rank = 0;
        const std::uint64_t lines = x.Tight & lineBits;
        const std::uint64_t rest = lines & (lines - 1); // without the lowest line
        if (rest != 0 && (rest & (rest - 1)) == 0) {    // two lines: v's own
            first = std::min(v.L, v.M);
            second = std::max(v.L, v.M);
            rank = SearchRank(first, second);
        } else {
            for (int l = 0; l < FM + 2; ++l) {
                if (!(lines >> l & 1))
                    continue;
                for (int k = l + 1; k < FM + 2; ++k) {
                    if (!(lines >> k & 1) || K.DetSign(l, k) == 0)
                        continue;
                    const int rk = SearchRank(l, k);
                    if (first < 0) {
                        first = l;
                        second = k;
                        rank = rk;
                    } else {
                        rank = std::min(rank, rk);
                    }
                }
            }
        }
        if (first < 0) { // not expected: every point left lies on two crossing lines
            PairVertices();
            return;
        }
        found[nFound++] = {first * (FM + 2) + second, i, rank};
    }
    for (int f = 1; f < nFound; ++f) // a few: by insertion
        for (int g = f; g > 0 && found[g].Key < found[g - 1].Key; --g)
            std::swap(found[g], found[g - 1]);
    for (int f = 0; f < nFound; ++f) {
        const TNode& x = FNodes[found[f].Node];
        const TVertex& v = FPool[x.Vertex];
        const int first = found[f].Key / (FM + 2), second = found[f].Key % (FM + 2);
        FVertices.push_back(v);
        if (v.L != first || v.M != second)
            K.MakeVertex(first, second, FVertices.back());
        FTight.push_back(x.Tight | everywhere);
        FRank.push_back(found[f].Rank);
    }
    // A bounded region with three vertices or more has an interior, and the
    // nodes go once around its boundary, counterclockwise: keep that order
    // for OrderCycle.
    if (FWantCycle && FBounded && nFound >= 3) {
        FCycle.reserve(static_cast<std::size_t>(nFound));
        for (int i = 0; i < FNodeCount; ++i) {
            int v = 0;
            while (FTight[v] != (FNodes[i].Tight | everywhere))
                ++v;
            if (FCycle.empty() || (FCycle.back() != v && (i + 1 < FNodeCount || FCycle[0] != v)))
                FCycle.push_back(v);
        }
        if (static_cast<int>(FCycle.size()) != nFound)
            FCycle.clear(); // a point met twice: left to the general way
    }
}

TInts TAnswerFinder::OrderCycle(TAnswer& answer) {
    const int nv = static_cast<int>(FCycle.size());
    int start = 0;
    for (int i = 1; i < nv; ++i)
        if (LessXY(FCycle[i], FCycle[start]))
            start = i;
    TInts order{&FArena};
    order.reserve(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i)
        order.push_back(FCycle[(start + i) % nv]);
    // The line of the edge from u to w: of the lines through both, the first
    // (as CollectEdges names it).
    std::uint64_t lineBits = 0;
    for (int l : FLines)
        lineBits |= std::uint64_t{1} << l;
    auto edge = [&](int u, int w) { return std::countr_zero(FTight[u] & FTight[w] & lineBits); };
    answer.Vertices.reserve(static_cast<std::size_t>(nv));
    for (int i = 0; i < nv; ++i) {
        const int v = order[i];
        const int before = order[(i + nv - 1) % nv], after = order[(i + 1) % nv];
        answer.Vertices.push_back(MakeAnswerVertex(v, edge(before, v), edge(v, after)));
    }
    return order;
}

int TAnswerFinder::BestVertex() {
    const bool maximize = T.FTaskType == ttMaximize;
    int best = 0;
    for (int v = 1; v < static_cast<int>(FVertices.size()); ++v) {
        const int c = K.CompareObjective(FVertices[v], FVertices[best]);
        if ((maximize ? c > 0 : c < 0) || (c == 0 && FRank[v] < FRank[best]))
            best = v;
    }
    return best;
}

bool TAnswerFinder::FindBest(TAnswerVertex& best) {
    CollectVertices();
    if (FVertices.empty())
        return false;
    const int v = BestVertex();
    best = MakeAnswerVertex(v, FVertices[v].L, FVertices[v].M);
    return true;
}

void TAnswerFinder::CollectEdges() {
    FEdges.reserve(FLines.size() + 2);
    TInts on{&FArena};
    on.reserve(FVertices.size());
    for (int l : FLines) {
        on.clear();
        for (int v = 0; v < static_cast<int>(FVertices.size()); ++v)
            if (OnLine(l, v))
                on.push_back(v);
        if (on.empty())
            continue;
        const int k = Transversal(l);
        int lo = on[0], hi = on[0];
        for (std::size_t i = 1; i < on.size(); ++i) {
            const int v = on[i];
            if (K.CompareAt(k, FVertices[v], FVertices[lo]) < 0)
                lo = v; // then below hi too
            else if (K.CompareAt(k, FVertices[v], FVertices[hi]) > 0)
                hi = v;
        }
        // The direction along l in which the measure k grows.
        const int up = K.DetSign(k, l);
        // Which rays along l stay feasible: every row holds along the
        // direction (one determinant per row tells for both directions).
        // None when the clip left no point at infinity.
        bool upward = !FBounded, downward = !FBounded;
        for (int r : FBounded ? std::span<const int>() : std::span<const int>(FLines)) {
            const int ds = K.DetSign(r, l);
            upward = upward && SideHolds(up * ds, SignOf(r));
            downward = downward && SideHolds(-up * ds, SignOf(r));
            if (!upward && !downward)
                break;
        }
        TEdge found[3];
        int count = 0;
        if (lo != hi)
            found[count++] = {l, lo, hi, 1};
        if (upward)
            found[count++] = {l, hi, -1, up};
        if (downward)
            found[count++] = {l, lo, -1, -up};
        for (int n = 0; n < count; ++n) {
            const TEdge& e = found[n];
            const bool seen = std::any_of(FEdges.begin(), FEdges.end(), [&](const TEdge& f) {
                if (e.To >= 0 || f.To >= 0)
                    return e.To >= 0 && f.To >= 0 &&
                           std::minmax(e.From, e.To) == std::minmax(f.From, f.To);
                return SameRay(e, f);
            });
            if (!seen)
                FEdges.push_back(e);
        }
    }
}

TInts TAnswerFinder::OrderBoundary(TAnswer& answer, TRay& first, TRay& last) {
    const int nv = static_cast<int>(FVertices.size());
    TInts degree(nv, 0, &FArena);
    for (const TEdge& e : FEdges) {
        ++degree[e.From];
        if (e.To >= 0)
            ++degree[e.To];
    }
    TInts order{&FArena};
    order.reserve(nv);
    TInts row1(nv, -1, &FArena), row2(nv, -1, &FArena);
    const bool interior =
        nv > 0 && std::all_of(degree.begin(), degree.end(), [](int d) { return d == 2; });
    if (interior) {
        // Counterclockwise, the region lies to the left: along +(a2, -a1) for
        // a >= row (and the axes), whose side a . x > b is the left one.
        TInts next(nv, -1, &FArena), nextLine(nv, -1, &FArena), prevLine(nv, -1, &FArena);
        int start = -1;
        for (const TEdge& e : FEdges) {
            const int ccw = SignOf(e.L) == TSign::LessEqual ? -1 : 1;
            if (e.To < 0) {
                if (e.S == ccw) {
                    last = {e.From, e.L, e.S};
                    nextLine[e.From] = e.L;
                } else {
                    first = {e.From, e.L, e.S};
                    prevLine[e.From] = e.L;
                    start = e.From;
                }
                continue;
            }
            const int k = Transversal(e.L);
            // From (the lower end in k) to To when ccw travel raises k.
            const bool forward = K.DirectionSign(k, e.L, ccw) > 0;
            const int from = forward ? e.From : e.To, to = forward ? e.To : e.From;
            next[from] = to;
            nextLine[from] = e.L;
            prevLine[to] = e.L;
        }
        if (start < 0) {
            start = 0;
            for (int v = 1; v < nv; ++v)
                if (LessXY(v, start))
                    start = v;
        }
        for (int v = start; v >= 0 && static_cast<int>(order.size()) < nv;) {
            order.push_back(v);
            v = next[v];
            if (v == start)
                break;
        }
        for (int v : order) {
            row1[v] = prevLine[v];
            row2[v] = nextLine[v];
        }
    } else {
        // No interior: a point, a segment or a ray, lying on the line of its
        // first edge.
        order.resize(nv);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](int v, int w) { return LessXY(v, w); });
        for (const TEdge& e : FEdges)
            if (e.To < 0)
                first = last = {e.From, e.L, e.S};
        for (int v : order) {
            const TVertex& x = FVertices[v];
            int along = -1;
            for (const TEdge& e : FEdges)
                if (e.From == v || e.To == v) {
                    along = e.L;
                    break;
                }
            if (along < 0) {
                row1[v] = x.L;
                row2[v] = x.M;
                continue;
            }
            row1[v] = along;
            for (int l : FLines)
                if (l != along && OnLine(l, v) && K.DetSign(l, along) != 0) {
                    row2[v] = l;
                    break;
                }
        }
    }
    answer.Vertices.reserve(order.size());
    for (int v : order)
        answer.Vertices.push_back(MakeAnswerVertex(v, row1[v], row2[v]));
    answer.RegionUnbounded = first.Vertex >= 0;
    if (answer.RegionUnbounded) {
        answer.FirstDirection = DirectionOf(first);
        answer.LastDirection = DirectionOf(last);
    }
    return order;
}

TPoint2 TAnswerFinder::DirectionOf(const TRay& ray) const {
    // Exact: the typed coefficients themselves, with a sign. Whole numbers are
    // divided by their greatest common divisor, (2; 2) becoming (1; 1).
    double d1 = ray.S * A2(ray.L), d2 = -ray.S * A1(ray.L);
    auto whole = [](double x) { return std::fabs(x) < 0x1p53 && x == std::trunc(x); };
    if (whole(d1) && whole(d2)) {
        const long long g =
            std::gcd(static_cast<long long>(std::fabs(d1)), static_cast<long long>(std::fabs(d2)));
        if (g > 1) {
            d1 /= static_cast<double>(g);
            d2 /= static_cast<double>(g);
        }
    }
    return {d1 + 0.0, d2 + 0.0}; // no negative zero
}

double TAnswerFinder::Rounded(double (TExactKernel::*round)(const TVertex&), int signLine,
                              const TVertex& v) {
    try {
        return (K.*round)(v);
    } catch (const EOverflow&) {
        return K.SideAtVertex(signLine, v) * HUGE_VAL;
    }
}

TAnswerVertex TAnswerFinder::MakeAnswerVertex(int v, int row1, int row2) {
    const TVertex& x = FVertices[v];
    TAnswerVertex out;
    out.Row1 = RowOf(row1 >= 0 ? row1 : x.L);
    out.Row2 = RowOf(row2 >= 0 ? row2 : x.M);
    if (K.QuickNumbers(x, out.X1, out.X2, out.F, out.X1Exact, out.X2Exact, out.FExact))
        return out;
    out.X1 = Rounded(&TExactKernel::VertexX1, K.X2Axis(), x);
    out.X2 = Rounded(&TExactKernel::VertexX2, K.X1Axis(), x);
    out.F = Rounded(&TExactKernel::ObjectiveAt, K.Objective(), x);
    out.X1Exact = K.VertexX1Fraction(x);
    out.X2Exact = K.VertexX2Fraction(x);
    out.FExact = K.ObjectiveFraction(x);
    return out;
}

std::vector<int> TAnswerFinder::RowsActiveOn(std::span<const int> vertices,
                                             std::initializer_list<TRay> rays) {
    std::vector<int> rows;
    rows.reserve(FLines.size());
    for (int l : FLines) {
        bool active = true;
        for (int v : vertices)
            active = active && OnLine(l, v);
        for (const TRay& r : rays)
            active = active && K.DetSign(l, r.L) == 0;
        if (active)
            rows.push_back(RowOf(l));
    }
    return rows;
}

TAnswer TAnswerFinder::Find() {
    TAnswer answer;
    FWantCycle = true;
    CollectVertices();
    if (FVertices.empty()) {
        answer.Kind = TAnswerKind::Infeasible;
        for (int l : SmallestConflict())
            answer.Rows.push_back(RowOf(l));
        return answer;
    }
    TRay first, last;
    if (FCycle.empty())
        CollectEdges();
    const TInts order = FCycle.empty() ? OrderBoundary(answer, first, last) : OrderCycle(answer);
    const int nv = static_cast<int>(order.size());

    const bool maximize = T.FTaskType == ttMaximize;
    auto better = [&](int c) { return maximize ? c > 0 : c < 0; };
    const int bestVertex = BestVertex();
    const int best =
        static_cast<int>(std::find(order.begin(), order.end(), bestVertex) - order.begin());
    answer.Best = best;

    if (T.C[0] == 0 && T.C[1] == 0) {
        answer.Kind = TAnswerKind::All;
        answer.Rows =
            answer.RegionUnbounded ? RowsActiveOn(order, {first, last}) : RowsActiveOn(order, {});
        for (TAnswerVertex& v : answer.Vertices)
            v.Optimal = true;
        return answer;
    }

    // Whether the objective improves (1), stays (0) or worsens (-1) along a ray.
    auto gain = [&](const TRay& r) {
        const int g = K.DirectionSign(K.Objective(), r.L, r.S);
        return maximize ? g : -g;
    };
    if (answer.RegionUnbounded) {
        const TRay* grow = nullptr;
        if (gain(first) > 0)
            grow = &first;
        // Of two rays that both improve, the one from the better vertex.
        if (gain(last) > 0 &&
            (!grow || better(K.CompareObjective(FVertices[last.Vertex], FVertices[first.Vertex]))))
            grow = &last;
        if (grow) {
            answer.Kind = TAnswerKind::Unbounded;
            const TAnswerVertex& from = answer.Vertices[grow == &first ? 0 : nv - 1];
            answer.Points = {{from.X1, from.X2}};
            answer.PointsExact = {{from.X1Exact, from.X2Exact}};
            answer.Direction = DirectionOf(*grow);
            const int start[] = {grow->Vertex};
            answer.Rows = RowsActiveOn(start, {*grow});
            return answer;
        }
    }

    // The optimal vertices, in boundary order.
    TInts optimal{&FArena}; // kernel vertices
    TInts position(FVertices.size(), -1, &FArena);
    for (int i = 0; i < nv; ++i) {
        position[order[i]] = i;
        if (K.CompareObjective(FVertices[order[i]], FVertices[order[best]]) == 0) {
            optimal.push_back(order[i]);
            answer.Vertices[i].Optimal = true;
        }
    }
    answer.Value = answer.Vertices[best].F;
    answer.ValueExact = answer.Vertices[best].FExact;
    // A segment's ends from left to right (then bottom to top).
    std::sort(optimal.begin(), optimal.end(), [&](int v, int w) { return LessXY(v, w); });
    answer.Points.reserve(optimal.size());
    answer.PointsExact.reserve(optimal.size());
    for (int v : optimal) {
        const TAnswerVertex& p = answer.Vertices[position[v]];
        answer.Points.push_back({p.X1, p.X2});
        answer.PointsExact.push_back({p.X1Exact, p.X2Exact});
    }

    const TRay* flat = nullptr;
    if (answer.RegionUnbounded && optimal.size() == 1)
        for (const TRay* r : {&first, &last})
            if (!flat && gain(*r) == 0 && r->Vertex == optimal[0])
                flat = r;
    if (flat) {
        answer.Kind = TAnswerKind::Ray;
        answer.Direction = DirectionOf(*flat);
        answer.Rows = RowsActiveOn(optimal, {*flat});
    } else {
        answer.Kind = optimal.size() >= 2 ? TAnswerKind::Segment : TAnswerKind::Point;
        answer.Rows = RowsActiveOn(optimal, {});
    }
    return answer;
}

} // namespace

TAnswer FindAnswer(const TTask& task) {
    TExactKernel kernel(task.A, task.B, task.C, task.FM);
    return FindAnswer(task, kernel);
}

TAnswer FindAnswer(const TTask& task, TExactKernel& kernel) {
    return TAnswerFinder(task, kernel).Find();
}

bool FindBestVertex(const TTask& task, TExactKernel& kernel, TAnswerVertex& best) {
    return TAnswerFinder(task, kernel).FindBest(best);
}

namespace answer_detail {

TAnswer FindAnswer(const TTask& task, TVertexSearch search) {
    TExactKernel kernel(task.A, task.B, task.C, task.FM);
    return TAnswerFinder(task, kernel, search).Find();
}

bool FindBestVertex(const TTask& task, TExactKernel& kernel, TAnswerVertex& best,
                    TVertexSearch search) {
    return TAnswerFinder(task, kernel, search).FindBest(best);
}

} // namespace answer_detail

} // namespace kv
