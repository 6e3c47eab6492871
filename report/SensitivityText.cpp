/*
 * Puts the result of a sensitivity analysis into words, as separate strings and as a section
 * appended to the report. WriteSensitivity runs the analysis, writes the sentence for its state
 * and goes on to ranges and prices only when the optimum is a single point. The small text
 * functions turn a missing number into an infinity sign, a dash or words, depending on what its
 * absence means there. Sentences with coloured arguments go through WritePattern, the others are
 * filled as plain strings.
 */
#include "SensitivityText.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "AnswerText.h"
#include "NumberText.h"
#include "ReportRuns.h"
#include "Translate.h"

namespace kv {

namespace {

// A translated pattern with its markers %1..%9 filled: the words as terms,
// the arguments as values unless listed in words (by index from 0).
void WritePattern(TRichTextSink& sink, const std::string& pattern,
                  const std::vector<std::string>& args,
                  const std::vector<std::size_t>& words = {}) {
    // Holds the words since the last marker, written as one run when the next marker or the end is
    // reached. For "slack %1" with "3" the runs are "slack " as a term and "3" as a value.
    // Arguments are not scanned again, so a "%" inside one stays as it is.
    std::string text;
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char ch = pattern[k];
        if (ch == '%' && k + 1 < pattern.size() && pattern[k + 1] >= '1' && pattern[k + 1] <= '9') {
            const std::size_t n = static_cast<std::size_t>(pattern[k + 1] - '1');
            // A marker without a matching argument falls through and is kept as ordinary text,
            // character by character.
            if (n < args.size()) {
                WriteTerm(sink, text);
                text.clear();
                if (std::find(words.begin(), words.end(), n) != words.end())
                    WriteTerm(sink, args[n]);
                else
                    WriteValue(sink, args[n]);
                // Skips the digit; the loop's own step then passes it, and the "%" has already
                // been dealt with.
                ++k;
                continue;
            }
        }
        text += ch;
    }
    WriteTerm(sink, text);
}

// "A, B and C".
std::string RowList(const std::vector<int>& rows) {
    if (rows.empty())
        return "";
    std::string names = AnswerRowName(rows[0]);
    if (rows.size() == 1)
        return names;
    // Stops before the last row, which the translated "%1 and %2" joins on. For A, B, C the loop
    // makes "A, B" and the pattern then gives "A, B and C"; two rows skip the loop altogether.
    for (std::size_t k = 1; k + 1 < rows.size(); ++k)
        names += ", " + AnswerRowName(rows[k]);
    return FillArgs(Tr("Answer", "%1 and %2"), {names, AnswerRowName(rows.back())});
}

// "2 ≤ c1 < +∞" in runs: the ends as values.
void WriteInterval(TRichTextSink& sink, const std::optional<TExactNumber>& low,
                   const std::optional<TExactNumber>& high, const std::string& name) {
    // A missing end means no limit on that side, so it is written as an infinity with the strict
    // "<", since an infinite value is not reached. The name goes out with the left sign and the
    // right sign starts its own run. With both ends missing the result is "−∞ < b < +∞".
    if (low) {
        WriteValue(sink, SensitivityNumberText(*low));
        WriteTerm(sink, " ≤ " + name);
    } else {
        WriteValue(sink, "−∞");
        WriteTerm(sink, " < " + name);
    }
    if (high) {
        WriteTerm(sink, " ≤ ");
        WriteValue(sink, SensitivityNumberText(*high));
    } else {
        WriteTerm(sink, " < ");
        WriteValue(sink, "+∞");
    }
}

// The order of the tests matters: both directions without a row must be caught first, or the
// equality test below would take them for one shared row and ask for the name of rowNone. After
// the two one-sided cases both rows are real and different.
std::string SlideText(const TRowSensitivity& r) {
    const int down = r.Down.Along, up = r.Up.Along;
    if (down == rowNone && up == rowNone)
        return "";
    if (down == up)
        return FillArgs(Tr("Sensitivity", "the vertex slides along %1"), {AnswerRowName(down)});
    if (up == rowNone)
        return FillArgs(Tr("Sensitivity", "the vertex slides along %1 as b decreases"),
                        {AnswerRowName(down)});
    if (down == rowNone)
        return FillArgs(Tr("Sensitivity", "the vertex slides along %1 as b increases"),
                        {AnswerRowName(up)});
    return FillArgs(Tr("Sensitivity", "the vertex slides along %1 as b decreases, along %2 as "
                                      "it increases"),
                    {AnswerRowName(down), AnswerRowName(up)});
}

} // namespace

std::string SensitivityNumberText(const TExactNumber& x) {
    return ExactNumberText(x.Value, x.Exact);
}

// The flag upper matters only when the number is missing, where it picks which infinity to show.
std::string BoundText(const std::optional<TExactNumber>& x, bool upper) {
    if (!x)
        return upper ? "+∞" : "−∞";
    return SensitivityNumberText(*x);
}

std::string RateText(const std::optional<TExactNumber>& x) {
    return x ? SensitivityNumberText(*x) : "—";
}

// The row is used only for a segment or a ray. Unbounded has no set of optimal points to name and
// gives an empty string, so callers that build a sentence around the result must leave that end
// out.
std::string RangeEndText(TRangeEnd end, int row) {
    switch (end) {
    case TRangeEnd::Unbounded:
        break;
    case TRangeEnd::Segment:
        return FillArgs(Tr("Sensitivity", "a segment on line %1"), {AnswerRowName(row)});
    case TRangeEnd::Ray:
        return FillArgs(Tr("Sensitivity", "a ray on line %1"), {AnswerRowName(row)});
    case TRangeEnd::All:
        return Tr("Sensitivity", "every feasible point (no objective function)");
    }
    return "";
}

std::string BindingText(bool binding) {
    return binding ? Tr("Sensitivity", "binds") : Tr("Sensitivity", "does not bind");
}

// Each state but Point returns its own sentence from the switch; Point goes on below, where the
// vertex and its lines are needed.
std::string SensitivitySentence(const TSensitivity& s) {
    switch (s.State) {
    case TSensitivityState::None:
        return "";
    case TSensitivityState::Infeasible:
        return Tr("Sensitivity",
                  "There is nothing to analyse: the problem has no feasible solution.");
    case TSensitivityState::Unbounded:
        return Tr("Sensitivity", "There is nothing to analyse: the objective function is "
                                 "unbounded, so there is no optimum.");
    case TSensitivityState::NoObjective:
        return Tr("Sensitivity", "There is nothing to analyse: without an objective function "
                                 "every feasible point is optimal.");
    case TSensitivityState::Segment:
        // The ratio is shown from the objective's coefficients as they stand, not reduced: 6 and 4
        // appear as 6 : 4.
        return FillArgs(Tr("Sensitivity",
                           "The optimum is a whole segment, which holds only for this one ratio "
                           "c1 : c2 = %1 : %2 (level lines parallel to the segment): any other "
                           "ratio makes a single point optimal, so there are no ranges to give."),
                        {SensitivityNumberText(s.Objective[0].Value),
                         SensitivityNumberText(s.Objective[1].Value)});
    case TSensitivityState::Ray:
        return FillArgs(Tr("Sensitivity",
                           "The optimum is a whole ray, which holds only for this one ratio "
                           "c1 : c2 = %1 : %2 (level lines parallel to the ray): any other ratio "
                           "makes a single point optimal or the objective function unbounded, so "
                           "there are no ranges to give."),
                        {SensitivityNumberText(s.Objective[0].Value),
                         SensitivityNumberText(s.Objective[1].Value)});
    case TSensitivityState::Point:
        break;
    }
    // Each coordinate is paired with its own exact form, so the two arguments of a call must name
    // the same variable.
    const std::string point = "(" + ExactNumberText(s.Vertex.X1, s.VertexExact.X1) + "; " +
                              ExactNumberText(s.Vertex.X2, s.VertexExact.X2) + ")";
    if (!s.Degenerate)
        return FillArgs(Tr("Sensitivity", "The optimum %1 lies where the lines of %2 meet."),
                        {point, RowList(s.Lines)});
    return FillArgs(Tr("Sensitivity",
                       "The optimum %1 is a degenerate vertex: the lines of %2 pass through it. "
                       "There the optimal value follows a row's b at one rate as b decreases "
                       "and at another as it increases, and each end of b's range holds for "
                       "its own side."),
                    {point, RowList(s.Lines)});
}

void WriteSensitivity(const TTask& task, TRichTextSink& sink) {
    const TSensitivity s = AnalyseSensitivity(task);
    // Checked before the separator is written, so a task with nothing analysed leaves the sink
    // untouched.
    if (s.State == TSensitivityState::None)
        return;
    EndLine(sink);
    sink.AddLine("-------------------------");
    AddRichText(sink, Tr("Sensitivity", "Sensitivity analysis:"), clNavy, 12, TFontStyles::Bold);
    EndLine(sink);
    EndLine(sink);
    WriteCaption(sink, SensitivitySentence(s));
    // The ranges and prices below describe a single optimal vertex. In the other states the
    // sentence already says why there are none, and the section ends with it.
    if (s.State != TSensitivityState::Point)
        return;

    EndLine(sink);
    EndLine(sink);
    WriteCaption(sink, Tr("Sensitivity", "Objective function coefficients (the other one held):"));
    EndLine(sink);
    for (int k = 0; k < 2; ++k) {
        const TObjectiveRange& r = s.Objective[static_cast<std::size_t>(k)];
        const std::string name = k == 0 ? "c1" : "c2";
        EndLine(sink);
        WriteTerm(sink, name + " = ");
        WriteValue(sink, SensitivityNumberText(r.Value));
        WriteTerm(sink, ": ");
        WriteInterval(sink, r.Low, r.High, name);
        // Low and high ends go through the same code, each as its bound, what the optimum becomes
        // there and the row concerned. An end is passed over when it has no bound or when
        // RangeEndText would have nothing to name.
        for (const auto& [bound, end, row] :
             {std::tuple{r.Low, r.LowEnd, r.LowRow}, std::tuple{r.High, r.HighEnd, r.HighRow}})
            if (bound && end != TRangeEnd::Unbounded)
                WritePattern(sink, Tr("Sensitivity", "; at %1 = %2 the optimum becomes %3"),
                             {name, SensitivityNumberText(*bound), RangeEndText(end, row)}, {0, 2});
    }

    EndLine(sink);
    EndLine(sink);
    WriteCaption(sink, Tr("Sensitivity", "Constraints (slack, shadow price df/db, range of b):"));
    EndLine(sink);
    for (const TRowSensitivity& r : s.Rows) {
        EndLine(sink);
        WriteTerm(sink, AnswerRowName(r.Row) + ": " + BindingText(r.Binding) + "; ");
        WritePattern(sink, Tr("Sensitivity", "slack %1"), {SensitivityNumberText(r.Slack)});
        WriteTerm(sink, "; ");
        // In words where there is no rate: b cannot move that way.
        const auto rate = [](const std::optional<TExactNumber>& x) {
            return x ? SensitivityNumberText(*x) : Tr("Sensitivity", "none (no feasible point)");
        };
        // The rates are compared as finished text, so two that print alike are given as one shadow
        // price. Two missing rates merge the same way, because both become the same words.
        const std::string down = rate(r.Down.Rate), up = rate(r.Up.Rate);
        if (down == up)
            WritePattern(sink, Tr("Sensitivity", "shadow price %1"), {down});
        else
            WritePattern(sink,
                         Tr("Sensitivity", "shadow price %1 as b decreases, %2 as b increases"),
                         {down, up});
        WriteTerm(sink, "; ");
        // The range of b is put together from two sides: the bound met when b decreases is its low
        // end, the one met when b increases its high end.
        WriteInterval(sink, r.Down.Bound, r.Up.Bound, "b");
        WritePattern(sink, Tr("Sensitivity", " (now %1)"), {SensitivityNumberText(r.Rhs)});
        // An empty text means no row to slide along in either direction, and then the separator is
        // left out too.
        if (const std::string slide = SlideText(r); !slide.empty())
            WriteTerm(sink, "; " + slide);
    }
}

} // namespace kv
