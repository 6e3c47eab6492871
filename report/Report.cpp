/*
 * Turns a linear programming task in two variables into runs of formatted text: the statement, the
 * outcome of the solve, then the answer as a closing sentence. SolveTask drives the whole path,
 * formatting FAnswer once into a TAnswerNumbers that the outcome and the answer share. The public
 * WriteOutcome and WriteAnswer make those numbers themselves, so FAnswer must be filled before
 * they are called. Text is only ever appended after the statement, so the order of calls is the
 * layout of the report.
 */
#include "Report.h"
#include "ReportRuns.h"

#include <algorithm>
#include <cmath>

#include "AnswerText.h"
#include "NumberText.h"
#include "Translate.h"

namespace kv {

// Any stored sign other than the two named falls to the default and reads as "≤". The view refers
// to a string literal, so it stays valid after the task is gone.
std::string_view SignToStr(const TTask& task, int i) {
    switch (task.S[i]) {
    case TSign::Equal:
        return "=";
    case TSign::GreaterEqual:
        return "≥";
    default:
        return "≤";
    }
}

// The 1 is dropped because a variable name follows: 1 leads to "x1", -1 to "-x1". Zero is not
// special here, so callers that want the term left out must test for it first.
std::string CoefToStr(double x) {
    if (x == 1)
        return "";
    if (x == -1)
        return "-";
    return StoredNumberText(x);
}

// A negative number brings its own sign, so only x >= 0 needs one put in front: 1 becomes "+", 2
// becomes "+2", -1 stays "-".
std::string SignedCoefToStr(double x) {
    std::string text = CoefToStr(x);
    if (x >= 0)
        text.insert(text.begin(), '+');
    return text;
}

namespace {

// Leaves out a term whose coefficient is zero and signs the second only when a first precedes it:
// (3, -1) gives "3x1-x2", (0, 2) gives "2x2". For (0, 0) it writes nothing, a case both callers
// handle themselves.
void WriteLeftSide(TRichTextSink& sink, double p, double q) {
    if (p != 0) {
        WriteValue(sink, CoefToStr(p));
        WriteTerm(sink, "x1");
        if (q != 0) {
            WriteValue(sink, SignedCoefToStr(q));
            WriteTerm(sink, "x2");
        }
    } else if (q != 0) {
        WriteValue(sink, CoefToStr(q));
        WriteTerm(sink, "x2");
    }
}

} // namespace

void WriteStatement(const TTask& task, TRichTextSink& sink) {
    // Whatever the sink held is dropped here, so this has to run before any other part of a report
    // is written.
    sink.Clear();
    WriteHeading(sink, TrView("Report", "Constraints: "));
    EndLine(sink);
    EndLine(sink);
    for (int i = 0; i < task.FM; ++i) {
        WriteConstraintLine(task, sink, i);
        EndLine(sink);
    }
    EndLine(sink);
    WriteTerm(sink, "x1 ≥ ");
    WriteValue(sink, "0");
    WriteTerm(sink, "; x2 ≥ ");
    WriteValue(sink, "0");
    WriteTerm(sink, ";");
    EndLine(sink);
    EndLine(sink);
    WriteHeading(sink, TrView("Report", "Objective function: "));
    EndLine(sink);
    EndLine(sink);
    WriteObjectiveLine(task, sink);
    WriteNotes(task, sink);
}

void WriteConstraintLine(const TTask& task, TRichTextSink& sink, int i) {
    const double a1 = task.A[i][0], a2 = task.A[i][1];
    WriteLeftSide(sink, a1, a2);
    // " ≤ " after a left side, "≤ " after none, in one run.
    const std::string_view sign = SignToStr(task, i);
    char spaced[8] = " ";
    char* signEnd = std::copy(sign.begin(), sign.end(), spaced + 1);
    *signEnd++ = ' ';
    // A row with no left side starts at spaced + 1, which skips the leading space, so its line
    // begins with the sign itself.
    WriteValue(sink, {a1 == 0 && a2 == 0 ? spaced + 1 : spaced, signEnd});
    // Every digit the solve decides on: 0.30000000000000004 is not 0.3.
    WriteValue(sink, StoredNumberText(task.B[i]));
    // The labels the graph puts at the row's intercepts: letter + 1 on the
    // x2 axis, letter + 2 on the x1 axis.
    if (a1 == 0 && a2 == 0)
        return;
    // " (A1" and "A2)", or " (A2)", " (A1)": made in place (the letter is a
    // character, or a number past "~").
    const std::string letter = ConstraintLetter(i);
    // Two characters of prefix, at most 32 of the letter and two of suffix make 36 of the 40
    // bytes. The runs are passed as pointer pairs, so no terminating zero is needed.
    char label[40] = " (";
    char* end = std::copy_n(letter.data(), std::min<std::size_t>(letter.size(), 32), label + 2);
    // With both intercepts there are two runs from one buffer: " (A1" is handed to the sink before
    // its digit is overwritten, then the second run starts at label + 2 to skip the " (" and takes
    // the closing bracket. Together they read " (A1A2)".
    if (a1 != 0 && a2 != 0) {
        end[0] = '1';
        WriteRowLabel(sink, {label, end + 1});
        end[0] = '2';
        end[1] = ')';
        WriteRowLabel(sink, {label + 2, end + 2});
    } else {
        // One intercept only: with a2 = 0 the line runs parallel to the x2 axis and crosses the x1
        // axis, hence 2; with a1 = 0 it is the other way round, hence 1.
        end[0] = a1 != 0 ? '2' : '1';
        end[1] = ')';
        WriteRowLabel(sink, {label, end + 2});
    }
}

void WriteObjectiveLine(const TTask& task, TRichTextSink& sink) {
    if (task.C[0] == 0 && task.C[1] == 0) {
        // Nothing to maximise: "→ max" after an empty left side says nothing.
        WriteTerm(sink, "f = ");
        WriteValue(sink, "0");
        return;
    }
    WriteLeftSide(sink, task.C[0], task.C[1]);
    WriteTerm(sink, task.FTaskType == ttMaximize ? " → max" : " → min");
}

// Each entry becomes "typed -> stored (place)", and the entries are joined by "; " into the single
// marker of the translated sentence, so a reader can compare what was entered with what the solve
// uses.
std::string RoundingNote(const std::vector<TRoundedNumber>& rounded) {
    if (rounded.empty())
        return {};
    std::string numbers;
    for (std::size_t k = 0; k < rounded.size(); ++k)
        numbers += (k ? "; " : "") + rounded[k].Typed + " -> " + ShortestText(rounded[k].Stored) +
                   " (" + rounded[k].Place + ")";
    return FillArgs(TrView("Report",
                           "Numbers with 16 or more significant digits were rounded to the "
                           "nearest stored value: %1."),
                    {numbers});
}

void WriteNotes(const TTask& task, TRichTextSink& sink) {
    for (const std::string& note : task.FNotes) {
        // The first break ends the line before, which may therefore be left open by the caller;
        // the second leaves an empty line above the note.
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, note);
    }
}

namespace {

// Point, Segment and Ray break out of the switch to the shared ending that writes the objective's
// value; the other kinds have no value to show and return early. A new kind with an optimum must
// break, one without must return.
void WriteOutcome(const TTask& task, const TAnswerNumbers& numbers, TRichTextSink& sink) {
    EndLine(sink);
    sink.AddLine("-------------------------");
    const bool maximize = task.FTaskType == ttMaximize;
    const TAnswer& a = task.FAnswer;
    switch (a.Kind) {
    case TAnswerKind::None:
        return;
    case TAnswerKind::All:
        WriteHeading(sink, TrView("Report", "The objective function is not given!"), clMaroon);
        return;
    case TAnswerKind::Infeasible:
        WriteHeading(sink,
                     TrView("Report",
                            "The problem has no feasible solution because its constraints "
                            "are inconsistent."),
                     clMaroon);
        return;
    case TAnswerKind::Unbounded:
        WriteHeading(sink,
                     maximize ? TrView("Report", "The problem has no optimal solution because the "
                                                 "objective function is unbounded above on the "
                                                 "feasible region.")
                              : TrView("Report", "The problem has no optimal solution because the "
                                                 "objective function is unbounded below on the "
                                                 "feasible region."),
                     clMaroon);
        return;
    case TAnswerKind::Point:
        WriteHeading(sink, TrView("Report", "Problem solved!"));
        EndLine(sink);
        EndLine(sink);
        WriteCaption(
            sink,
            maximize
                ? TrView("Report", "The objective function attains its maximum at the point:")
                : TrView("Report", "The objective function attains its minimum at the point:"));
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "x1");
        WriteValue(sink, "=" + numbers.Coordinates[0][0]);
        EndLine(sink);
        WriteTerm(sink, "x2");
        WriteValue(sink, "=" + numbers.Coordinates[0][1]);
        break;
    case TAnswerKind::Segment:
        WriteHeading(sink, TrView("Report", "Problem solved!"));
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, maximize ? TrView("Report", "The objective function attains its maximum "
                                                       "on the whole segment PQ:")
                                    : TrView("Report", "The objective function attains its minimum "
                                                       "on the whole segment PQ:"));
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "P");
        WriteValue(sink, " = " + AnswerPointText(numbers, 0));
        EndLine(sink);
        WriteTerm(sink, "Q");
        WriteValue(sink, " = " + AnswerPointText(numbers, 1));
        EndLine(sink);
        // At t = 0 this is P and at t = 1 it is Q, so the names given to the two ends above fix
        // the direction of t.
        WriteTerm(sink, "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1");
        break;
    case TAnswerKind::Ray:
        WriteHeading(sink,
                     TrView("Report", "The problem has infinitely many solutions because the "
                                      "optimum is attained on a ray."),
                     clMaroon);
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, maximize ? TrView("Report", "The objective function attains its maximum "
                                                       "at every point of the ray:")
                                    : TrView("Report", "The objective function attains its minimum "
                                                       "at every point of the ray:"));
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "x1");
        // The start's coordinate goes in both as a number and as finished text, together with the
        // direction's component for that variable. The same t runs through both lines.
        WriteValue(sink, " = " + RayCoordinateText(a.Points[0].X1, numbers.Coordinates[0][0],
                                                   a.Direction.X1));
        EndLine(sink);
        WriteTerm(sink, "x2");
        WriteValue(sink, " = " + RayCoordinateText(a.Points[0].X2, numbers.Coordinates[0][1],
                                                   a.Direction.X2));
        EndLine(sink);
        WriteTerm(sink, "t ≥ 0");
        break;
    }
    EndLine(sink);
    EndLine(sink);
    WriteCaption(sink, TrView("Report", "Value of the objective function:"));
    EndLine(sink);
    EndLine(sink);
    WriteTerm(sink, "f(x1, x2) = ");
    WriteValue(sink, numbers.Value);
}

void WriteAnswer(const TTask& task, const TAnswerNumbers& numbers, TRichTextSink& sink) {
    EndLine(sink);
    sink.AddLine("-------------------------");
    WriteHeading(sink, TrView("Report", "Answer: "));
    WriteTerm(sink, AnswerSentence(task.FAnswer, task.FTaskType, numbers));
}

} // namespace

void WriteOutcome(const TTask& task, TRichTextSink& sink) {
    WriteOutcome(task, AnswerNumbers(task.FAnswer), sink);
}

void WriteAnswer(const TTask& task, TRichTextSink& sink) {
    WriteAnswer(task, AnswerNumbers(task.FAnswer), sink);
}

void SolveTask(TTask& task, TRichTextSink& sink) {
    WriteStatement(task, sink);
    // The report is whole and the verdict stands also when a number of the
    // optimum is beyond the double range; the error is raised after it.
    bool overflow = false;
    // Only EOverflow is held back. Anything else Solve throws passes straight through, leaving the
    // statement in the sink without an outcome or an answer.
    try {
        task.Solve();
    } catch (const EOverflow&) {
        overflow = true;
    }
    // The numbers the outcome and the answer's sentence both show, made once.
    const TAnswerNumbers numbers = AnswerNumbers(task.FAnswer);
    WriteOutcome(task, numbers, sink);
    WriteAnswer(task, numbers, sink);
    if (overflow)
        throw EOverflow();
}

} // namespace kv
