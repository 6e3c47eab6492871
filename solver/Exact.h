// Exact decisions on the problem as the user typed it.
//
// Every coefficient reaches the solver as a double, and the number it stands
// for is its shortest round-trip decimal (std::to_chars without a precision:
// "0.3" for the double nearest 0.3), which is what the user typed whenever that
// had at most 15 significant digits. Each test the solver makes is the sign of
// a small polynomial in those decimals. It is evaluated first in double with a
// proven error bound (see Exact.cpp); only when the bound cannot decide the
// sign is it recomputed exactly with GMP integers. Points that are given as
// doubles (the graph's pixel centres) are taken as the binary values they are.
//
// TExactKernel holds one problem's lines by index: rows 0..m-1, then the x2
// axis x1 = 0 as (1, 0, 0), the x1 axis x2 = 0 as (0, 1, 0), and the objective
// as (c1, c2, 0). A vertex is named by the two lines it lies on, never by
// rounded coordinates. The kernel reads the arrays it is given and does not own
// them; they must not change while it lives. Exact values are made only when a
// filter fails, and are kept for the kernel's life.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "NumberText.h"
#include "Types.h"

namespace kv {

// How many signs the exact (GMP) path has decided since the program started.
// Tests and the benchmark read it to see how often the filters fail.
std::uint64_t ExactEvaluationCount();

// Sign (-1, 0, 1) of a1*x1 + a2*x2 - b with a1, a2, b taken as their decimals
// and the point (x1, x2) as the exact binary values of the doubles. Finite
// inputs only.
int SideAtPoint(double a1, double a2, double b, double x1, double x2);

struct TIntLine; // a line's decimals as integers times a power of ten

namespace exact_detail {
// The filters' bound and range (derivation in Exact.cpp).
inline constexpr double kFilterMin = 0x1p-190;
inline constexpr double kFilterMax = 0x1p190;
inline constexpr double kEpsilon = 0x1p-48;
inline constexpr int kUndecided = 2;

inline bool Filterable(double x) {
    const double a = std::fabs(x);
    return a == 0 || (a >= kFilterMin && a <= kFilterMax);
}
// The sign of the computed value p when the bound decides it, else kUndecided;
// m is the computed sum of the magnitudes of its terms.
inline int FilterSign(double p, double m) {
    if (std::fabs(p) > kEpsilon * m)
        return (p > 0) - (p < 0);
    if (m == 0)
        return 0;
    return kUndecided;
}

// A line's decimals as integers (|x| <= 2^31) times a common 10^-k, when they
// are that small: the exact path then works in 128-bit integers.
struct TSmallLine {
    long long a1, a2, b;
    int k;
};
} // namespace exact_detail

class TExactKernel {
public:
    // A vertex: the common point of lines L and M, whose determinant is not
    // zero. The rest is the kernel's own: the determinant's sign and double
    // approximations of the numerators Nx, Ny and the determinant D of
    // Cramer's rule (X = (Nx / D, Ny / D)) with the sums of the magnitudes of
    // their terms, for the filters.
    struct TVertex {
        int L = 0, M = 0;
        int DSign = 0;
        bool Filterable = false;
        double Nx = 0, Ny = 0, D = 0;
        double MNx = 0, MNy = 0, MD = 0;
    };

    TExactKernel(const TMatrix& A, const TVector& B, const TVector& C, int m);
    ~TExactKernel();
    TExactKernel(const TExactKernel&) = delete;
    TExactKernel& operator=(const TExactKernel&) = delete;

    int RowCount() const { return FM; }
    int X2Axis() const { return FM; }     // x1 = 0
    int X1Axis() const { return FM + 1; } // x2 = 0
    int Objective() const { return FM + 2; }

    // Sign of the determinant a1*a2' - a2*a1' of lines l and k; zero when
    // they are parallel (or one of them has no direction).
    int DetSign(int l, int k) {
        if (l == k)
            return 0; // the rounded terms cancel exactly, but no filter can tell
        const TLine& p = Line(l);
        const TLine& q = Line(k);
        if (p.Filterable && q.Filterable) {
            const double t1 = p.a1 * q.a2, t2 = p.a2 * q.a1;
            const int s = exact_detail::FilterSign(t1 - t2, std::fabs(t1) + std::fabs(t2));
            if (s != exact_detail::kUndecided)
                return s;
        }
        return DetSignExact(l, k);
    }
    // The vertex of lines l and k; false when they are parallel.
    bool MakeVertex(int l, int k, TVertex& v) {
        const TLine& p = Line(l);
        const TLine& q = Line(k);
        v.Filterable = p.Filterable && q.Filterable && l != k;
        int ds = exact_detail::kUndecided;
        if (v.Filterable) {
            // The determinant's filter (as in DetSign) on the products that
            // make D.
            const double d1 = p.a1 * q.a2, d2 = p.a2 * q.a1;
            v.D = d1 - d2;
            v.MD = std::fabs(d1) + std::fabs(d2);
            ds = exact_detail::FilterSign(v.D, v.MD);
        }
        if (ds == exact_detail::kUndecided)
            ds = DetSign(l, k);
        if (ds == 0)
            return false;
        v.L = l;
        v.M = k;
        v.DSign = ds;
        if (v.Filterable) {
            const double x1 = p.b * q.a2, x2 = p.a2 * q.b;
            const double y1 = p.a1 * q.b, y2 = p.b * q.a1;
            v.Nx = x1 - x2;
            v.Ny = y1 - y2;
            v.MNx = std::fabs(x1) + std::fabs(x2);
            v.MNy = std::fabs(y1) + std::fabs(y2);
        }
        return true;
    }
    // Sign of a_k . X - b_k at the vertex X of v (k may be an axis: the sign of
    // the coordinate). Line k through v gives 0 without arithmetic.
    int SideAtVertex(int k, const TVertex& v) {
        if (k == v.L || k == v.M)
            return 0;
        const TLine& a = Line(k);
        if (v.Filterable && a.Filterable) {
            const double p = (a.a1 * v.Nx + a.a2 * v.Ny) - a.b * v.D;
            const double m = (a.Abs1 * v.MNx + a.Abs2 * v.MNy) + a.AbsB * v.MD;
            const int s = exact_detail::FilterSign(p, m);
            if (s != exact_detail::kUndecided)
                return s * v.DSign;
        }
        return SideAtVertexExact(k, v);
    }
    // Sign of a_k . X_v - a_k . X_w for the direction part a_k = (a1, a2) of
    // line k (b plays no part): which vertex lies further along a_k. With the
    // x2 axis as k it compares x1, with the x1 axis x2.
    int CompareAt(int k, const TVertex& v, const TVertex& w) {
        if ((v.L == w.L && v.M == w.M) || (v.L == w.M && v.M == w.L))
            return 0; // one point (as for DetSign(l, l))
        const TLine& c = Line(k);
        if (v.Filterable && w.Filterable && c.Filterable) {
            const double fv = c.a1 * v.Nx + c.a2 * v.Ny;
            const double fw = c.a1 * w.Nx + c.a2 * w.Ny;
            const double mv = c.Abs1 * v.MNx + c.Abs2 * v.MNy;
            const double mw = c.Abs1 * w.MNx + c.Abs2 * w.MNy;
            const int s = exact_detail::FilterSign(fv * w.D - fw * v.D, mv * w.MD + mw * v.MD);
            if (s != exact_detail::kUndecided)
                return s * v.DSign * w.DSign;
        }
        return CompareAtExact(k, v, w);
    }
    // Sign of c . X_v - c . X_w: which vertex has the larger objective value.
    int CompareObjective(const TVertex& v, const TVertex& w) {
        return CompareAt(Objective(), v, w);
    }
    // Whether v and w are the same point (decided exactly, whatever lines name them).
    bool SamePoint(const TVertex& v, const TVertex& w) {
        return SideAtVertex(w.L, v) == 0 && SideAtVertex(w.M, v) == 0;
    }
    // Sign of a_k . d for the direction d = s * (a2, -a1) along line l
    // (s = +-1); k may be the objective. The x1 axis gives d = s * (1, 0), the
    // x2 axis d = s * (0, -1).
    int DirectionSign(int k, int l, int s) { return s * DetSign(k, l); }

    // The vertex's coordinates and the objective value there, each the exact
    // value rounded once to the nearest double; EOverflow beyond the range.
    double VertexX1(const TVertex& v);
    double VertexX2(const TVertex& v);
    double ObjectiveAt(const TVertex& v);
    // All six at once, from one computation of the vertex, when its lines and
    // the objective are short decimals and every value comes out normal;
    // false (and nothing written) otherwise.
    bool QuickNumbers(const TVertex& v, double& x1, double& x2, double& f, TFraction& x1Exact,
                      TFraction& x2Exact, TFraction& fExact);
    // The same values exactly, in lowest terms; Den 0 when a part does not
    // fit in 64 bits.
    TFraction VertexX1Fraction(const TVertex& v);
    TFraction VertexX2Fraction(const TVertex& v);
    TFraction ObjectiveFraction(const TVertex& v);

private:
    struct TLine {
        double a1, a2, b;
        double Abs1, Abs2, AbsB; // |a1|, |a2|, |b| for the filters' bounds
        bool Filterable;         // every entry zero or of a magnitude the filters cover
        signed char SmallState;  // 0 not yet known, 1 Small holds the line, -1 too large
        exact_detail::TSmallLine Small;
    };
    struct TExactData;
    struct TExactVertex;

    const TLine& Line(int l) const { return FLines[l]; }
    TExactData& Exact();
    const TIntLine& ExactLine(int l);
    const TExactVertex& ExactVertex(const TVertex& v);
    int DetSignExact(int l, int k);
    int SideAtVertexExact(int k, const TVertex& v);
    int CompareAtExact(int k, const TVertex& v, const TVertex& w);
    // The vertex's Nx, Ny and D from lines whose decimals are small integers
    // times powers of ten, exactly, in 128-bit integers; false when they are not.
    bool SmallVertex(const TVertex& v, __int128& nx, __int128& ny, __int128& d);
    const exact_detail::TSmallLine* SmallLine(int l);

    int FM;
    TLine FInline[13];
    std::vector<TLine> FHeap;
    TLine* FLines;
    std::unique_ptr<TExactData> FExact;
};

} // namespace kv
