/*
 * Judges a typed answer to a linear problem in two variables with exact rational numbers, and
 * reports the first mistake found together with a message. Text goes through ParseAnswerText into
 * words, through ParseAnswer into a TStudentAnswer, and CheckAnswer then builds a TChecker for the
 * problem and runs it on that answer. The checker turns the rows into fractions once and works out
 * the vertices from the row pairs that FindAnswer names, so comparisons need no tolerance. A typed
 * number may also equal the exact one rounded to the given decimals. LineCrossings and
 * AnswerNumberText use the same arithmetic but are not part of the check.
 */
#include "Check.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

#include "AnswerText.h"
#include "ExactValue.h"
#include "NumberText.h"
#include "Translate.h"

namespace kv {

namespace {

// One table for the kinds: the answer word and how many points and
// directions its numbers hold.
struct TKindInfo {
    TStudentKind Kind;
    // Kept in lower case, because ParseAnswer lowers the typed word before it compares the two.
    const char* Word;
    int Points;
    bool Direction;
};
constexpr TKindInfo kKinds[] = {
    {TStudentKind::Point, "point", 1, false},
    {TStudentKind::Segment, "segment", 2, false},
    {TStudentKind::Ray, "ray", 1, true},
    {TStudentKind::Unbounded, "unbounded", 0, true},
    {TStudentKind::Infeasible, "infeasible", 0, false},
    {TStudentKind::All, "all", 0, false},
};

// A kind without an entry gets the first one, "point", so a new kind needs its own row in the
// table.
const TKindInfo& KindInfo(TStudentKind kind) {
    for (const TKindInfo& k : kKinds)
        if (k.Kind == kind)
            return k;
    return kKinds[0];
}

struct TMistakeInfo {
    TMistake Mistake;
    const char* Word;
};
// TMistake::None has no entry here, which is why MistakeWord gives null for it.
constexpr TMistakeInfo kMistakes[] = {
    {TMistake::InfeasiblePoint, "infeasible_point"},
    {TMistake::NotVertex, "not_vertex"},
    {TMistake::NotOptimal, "not_optimal"},
    {TMistake::NotUnique, "not_unique"},
    {TMistake::WrongKind, "wrong_kind"},
    {TMistake::WrongValue, "wrong_value"},
};

// Whole digits, with an optional sign in front when signed.
bool WholeText(std::string_view s, bool sign) {
    // A lone sign leaves an empty text, which the test below refuses.
    if (sign && !s.empty() && (s[0] == '-' || s[0] == '+'))
        s.remove_prefix(1);
    // isdigit is undefined for negative char values, hence the cast to unsigned char.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char ch) {
        return std::isdigit(static_cast<unsigned char>(ch));
    });
}

// Expects text that WholeText has accepted. The sign is taken off first because GMP does not read
// a leading plus.
mpz_class WholeValue(std::string_view s) {
    const bool negative = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        s.remove_prefix(1);
    // The base is given because GMP's default takes a leading 0 as octal: "010" would become 8.
    mpz_class z(std::string(s), 10);
    return negative ? mpz_class(-z) : z;
}

// 10^k for k >= 0.
mpz_class PowerOfTen(unsigned long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, k);
    return p;
}

// The largest decimal exponent a typed number may carry: far beyond what a
// problem's numbers need, small enough that the exact value stays small.
constexpr int kMaxExponent = 1000;

std::string NumberText(const mpq_class& q) {
    return ExactNumberText(RoundedValue(q), FractionValue(q));
}

// A comma can be a decimal sign in these numbers, so a semicolon keeps the two apart. Directions
// and the gradient are written this way too.
std::string PointText(const mpq_class& x1, const mpq_class& x2) {
    return "(" + NumberText(x1) + "; " + NumberText(x2) + ")";
}

// q rounded half away from zero to `decimals` decimals.
mpq_class Rounded(const mpq_class& q, int decimals) {
    const mpz_class scale = PowerOfTen(static_cast<unsigned long>(decimals));
    // Adding a half and taking the floor rounds the absolute value, and the sign comes back
    // afterwards. For -1.125 and 2 decimals: 112.5 + 0.5 = 113, so the result is -113/100; a floor
    // on the negative number itself would round the other way.
    mpq_class s = abs(q) * scale + mpq_class(1, 2);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), s.get_num_mpz_t(), s.get_den_mpz_t());
    mpq_class r(sgn(q) < 0 ? mpz_class(-whole) : whole, scale);
    // GMP compares fractions correctly only in lowest terms, and building one from two integers
    // does not reduce it.
    r.canonicalize();
    return r;
}

// A line a1*x1 + a2*x2 = b with the row's sign, exactly as typed.
struct TExactRow {
    mpq_class A1, A2, B;
    TSign Sign = TSign::LessEqual;
};

bool Holds(const mpq_class& lhs, const mpq_class& b, TSign sign) {
    const int side = cmp(lhs, b);
    // cmp promises just the sign of its result, so it is brought to -1, 0 or 1 before SideHolds
    // sees it.
    return SideHolds(side > 0 ? 1 : side < 0 ? -1 : 0, sign);
}

// Everything the check reads of the problem, exactly.
class TChecker {
public:
    // The rows have to be filled before the vertices, since VertexOf reads them through Line.
    TChecker(const TTask& task, int decimals) : FAnswer(FindAnswer(task)), FDecimals(decimals) {
        for (int i = 0; i < task.FM; ++i)
            FRows.push_back({DecimalValue(task.A[i][0]), DecimalValue(task.A[i][1]),
                             DecimalValue(task.B[i]), task.S[i]});
        FC1 = DecimalValue(task.C[0]);
        FC2 = DecimalValue(task.C[1]);
        FMaximize = task.FTaskType == ttMaximize;
        for (const TAnswerVertex& v : FAnswer.Vertices)
            FVertices.push_back(VertexOf(v.Row1, v.Row2));
    }

    TCheckResult Check(const TStudentAnswer& s);

private:
    // Gives the two axis conditions the same shape as a constraint, so that VertexOf can cross an
    // axis with a row. Other values of row must be valid indices into FRows.
    TExactRow Line(int row) const {
        if (row == rowX1NonNegative)
            return {1, 0, 0, TSign::GreaterEqual};
        if (row == rowX2NonNegative)
            return {0, 1, 0, TSign::GreaterEqual};
        return FRows[static_cast<std::size_t>(row)];
    }
    // The common point of two rows' lines (they are not parallel: a vertex).
    TStudentPoint VertexOf(int r1, int r2) const {
        // Cramer's rule. For x1 + x2 = 4 and x1 - x2 = 2 the determinant is -2, x1 = (-4 - 2) / -2
        // = 3 and x2 = (2 - 4) / -2 = 1.
        const TExactRow p = Line(r1), q = Line(r2);
        const mpq_class d = p.A1 * q.A2 - p.A2 * q.A1;
        // GMP stops the program on a division by zero, so parallel lines give the point (0; 0)
        // instead.
        if (sgn(d) == 0)
            return {};
        return {(p.B * q.A2 - p.A2 * q.B) / d, (p.A1 * q.B - p.B * q.A1) / d};
    }
    mpq_class F(const TStudentPoint& p) const { return FC1 * p.X1 + FC2 * p.X2; }
    // With 2 decimals an exact 7/3 is matched by 7/3 and by 2.33, but not by 2.3 or 2.333: the
    // typed number must be the rounded one itself, not merely near it.
    bool Matches(const mpq_class& typed, const mpq_class& exact) const {
        return typed == exact || typed == Rounded(exact, FDecimals);
    }
    // The vertex the point names (exactly, else by rounding); -1 for none.
    int VertexIndex(const TStudentPoint& p) const {
        // The exact pass runs over all vertices before rounding is tried. With vertices at x1 =
        // 1/3 and x1 = 0.33, otherwise alike, a typed 0.33 names the second, although the first
        // rounds to it as well.
        for (std::size_t k = 0; k < FVertices.size(); ++k)
            if (p.X1 == FVertices[k].X1 && p.X2 == FVertices[k].X2)
                return static_cast<int>(k);
        for (std::size_t k = 0; k < FVertices.size(); ++k)
            if (Matches(p.X1, FVertices[k].X1) && Matches(p.X2, FVertices[k].X2))
                return static_cast<int>(k);
        return -1;
    }
    // The first row the point breaks (constraints, then x1 >= 0, x2 >= 0);
    // nothing when it is feasible.
    std::optional<int> BrokenRow(const TStudentPoint& p) const {
        // Works on the typed numbers without rounding. A constraint is returned as its index and
        // an axis condition as its negative row code, which PointMistake tells apart by the sign.
        for (std::size_t i = 0; i < FRows.size(); ++i) {
            const TExactRow& r = FRows[i];
            if (!Holds(r.A1 * p.X1 + r.A2 * p.X2, r.B, r.Sign))
                return static_cast<int>(i);
        }
        if (sgn(p.X1) < 0)
            return rowX1NonNegative;
        if (sgn(p.X2) < 0)
            return rowX2NonNegative;
        return std::nullopt;
    }
    // Whether the region goes on without end along d from each of its points.
    bool RecessionDirection(const TStudentPoint& d) const {
        if (sgn(d.X1) < 0 || sgn(d.X2) < 0)
            return false;
        // Moving t along d adds t·(a·d) to a row's left side, so the right side drops out and is
        // replaced by 0. For x1 - x2 <= 2 the direction (1; 1) gives 0 and passes, while (2; 1)
        // gives 1 and fails.
        for (const TExactRow& r : FRows)
            if (!Holds(r.A1 * d.X1 + r.A2 * d.X2, 0, r.Sign))
                return false;
        return true;
    }
    // The sign of the change of f along d counted as an improvement.
    int Improvement(const TStudentPoint& d) const {
        // f is linear, so its value at d is also its change for one step along d. Minimising flips
        // the sign: 1 means better, 0 level and -1 worse for both tasks.
        const int s = sgn(F(d));
        return FMaximize ? s : -s;
    }
    // Without a best vertex the result is 0, which for a zero objective is the value of f
    // everywhere.
    mpq_class Optimum() const {
        return FAnswer.Best >= 0 ? F(FVertices[static_cast<std::size_t>(FAnswer.Best)])
                                 : mpq_class(0);
    }
    std::string GradientText() const { return PointText(FC1, FC2); }

    TCheckResult Wrong(TMistake m, std::string message) const {
        return {false, m, std::move(message)};
    }
    TCheckResult ValueCheck(const TStudentAnswer& s) const;
    TCheckResult PointMistake(const TStudentPoint& p) const;
    TCheckResult NotOptimalVertex(int k) const;

    TAnswer FAnswer;
    int FDecimals;
    std::vector<TExactRow> FRows;
    mpq_class FC1, FC2;
    bool FMaximize = true;
    std::vector<TStudentPoint> FVertices;
};

// The last step of a check, called once the kind and the set are accepted. Leaving the value out
// is not a mistake.
TCheckResult TChecker::ValueCheck(const TStudentAnswer& s) const {
    const std::string right = Tr("Check", "Right.");
    if (!s.Value)
        return {true, TMistake::None, right};
    // An empty region or an unbounded objective has no optimal value, so any value given there is
    // wrong whatever its size.
    const TAnswerKind kind = FAnswer.Kind;
    if (kind != TAnswerKind::Point && kind != TAnswerKind::Segment && kind != TAnswerKind::Ray &&
        kind != TAnswerKind::All)
        return Wrong(TMistake::WrongValue,
                     Tr("Check", "The kind is right, but this problem has no optimal value f: "
                                 "leave the value out."));
    const mpq_class optimum = Optimum();
    // The value is compared with f at the exact vertex, not at the typed point. For f = 3·x1 at x1
    // = 7/3 the optimum is 7, and 6.99 worked out from a rounded 2.33 does not match.
    if (Matches(*s.Value, optimum))
        return {true, TMistake::None, right};
    return Wrong(TMistake::WrongValue,
                 FillArgs(Tr("Check", "The optimal set is right, but f = %1 is not its value: "
                                      "compute f = c1·x1 + c2·x2 at the point again."),
                          {NumberText(*s.Value)}));
}

// Called for a point that matches no vertex. Feasibility is tested first, so when the region is
// empty the student is told which row the point breaks.
TCheckResult TChecker::PointMistake(const TStudentPoint& p) const {
    if (const std::optional<int> row = BrokenRow(p)) {
        // Negative codes are the axis conditions. They have no entry in FRows, so the message
        // names the condition without its two sides.
        if (*row < 0)
            return Wrong(TMistake::InfeasiblePoint,
                         FillArgs(Tr("Check", "The point %1 is not feasible: it breaks %2."),
                                  {PointText(p.X1, p.X2), AnswerRowName(*row)}));
        const TExactRow& r = FRows[static_cast<std::size_t>(*row)];
        return Wrong(
            TMistake::InfeasiblePoint,
            FillArgs(Tr("Check", "The point %1 is not feasible: it breaks row %2 (its left "
                                 "side is %3 there, the right side %4)."),
                     {PointText(p.X1, p.X2), AnswerRowName(*row),
                      NumberText(r.A1 * p.X1 + r.A2 * p.X2), NumberText(r.B)}));
    }
    // With a zero objective a feasible point is optimal even away from the vertices, so the
    // mistake is the kind of answer and not the point.
    if (FAnswer.Kind == TAnswerKind::All)
        return Wrong(TMistake::WrongKind,
                     Tr("Check", "The objective is zero: every feasible point is optimal "
                                 "(answer \"all\")."));
    return Wrong(TMistake::NotVertex,
                 FillArgs(Tr("Check", "The point %1 is feasible, but it is not a vertex of the "
                                      "region: an optimum lies at a vertex, where two lines meet."),
                          {PointText(p.X1, p.X2)}));
}

TCheckResult TChecker::NotOptimalVertex(int k) const {
    const TStudentPoint& v = FVertices[static_cast<std::size_t>(k)];
    const std::string moves =
        FMaximize ? FillArgs(Tr("Check", "The level line can still move along the gradient %1, "
                                         "towards larger f."),
                             {GradientText()})
                  : FillArgs(Tr("Check", "The level line can still move against the gradient "
                                         "%1, towards smaller f."),
                             {GradientText()});
    // An unbounded problem has no optimum to quote, so its message gives f at the vertex alone.
    if (FAnswer.Kind == TAnswerKind::Unbounded)
        return Wrong(TMistake::NotOptimal,
                     FillArgs(Tr("Check", "The vertex %1 is not optimal: f = %2 there, but f "
                                          "has no bound on the region."),
                              {PointText(v.X1, v.X2), NumberText(F(v))}) +
                         " " + moves);
    return Wrong(TMistake::NotOptimal,
                 FillArgs(Tr("Check", "The vertex %1 is not optimal: f = %2 there, at the "
                                      "optimum f = %3."),
                          {PointText(v.X1, v.X2), NumberText(F(v)), NumberText(Optimum())}) +
                     " " + moves);
}

// The order of the tests decides which mistake is reported, as the first one ends the check.
// Points come before the kind, and later tests rely on the earlier ones. The answer must hold as
// many points as its kind needs, as ParseAnswer ensures.
TCheckResult TChecker::Check(const TStudentAnswer& s) {
    const TAnswerKind kind = FAnswer.Kind;
    // Every point first: feasible, a vertex, optimal.
    std::vector<int> vertices;
    for (const TStudentPoint& p : s.Points) {
        // Vertices are looked up before feasibility because rounding can push a correct vertex
        // just outside the region: with x1 <= 7/3 a typed 2.34 breaks the row, and so would any
        // vertex rounded upwards.
        const int k = VertexIndex(p);
        if (k < 0)
            return PointMistake(p);
        vertices.push_back(k);
    }
    // Settled before optimality is looked at, since under a zero objective no single vertex,
    // segment or ray describes the whole optimal set.
    if (kind == TAnswerKind::All) {
        if (s.Kind == TStudentKind::All)
            return ValueCheck(s);
        return Wrong(TMistake::WrongKind, Tr("Check", "The objective is zero: every feasible "
                                                      "point is optimal (answer \"all\")."));
    }
    if (s.Kind == TStudentKind::Infeasible) {
        if (kind == TAnswerKind::Infeasible)
            return s.Value ? ValueCheck(s)
                           : TCheckResult{true, TMistake::None, Tr("Check", "Right.")};
        // The region lies within x1 >= 0 and x2 >= 0, so it contains no whole line and has a
        // vertex whenever it is not empty. front() depends on that.
        const TStudentPoint& v = FVertices.front();
        return Wrong(TMistake::WrongKind,
                     FillArgs(Tr("Check", "The region is not empty: the vertex %1 satisfies "
                                          "every row."),
                              {PointText(v.X1, v.X2)}));
    }
    if (kind == TAnswerKind::Infeasible)
        return Wrong(TMistake::WrongKind,
                     Tr("Check", "The rows have no common point: the region is empty."));
    if (s.Kind == TStudentKind::All)
        return Wrong(TMistake::WrongKind,
                     Tr("Check", "The objective is not zero: not every feasible point is "
                                 "optimal."));
    // After this loop each typed point is an optimal vertex, so the cases below judge just the
    // extent of the set. Unbounded answers bring no points and pass straight through.
    for (int k : vertices)
        if (!FAnswer.Vertices[static_cast<std::size_t>(k)].Optimal)
            return NotOptimalVertex(k);

    const bool bounded = kind == TAnswerKind::Point || kind == TAnswerKind::Segment;
    switch (s.Kind) {
    case TStudentKind::Point:
        if (kind == TAnswerKind::Segment)
            return Wrong(TMistake::NotUnique,
                         Tr("Check", "The point is optimal, but not the only optimal point: "
                                     "the optimum is a whole segment; give both its ends."));
        if (kind == TAnswerKind::Ray)
            return Wrong(TMistake::NotUnique,
                         Tr("Check", "The point is optimal, but not the only optimal point: "
                                     "the optimum is a whole ray; give its direction too."));
        return ValueCheck(s);
    case TStudentKind::Segment:
        // Indices are compared, not typed numbers, so 7/3 and 2.33 count as the same end when both
        // name one vertex.
        if (vertices[0] == vertices[1]) {
            if (kind == TAnswerKind::Point)
                return Wrong(TMistake::WrongKind,
                             Tr("Check", "The optimum is a single point, not a segment."));
            return Wrong(TMistake::NotUnique,
                         Tr("Check", "Both ends are the same optimal point: the optimal set "
                                     "is more than that point."));
        }
        // Two different optimal vertices settle the matter: with a nonzero objective they are the
        // two ends of the optimal edge, in either order.
        return ValueCheck(s);
    case TStudentKind::Ray:
        if (bounded)
            return Wrong(TMistake::WrongKind,
                         Tr("Check", "The optimal set is bounded: it is not a ray."));
        // The start is already known to be optimal. Only signs are tested, so the length of the
        // direction does not matter: (1; 2) and (2; 4) are judged alike.
        if (!RecessionDirection(s.Direction) || Improvement(s.Direction) != 0)
            return Wrong(TMistake::NotOptimal,
                         FillArgs(Tr("Check", "The start is optimal, but along the direction %1 "
                                              "the points do not all stay feasible and optimal."),
                                  {PointText(s.Direction.X1, s.Direction.X2)}));
        return ValueCheck(s);
    case TStudentKind::Unbounded:
        if (kind != TAnswerKind::Unbounded)
            return Wrong(TMistake::WrongKind,
                         Tr("Check", "The objective is bounded on the region: it has an "
                                     "optimum."));
        // Here f must get strictly better. A direction that stays in the region but keeps f level
        // gives 0 and is refused.
        if (!RecessionDirection(s.Direction) || Improvement(s.Direction) <= 0)
            return Wrong(TMistake::NotOptimal,
                         FillArgs(Tr("Check", "Along the direction %1 the objective does not "
                                              "improve without end inside the region."),
                                  {PointText(s.Direction.X1, s.Direction.X2)}));
        return ValueCheck(s);
    // Both kinds have returned above. They are named so that the switch covers each kind without a
    // default, which lets a compiler warn when a new one is added.
    case TStudentKind::Infeasible:
    case TStudentKind::All:
        break;
    }
    return ValueCheck(s);
}

} // namespace

const char* StudentKindWord(TStudentKind kind) {
    return KindInfo(kind).Word;
}

// Returns null for a mistake without a word, TMistake::None among them, so the result has to be
// tested before it is printed.
const char* MistakeWord(TMistake mistake) {
    for (const TMistakeInfo& m : kMistakes)
        if (m.Mistake == mistake)
            return m.Word;
    return nullptr;
}

// Reads either a fraction of whole numbers or a decimal with an optional exponent. The sign of a
// fraction belongs in front: "-7/3" is read, "7/-3" and "2.5/3" are not.
std::optional<mpq_class> ParseExactNumber(std::string_view text) {
    if (const auto slash = text.find('/'); slash != std::string_view::npos) {
        const std::string_view p = text.substr(0, slash), q = text.substr(slash + 1);
        if (!WholeText(p, true) || !WholeText(q, false))
            return std::nullopt;
        const mpz_class den = WholeValue(q);
        // A zero denominator has to be refused before the fraction is built, because reducing it
        // would divide by zero.
        if (sgn(den) == 0)
            return std::nullopt;
        mpq_class r(WholeValue(p), den);
        r.canonicalize();
        return r;
    }
    // Serves as a syntax test alone. The value is built from the digits below, since a binary
    // floating-point number cannot hold 0.1 exactly.
    if (!TextToFloat(text))
        return std::nullopt;
    // TextToFloat has checked the syntax: [sign] digits [sep digits] [e [sign] digits].
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+')
        ++i;
    std::string digits;
    int fraction = 0;
    bool afterSeparator = false;
    // Collects the digits as one whole number and counts those after the separator, which may be a
    // point or a comma.
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.' || text[i] == ',') {
            afterSeparator = true;
            continue;
        }
        digits += text[i];
        fraction += afterSeparator ? 1 : 0;
    }
    long exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        // from_chars accepts a minus but not a plus, so the plus is dropped here.
        if (!e.empty() && e[0] == '+')
            e.remove_prefix(1);
        const auto res = std::from_chars(e.data(), e.data() + e.size(), exponent);
        // Catches both an exponent too long for a long and one past the limit, before PowerOfTen
        // would build a huge number from it.
        if (res.ec != std::errc() || exponent > kMaxExponent || exponent < -kMaxExponent)
            return std::nullopt;
    }
    // "2.5" gives the digits 25 and exponent -1, so 25/10 = 5/2; "2,5e1" gives 25 and 1 - 1 = 0,
    // so 25.
    exponent -= fraction;
    mpq_class r(mpz_class(digits, 10));
    if (exponent >= 0)
        r *= PowerOfTen(static_cast<unsigned long>(exponent));
    else
        r /= PowerOfTen(static_cast<unsigned long>(-exponent));
    r.canonicalize();
    return negative ? mpq_class(-r) : r;
}

// Expects the kind first, then its numbers, then optionally "f V". On failure it returns nothing
// and sets error; on success error is left as it was.
std::optional<TStudentAnswer> ParseAnswer(const std::vector<std::string>& words,
                                          std::string& error) {
    if (words.empty()) {
        error = Tr("Check", "no answer given");
        return std::nullopt;
    }
    std::string word = words[0];
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const TKindInfo* info = nullptr;
    for (const TKindInfo& k : kKinds)
        if (word == k.Word)
            info = &k;
    if (!info) {
        error = FillArgs(Tr("Check", "unknown kind of answer '%1' (point, segment, ray, "
                                     "unbounded, infeasible, all)"),
                         {words[0]});
        return std::nullopt;
    }
    // A point and a direction take two numbers each: 2 for point and unbounded, 4 for segment and
    // ray, none for infeasible and all.
    const std::size_t count =
        static_cast<std::size_t>(2 * info->Points + (info->Direction ? 2 : 0));
    std::size_t end = words.size();
    TStudentAnswer a;
    a.Kind = info->Kind;
    // "f V" at the end.
    if (end >= 2) {
        // The value is taken off the end before the numbers are counted. "point 1 2 f 7" has five
        // words; f is the fourth, end drops to 3 and two numbers remain.
        std::string f = words[end - 2];
        if (f == "f" || f == "F") {
            const auto v = ParseExactNumber(words[end - 1]);
            if (!v) {
                error = FillArgs(Tr("Check", "'%1' is not a number (a decimal such as 2.5 or "
                                             "2,5, or a fraction such as 7/3)"),
                                 {words[end - 1]});
                return std::nullopt;
            }
            a.Value = *v;
            end -= 2;
        }
    }
    // end cannot reach 0 here, because the first word is a known kind and so never the "f" itself.
    // The subtraction therefore does not wrap round.
    if (end - 1 != count) {
        error = FillArgs(Tr("Check", "'%1' wants %2 numbers, got %3"),
                         {info->Word, std::to_string(count), std::to_string(end - 1)});
        return std::nullopt;
    }
    std::vector<mpq_class> numbers;
    for (std::size_t k = 1; k < end; ++k) {
        const auto v = ParseExactNumber(words[k]);
        if (!v) {
            error = FillArgs(Tr("Check", "'%1' is not a number (a decimal such as 2.5 or 2,5, "
                                         "or a fraction such as 7/3)"),
                             {words[k]});
            return std::nullopt;
        }
        numbers.push_back(*v);
    }
    std::size_t n = 0;
    // The count has been checked, so these indices stay in range, and n ends at the first number
    // of the direction.
    for (int p = 0; p < info->Points; ++p, n += 2)
        a.Points.push_back({numbers[n], numbers[n + 1]});
    if (info->Direction) {
        a.Direction = {numbers[n], numbers[n + 1]};
        // A zero direction adds nothing to any row or to f, so it would say nothing about where
        // the set goes on.
        if (sgn(a.Direction.X1) == 0 && sgn(a.Direction.X2) == 0) {
            error = Tr("Check", "a direction must not be zero");
            return std::nullopt;
        }
    }
    return a;
}

std::optional<TStudentAnswer> ParseAnswerText(std::string_view text, std::string& error) {
    std::vector<std::string> words;
    std::string word;
    for (char ch : text) {
        // Brackets and semicolons separate words but a comma does not, as it may be a decimal
        // sign: "point (2,5; 1)" becomes point, 2,5 and 1.
        if (std::isspace(static_cast<unsigned char>(ch)) || ch == '(' || ch == ')' || ch == ';') {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has an unspecified content, so it is cleared before the next
            // word is collected.
            word.clear();
        } else {
            word += ch;
        }
    }
    // The last word has no separator after it and is added here.
    if (!word.empty())
        words.push_back(std::move(word));
    return ParseAnswer(words, error);
}

TCheckResult CheckAnswer(const TTask& task, const TStudentAnswer& answer, int decimals) {
    // The clamp keeps the decimals from going negative, which Rounded would turn into an enormous
    // unsigned power.
    TChecker checker(task, std::clamp(decimals, 0, kMaxCheckDecimals));
    return checker.Check(answer);
}

// Crosses each pair of lines once, the two axes included, without asking whether the point is
// feasible. Three rows make five lines and so at most ten points.
std::vector<TStudentPoint> LineCrossings(const TTask& task) {
    std::vector<TExactRow> lines;
    for (int i = 0; i < task.FM; ++i)
        lines.push_back({DecimalValue(task.A[i][0]), DecimalValue(task.A[i][1]),
                         DecimalValue(task.B[i]), task.S[i]});
    lines.push_back({1, 0, 0, TSign::GreaterEqual});
    lines.push_back({0, 1, 0, TSign::GreaterEqual});
    std::vector<TStudentPoint> points;
    for (std::size_t l = 0; l < lines.size(); ++l)
        for (std::size_t k = l + 1; k < lines.size(); ++k) {
            const TExactRow &p = lines[l], &q = lines[k];
            const mpq_class d = p.A1 * q.A2 - p.A2 * q.A1;
            if (sgn(d) == 0)
                continue;
            const TStudentPoint v{(p.B * q.A2 - p.A2 * q.B) / d, (p.A1 * q.B - p.B * q.A1) / d};
            // Several lines may meet in one point. Exact fractions make plain equality enough to
            // keep it from being listed twice.
            if (std::none_of(points.begin(), points.end(),
                             [&](const TStudentPoint& w) { return w.X1 == v.X1 && w.X2 == v.X2; }))
                points.push_back(v);
        }
    return points;
}

std::string AnswerNumberText(const mpq_class& q) {
    // Terminating when the denominator has no prime factor but 2 and 5.
    mpz_class den = q.get_den();
    int twos = 0, fives = 0;
    // The denominator of a fraction is never 0, so the loops end. A whole number has denominator 1
    // and skips both.
    while (mpz_divisible_ui_p(den.get_mpz_t(), 2)) {
        den /= 2;
        ++twos;
    }
    while (mpz_divisible_ui_p(den.get_mpz_t(), 5)) {
        den /= 5;
        ++fives;
    }
    // The fraction form, such as 7/3, is one that ParseExactNumber reads back.
    if (den != 1)
        return q.get_str();
    // The larger count makes the power of ten a multiple of the denominator, so the division below
    // leaves no remainder. For 7/40, with 40 = 2·2·2·5, that is 3 digits and 7·1000/40 = 175.
    const int digits = std::max(twos, fives);
    mpz_class scaled = q.get_num() * PowerOfTen(static_cast<unsigned long>(digits)) / q.get_den();
    const bool negative = sgn(scaled) < 0;
    std::string text = mpz_class(abs(scaled)).get_str();
    if (digits > 0) {
        // Pads with zeros until one digit stands before the point. 175 with 3 digits becomes 0175
        // and then 0.175; -1/20 gives 5, then 005 and 0.05, and the minus is put back last.
        if (static_cast<int>(text.size()) <= digits)
            text.insert(0, static_cast<std::size_t>(digits + 1) - text.size(), '0');
        text.insert(text.size() - static_cast<std::size_t>(digits), ".");
    }
    return negative ? "-" + text : text;
}

// The forms are written out by hand, so a change to kKinds has to be repeated here and in
// ParseAnswer's message for an unknown kind.
std::string AnswerSyntaxText() {
    return Tr("Check",
              "Write the answer as one of:\n"
              "  point X1 X2            the single optimal point\n"
              "  segment X1 X2 Y1 Y2    a segment of optimal points: both its ends\n"
              "  ray X1 X2 D1 D2        a ray of optimal points: its start and direction\n"
              "  unbounded D1 D2        the objective has no bound: a direction it improves along\n"
              "  infeasible             no point satisfies every row\n"
              "  all                    every feasible point is optimal (no objective)\n"
              "then, where there is an optimal value, f V. Numbers as decimals (2.5 or 2,5)\n"
              "or fractions (7/3); rounded to 2 decimals is right too.\n");
}

} // namespace kv
