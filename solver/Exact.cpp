#include "Exact.h"

#include <gmpxx.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>
#include <utility>

#include "Arith.h"
#include "ExactValue.h"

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
//   compare at    (c.N_v)*D_w - (c.N_w)*D_v                k = 5, p = 6
//                 (c the objective, or any line's (a1, a2))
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

// Counted from every thread that solves (the variant generator's workers);
// relaxed: only the total is read, after the threads are joined.
std::atomic<std::uint64_t> GExactEvaluations{0};

using exact_detail::Filterable;
using exact_detail::FilterSign;
using exact_detail::kUndecided;

// The decimal of d as t * 10^-k with |t| <= 2^31 and the least k <= 9, when
// there is one. For such a d the reals rounding to d span less than 10^-k, so
// at most one k-digit decimal rounds to d, and it is d's shortest decimal
// (a shorter one would be a k-digit decimal too). d * 10^k lies within 2^-20
// of it, so rint finds it; t / 10^k is one correctly rounded division, so the
// test t / 10^k == d is exact.
bool SmallDecimal(double d, long long& t, int& k) {
    static constexpr double kPow10[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
    if (!(std::fabs(d) <= 0x1p31))
        return false;
    const double whole = std::rint(d);
    if (whole == d) {
        t = static_cast<long long>(whole);
        k = 0;
        return true;
    }
    for (k = 1; k <= 9; ++k) {
        // d * 10^k lies within 2^-21 of t for the right k: the others are
        // turned away without the division.
        const double x = d * kPow10[k];
        const double r = std::rint(x);
        if (std::fabs(x - r) <= 0x1p-20 && std::fabs(r) <= 0x1p31 && r / kPow10[k] == d) {
            t = static_cast<long long>(r);
            return true;
        }
    }
    return false;
}

using exact_detail::TSmallLine;

bool SmallLineOf(double a1, double a2, double b, TSmallLine& line) {
    long long t[3];
    int k[3];
    const double d[3] = {a1, a2, b};
    int kmax = 0;
    for (int i = 0; i < 3; ++i) {
        if (!SmallDecimal(d[i], t[i], k[i]))
            return false;
        kmax = std::max(kmax, k[i]);
    }
    for (int i = 0; i < 3; ++i)
        for (int j = k[i]; j < kmax; ++j) {
            t[i] *= 10;
            if (t[i] > (1LL << 31) || t[i] < -(1LL << 31))
                return false;
        }
    line = {t[0], t[1], t[2], kmax};
    return true;
}

// num / den rounded once to the nearest double without GMP, when that can be
// made sure of: both below 2^64 in magnitude are exact in long double, whose
// quotient is rounded to 64 bits. Rounding that to 53 bits gives the correct
// double unless the 64-bit quotient is exactly halfway between two doubles
// (the true quotient may lie on either side of it), or the result is not a
// normal double. False in those cases.
bool QuickRound(__int128 num, __int128 den, double& out) {
    constexpr __int128 kLimit = static_cast<__int128>(1) << 64;
    if (den == 0 || num >= kLimit || num <= -kLimit || den >= kLimit || den <= -kLimit)
        return false;
    if (num == 0) {
        out = 0;
        return true;
    }
    // Both exact in a double: one division, correctly rounded.
    constexpr __int128 kExact = static_cast<__int128>(1) << 53;
    if (num <= kExact && num >= -kExact && den <= kExact && den >= -kExact) {
        const double q = static_cast<double>(static_cast<long long>(num)) /
                         static_cast<double>(static_cast<long long>(den));
        if (std::fabs(q) >= 0x1p-1022) {
            out = q;
            return true;
        }
    }
    const long double q64 = static_cast<long double>(num) / static_cast<long double>(den);
    const double q = static_cast<double>(q64);
    if (!(std::fabs(q) >= 0x1p-1022) || std::isinf(q))
        return false;
    if (static_cast<long double>(q) != q64) {
        const double other = std::nextafter(q, q64 > q ? INFINITY : -INFINITY);
        if ((q64 - q) * 2 == static_cast<long double>(other) - q)
            return false;
    }
    out = q;
    return true;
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
    return GExactEvaluations.load(std::memory_order_relaxed);
}

int SideAtPoint(double a1, double a2, double b, double x1, double x2) {
    if (Filterable(a1) && Filterable(a2) && Filterable(b) && Filterable(x1) && Filterable(x2)) {
        const double p1 = a1 * x1, p2 = a2 * x2;
        const int s = FilterSign((p1 + p2) - b, (std::fabs(p1) + std::fabs(p2)) + std::fabs(b));
        if (s != kUndecided)
            return s;
    }
    GExactEvaluations.fetch_add(1, std::memory_order_relaxed);
    const TIntLine line = IntLineOf(a1, a2, b);
    const mpq_class v = line.a1 * mpq_class(x1) + line.a2 * mpq_class(x2) - line.b;
    return sgn(v);
}

struct TExactKernel::TExactVertex {
    int L = 0, M = 0;
    mpz_class Nx, Ny, D;
};

struct TExactKernel::TExactData {
    struct TLineSlot {
        TIntLine Line;
        bool Ready = false;
    };
    std::vector<TLineSlot> Lines;
    std::vector<std::unique_ptr<TExactVertex>> Vertices; // the few the exact path needed
};

TExactKernel::TExactKernel(const TMatrix& A, const TVector& B, const TVector& C, int m) : FM(m) {
    const std::size_t n = static_cast<std::size_t>(m) + 3;
    if (n <= std::size(FInline)) {
        FLines = FInline;
    } else {
        FHeap.resize(n);
        FLines = FHeap.data();
    }
    // Small is filled when SmallLine first reads the line.
    auto set = [](TLine& line, double a1, double a2, double b) {
        line.a1 = a1;
        line.a2 = a2;
        line.b = b;
        line.Abs1 = std::fabs(a1);
        line.Abs2 = std::fabs(a2);
        line.AbsB = std::fabs(b);
        line.Filterable = Filterable(a1) && Filterable(a2) && Filterable(b);
        line.SmallState = 0;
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

int TExactKernel::DetSignExact(int l, int k) {
    GExactEvaluations.fetch_add(1, std::memory_order_relaxed);
    const TSmallLine* p = SmallLine(l);
    const TSmallLine* q = SmallLine(k);
    if (p && q) {
        const __int128 t1 = static_cast<__int128>(p->a1) * q->a2;
        const __int128 t2 = static_cast<__int128>(p->a2) * q->a1;
        return (t1 > t2) - (t1 < t2);
    }
    const TIntLine& P = ExactLine(l);
    const TIntLine& Q = ExactLine(k);
    return cmp(P.a1 * Q.a2, P.a2 * Q.a1);
}

const TExactKernel::TExactVertex& TExactKernel::ExactVertex(const TVertex& v) {
    TExactData& e = Exact();
    for (const auto& x : e.Vertices)
        if (x->L == v.L && x->M == v.M)
            return *x;
    const TIntLine& P = ExactLine(v.L);
    const TIntLine& Q = ExactLine(v.M);
    auto x = std::make_unique<TExactVertex>();
    x->L = v.L;
    x->M = v.M;
    x->Nx = P.b * Q.a2 - P.a2 * Q.b;
    x->Ny = P.a1 * Q.b - P.b * Q.a1;
    x->D = P.a1 * Q.a2 - P.a2 * Q.a1;
    e.Vertices.push_back(std::move(x));
    return *e.Vertices.back();
}

const TSmallLine* TExactKernel::SmallLine(int l) {
    TLine& line = FLines[l];
    if (line.SmallState == 0)
        line.SmallState = SmallLineOf(line.a1, line.a2, line.b, line.Small) ? 1 : -1;
    return line.SmallState > 0 ? &line.Small : nullptr;
}

// With |entries| <= 2^31 each product is below 2^62 and Nx, Ny, D below 2^63.
bool TExactKernel::SmallVertex(const TVertex& v, __int128& nx, __int128& ny, __int128& d) {
    const TSmallLine* p = SmallLine(v.L);
    const TSmallLine* q = SmallLine(v.M);
    if (!p || !q)
        return false;
    using I = __int128;
    nx = I(p->b) * q->a2 - I(p->a2) * q->b;
    ny = I(p->a1) * q->b - I(p->b) * q->a1;
    d = I(p->a1) * q->a2 - I(p->a2) * q->a1;
    return true;
}

int TExactKernel::SideAtVertexExact(int k, const TVertex& v) {
    GExactEvaluations.fetch_add(1, std::memory_order_relaxed);
    __int128 nx, ny, d;
    const TSmallLine* a = SmallLine(k);
    if (a && SmallVertex(v, nx, ny, d)) {
        // Below 2^31 * 2^63 * 3 < 2^96.
        const __int128 p = a->a1 * nx + a->a2 * ny - a->b * d;
        return ((p > 0) - (p < 0)) * v.DSign;
    }
    const TIntLine& A = ExactLine(k);
    const TExactVertex& X = ExactVertex(v);
    const mpz_class p = A.a1 * X.Nx + A.a2 * X.Ny - A.b * X.D;
    return sgn(p) * v.DSign;
}

int TExactKernel::CompareAtExact(int k, const TVertex& v, const TVertex& w) {
    GExactEvaluations.fetch_add(1, std::memory_order_relaxed);
    __int128 vx, vy, vd, wx, wy, wd;
    const TSmallLine* c = SmallLine(k);
    if (c && SmallVertex(v, vx, vy, vd) && SmallVertex(w, wx, wy, wd)) {
        const __int128 fv = c->a1 * vx + c->a2 * vy;
        const __int128 fw = c->a1 * wx + c->a2 * wy;
        constexpr __int128 kLimit = static_cast<__int128>(1) << 63;
        // Products of factors below 2^63 stay below 2^126.
        if (fv < kLimit && fv > -kLimit && fw < kLimit && fw > -kLimit) {
            const __int128 l = fv * wd, r = fw * vd;
            return ((l > r) - (l < r)) * v.DSign * w.DSign;
        }
    }
    const TIntLine& C = ExactLine(k);
    const TExactVertex& X = ExactVertex(v);
    const TExactVertex& Y = ExactVertex(w);
    const mpz_class fv = C.a1 * X.Nx + C.a2 * X.Ny;
    const mpz_class fw = C.a1 * Y.Nx + C.a2 * Y.Ny;
    return cmp(fv * Y.D, fw * X.D) * v.DSign * w.DSign;
}

double TExactKernel::VertexX1(const TVertex& v) {
    __int128 nx, ny, d;
    double out;
    if (SmallVertex(v, nx, ny, d) && QuickRound(nx, d, out))
        return out;
    const auto& X = ExactVertex(v);
    return RoundToDouble(X.Nx, X.D);
}

double TExactKernel::VertexX2(const TVertex& v) {
    __int128 nx, ny, d;
    double out;
    if (SmallVertex(v, nx, ny, d) && QuickRound(ny, d, out))
        return out;
    const auto& X = ExactVertex(v);
    return RoundToDouble(X.Ny, X.D);
}

namespace {

// The objective c . x at an exact vertex as numerator and denominator: the
// objective's integer coefficients times 10^e10 over the vertex's determinant.
template <class TObjective, class TVertexExact>
std::pair<mpz_class, mpz_class> ObjectiveRatio(const TObjective& C, const TVertexExact& X) {
    mpz_class num = C.a1 * X.Nx + C.a2 * X.Ny;
    mpz_class den = X.D;
    mpz_class scale;
    Pow10(scale, static_cast<unsigned long>(std::labs(C.e10)));
    if (C.e10 >= 0)
        num *= scale;
    else
        den *= scale;
    return {num, den};
}

} // namespace

double TExactKernel::ObjectiveAt(const TVertex& v) {
    __int128 nx, ny, d;
    double out;
    const TSmallLine* small = SmallLine(Objective());
    if (small && SmallVertex(v, nx, ny, d)) {
        const TSmallLine& c = *small;
        // |c| <= 2^31 and |nx|, |ny| < 2^64 keep the sum within 128 bits;
        // 10^k <= 10^9.
        constexpr __int128 kLimit = static_cast<__int128>(1) << 64;
        if (nx < kLimit && nx > -kLimit && ny < kLimit && ny > -kLimit && d < kLimit &&
            d > -kLimit) {
            __int128 den = d;
            for (int i = 0; i < c.k; ++i)
                den *= 10;
            if (QuickRound(c.a1 * nx + c.a2 * ny, den, out))
                return out;
        }
    }
    const auto [num, den] = ObjectiveRatio(ExactLine(Objective()), ExactVertex(v));
    return RoundToDouble(num, den);
}

namespace {

TFraction FractionOf(const mpz_class& num, const mpz_class& den) {
    mpq_class q(num, den);
    q.canonicalize();
    if (!mpz_fits_slong_p(q.get_num_mpz_t()) || !mpz_fits_slong_p(q.get_den_mpz_t()))
        return {};
    return {q.get_num().get_si(), q.get_den().get_si()};
}

} // namespace

mpq_class DecimalValue(double x) {
    mpz_class mant;
    long e10 = 0;
    DecimalOf(x, mant, e10);
    mpz_class scale;
    Pow10(scale, static_cast<unsigned long>(std::labs(e10)));
    mpq_class q = e10 >= 0 ? mpq_class(mant * scale) : mpq_class(mant, scale);
    q.canonicalize();
    return q;
}

double RoundedValue(const mpq_class& q) {
    try {
        return RoundToDouble(q.get_num(), q.get_den());
    } catch (const EOverflow&) {
        return sgn(q) * HUGE_VAL;
    }
}

TFraction FractionValue(const mpq_class& q) {
    return FractionOf(q.get_num(), q.get_den());
}

namespace {

// FractionOf in 128-bit integers (den != 0): lowest terms, the sign on the
// numerator, Den 0 when a part does not fit in 64 bits.
TFraction SmallFractionOf(__int128 num, __int128 den) {
    using U = unsigned __int128;
    U a = num < 0 ? -static_cast<U>(num) : static_cast<U>(num);
    U b = den < 0 ? -static_cast<U>(den) : static_cast<U>(den);
    constexpr U kWord = ~std::uint64_t{0};
    constexpr U kHalf = ~std::uint32_t{0};
    if (a <= kHalf && b <= kHalf) {
        // The common case, by Euclid's remainders in 32-bit words (faster
        // here than std::gcd's shifts).
        std::uint32_t x = static_cast<std::uint32_t>(a), y = static_cast<std::uint32_t>(b);
        while (y != 0) {
            const std::uint32_t r = x % y;
            x = y;
            y = r;
        }
        a = static_cast<std::uint32_t>(a) / x;
        b = static_cast<std::uint32_t>(b) / x;
    } else if (a <= kWord && b <= kWord) {
        // The usual case, in 64-bit words (no 128-bit division).
        const std::uint64_t g =
            std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
        a = static_cast<std::uint64_t>(a) / g;
        b = static_cast<std::uint64_t>(b) / g;
    } else {
        U x = a, y = b;
        while (y != 0) {
            const U r = x % y;
            x = y;
            y = r;
        }
        a /= x;
        b /= x;
    }
    constexpr U kMax = static_cast<U>(std::numeric_limits<long long>::max());
    const bool negative = (num < 0) != (den < 0);
    if (b > kMax || a > kMax + (negative ? 1 : 0))
        return {};
    const long long n = a > kMax ? std::numeric_limits<long long>::min()
                                 : static_cast<long long>(a) * (negative ? -1 : 1);
    return {n, static_cast<long long>(b)};
}

} // namespace

bool TExactKernel::QuickNumbers(const TVertex& v, double& x1, double& x2, double& f,
                                TFraction& x1Exact, TFraction& x2Exact, TFraction& fExact) {
    __int128 nx, ny, d;
    const TSmallLine* c = SmallLine(Objective());
    if (!c || !SmallVertex(v, nx, ny, d))
        return false;
    // As in ObjectiveAt and ObjectiveFraction: |nx|, |ny|, |d| < 2^63 here.
    __int128 den = d;
    for (int i = 0; i < c->k; ++i)
        den *= 10;
    const __int128 num = c->a1 * nx + c->a2 * ny;
    double a, b, g;
    // Every part exact in a double (the usual case): one correctly rounded
    // division each, when the quotients come out normal (or zero).
    constexpr __int128 kExact = static_cast<__int128>(1) << 53;
    auto exact = [&](__int128 x) { return x <= kExact && x >= -kExact; };
    auto normal = [](double q) { return q == 0 || std::fabs(q) >= 0x1p-1022; };
    // (A zero numerator gives +0 as QuickRound does, whatever the sign of d.)
    auto divide = [](__int128 x, __int128 y) {
        return x == 0 ? 0.0
                      : static_cast<double>(static_cast<long long>(x)) /
                            static_cast<double>(static_cast<long long>(y));
    };
    if (exact(nx) && exact(ny) && exact(num) && exact(den)) {
        a = divide(nx, d);
        b = divide(ny, d);
        g = divide(num, den);
        if (!normal(a) || !normal(b) || !normal(g))
            return false;
    } else if (!QuickRound(nx, d, a) || !QuickRound(ny, d, b) || !QuickRound(num, den, g)) {
        return false;
    }
    x1 = a;
    x2 = b;
    f = g;
    x1Exact = SmallFractionOf(nx, d);
    x2Exact = SmallFractionOf(ny, d);
    fExact = SmallFractionOf(num, den);
    return true;
}

TFraction TExactKernel::VertexX1Fraction(const TVertex& v) {
    __int128 nx, ny, d;
    if (SmallVertex(v, nx, ny, d))
        return SmallFractionOf(nx, d);
    const auto& X = ExactVertex(v);
    return FractionOf(X.Nx, X.D);
}

TFraction TExactKernel::VertexX2Fraction(const TVertex& v) {
    __int128 nx, ny, d;
    if (SmallVertex(v, nx, ny, d))
        return SmallFractionOf(ny, d);
    const auto& X = ExactVertex(v);
    return FractionOf(X.Ny, X.D);
}

TFraction TExactKernel::ObjectiveFraction(const TVertex& v) {
    __int128 nx, ny, d;
    const TSmallLine* c = SmallLine(Objective());
    // |c| <= 2^31 and |nx|, |ny|, |d| < 2^63: the sum stays below 2^95 and
    // d * 10^k (k <= 9) below 2^93.
    if (c && SmallVertex(v, nx, ny, d)) {
        __int128 den = d;
        for (int i = 0; i < c->k; ++i)
            den *= 10;
        return SmallFractionOf(c->a1 * nx + c->a2 * ny, den);
    }
    const auto [num, den] = ObjectiveRatio(ExactLine(Objective()), ExactVertex(v));
    return FractionOf(num, den);
}

unsigned __int128 TSmallRational::WideGcd(unsigned __int128 a, unsigned __int128 b) {
    while (b != 0) {
        const unsigned __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

TSmallRational SmallDecimalValue(double x) {
    static constexpr long long kPow10[] = {1,      10,      100,      1000,      10000,
                                           100000, 1000000, 10000000, 100000000, 1000000000};
    long long t = 0;
    int k = 0;
    if (!SmallDecimal(x, t, k))
        throw TSmallRational::ETooLarge();
    return TSmallRational::Of(t, kPow10[k]);
}

double RoundedValue(const TSmallRational& q) {
    double out = 0;
    if (QuickRound(q.Num(), q.Den(), out))
        return out;
    return RoundedValue(
        mpq_class(mpz_class(static_cast<long>(q.Num())), mpz_class(static_cast<long>(q.Den()))));
}

} // namespace kv
