// The region of a problem is built first, from whole-number steps along small
// directions, and its rows are the lines of its edges: so every vertex is where
// two steps meet, on the grid or (where the last two steps close the boundary)
// at a simple fraction, and every row carries an edge. The objective is then
// chosen for the kind, and the whole answer (Answer.h) of the finished problem
// decides whether it is kept.
#include "Variants.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

#include "Answer.h"
#include "GraphScale.h"
#include "Integer.h"
#include "TaskTable.h"
#include "Threads.h"
#include "Translate.h"

namespace kv {

namespace {

// splitmix64: the same numbers for a seed on every platform and library (the
// standard library's distributions are not fixed).
class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : FState(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo..hi, both included; the modulo's bias is below 2^-50 for these ranges.
    int Int(int lo, int hi) {
        return lo + static_cast<int>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool Chance(int percent) { return Int(0, 99) < percent; }

private:
    std::uint64_t FState;
};

std::uint64_t MixSeed(std::uint64_t a, std::uint64_t b) {
    TRandom r(a ^ (b + 0x632BE59BD9B4E019ull) * 0xD1B54A32D192ED03ull);
    return r.Next();
}

// A point or a vector of the construction, in units of 1/kUnit: every simple
// fraction with denominator 1 to 4 is a whole number of them.
constexpr long long kUnit = 12;
// Vertices stay within [0, kMaxCoord] each way.
constexpr long long kMaxCoord = 12;

struct TLat {
    long long X = 0, Y = 0;
    bool operator==(const TLat&) const = default;
};

TLat operator+(TLat a, TLat b) {
    return {a.X + b.X, a.Y + b.Y};
}
TLat operator-(TLat a) {
    return {-a.X, -a.Y};
}
TLat operator*(TLat a, long long k) {
    return {a.X * k, a.Y * k};
}
long long Cross(TLat a, TLat b) {
    return a.X * b.Y - a.Y * b.X;
}
long long Dot(TLat a, TLat b) {
    return a.X * b.X + a.Y * b.Y;
}
long long MaxAbs(TLat a) {
    return std::max(std::llabs(a.X), std::llabs(a.Y));
}

// Angle order from the positive x1 direction counterclockwise.
int HalfOf(TLat d) {
    return d.Y > 0 || (d.Y == 0 && d.X > 0) ? 0 : 1;
}
bool AngleLess(TLat a, TLat b) {
    if (HalfOf(a) != HalfOf(b))
        return HalfOf(a) < HalfOf(b);
    return Cross(a, b) > 0;
}

// Whether the nonnegative combinations of the vectors make the whole plane:
// sorted by angle, every gap between neighbouring directions is below pi.
bool PositivelySpans(std::vector<TLat> v) {
    std::sort(v.begin(), v.end(), AngleLess);
    std::vector<TLat> dirs;
    for (const TLat& d : v)
        if (dirs.empty() || Cross(dirs.back(), d) != 0 || Dot(dirs.back(), d) < 0)
            dirs.push_back(d);
    if (dirs.size() < 3)
        return false;
    for (std::size_t i = 0; i < dirs.size(); ++i)
        if (Cross(dirs[i], dirs[(i + 1) % dirs.size()]) <= 0)
            return false;
    return true;
}

// The directions of the edges: every primitive whole vector of at most 5 a
// side, in angle order.
const std::vector<TLat>& Directions() {
    static const std::vector<TLat> dirs = [] {
        std::vector<TLat> out;
        for (long long x = -5; x <= 5; ++x)
            for (long long y = -5; y <= 5; ++y)
                if (std::gcd(x, y) == 1)
                    out.push_back({x, y});
        std::sort(out.begin(), out.end(), AngleLess);
        return out;
    }();
    return dirs;
}

TLat RandomDirection(TRandom& rng, long long maxSide) {
    const std::vector<TLat>& dirs = Directions();
    for (;;) {
        const TLat d =
            dirs[static_cast<std::size_t>(rng.Int(0, static_cast<int>(dirs.size()) - 1))];
        if (MaxAbs(d) <= maxSide)
            return d;
    }
}

// A row a1*x1 + a2*x2 {sign} b in whole numbers.
struct TIntRow {
    long long A1 = 0, A2 = 0, B = 0;
    TSign Sign = TSign::LessEqual;
};

// The row a1*x1 + a2*x2 {sign} b as a textbook writes it: divided by its
// common factor, with a right-hand side >= 0 and, for b = 0, its first
// nonzero coefficient positive, the sign turned round with the row. Rows alike
// (the same up to a positive factor, written either way round; an equality up
// to any factor) have the same normal form.
TIntRow NormalRow(long long a1, long long a2, long long b, TSign sign) {
    const long long g = std::gcd(std::gcd(a1, a2), b);
    if (g > 1) {
        a1 /= g;
        a2 /= g;
        b /= g;
    }
    const bool flip = b < 0 || (b == 0 && (a1 < 0 || (a1 == 0 && a2 < 0)));
    if (flip) {
        a1 = -a1;
        a2 = -a2;
        b = -b;
        if (sign == TSign::LessEqual)
            sign = TSign::GreaterEqual;
        else if (sign == TSign::GreaterEqual)
            sign = TSign::LessEqual;
    }
    return TIntRow{a1, a2, b, sign};
}

// The row n . x <= b (or = b) in its normal form; empty when the numbers go
// beyond the bounds.
std::optional<TIntRow> NiceRow(long long a1, long long a2, long long b, TSign sign) {
    const TIntRow r = NormalRow(a1, a2, b, sign);
    if (std::llabs(r.A1) > kVariantMaxCoef || std::llabs(r.A2) > kVariantMaxCoef ||
        std::llabs(r.B) > kVariantMaxRhs)
        return std::nullopt;
    return r;
}

// A boundary piece: the direction of travel (the region on its left) and a
// point of its line, in 1/kUnit.
struct TPiece {
    TLat Dir;
    TLat At;
};

// The row of a piece's line with the region on its side: outward normal
// (d2, -d1), so n . x <= n . At.
std::optional<TIntRow> RowOfPiece(const TPiece& p) {
    const TLat n{p.Dir.Y, -p.Dir.X};
    const long long bUnits = Dot(n, p.At);
    const long long g = std::gcd(bUnits, kUnit);
    const long long k = kUnit / g;
    return NiceRow(n.X * k, n.Y * k, bUnits / g, TSign::LessEqual);
}

bool OnAxis(const TPiece& p) {
    return (p.Dir == TLat{1, 0} && p.At.Y == 0) || (p.Dir == TLat{0, -1} && p.At.X == 0);
}

// A region with an interior: its vertices counterclockwise (1/kUnit) and the
// pieces of its boundary that are rows.
struct TShape {
    std::vector<TLat> Vertices;
    std::vector<TPiece> Rows;
    std::vector<int> SegmentRows; // rows along a bounded edge
    std::vector<int> RayRows;     // rows along a ray from a vertex where another row meets it
    bool Unbounded = false;
    TLat Rec1, Rec2; // an unbounded region's extreme directions
};

// Moves the shape so that its lowest and leftmost points lie at minX, minY.
void Translate(TShape& s, std::vector<TPiece>& pieces, long long minX, long long minY) {
    long long lowX = s.Vertices[0].X, lowY = s.Vertices[0].Y;
    for (const TLat& v : s.Vertices) {
        lowX = std::min(lowX, v.X);
        lowY = std::min(lowY, v.Y);
    }
    const TLat shift{minX - lowX, minY - lowY};
    for (TLat& v : s.Vertices)
        v = v + shift;
    for (TPiece& p : pieces)
        p.At = p.At + shift;
}

bool VerticesFit(const TShape& s) {
    for (const TLat& v : s.Vertices)
        if (v.X < 0 || v.Y < 0 || v.X > kMaxCoord * kUnit || v.Y > kMaxCoord * kUnit ||
            (v.X % 3 != 0 && v.X % 4 != 0) || (v.Y % 3 != 0 && v.Y % 4 != 0))
            return false;
    return true;
}

// A step along d: 1 to a few grid units (half units on a finer grid), shorter
// for the longer directions.
long long StepLength(TRandom& rng, TLat d, long long unit) {
    return rng.Int(1, std::max<int>(1, static_cast<int>(6 / MaxAbs(d)))) * unit;
}

// A bounded region with `rows` row edges, bounded by both axes, one of them or
// none: the edge directions in angle order, whole steps along all but the last
// two, which close the boundary (their common vertex may be a fraction).
std::optional<TShape> BoundedShape(int rows, TRandom& rng) {
    int axes = rng.Int(0, 99) < 55 ? 2 : rng.Chance(65) ? 1 : 0;
    axes = std::max(axes, 3 - rows);
    const bool onX1 = axes == 2 || (axes == 1 && rng.Chance(50));
    const bool onX2 = axes == 2 || (axes == 1 && !onX1);
    const TLat alongX1{1, 0}, downX2{0, -1};
    std::vector<TLat> dirs;
    if (onX1)
        dirs.push_back(alongX1);
    if (onX2)
        dirs.push_back(downX2);
    const long long maxSide = rows >= 5 ? 3 : 5;
    while (static_cast<int>(dirs.size()) < rows + axes) {
        const TLat d = RandomDirection(rng, maxSide);
        if (d == alongX1 || d == downX2 || std::find(dirs.begin(), dirs.end(), d) != dirs.end())
            continue;
        dirs.push_back(d);
    }
    std::sort(dirs.begin(), dirs.end(), AngleLess);
    if (!PositivelySpans(dirs))
        return std::nullopt;
    const std::size_t n = dirs.size();
    std::rotate(dirs.begin(), dirs.begin() + rng.Int(0, static_cast<int>(n) - 1), dirs.end());
    const long long unit = rng.Chance(20) ? kUnit / 2 : kUnit;

    TShape s;
    TLat p{0, 0};
    s.Vertices.push_back(p);
    for (std::size_t i = 0; i + 2 < n; ++i) {
        p = p + dirs[i] * StepLength(rng, dirs[i], unit);
        s.Vertices.push_back(p);
    }
    // m1 * d1 + m2 * d2 = -p brings the boundary back to where it started.
    const TLat d1 = dirs[n - 2], d2 = dirs[n - 1];
    const long long det = Cross(d1, d2);
    const long long num1 = Cross(-p, d2), num2 = Cross(d1, -p);
    if (det == 0 || num1 % det != 0 || num2 % det != 0 || num1 / det <= 0 || num2 / det <= 0)
        return std::nullopt;
    s.Vertices.push_back(p + d1 * (num1 / det));

    std::vector<TPiece> pieces;
    for (std::size_t i = 0; i < n; ++i)
        pieces.push_back({dirs[i], s.Vertices[i]});
    Translate(s, pieces, onX2 ? 0 : kUnit * rng.Int(0, 2), onX1 ? 0 : kUnit * rng.Int(0, 2));
    if (!VerticesFit(s))
        return std::nullopt;
    for (const TPiece& piece : pieces)
        if (!OnAxis(piece)) {
            s.SegmentRows.push_back(static_cast<int>(s.Rows.size()));
            s.Rows.push_back(piece);
        }
    if (static_cast<int>(s.Rows.size()) != rows)
        return std::nullopt;
    return s;
}

// An unbounded region with `rows` row pieces: it comes in from infinity along
// one extreme direction, turns left along whole steps and leaves along the
// other; both extreme directions point into the quadrant, often along the axes
// (the region of a diet problem).
std::optional<TShape> UnboundedShape(int rows, TRandom& rng) {
    TLat rec1{1, 0}, rec2{0, 1};
    if (!rng.Chance(45)) {
        do {
            rec1 = RandomDirection(rng, 3);
            rec2 = RandomDirection(rng, 3);
        } while (rec1.X < 0 || rec1.Y < 0 || rec2.X < 0 || rec2.Y < 0 || Cross(rec1, rec2) <= 0);
    }
    const TLat in = -rec2, out = rec1;
    const bool inOnAxis = rec2 == TLat{0, 1} && rng.Chance(70);
    const bool outOnAxis = rec1 == TLat{1, 0} && rng.Chance(70);
    const int chain = rows - !inOnAxis - !outOnAxis;
    if (chain < 0 || (chain == 0 && (inOnAxis || outOnAxis)))
        return std::nullopt;
    const long long maxSide = rows >= 5 ? 3 : 5;
    std::vector<TLat> dirs;
    for (int tries = 0; static_cast<int>(dirs.size()) < chain; ++tries) {
        if (tries > 200)
            return std::nullopt;
        const TLat d = RandomDirection(rng, maxSide);
        if (Cross(in, d) <= 0 || Cross(d, out) <= 0 || d == TLat{1, 0} || d == TLat{0, -1} ||
            std::find(dirs.begin(), dirs.end(), d) != dirs.end())
            continue;
        dirs.push_back(d);
    }
    // All within less than pi of `in`: the cross product orders them.
    std::sort(dirs.begin(), dirs.end(), [](TLat a, TLat b) { return Cross(a, b) > 0; });
    const long long unit = rng.Chance(20) ? kUnit / 2 : kUnit;

    TShape s;
    s.Unbounded = true;
    s.Rec1 = rec1;
    s.Rec2 = rec2;
    TLat p{0, 0};
    s.Vertices.push_back(p);
    for (const TLat& d : dirs) {
        p = p + d * StepLength(rng, d, unit);
        s.Vertices.push_back(p);
    }
    std::vector<TPiece> pieces{{in, s.Vertices.front()}};
    for (std::size_t i = 0; i < dirs.size(); ++i)
        pieces.push_back({dirs[i], s.Vertices[i]});
    pieces.push_back({out, s.Vertices.back()});
    Translate(s, pieces, inOnAxis ? 0 : kUnit * rng.Int(in == TLat{0, -1} ? 1 : 0, 3),
              outOnAxis ? 0 : kUnit * rng.Int(out == TLat{1, 0} ? 1 : 0, 3));
    if (!VerticesFit(s))
        return std::nullopt;
    std::vector<int> rowOf(pieces.size(), -1);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!OnAxis(pieces[i])) {
            rowOf[i] = static_cast<int>(s.Rows.size());
            s.Rows.push_back(pieces[i]);
        }
    if (static_cast<int>(s.Rows.size()) != rows)
        return std::nullopt;
    const std::size_t last = pieces.size() - 1;
    for (std::size_t i = 1; i < last; ++i)
        if (rowOf[i] >= 0)
            s.SegmentRows.push_back(rowOf[i]);
    if (rowOf[0] >= 0 && rowOf[1] >= 0)
        s.RayRows.push_back(rowOf[0]);
    if (rowOf[last] >= 0 && rowOf[last - 1] >= 0)
        s.RayRows.push_back(rowOf[last]);
    return s;
}

// An objective a teacher would write: mostly both coefficients positive.
TLat RandomObjective(TRandom& rng) {
    for (;;) {
        const TLat c = rng.Chance(75) ? TLat{rng.Int(1, 9), rng.Int(1, 9)}
                                      : TLat{rng.Int(-5, 9), rng.Int(-5, 9)};
        if (c.X != 0 || c.Y != 0)
            return c;
    }
}

// What a made-up problem is before it becomes a TTask.
struct TDraft {
    std::vector<TIntRow> Rows;
    TLat C;
    int TaskType = ttMaximize;
};

// The draft's rows in random order.
TTask TaskOf(TDraft d, TRandom& rng) {
    for (std::size_t i = d.Rows.size(); i > 1; --i)
        std::swap(d.Rows[i - 1],
                  d.Rows[static_cast<std::size_t>(rng.Int(0, static_cast<int>(i) - 1))]);
    std::vector<TTaskRow> rows;
    for (const TIntRow& r : d.Rows)
        rows.push_back({static_cast<double>(r.A1), static_cast<double>(r.A2), r.Sign,
                        static_cast<double>(r.B)});
    return MakeTask(rows, static_cast<double>(d.C.X), static_cast<double>(d.C.Y), d.TaskType);
}

bool RowsOfShape(const TShape& s, TDraft& d) {
    for (const TPiece& p : s.Rows) {
        const std::optional<TIntRow> row = RowOfPiece(p);
        if (!row)
            return false;
        d.Rows.push_back(*row);
    }
    return true;
}

// The objective k * n . x of a piece's outward normal n, made the optimum of
// the draft: maximise k * n . x or minimise -k * n . x, as d.TaskType says.
// Mostly a multiple k >= 2, so that the objective is not just the row's left
// side a student can copy; a face whose normal allows none is mostly refused.
// Mostly with the coefficients positive rather than negative: a maximisation
// on a face looking away from the origin, a minimisation on one looking at it.
bool FaceObjective(const TPiece& p, TDraft& d, TRandom& rng) {
    const TLat n{p.Dir.Y, -p.Dir.X};
    const long long most = kVariantMaxCoef / MaxAbs(n);
    if (most < 2 && rng.Chance(90))
        return false;
    const long long k = most >= 2 && rng.Chance(90) ? rng.Int(2, static_cast<int>(most)) : 1;
    const bool positive = n.X + n.Y >= 0;
    if ((d.TaskType == ttMaximize) != positive && rng.Chance(80))
        return false;
    d.C = d.TaskType == ttMaximize ? n * k : -n * k;
    return true;
}

// A maximum on an unbounded region needs an objective falling along the
// region's extreme directions, mostly with negative coefficients: so a
// maximisation mostly gets a bounded region.
std::optional<TShape> ShapeFor(TVariantKind kind, int rows, int taskType, TRandom& rng) {
    switch (kind) {
    case TVariantKind::Integer:
        return BoundedShape(rows, rng);
    case TVariantKind::Unique:
        return rng.Chance(taskType == ttMaximize ? 85 : 50) ? BoundedShape(rows, rng)
                                                            : UnboundedShape(rows, rng);
    case TVariantKind::Segment:
        return rng.Chance(75) ? BoundedShape(rows, rng) : UnboundedShape(rows, rng);
    case TVariantKind::Ray:
    case TVariantKind::Unbounded:
        return UnboundedShape(rows, rng);
    case TVariantKind::Infeasible:
        return rng.Chance(70) ? BoundedShape(rows - 1, rng) : UnboundedShape(rows - 1, rng);
    default:
        return std::nullopt;
    }
}

// A region that is the single point P: every row passes through P, and the
// outward normals of the rows (both ways for an equality) together with those
// of the axes P lies on make the whole plane, none of them to spare.
std::optional<TDraft> PointDraft(int rows, int taskType, TRandom& rng, TLat* at = nullptr) {
    TLat p{rng.Int(1, 7), rng.Int(1, 7)};
    if (rows == 2 && rng.Chance(30)) {
        if (rng.Chance(50))
            p.Y = 0;
        else
            p.X = 0;
    }
    struct TRowNormal {
        TLat N;
        TSign Sign;
    };
    std::vector<TRowNormal> chosen;
    if (rows == 4) {
        // Four rows only as two lines each bounded from both sides.
        const TLat n1 = RandomDirection(rng, 4), n2 = RandomDirection(rng, 4);
        if (Cross(n1, n2) == 0)
            return std::nullopt;
        chosen = {{n1, TSign::LessEqual},
                  {n1, TSign::GreaterEqual},
                  {n2, TSign::LessEqual},
                  {n2, TSign::GreaterEqual}};
    } else {
        for (int i = 0; i < rows; ++i) {
            const TLat n = RandomDirection(rng, 4);
            if ((p.Y == 0 && n.X == 0) || (p.X == 0 && n.Y == 0))
                return std::nullopt; // the row's line would be the axis
            for (const TRowNormal& r : chosen)
                if (Cross(r.N, n) == 0)
                    return std::nullopt;
            const TSign sign = rng.Chance(30)   ? TSign::Equal
                               : rng.Chance(50) ? TSign::LessEqual
                                                : TSign::GreaterEqual;
            chosen.push_back({n, sign});
        }
    }
    const auto normals = [&](int skip) {
        std::vector<TLat> v;
        if (p.X == 0)
            v.push_back({-1, 0});
        if (p.Y == 0)
            v.push_back({0, -1});
        for (int i = 0; i < static_cast<int>(chosen.size()); ++i) {
            if (i == skip)
                continue;
            if (chosen[i].Sign != TSign::GreaterEqual)
                v.push_back(chosen[i].N);
            if (chosen[i].Sign != TSign::LessEqual)
                v.push_back(-chosen[i].N);
        }
        return v;
    };
    if (!PositivelySpans(normals(-1)))
        return std::nullopt;
    for (int i = 0; i < rows; ++i)
        if (PositivelySpans(normals(i)))
            return std::nullopt;
    TDraft d;
    for (const TRowNormal& r : chosen) {
        const std::optional<TIntRow> row = NiceRow(r.N.X, r.N.Y, Dot(r.N, p), r.Sign);
        if (!row)
            return std::nullopt;
        d.Rows.push_back(*row);
    }
    d.C = RandomObjective(rng);
    d.TaskType = taskType;
    if (at)
        *at = p;
    return d;
}

// An infeasible system with every row in the conflict: the rows of a single
// point, one of them moved off it by 1 to 3 (a point region's rows all bound
// it, so all of them then conflict).
std::optional<TDraft> ShiftedPointDraft(int rows, int taskType, TRandom& rng, TLat& at) {
    std::optional<TDraft> d = PointDraft(rows, taskType, rng, &at);
    if (!d)
        return std::nullopt;
    TIntRow& r = d->Rows[static_cast<std::size_t>(rng.Int(0, rows - 1))];
    const long long shift = rng.Int(1, 3);
    const long long b = r.Sign == TSign::LessEqual      ? r.B - shift
                        : r.Sign == TSign::GreaterEqual ? r.B + shift
                        : rng.Chance(50)                ? r.B - shift
                                                        : r.B + shift;
    const std::optional<TIntRow> moved = NiceRow(r.A1, r.A2, b, r.Sign);
    if (!moved)
        return std::nullopt;
    r = *moved;
    return d;
}

// Whether the draft's rows and objective make a problem of the kind from the
// shape (for Infeasible: a row added that cuts the whole shape off).
std::optional<TDraft> DraftFor(TVariantKind kind, const TShape& s, int taskType, TRandom& rng) {
    TDraft d;
    if (!RowsOfShape(s, d))
        return std::nullopt;
    d.TaskType = taskType;
    switch (kind) {
    case TVariantKind::Integer:
    case TVariantKind::Unique: {
        // On an unbounded region the objective must not improve along the
        // extreme directions.
        for (int tries = 0;; ++tries) {
            if (tries > 20)
                return std::nullopt;
            d.C = RandomObjective(rng);
            if (d.TaskType == ttMaximize && s.Unbounded)
                d.C = -d.C;
            const long long k = d.TaskType == ttMaximize ? 1 : -1;
            if (!s.Unbounded || (k * Dot(d.C, s.Rec1) < 0 && k * Dot(d.C, s.Rec2) < 0))
                break;
        }
        return d;
    }
    case TVariantKind::Segment:
        if (s.SegmentRows.empty())
            return std::nullopt;
        if (!FaceObjective(s.Rows[static_cast<std::size_t>(s.SegmentRows[static_cast<std::size_t>(
                               rng.Int(0, static_cast<int>(s.SegmentRows.size()) - 1))])],
                           d, rng))
            return std::nullopt;
        return d;
    case TVariantKind::Ray:
        if (s.RayRows.empty())
            return std::nullopt;
        if (!FaceObjective(s.Rows[static_cast<std::size_t>(s.RayRows[static_cast<std::size_t>(
                               rng.Int(0, static_cast<int>(s.RayRows.size()) - 1))])],
                           d, rng))
            return std::nullopt;
        return d;
    case TVariantKind::Unbounded:
        d.C = RandomObjective(rng);
        if (d.TaskType == ttMinimize)
            d.C = -d.C;
        return d;
    case TVariantKind::Infeasible: {
        // n . x >= b with b above the largest n . x on the shape; n has a
        // positive side, so the row alone leaves points of the quadrant.
        const TLat n = RandomDirection(rng, 4);
        if (n.X <= 0 && n.Y <= 0)
            return std::nullopt;
        if (s.Unbounded && (Dot(n, s.Rec1) > 0 || Dot(n, s.Rec2) > 0))
            return std::nullopt;
        long long top = Dot(n, s.Vertices[0]);
        for (const TLat& v : s.Vertices)
            top = std::max(top, Dot(n, v));
        const long long floorTop = top >= 0 ? top / kUnit : -((-top + kUnit - 1) / kUnit);
        const long long b = floorTop + rng.Int(1, 4);
        if (b <= 0)
            return std::nullopt;
        const std::optional<TIntRow> row = NiceRow(n.X, n.Y, b, TSign::GreaterEqual);
        if (!row)
            return std::nullopt;
        d.Rows.push_back(*row);
        d.C = RandomObjective(rng);
        return d;
    }
    default:
        return std::nullopt;
    }
}

// Whether the signs alone show the objective without bound, with no picture:
// along x1 (or x2) every row keeps holding (a ">=" row's coefficient there not
// negative, a "<=" row's not positive, an equality's zero) and the objective
// improves; or only ">=" rows with every objective coefficient improving. The
// data are whole numbers: the comparisons are exact.
bool UnboundedBySigns(const TTask& t) {
    const double sense = t.FTaskType == ttMaximize ? 1 : -1;
    for (int j = 0; j < 2; ++j) {
        if (sense * t.C[j] <= 0)
            continue;
        bool holds = true;
        for (int i = 0; i < t.FM; ++i) {
            const double a = t.A[i][j];
            if ((t.S[i] == TSign::GreaterEqual && a < 0) || (t.S[i] == TSign::LessEqual && a > 0) ||
                (t.S[i] == TSign::Equal && a != 0))
                holds = false;
        }
        if (holds)
            return true;
    }
    // The guess a student makes: only ">=" rows and every coefficient of the
    // objective improving.
    for (int i = 0; i < t.FM; ++i)
        if (t.S[i] != TSign::GreaterEqual)
            return false;
    return sense * t.C[0] > 0 && sense * t.C[1] > 0;
}

// Whether the rows conflict only all together: without any one of them the
// rest (with x1, x2 >= 0) have a common point.
bool EveryRowInConflict(const TTask& t) {
    for (int i = 0; i < t.FM; ++i) {
        TTask u = t;
        u.A.erase(u.A.begin() + i);
        u.B.erase(u.B.begin() + i);
        u.S.erase(u.S.begin() + i);
        u.FM -= 1;
        if (FindAnswer(u).Kind == TAnswerKind::Infeasible)
            return false;
    }
    return true;
}

// Whether no point of the LP optimum rounded down or up in each coordinate
// is a whole-number optimum, and there is one.
bool RoundingFails(const TTask& t) {
    const TIntegerResult r = SolveInteger(t);
    if (r.Kind != TIntegerKind::Point)
        return false;
    for (const TRoundedPoint& p : r.Rounded)
        if (p.Feasible && p.Value && p.Value->Value == r.Value.Value)
            return false;
    return true;
}

// The share of the largest axis intercepts the region's vertices reach at
// least, on each axis.
constexpr double kFillShare = 0.5;

// Whether the answer is the kind's and the picture will read well: the
// region's vertices simple fractions, well inside the default view and, for a
// bounded region, not lost in a corner of it; every row an edge of a region
// with an interior.
bool Accept(TVariantKind kind, const TTask& t, const TShape* shape) {
    const TAnswer a = FindAnswer(t);
    switch (kind) {
    case TVariantKind::Unique:
        if (a.Kind != TAnswerKind::Point || a.Vertices.size() < 3 ||
            (a.Points[0].X1 == 0 && a.Points[0].X2 == 0))
            return false;
        break;
    case TVariantKind::Segment:
        if (a.Kind != TAnswerKind::Segment)
            return false;
        break;
    case TVariantKind::Ray:
        if (a.Kind != TAnswerKind::Ray)
            return false;
        break;
    case TVariantKind::Unbounded:
        if (a.Kind != TAnswerKind::Unbounded || UnboundedBySigns(t))
            return false;
        break;
    case TVariantKind::Infeasible:
        if (a.Kind != TAnswerKind::Infeasible || !EveryRowInConflict(t))
            return false;
        break;
    case TVariantKind::Point:
        if (a.Kind != TAnswerKind::Point || a.Vertices.size() != 1)
            return false;
        break;
    case TVariantKind::Integer:
        if (a.Kind != TAnswerKind::Point || a.Vertices.size() < 3 || !RoundingFails(t))
            return false;
        break;
    case TVariantKind::Mixed:
        return false;
    }
    // The graph's automatic scale fits the largest intercepts into half of the
    // view's half-size (GraphScale.h), so the default view shows the quadrant
    // to at least twice them each way, the variants' pictures
    // (kVariantPictureScale) to 1.25 times them.
    const TInterceptReach reach = LargestIntercepts(t);
    const double max1 = static_cast<double>(reach.X1), max2 = static_cast<double>(reach.X2);
    // Intercepts this small make the scale at least 12.5 pixels a unit, a grid
    // line every one or two units in the window's graph area: vertices can be
    // read off the grid.
    if (max1 == 0 || max2 == 0 || max1 > 13 || max2 > 11)
        return false;
    // For an infeasible system, the region of its other rows is what the
    // picture shows.
    std::vector<TPoint2> points;
    for (const TAnswerVertex& v : a.Vertices)
        points.push_back({v.X1, v.X2});
    if (shape && kind == TVariantKind::Infeasible)
        for (const TLat& v : shape->Vertices)
            points.push_back({double(v.X) / kUnit, double(v.Y) / kUnit});
    double reach1 = 0, reach2 = 0;
    for (const TPoint2& p : points) {
        if (!IsSimpleFraction(p.X1) || !IsSimpleFraction(p.X2) || p.X1 > 1.2 * max1 ||
            p.X2 > 1.2 * max2)
            return false;
        reach1 = std::max(reach1, p.X1);
        reach2 = std::max(reach2, p.X2);
    }
    // The region not lost in a corner of the picture: its vertices reach at
    // least half the largest intercepts, which set the picture's scale, on
    // each axis it does not go on along.
    const auto goesOn = [&](double TPoint2::*along) {
        return a.RegionUnbounded && (a.FirstDirection.*along > 0 || a.LastDirection.*along > 0);
    };
    if ((reach1 < max1 * kFillShare && !goesOn(&TPoint2::X1)) ||
        (reach2 < max2 * kFillShare && !goesOn(&TPoint2::X2)))
        return false;
    if (kind != TVariantKind::Infeasible && kind != TVariantKind::Point) {
        std::vector<bool> edge(static_cast<std::size_t>(t.FM), false);
        for (const TAnswerVertex& v : a.Vertices)
            for (int r : {v.Row1, v.Row2})
                if (r >= 0)
                    edge[static_cast<std::size_t>(r)] = true;
        if (std::find(edge.begin(), edge.end(), false) != edge.end())
            return false;
    }
    return true;
}

TVariantKind MixedKind(int rows, TRandom& rng) {
    // Mostly one optimal vertex, the common case of a test.
    static const std::array<std::pair<TVariantKind, int>, 6> weights{{
        {TVariantKind::Unique, 3},
        {TVariantKind::Segment, 2},
        {TVariantKind::Ray, 1},
        {TVariantKind::Unbounded, 1},
        {TVariantKind::Infeasible, 1},
        {TVariantKind::Point, 1},
    }};
    int total = 0;
    for (const auto& [kind, w] : weights)
        if (rows == 0 || CanMakeVariant(kind, rows))
            total += w;
    int pick = rng.Int(0, total - 1);
    for (const auto& [kind, w] : weights) {
        if (rows != 0 && !CanMakeVariant(kind, rows))
            continue;
        if (pick < w)
            return kind;
        pick -= w;
    }
    return TVariantKind::Unique;
}

} // namespace

namespace {

// A kind's words as written, in English (translated where they are shown).
struct TVariantKindSource {
    TVariantKind Kind;
    const char* Name;
    const char* ListTitle;
    const char* KeyTitle;
};

const TVariantKindSource& VariantKindSource(TVariantKind kind) {
    static const TVariantKindSource texts[] = {
        {TVariantKind::Unique, "unique", KV_TEXT("Variants", "Single optimum at a vertex"),
         KV_TEXT("Variants", "single solution")},
        {TVariantKind::Segment, "segment", KV_TEXT("Variants", "Optimum on a whole segment"),
         KV_TEXT("Variants", "segment of optimal solutions")},
        {TVariantKind::Ray, "ray", KV_TEXT("Variants", "Optimum on a ray"),
         KV_TEXT("Variants", "ray of optimal solutions")},
        {TVariantKind::Unbounded, "unbounded", KV_TEXT("Variants", "Unbounded objective function"),
         KV_TEXT("Variants", "objective function unbounded")},
        {TVariantKind::Infeasible, "infeasible", KV_TEXT("Variants", "Inconsistent constraints"),
         KV_TEXT("Variants", "constraints inconsistent")},
        {TVariantKind::Point, "point", KV_TEXT("Variants", "Feasible region of a single point"),
         KV_TEXT("Variants", "region of a single point")},
        {TVariantKind::Mixed, "mixed", KV_TEXT("Variants", "Any of these kinds"),
         KV_TEXT("Variants", "mixed")},
        {TVariantKind::Integer, "integer",
         KV_TEXT("Variants", "Whole numbers: rounding the optimum fails"),
         KV_TEXT("Variants", "whole-number optimum")},
    };
    for (const TVariantKindSource& text : texts)
        if (text.Kind == kind)
            return text;
    return texts[std::size(texts) - 1];
}

} // namespace

TVariantKindText VariantKindText(TVariantKind kind) {
    const TVariantKindSource& source = VariantKindSource(kind);
    return {source.Kind, source.Name, Tr("Variants", source.ListTitle),
            Tr("Variants", source.KeyTitle)};
}

const char* VariantKindName(TVariantKind kind) {
    return VariantKindSource(kind).Name;
}

const std::vector<TVariantKind>& VariantKinds() {
    static const std::vector<TVariantKind> kinds{TVariantKind::Unique,     TVariantKind::Segment,
                                                 TVariantKind::Ray,        TVariantKind::Unbounded,
                                                 TVariantKind::Infeasible, TVariantKind::Point};
    return kinds;
}

std::optional<TVariantKind> VariantKindFromName(std::string_view name) {
    for (TVariantKind k : VariantKinds())
        if (name == VariantKindName(k))
            return k;
    if (name == "mixed")
        return TVariantKind::Mixed;
    if (name == "integer")
        return TVariantKind::Integer;
    return std::nullopt;
}

int VariantMinRows(TVariantKind kind) {
    switch (kind) {
    case TVariantKind::Ray:
    case TVariantKind::Unbounded:
    case TVariantKind::Infeasible:
    case TVariantKind::Point:
    case TVariantKind::Integer:
        return 2;
    default:
        return 1;
    }
}

int VariantMaxRows(TVariantKind kind) {
    // Conditions of the plane that have no common point always include three
    // (or fewer) that have none (Helly's theorem): with a fourth row, one
    // would be to spare.
    if (kind == TVariantKind::Infeasible)
        return 3;
    return kind == TVariantKind::Point || kind == TVariantKind::Integer ? 4 : kVariantMaxRows;
}

bool CanMakeVariant(TVariantKind kind, int rows) {
    if (kind == TVariantKind::Mixed)
        return std::any_of(VariantKinds().begin(), VariantKinds().end(),
                           [&](TVariantKind k) { return CanMakeVariant(k, rows); });
    return rows >= VariantMinRows(kind) && rows <= VariantMaxRows(kind);
}

TVariant MakeVariant(const TVariantSpec& spec, std::uint64_t seed) {
    if (spec.Rows != 0 && !CanMakeVariant(spec.Kind, spec.Rows))
        throw std::invalid_argument(std::string("a problem of kind ") + VariantKindName(spec.Kind) +
                                    " cannot have " + std::to_string(spec.Rows) + " rows");
    TRandom rng(seed);
    TVariant v;
    v.Kind = spec.Kind == TVariantKind::Mixed ? MixedKind(spec.Rows, rng) : spec.Kind;
    const int rows = spec.Rows != 0 ? spec.Rows
                                    : rng.Int(std::max(2, VariantMinRows(v.Kind)),
                                              std::min(4, VariantMaxRows(v.Kind)));
    // Chosen once, before the tries: as many maximisations as minimisations,
    // whichever the tries take more of.
    const int taskType = rng.Chance(50) ? ttMaximize : ttMinimize;
    // Every kind and size within the ranges comes out within a few hundred
    // tries; the bound only turns a fault into an error instead of a hang.
    for (int tries = 0; tries < 1000000; ++tries) {
        if (v.Kind == TVariantKind::Point) {
            const std::optional<TDraft> d = PointDraft(rows, taskType, rng);
            if (!d)
                continue;
            v.Task = TaskOf(*d, rng);
            if (Accept(v.Kind, v.Task, nullptr))
                return v;
            continue;
        }
        if (v.Kind == TVariantKind::Infeasible && rng.Chance(50)) {
            TShape at;
            at.Vertices.resize(1);
            const std::optional<TDraft> d = ShiftedPointDraft(rows, taskType, rng, at.Vertices[0]);
            if (!d)
                continue;
            at.Vertices[0] = at.Vertices[0] * kUnit;
            v.Task = TaskOf(*d, rng);
            if (Accept(v.Kind, v.Task, &at))
                return v;
            continue;
        }
        const std::optional<TShape> s = ShapeFor(v.Kind, rows, taskType, rng);
        if (!s)
            continue;
        const std::optional<TDraft> d = DraftFor(v.Kind, *s, taskType, rng);
        if (!d)
            continue;
        v.Task = TaskOf(*d, rng);
        if (Accept(v.Kind, v.Task, &*s))
            return v;
    }
    throw std::runtime_error(std::string("cannot make a problem of kind ") +
                             VariantKindName(v.Kind) + " with " + std::to_string(rows) + " rows");
}

std::vector<long long> VariantKey(const TTask& task) {
    const auto whole = [](double x) { return static_cast<long long>(std::llround(x)); };
    std::vector<std::array<long long, 4>> rows;
    for (int i = 0; i < task.FM; ++i) {
        const TIntRow r =
            NormalRow(whole(task.A[i][0]), whole(task.A[i][1]), whole(task.B[i]), task.S[i]);
        rows.push_back({r.A1, r.A2, r.B, static_cast<long long>(r.Sign)});
    }
    std::sort(rows.begin(), rows.end());
    long long c1 = whole(task.C[0]), c2 = whole(task.C[1]);
    if (task.FTaskType == ttMinimize) {
        c1 = -c1;
        c2 = -c2;
    }
    const long long g = std::gcd(c1, c2);
    if (g > 1) {
        c1 /= g;
        c2 /= g;
    }
    std::vector<long long> key{c1, c2};
    for (const auto& r : rows)
        key.insert(key.end(), r.begin(), r.end());
    return key;
}

std::vector<TVariant> MakeVariants(const TVariantSpec& spec, int count, std::uint64_t seed,
                                   int jobs) {
    auto make = [&](int k, std::uint64_t attempt) {
        return MakeVariant(spec, MixSeed(MixSeed(seed, static_cast<std::uint64_t>(k)), attempt));
    };
    // Each problem's first try depends on the seed alone: made on the threads.
    // One that fails is left for the pass in order below, which fails the same.
    std::vector<std::optional<TVariant>> first(static_cast<std::size_t>(std::max(count, 0)));
    std::atomic<int> next{0};
    auto firstTries = [&] {
        for (int k; (k = next.fetch_add(1)) < count;) {
            try {
                first[static_cast<std::size_t>(k)] = make(k, 0);
            } catch (...) {
                return;
            }
        }
    };
    RunOnThreads(std::min(jobs, count), firstTries);
    // In order: a try like a problem before it is made again, as one thread
    // would.
    std::vector<TVariant> out;
    std::set<std::vector<long long>> seen;
    for (int k = 0; k < count; ++k) {
        for (std::uint64_t attempt = 0;; ++attempt) {
            if (attempt > 10000)
                throw std::runtime_error("cannot make " + std::to_string(count) +
                                         " different problems of this kind and size");
            std::optional<TVariant>& made = first[static_cast<std::size_t>(k)];
            TVariant v = attempt == 0 && made ? std::move(*made) : make(k, attempt);
            if (seen.insert(VariantKey(v.Task)).second) {
                out.push_back(std::move(v));
                break;
            }
        }
    }
    return out;
}

bool IsSimpleFraction(double x) {
    if (!std::isfinite(x))
        return false;
    for (int q = 1; q <= 4; ++q) {
        const double y = x * q;
        if (std::fabs(y - std::nearbyint(y)) <= 1e-9 * std::max(1.0, std::fabs(y)))
            return true;
    }
    return false;
}

} // namespace kv
