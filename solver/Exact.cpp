#include "Exact.h"

#include <gmpxx.h>

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "Arith.h"

namespace kv {

// The filters.
//
// Every predicate is the sign of P = sum_j s_j * m_j, where s_j = +-1 and each
// monomial m_j is a product of at most k inputs. An input is either a
// coefficient, a double d standing for its shortest decimal r, or a point
// coordinate, a double taken exactly. The shortest decimal lies inside the
// interval of reals that round to d, so for a normal d
//     r = d * (1 + delta),  |delta| <= u = 2^-53,
// and r has the sign of d (r = 0 exactly when d = 0). Hence
//     m_j(r) = m_j(d) * (1 + theta_k),  |theta_k| <= gamma_k = k*u / (1 - k*u)
// (Higham, Accuracy and Stability of Numerical Algorithms, Lemma 3.1).
//
// P is evaluated in double from the d's by a fixed expression tree of products
// and sums. If no monomial passes through more than p roundings on its way to
// the root, and no operation underflows or overflows, the computed value is
//     P~ = sum_j s_j * m_j(d) * (1 + theta_p),
// so with M = sum_j |m_j(d)|
//     |P~ - P(r)| <= (gamma_p + gamma_k) * M <= gamma_(p+k) * M.
// M~ is formed by the same tree with |input| at the leaves and every
// subtraction turned into an addition: M~ = sum_j |m_j(d)| * (1 + theta_p) >=
// (1 - gamma_p) * M. So |P~ - P(r)| <= gamma_(p+k) / (1 - gamma_p) * M~, which
// for p + k <= 24 is below 2^-48 * M~ (gamma_24 / (1 - gamma_24) < 25 u).
// Therefore |P~| > 2^-48 * M~ proves sign(P(r)) = sign(P~), and M~ = 0 proves
// P(r) = 0 (every monomial is zero). Otherwise the sign is computed exactly.
//
// The predicates (k = degree, p = roundings on the longest path):
//   determinant   a1*a2' - a2*a1'                          k = 2, p = 2
//   vertex side   a_k1*Nx + a_k2*Ny - b_k*D                k = 3, p = 5
//                 with Nx = b*a2' - a2*b', Ny = a1*b' - b*a1', D = a1*a2' - a2*a1'
//   objective     (c.N_v)*D_w - (c.N_w)*D_v                k = 5, p = 6
//   point side    a1*x1 + a2*x2 - b (x exact)              k = 1, p = 3
//
// No underflow or overflow: the filters run only when every non-zero input
// lies in [2^-190, 2^190]. A monomial of degree 5 then lies in [2^-950, 2^950],
// a normal double, sums of at most 16 of them stay far below 2^1024, and an
// addition whose result is subnormal is exact. 2^-48 * M~ is exact (a power of
// two times a value at least 2^-950). Inputs outside the range (and zero-free
// tiny or huge values) go straight to the exact path.

// A line (a1, a2, b) as integers times a common power of ten: the typed line
// scaled by a positive factor, which keeps every sign the predicates take.
struct TIntLine {
    mpz_class a1, a2, b;
    long e10 = 0;
};

namespace {

std::uint64_t GExactEvaluations = 0;

constexpr double kFilterMin = 0x1p-190;
constexpr double kFilterMax = 0x1p190;
constexpr double kEpsilon = 0x1p-48;

bool Filterable(double x) {
    const double a = std::fabs(x);
    return a == 0 || (a >= kFilterMin && a <= kFilterMax);
}

int SignOf(double x) {
    return (x > 0) - (x < 0);
}

// The sign of P~ when the bound decides it; 2 when it does not.
constexpr int kUndecided = 2;
int FilterSign(double p, double m) {
    if (std::fabs(p) > kEpsilon * m)
        return SignOf(p);
    if (m == 0)
        return 0;
    return kUndecided;
}

// The shortest round-trip decimal of x as mant * 10^e10.
void DecimalOf(double x, mpz_class& mant, long& e10) {
    if (!std::isfinite(x))
        throw EInvalidOp();
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, x);
    char digits[64];
    int n = 0, frac = 0;
    bool inFrac = false, negative = false;
    long exp = 0;
    for (const char* p = buf; p != res.ptr; ++p) {
        const char ch = *p;
        if (ch == '-') {
            negative = true;
        } else if (ch == '.') {
            inFrac = true;
        } else if (ch == 'e') {
            std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp);
            break;
        } else {
            digits[n++] = ch;
            frac += inFrac;
        }
    }
    digits[n] = '\0';
    mant.set_str(digits, 10);
    if (negative)
        mant = -mant;
    e10 = exp - frac;
}

void Pow10(mpz_class& out, unsigned long e) {
    mpz_ui_pow_ui(out.get_mpz_t(), 10, e);
}

TIntLine IntLineOf(double a1, double a2, double b) {
    TIntLine line;
    long e1 = 0, e2 = 0, e3 = 0;
    DecimalOf(a1, line.a1, e1);
    DecimalOf(a2, line.a2, e2);
    DecimalOf(b, line.b, e3);
    long e = 0;
    bool any = false;
    for (auto [m, ei] :
         {std::pair<const mpz_class*, long>{&line.a1, e1}, {&line.a2, e2}, {&line.b, e3}})
        if (sgn(*m) != 0) {
            e = any ? std::min(e, ei) : ei;
            any = true;
        }
    mpz_class scale;
    auto rescale = [&](mpz_class& m, long ei) {
        if (sgn(m) != 0 && ei > e) {
            Pow10(scale, static_cast<unsigned long>(ei - e));
            m *= scale;
        }
    };
    rescale(line.a1, e1);
    rescale(line.a2, e2);
    rescale(line.b, e3);
    line.e10 = e;
    return line;
}

// num / den rounded once to the nearest double, ties to even; den != 0.
double RoundToDouble(const mpz_class& num, const mpz_class& den) {
    const int sign = sgn(num) * sgn(den);
    if (sign == 0)
        return 0;
    mpz_class a = abs(num), b = abs(den);
    // 2^lg <= a / b < 2^(lg + 1)
    long lg = static_cast<long>(mpz_sizeinbase(a.get_mpz_t(), 2)) -
              static_cast<long>(mpz_sizeinbase(b.get_mpz_t(), 2));
    {
        mpz_class t;
        if (lg >= 0) {
            mpz_mul_2exp(t.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(lg));
            if (a < t)
                --lg;
        } else {
            mpz_mul_2exp(t.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(-lg));
            if (t < b)
                --lg;
        }
    }
    if (lg > 1023)
        throw EOverflow();
    // The unit in the last place of the result: 52 bits below its leading
    // bit, but never below 2^-1074 (subnormals keep fewer bits).
    const long shift = std::max(lg, -1022L) - 52;
    if (shift >= 0)
        mpz_mul_2exp(b.get_mpz_t(), b.get_mpz_t(), static_cast<unsigned long>(shift));
    else
        mpz_mul_2exp(a.get_mpz_t(), a.get_mpz_t(), static_cast<unsigned long>(-shift));
    mpz_class q, r;
    mpz_fdiv_qr(q.get_mpz_t(), r.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    r *= 2;
    const int half = cmp(r, b);
    if (half > 0 || (half == 0 && mpz_odd_p(q.get_mpz_t())))
        ++q;
    // q <= 2^53 is exact in a double; scaling by a power of two is exact
    // unless it overflows.
    const double result = std::ldexp(q.get_d(), static_cast<int>(shift));
    if (std::isinf(result))
        throw EOverflow();
    return sign * result;
}

} // namespace

std::uint64_t ExactEvaluationCount() {
    return GExactEvaluations;
}

int SideAtPoint(double a1, double a2, double b, double x1, double x2) {
    if (Filterable(a1) && Filterable(a2) && Filterable(b) && Filterable(x1) && Filterable(x2)) {
        const double p1 = a1 * x1, p2 = a2 * x2;
        const int s = FilterSign((p1 + p2) - b, (std::fabs(p1) + std::fabs(p2)) + std::fabs(b));
        if (s != kUndecided)
            return s;
    }
    ++GExactEvaluations;
    const TIntLine line = IntLineOf(a1, a2, b);
    const mpq_class v = line.a1 * mpq_class(x1) + line.a2 * mpq_class(x2) - line.b;
    return sgn(v);
}

struct TExactKernel::TExactVertex {
    mpz_class Nx, Ny, D;
    bool Ready = false;
};

struct TExactKernel::TExactData {
    struct TLineSlot {
        TIntLine Line;
        bool Ready = false;
    };
    std::vector<TLineSlot> Lines;
    std::vector<TExactVertex> Vertices; // by L * (number of lines) + M
};

TExactKernel::TExactKernel(const TMatrix& A, const TVector& B, const TVector& C, int m) : FM(m) {
    const std::size_t n = static_cast<std::size_t>(m) + 3;
    if (n <= std::size(FInline)) {
        FLines = FInline;
    } else {
        FHeap.resize(n);
        FLines = FHeap.data();
    }
    auto set = [](TLine& line, double a1, double a2, double b) {
        line = {a1, a2, b, Filterable(a1) && Filterable(a2) && Filterable(b)};
    };
    for (int i = 0; i < m; ++i)
        set(FLines[i], A[i][0], A[i][1], B[i]);
    set(FLines[m], 1, 0, 0);
    set(FLines[m + 1], 0, 1, 0);
    set(FLines[m + 2], C[0], C[1], 0);
}

TExactKernel::~TExactKernel() = default;

TExactKernel::TExactData& TExactKernel::Exact() {
    if (!FExact) {
        FExact = std::make_unique<TExactData>();
        FExact->Lines.resize(static_cast<std::size_t>(FM) + 3);
    }
    return *FExact;
}

const TIntLine& TExactKernel::ExactLine(int l) {
    TExactData& e = Exact();
    auto& slot = e.Lines[static_cast<std::size_t>(l)];
    if (!slot.Ready) {
        const TLine& d = Line(l);
        slot.Line = IntLineOf(d.a1, d.a2, d.b);
        slot.Ready = true;
    }
    return slot.Line;
}

int TExactKernel::DetSign(int l, int k) {
    const TLine& p = Line(l);
    const TLine& q = Line(k);
    if (p.Filterable && q.Filterable) {
        const double t1 = p.a1 * q.a2, t2 = p.a2 * q.a1;
        const int s = FilterSign(t1 - t2, std::fabs(t1) + std::fabs(t2));
        if (s != kUndecided)
            return s;
    }
    ++GExactEvaluations;
    const TIntLine& P = ExactLine(l);
    const TIntLine& Q = ExactLine(k);
    return cmp(P.a1 * Q.a2, P.a2 * Q.a1);
}

bool TExactKernel::MakeVertex(int l, int k, TVertex& v) {
    const int ds = DetSign(l, k);
    if (ds == 0)
        return false;
    v.L = l;
    v.M = k;
    v.DSign = ds;
    const TLine& p = Line(l);
    const TLine& q = Line(k);
    v.Filterable = p.Filterable && q.Filterable;
    if (v.Filterable) {
        const double x1 = p.b * q.a2, x2 = p.a2 * q.b;
        const double y1 = p.a1 * q.b, y2 = p.b * q.a1;
        const double d1 = p.a1 * q.a2, d2 = p.a2 * q.a1;
        v.Nx = x1 - x2;
        v.Ny = y1 - y2;
        v.D = d1 - d2;
        v.MNx = std::fabs(x1) + std::fabs(x2);
        v.MNy = std::fabs(y1) + std::fabs(y2);
        v.MD = std::fabs(d1) + std::fabs(d2);
    }
    return true;
}

const TExactKernel::TExactVertex& TExactKernel::ExactVertex(const TVertex& v) {
    TExactData& e = Exact();
    const std::size_t n = static_cast<std::size_t>(FM) + 3;
    if (e.Vertices.empty())
        e.Vertices.resize(n * n);
    auto& slot = e.Vertices[static_cast<std::size_t>(v.L) * n + static_cast<std::size_t>(v.M)];
    if (!slot.Ready) {
        const TIntLine& P = ExactLine(v.L);
        const TIntLine& Q = ExactLine(v.M);
        slot.Nx = P.b * Q.a2 - P.a2 * Q.b;
        slot.Ny = P.a1 * Q.b - P.b * Q.a1;
        slot.D = P.a1 * Q.a2 - P.a2 * Q.a1;
        slot.Ready = true;
    }
    return slot;
}

int TExactKernel::SideAtVertex(int k, const TVertex& v) {
    if (k == v.L || k == v.M)
        return 0;
    const TLine& a = Line(k);
    if (v.Filterable && a.Filterable) {
        const double p = (a.a1 * v.Nx + a.a2 * v.Ny) - a.b * v.D;
        const double m =
            (std::fabs(a.a1) * v.MNx + std::fabs(a.a2) * v.MNy) + std::fabs(a.b) * v.MD;
        const int s = FilterSign(p, m);
        if (s != kUndecided)
            return s * v.DSign;
    }
    ++GExactEvaluations;
    const TIntLine& A = ExactLine(k);
    const auto& X = ExactVertex(v);
    const mpz_class p = A.a1 * X.Nx + A.a2 * X.Ny - A.b * X.D;
    return sgn(p) * v.DSign;
}

int TExactKernel::CompareObjective(const TVertex& v, const TVertex& w) {
    const TLine& c = Line(Objective());
    if (v.Filterable && w.Filterable && c.Filterable) {
        const double fv = c.a1 * v.Nx + c.a2 * v.Ny;
        const double fw = c.a1 * w.Nx + c.a2 * w.Ny;
        const double mv = std::fabs(c.a1) * v.MNx + std::fabs(c.a2) * v.MNy;
        const double mw = std::fabs(c.a1) * w.MNx + std::fabs(c.a2) * w.MNy;
        const int s = FilterSign(fv * w.D - fw * v.D, mv * w.MD + mw * v.MD);
        if (s != kUndecided)
            return s * v.DSign * w.DSign;
    }
    ++GExactEvaluations;
    const TIntLine& C = ExactLine(Objective());
    const auto& X = ExactVertex(v);
    const auto& Y = ExactVertex(w);
    const mpz_class fv = C.a1 * X.Nx + C.a2 * X.Ny;
    const mpz_class fw = C.a1 * Y.Nx + C.a2 * Y.Ny;
    return cmp(fv * Y.D, fw * X.D) * v.DSign * w.DSign;
}

double TExactKernel::VertexX1(const TVertex& v) {
    const auto& X = ExactVertex(v);
    return RoundToDouble(X.Nx, X.D);
}

double TExactKernel::VertexX2(const TVertex& v) {
    const auto& X = ExactVertex(v);
    return RoundToDouble(X.Ny, X.D);
}

double TExactKernel::ObjectiveAt(const TVertex& v) {
    const TIntLine& C = ExactLine(Objective());
    const auto& X = ExactVertex(v);
    mpz_class num = C.a1 * X.Nx + C.a2 * X.Ny;
    mpz_class den = X.D;
    mpz_class scale;
    Pow10(scale, static_cast<unsigned long>(std::labs(C.e10)));
    if (C.e10 >= 0)
        num *= scale;
    else
        den *= scale;
    return RoundToDouble(num, den);
}

bool ExactIntersection(double a11, double a12, double b1, double a21, double a22, double b2,
                       double& x1, double& x2) {
    const TMatrix A{{a11, a12}, {a21, a22}};
    const TVector B{b1, b2}, C{0, 0};
    TExactKernel kernel(A, B, C, 2);
    TExactKernel::TVertex v;
    if (!kernel.MakeVertex(0, 1, v))
        return false;
    const double rx = kernel.VertexX1(v);
    const double ry = kernel.VertexX2(v);
    x1 = rx;
    x2 = ry;
    return true;
}

} // namespace kv
