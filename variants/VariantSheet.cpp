/*
 * Turns a generated problem and its solved answer into the strings of a handout and its marking
 * key. The statement is built straight from the TTask by small helpers that join coefficients,
 * signs and row letters. The key works from a finished TAnswer: vertices become exact texts first,
 * and the lines for the optimal set then reuse those texts, so a point reads the same in both
 * places. The whole-number lines are appended to a key by a separate call that solves the task
 * again. Nothing here keeps state between calls apart from constant tables of untranslated source
 * texts.
 */
#include "VariantSheet.h"

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <span>

#include "Integer.h"
#include "IntegerText.h"
#include "NumberText.h"
#include "Report.h"
#include "SensitivityText.h"
#include "Translate.h"

namespace kv {

namespace {

// "3x1", "-x2", "x1": a coefficient and its variable as the first term.
std::string FirstTerm(double a, const char* x) {
    return CoefToStr(a) + x;
}

// "3x1 + 2x2", "x1 - 4x2", "5x2".
std::string LeftSide(double a1, double a2) {
    // With no x1 term, x2 becomes the first term and carries its own sign. Two zeros would still
    // give an x2 term, so a caller with a possibly zero left side has to handle it first, as
    // VariantStatement does for the objective.
    if (a1 == 0)
        return FirstTerm(a2, "x2");
    std::string s = FirstTerm(a1, "x1");
    // The separator already holds the sign, so only the magnitude is passed on: 2 and -3 give
    // "2x1", then " - ", then "3x2". Passing a2 itself would write the minus twice.
    if (a2 != 0)
        s += (a2 < 0 ? " - " : " + ") + CoefToStr(std::fabs(a2)) + "x2";
    return s;
}

const char* SignText(TSign sign) {
    return sign == TSign::Equal ? " = " : sign == TSign::GreaterEqual ? " ≥ " : " ≤ ";
}

} // namespace

std::string VariantKindTitle(TVariantKind kind) {
    return VariantKindText(kind).KeyTitle;
}

std::string VariantTaskSentence() {
    return Tr("Variants", "Solve the linear programming problem by the graphical method:");
}

std::string VariantNameLine() {
    return Tr("Variants", "Name: ____________________   Group: __________   Date: __________");
}

std::string VariantAnswerCaption() {
    return Tr("Variants", "Answer:");
}

std::string VariantAnswerSyntaxLine() {
    return Tr("Variants", "Write the answer as one of: point X1 X2; segment X1 X2 Y1 Y2; ray X1 X2 "
                          "D1 D2; unbounded D1 D2; infeasible; all. Then f V where there is an "
                          "optimum. Numbers as 2.5, 2,5 or 7/3.");
}

std::vector<std::string> VariantStatement(const TTask& task) {
    std::vector<std::string> lines;
    const std::string f = task.C[0] == 0 && task.C[1] == 0 ? "0" : LeftSide(task.C[0], task.C[1]);
    lines.push_back("f = " + f + (task.FTaskType == ttMaximize ? " → max" : " → min"));
    lines.push_back(Tr("Variants", "subject to"));
    // The letter comes from the row's index, so the task must keep its row order between the
    // statement and anything else that names rows by letter.
    for (int i = 0; i < task.FM; ++i)
        lines.push_back(LeftSide(task.A[i][0], task.A[i][1]) + SignText(task.S[i]) +
                        FloatToStr(task.B[i]) + "   (" + ConstraintLetter(i) + ")");
    lines.push_back("x1 ≥ 0, x2 ≥ 0");
    return lines;
}

std::vector<TVariantPoints> VariantPointsOf(TVariantKind kind) {
    struct TPart {
        const char* Part;
        int Points;
    };
    static const TPart infeasible[] = {
        {KV_TEXT("Variants", "the constraints' lines and their half-planes"), 4},
        {KV_TEXT("Variants", "the constraints that cannot hold together"), 3},
        {KV_TEXT("Variants", "answer: there are no feasible solutions"), 3}};
    static const TPart unbounded[] = {
        {KV_TEXT("Variants", "the feasible region"), 4},
        {KV_TEXT("Variants", "the gradient vector and a level line"), 3},
        {KV_TEXT("Variants", "answer: the objective function is unbounded, the direction"), 3}};
    static const TPart integer[] = {
        {KV_TEXT("Variants", "the feasible region and the LP optimum"), 3},
        {KV_TEXT("Variants", "the LP optimum rounded, and why it fails"), 3},
        {KV_TEXT("Variants", "answer: the whole-number optimum and the value of f"), 4}};
    static const TPart optimum[] = {
        {KV_TEXT("Variants", "the feasible region"), 4},
        {KV_TEXT("Variants", "the region's vertices and the values of f at them (or a level line)"),
         3},
        {KV_TEXT("Variants", "answer: the optimal set and the value of f"), 3}};
    // Each kind not named here, Mixed included, is marked by the optimum table. The span only
    // views the chosen table, which is valid because the tables are static.
    const std::span<const TPart> parts = kind == TVariantKind::Infeasible  ? infeasible
                                         : kind == TVariantKind::Unbounded ? unbounded
                                         : kind == TVariantKind::Integer   ? integer
                                                                           : optimum;
    std::vector<TVariantPoints> points;
    // Translation happens here on each call. Calling Tr in the static tables' initialisers would
    // freeze the language of the first call.
    for (const TPart& part : parts)
        points.push_back({Tr("Variants", part.Part), part.Points});
    return points;
}

int VariantTotalPoints() {
    // Must equal the sum of every table in VariantPointsOf (4 + 3 + 3 or 3 + 3 + 4); nothing
    // computes it from them.
    return 10;
}

std::string PointsText(int points) {
    return Tr("Variants", "%n points", nullptr, points);
}

std::string VariantNumberText(long long p, long long q) {
    // Moves the sign to the numerator, so 3/-6 becomes -3/6 and, once reduced, -1/2.
    if (q < 0) {
        p = -p;
        q = -q;
    }
    // std::gcd is never negative, so the division keeps q positive. For p = 0 it returns q, and
    // the fraction becomes 0/1.
    const long long g = std::gcd(p, q);
    if (g > 1) {
        p /= g;
        q /= g;
    }
    return ExactNumberText(static_cast<double>(p) / static_cast<double>(q), TFraction{p, q});
}

void AddIntegerKey(const TTask& task, TVariantKeyText& key) {
    // Solves the task afresh and appends two lines, leaving what the key already holds in place;
    // call it after VariantKeyText so that they follow the LP optimum.
    const TIntegerResult r = SolveInteger(task);
    std::string rounded;
    // A point counts as feasible in the text only if it also has a value, which is what makes
    // reading *p.Value valid.
    for (const TRoundedPoint& p : r.Rounded)
        rounded += (rounded.empty() ? "" : ", ") + LatticePointText(p.P) + " " +
                   (p.Feasible && p.Value ? FillArgs(Tr("Integer", "feasible, f = %1"),
                                                     {SensitivityNumberText(*p.Value)})
                                          : Tr("Integer", "not feasible"));
    key.OptimalSet.push_back(Tr("Integer", "Its coordinates rounded down and up:") + " " + rounded);
    key.OptimalSet.push_back(IntegerAnswerText(r));
}

TVariantKeyText VariantKeyText(const TTask& task, const TAnswer& answer) {
    TVariantKeyText key;
    // Entry k of key.Vertices matches entry k of answer.Vertices; the lookups below rely on this
    // shared index.
    for (const TAnswerVertex& v : answer.Vertices)
        key.Vertices.push_back({ExactNumberText(v.X1, v.X1Exact), ExactNumberText(v.X2, v.X2Exact),
                                ExactNumberText(v.F, v.FExact), v.Optimal});
    // The answer's points are vertices of the region: their exact texts.
    const auto pointText = [&](const TPoint2& p) {
        // The comparison is exact, with no tolerance, so a match needs the very same doubles as
        // the vertex.
        for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
            if (answer.Vertices[k].X1 == p.X1 && answer.Vertices[k].X2 == p.X2)
                return "(" + key.Vertices[k].X1 + "; " + key.Vertices[k].X2 + ")";
        // A point that matches no vertex is written from its doubles, without the exact fraction.
        return "(" + FloatToStr(p.X1) + "; " + FloatToStr(p.X2) + ")";
    };
    const auto directionText = [](const TPoint2& d) {
        return "(" + FloatToStr(d.X1) + "; " + FloatToStr(d.X2) + ")";
    };
    std::string value;
    // The last optimal vertex wins, which is harmless: all optimal vertices share one value of f.
    // Without any, the text stays empty.
    for (std::size_t k = 0; k < answer.Vertices.size(); ++k)
        if (answer.Vertices[k].Optimal)
            value = key.Vertices[k].F;
    // The cases index answer.Points unchecked: a segment needs two points, while a single point, a
    // ray and an unbounded objective need one.
    switch (answer.Kind) {
    case TAnswerKind::Point:
        key.OptimalSet.push_back("x* = " + pointText(answer.Points[0]) + ", f* = " + value);
        break;
    case TAnswerKind::Segment:
        key.OptimalSet.push_back(
            FillArgs(Tr("Variants", "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1, where P = %1, Q = %2"),
                     {pointText(answer.Points[0]), pointText(answer.Points[1])}));
        key.OptimalSet.push_back(
            FillArgs(Tr("Variants", "f* = %1 at every point of the segment"), {value}));
        break;
    case TAnswerKind::Ray:
        key.OptimalSet.push_back(
            FillArgs(Tr("Variants", "x = P + t·d, t ≥ 0, where P = %1, d = %2"),
                     {pointText(answer.Points[0]), directionText(answer.Direction)}));
        key.OptimalSet.push_back(
            FillArgs(Tr("Variants", "f* = %1 at every point of the ray"), {value}));
        break;
    case TAnswerKind::Unbounded:
        key.OptimalSet.push_back(FillArgs(
            task.FTaskType == ttMaximize
                ? Tr("Variants", "f increases without bound along x = P + t·d, t ≥ 0, where P = "
                                 "%1, d = %2")
                : Tr("Variants", "f decreases without bound along x = P + t·d, t ≥ 0, where P = "
                                 "%1, d = %2"),
            {pointText(answer.Points[0]), directionText(answer.Direction)}));
        break;
    default:
        break;
    }
    return key;
}

} // namespace kv
