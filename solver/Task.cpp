#include "Task.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Exact.h"
#include "NumberText.h"

namespace kv {

bool SideHolds(int side, int sign) {
    switch (sign) {
    case sgEqual:
        return side == 0;
    case sgGreaterEqual:
        return side >= 0;
    case sgLessEqual:
        return side <= 0;
    default:
        return true;
    }
}

bool ConstraintHolds(double a1, double a2, double b, int sign, double x1, double x2) {
    if (!std::isfinite(x1) || !std::isfinite(x2) || !std::isfinite(a1) || !std::isfinite(a2) ||
        !std::isfinite(b))
        return false;
    return SideHolds(SideAtPoint(a1, a2, b, x1, x2), sign);
}

bool TTask::CheckConstraint(int i, bool nonNegative, double x1, double x2) const {
    if (nonNegative && (x1 < 0 || x2 < 0))
        return false;
    return ConstraintHolds(A[i][0], A[i][1], B[i], S[i], x1, x2);
}

bool TTask::CheckConstraints(bool nonNegative, double x1, double x2) const {
    if (nonNegative && (x1 < 0 || x2 < 0))
        return false;
    // The first failing row decides; the remaining rows cannot change the result.
    for (int i = 0; i < FM; ++i)
        if (!ConstraintHolds(A[i][0], A[i][1], B[i], S[i], x1, x2))
            return false;
    return true;
}

void TTask::SearchVertex() {
    TExactKernel kernel(A, B, C, FM);
    TakeAnswer(FindAnswer(*this, kernel));
}

void TTask::TakeAnswer(TAnswer answer) {
    FAnswer = std::move(answer);
    const TAnswerKind kind = FAnswer.Kind;
    FTaskSolved = FAnswer.Best >= 0;
    // A direction in which the objective does not get worse: it grows, it
    // keeps the optimal value along a ray, or there is no objective on an
    // unbounded region.
    FTaskInfinite = kind == TAnswerKind::Unbounded || kind == TAnswerKind::Ray ||
                    (kind == TAnswerKind::All && FAnswer.RegionUnbounded);
    if (!FTaskSolved)
        return;
    const TAnswerVertex& best = FAnswer.Vertices[FAnswer.Best];
    sx = best.X1;
    sy = best.X2;
    FBestValue = best.F;
}

std::string TTask::SignToStr(int i) const {
    switch (S[i]) {
    case sgEqual:
        return "=";
    case sgGreaterEqual:
        return "≥";
    default:
        return "≤";
    }
}

std::string CoefToStr(double x) {
    if (x == 1)
        return "";
    if (x == -1)
        return "-";
    return StoredNumberText(x);
}

std::string SignedCoefToStr(double x) {
    return x >= 0 ? "+" + CoefToStr(x) : CoefToStr(x);
}

namespace {

// The report's runs, by what they show: the regular 12-point text in black
// (variables, operators) or navy (numbers and signs), the bold headings and
// verdicts, the 10-point captions and the small red row labels.
void WriteTerm(TRichTextSink& sink, const std::string& text) {
    AddRichText(sink, text, clBlack, 12, TFontStyles::None);
}
void WriteValue(TRichTextSink& sink, const std::string& text) {
    AddRichText(sink, text, clNavy, 12, TFontStyles::None);
}
void WriteHeading(TRichTextSink& sink, const std::string& text, TColor color = clNavy) {
    AddRichText(sink, text, color, 12, TFontStyles::Bold);
}
void WriteCaption(TRichTextSink& sink, const std::string& text) {
    AddRichText(sink, text, clNavy, 10, TFontStyles::Bold);
}
void WriteRowLabel(TRichTextSink& sink, const std::string& text) {
    AddRichText(sink, text, clRed, 8, TFontStyles::Bold);
}
void EndLine(TRichTextSink& sink) {
    sink.AddLine("");
}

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

std::string ConstraintLetter(int i) {
    // Printable ASCII from "A" on; a number past "~" (never for ten rows).
    if (i >= 0 && 'A' + i <= '~')
        return std::string(1, static_cast<char>('A' + i));
    return std::to_string(i);
}

void TTask::WriteStatement(TRichTextSink& sink) const {
    sink.Clear();
    WriteHeading(sink, "Система ограничений: ");
    EndLine(sink);
    EndLine(sink);
    for (int i = 0; i < FM; ++i) {
        WriteConstraintLine(sink, i);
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
    WriteHeading(sink, "Целевая функция: ");
    EndLine(sink);
    EndLine(sink);
    WriteObjectiveLine(sink);
    WriteNotes(sink);
}

void TTask::WriteConstraintLine(TRichTextSink& sink, int i) const {
    const double a1 = A[i][0], a2 = A[i][1];
    WriteLeftSide(sink, a1, a2);
    WriteValue(sink, (a1 == 0 && a2 == 0 ? "" : " ") + SignToStr(i) + " ");
    // Every digit the solve decides on: 0.30000000000000004 is not 0.3.
    WriteValue(sink, StoredNumberText(B[i]));
    // The labels the graph puts at the row's intercepts: letter + 1 on the
    // x2 axis, letter + 2 on the x1 axis.
    const std::string letter = ConstraintLetter(i);
    if (a1 != 0 && a2 != 0) {
        WriteRowLabel(sink, " (" + letter + "1");
        WriteRowLabel(sink, letter + "2)");
    } else if (a1 != 0) {
        WriteRowLabel(sink, " (" + letter + "2)");
    } else if (a2 != 0) {
        WriteRowLabel(sink, " (" + letter + "1)");
    }
}

void TTask::WriteObjectiveLine(TRichTextSink& sink) const {
    if (C[0] == 0 && C[1] == 0) {
        // Nothing to maximise: "→ max" after an empty left side says nothing.
        WriteTerm(sink, "f = ");
        WriteValue(sink, "0");
        return;
    }
    WriteLeftSide(sink, C[0], C[1]);
    WriteTerm(sink, FTaskType == ttMaximize ? " → max" : " → min");
}

std::string RoundingNote(const std::vector<TRoundedNumber>& rounded) {
    if (rounded.empty())
        return {};
    std::string note = "Числа с 16 и более значащими цифрами округлены до ближайшего хранимого "
                       "значения: ";
    for (std::size_t k = 0; k < rounded.size(); ++k)
        note += (k ? "; " : "") + rounded[k].Typed + " -> " + ShortestText(rounded[k].Stored) +
                " (" + rounded[k].Place + ")";
    return note + ".";
}

void TTask::WriteNotes(TRichTextSink& sink) const {
    for (const std::string& note : FNotes) {
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, note);
    }
}

void TTask::WriteOutcome(TRichTextSink& sink) const {
    EndLine(sink);
    sink.AddLine("-------------------------");
    const bool maximize = FTaskType == ttMaximize;
    const TAnswer& a = FAnswer;
    const TExactPoint q0 = a.PointsExact.empty() ? TExactPoint{} : a.PointsExact[0];
    switch (a.Kind) {
    case TAnswerKind::None:
        return;
    case TAnswerKind::All:
        WriteHeading(sink, "Целевая функция не задана!", clMaroon);
        return;
    case TAnswerKind::Infeasible:
        WriteHeading(sink,
                     "Задача не имеет допустимого решения, так как её ограничения несовместны.",
                     clMaroon);
        return;
    case TAnswerKind::Unbounded:
        WriteHeading(sink,
                     std::string("Задача не имеет оптимального решения, так как целевая функция "
                                 "не ограничена ") +
                         (maximize ? "сверху" : "снизу") + " на области допустимых решений.",
                     clMaroon);
        return;
    case TAnswerKind::Point:
        WriteHeading(sink, "Задача решена!");
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, maximize
                               ? "Целевая функция достигает своего максимального значения в точке:"
                               : "Целевая функция достигает своего минимального значения в точке:");
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "x1");
        WriteValue(sink, "=" + ExactNumberText(a.Points[0].X1, q0.X1));
        EndLine(sink);
        WriteTerm(sink, "x2");
        WriteValue(sink, "=" + ExactNumberText(a.Points[0].X2, q0.X2));
        break;
    case TAnswerKind::Segment:
        WriteHeading(sink, "Задача решена!");
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, maximize ? "Целевая функция достигает своего максимального значения "
                                      "на всём отрезке PQ:"
                                    : "Целевая функция достигает своего минимального значения "
                                      "на всём отрезке PQ:");
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "P");
        WriteValue(sink, " = " + AnswerPointText(a, 0));
        EndLine(sink);
        WriteTerm(sink, "Q");
        WriteValue(sink, " = " + AnswerPointText(a, 1));
        EndLine(sink);
        WriteTerm(sink, "x = (1 − t)·P + t·Q, 0 ≤ t ≤ 1");
        break;
    case TAnswerKind::Ray:
        WriteHeading(sink,
                     "Задача имеет бесконечное множество решений, так как оптимальное "
                     "значение достигается на луче.",
                     clMaroon);
        EndLine(sink);
        EndLine(sink);
        WriteCaption(sink, maximize ? "Целевая функция достигает своего максимального значения "
                                      "в каждой точке луча:"
                                    : "Целевая функция достигает своего минимального значения "
                                      "в каждой точке луча:");
        EndLine(sink);
        EndLine(sink);
        WriteTerm(sink, "x1");
        WriteValue(sink, " = " + RayCoordinateText(a.Points[0].X1, q0.X1, a.Direction.X1));
        EndLine(sink);
        WriteTerm(sink, "x2");
        WriteValue(sink, " = " + RayCoordinateText(a.Points[0].X2, q0.X2, a.Direction.X2));
        EndLine(sink);
        WriteTerm(sink, "t ≥ 0");
        break;
    }
    EndLine(sink);
    EndLine(sink);
    WriteCaption(sink, "Значение целевой функции:");
    EndLine(sink);
    EndLine(sink);
    WriteTerm(sink, "f(x1, x2) = ");
    WriteValue(sink, ExactNumberText(a.Value, a.ValueExact));
}

void TTask::WriteAnswer(TRichTextSink& sink) const {
    EndLine(sink);
    sink.AddLine("-------------------------");
    WriteHeading(sink, "Ответ: ");
    WriteTerm(sink, AnswerSentence(FAnswer, FTaskType));
}

void TTask::SolveTask(TRichTextSink& sink) {
    FAnswer = {};
    WriteStatement(sink);
    SearchVertex();
    // A best vertex with a direction in which the objective does not get worse
    // is reported as infinitely many solutions, not as solved.
    if (FAnswer.Kind == TAnswerKind::Unbounded || FAnswer.Kind == TAnswerKind::Ray)
        FTaskSolved = false;
    WriteOutcome(sink);
    WriteAnswer(sink);
    // The report is whole and the verdict stands; only a number the outcome
    // shows that no double can hold is an error.
    if (FTaskSolved && !FTaskInfinite &&
        (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(FBestValue)))
        throw EOverflow();
}

} // namespace kv
