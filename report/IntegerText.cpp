/*
 * Puts the whole-number solution into words and writes it as a section of the report. WriteInteger
 * sets the order: the optimum without the whole-number condition and its rounded neighbours, the
 * answer sentence, the gap, then one line per branch and bound node. The small text functions
 * above it each cover one piece, such as a lattice point, a bound or a node's fate, and work only
 * from the result passed in.
 */
#include "IntegerText.h"

#include "NumberText.h"
#include "ReportRuns.h"
#include "SensitivityText.h"
#include "Translate.h"

namespace kv {

namespace {

// The denominator 1 carries the integer exactly, whereas the double may round a value beyond 2^53.
std::string Whole(long long x) {
    return ExactNumberText(static_cast<double>(x), TFraction{x, 1});
}

std::string PointText(const TPoint2& x, const TExactPoint& q) {
    return "(" + ExactNumberText(x.X1, q.X1) + "; " + ExactNumberText(x.X2, q.X2) + ")";
}

} // namespace

std::string LatticePointText(const TLatticePoint& p) {
    return "(" + Whole(p.X1) + "; " + Whole(p.X2) + ")";
}

// Var 0 means x1 and any other value x2: {0, true, 2} gives "x1 ≤ 2".
std::string IntegerBoundText(const TIntegerBound& b) {
    return std::string(b.Var == 0 ? "x1" : "x2") + (b.Upper ? " ≤ " : " ≥ ") + Whole(b.K);
}

std::string NodeBoundsText(const TIntegerNode& n) {
    std::string out;
    for (int v = 0; v < 2; ++v) {
        const std::size_t u = static_cast<std::size_t>(v);
        // Lists the lower bound before the upper one, for x1 and then x2: a low of 1 on x1 and a
        // high of 3 on x2 give "x1 ≥ 1, x2 ≤ 3". The test is for presence, not value, so a bound
        // of 0 is still listed.
        for (const auto& [bound, upper] : {std::pair{n.Low[u], false}, std::pair{n.High[u], true}})
            if (bound)
                out += (out.empty() ? "" : ", ") + IntegerBoundText({v, upper, *bound});
    }
    // A node without added bounds, such as the root of the search, shows a dash.
    return out.empty() ? "—" : out;
}

std::string NodeFateText(const TIntegerNode& n) {
    switch (n.Fate) {
    case TNodeFate::Branched:
        return FillArgs(Tr("Integer", "branched on %1"), {n.BranchVar == 0 ? "x1" : "x2"});
    case TNodeFate::Pruned:
        return Tr("Integer", "pruned by bound");
    case TNodeFate::Infeasible:
        return Tr("Integer", "infeasible");
    case TNodeFate::Integral:
        return Tr("Integer", "integral");
    // Leaves the switch to share the last return, so a node still open is reported as not
    // examined.
    case TNodeFate::Open:
        break;
    }
    return Tr("Integer", "not examined");
}

std::string NodeBoundText(const TIntegerNode& n) {
    // For an infeasible node neither the bound nor the point is read.
    if (!n.Feasible)
        return "—";
    return FillArgs(Tr("Integer", "%1 at %2"),
                    {SensitivityNumberText(n.Bound), PointText(n.X, n.XExact)});
}

// Each kind but Points returns its sentence from inside the switch; Points goes on to the list
// below, where the wording depends on how many optima there are.
std::string IntegerAnswerText(const TIntegerResult& r) {
    switch (r.Kind) {
    case TIntegerKind::None:
        return "";
    case TIntegerKind::Infeasible:
        return Tr("Integer", "The problem has no feasible point, so no whole-number point either.");
    case TIntegerKind::NoLatticePoint:
        return Tr("Integer", "The feasible region is not empty but holds no point with whole "
                             "coordinates.");
    case TIntegerKind::Unbounded:
        return FillArgs(Tr("Integer", "The objective function is unbounded on the whole-number "
                                      "points too: they go on from %1 in a direction in which it "
                                      "improves without end."),
                        {LatticePointText(r.Points.empty() ? TLatticePoint{} : r.Points[0])});
    // A default lattice point stands in when the result lists none, so the sentence can still be
    // filled. The single optimum further down uses at(0) instead, which throws on an empty list.
    case TIntegerKind::TooLarge:
        return Tr("Integer", "The whole-number solution is not computed: its numbers are too "
                             "large.");
    case TIntegerKind::NodeLimit:
        return Tr("Integer", "The whole-number solution is not computed: branch and bound "
                             "stopped at its limit of sub-problems.");
    case TIntegerKind::Point:
        return FillArgs(Tr("Integer", "The whole-number optimum is %1, f = %2."),
                        {LatticePointText(r.Points.at(0)), SensitivityNumberText(r.Value)});
    case TIntegerKind::Points:
        break;
    }
    std::string list;
    for (const TLatticePoint& p : r.Points)
        list += (list.empty() ? "" : ", ") + LatticePointText(p);
    // Must come before the tests on Count, so that an endless set of optima is never described by
    // a number.
    if (r.Infinite)
        return FillArgs(Tr("Integer", "There are infinitely many whole-number optima, f = %1: %2 "
                                      "and on without end."),
                        {SensitivityNumberText(r.Value), list});
    // Up to kListedPoints optima are written out in full. With more, the sentence gives the count
    // and names only the two ends, the first listed point and Last.
    if (r.Count <= static_cast<long long>(kListedPoints))
        return FillArgs(Tr("Integer", "There are %1 whole-number optima, f = %2: %3."),
                        {Whole(r.Count), SensitivityNumberText(r.Value), list});
    return FillArgs(Tr("Integer", "There are %1 whole-number optima, f = %2, along the optimal "
                                  "line from %3 to %4."),
                    {Whole(r.Count), SensitivityNumberText(r.Value),
                     LatticePointText(r.Points.at(0)), LatticePointText(r.Last)});
}

void WriteInteger(const TIntegerResult& r, TRichTextSink& sink) {
    if (r.Kind == TIntegerKind::None)
        return;
    EndLine(sink);
    sink.AddLine("-------------------------");
    AddRichText(sink, Tr("Integer", "Whole-number solution (x1, x2 whole):"), clNavy, 12,
                TFontStyles::Bold);
    EndLine(sink);
    // The rounded points belong to the optimum without the whole-number condition, so they are
    // written only when there is one.
    if (r.LpOptimum) {
        EndLine(sink);
        WriteTerm(sink, Tr("Integer", "The optimum without that condition: "));
        WriteValue(sink, PointText(r.LpPoint, r.LpPointExact));
        WriteTerm(sink, ", f = ");
        WriteValue(sink, SensitivityNumberText(r.LpValue));
        EndLine(sink);
        WriteCaption(sink, Tr("Integer", "Its coordinates rounded down and up:"));
        for (const TRoundedPoint& p : r.Rounded) {
            EndLine(sink);
            WriteValue(sink, LatticePointText(p.P));
            WriteTerm(sink, " — ");
            // The value is dereferenced in this branch, so it must be present as well as the point
            // feasible; otherwise the point is reported as not feasible.
            if (p.Feasible && p.Value)
                WriteTerm(sink, FillArgs(Tr("Integer", "feasible, f = %1"),
                                         {SensitivityNumberText(*p.Value)}));
            else
                WriteTerm(sink, Tr("Integer", "not feasible"));
        }
        EndLine(sink);
    }
    EndLine(sink);
    WriteHeading(sink, IntegerAnswerText(r));
    EndLine(sink);
    // Tests for presence, so a gap of 0 is still written.
    if (r.Gap) {
        WriteTerm(sink, Tr("Integer", "Gap between the two optima: "));
        WriteValue(sink, SensitivityNumberText(*r.Gap));
        EndLine(sink);
    }
    // Without nodes there is no search to show, and the section ends after the answer and the gap.
    if (r.Nodes.empty())
        return;
    EndLine(sink);
    WriteCaption(sink, FillArgs(Tr("Integer", "Branch and bound, %1 sub-problems (bounds added; "
                                              "LP optimum; what became of it):"),
                                {Whole(static_cast<long long>(r.Nodes.size()))}));
    if (r.Boxed)
        WriteCaption(sink, " " + FillArgs(Tr("Integer", "every sub-problem also has x1 ≤ %1, "
                                                        "x2 ≤ %2, which holds a whole-number "
                                                        "point of each kind"),
                                          {Whole(r.BoxX1), Whole(r.BoxX2)}));
    // Nodes are numbered from 1 in their stored order. Each entry first ends the line before it,
    // so the last one is left without a line end.
    for (std::size_t k = 0; k < r.Nodes.size(); ++k) {
        const TIntegerNode& n = r.Nodes[k];
        EndLine(sink);
        WriteTerm(sink, std::to_string(k + 1) + ". " + NodeBoundsText(n) + ": ");
        WriteValue(sink, NodeBoundText(n));
        WriteTerm(sink, " — " + NodeFateText(n));
    }
}

} // namespace kv
