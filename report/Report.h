// The report: the problem's statement and its outcome as runs of coloured
// text in a TRichTextSink, in the words, colours and sizes the report pane
// shows, and the texts of numbers and coefficients it is made of. The solve
// itself is TTask::Solve (solver/Task.h); SolveTask here solves and writes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "NumberText.h"
#include "RichText.h"
#include "Task.h"

namespace kv {

// Solves the task (TTask::Solve), writes the statement and the outcome into
// the sink and appends the whole answer as the report's last line. When the
// optimum has a coordinate or value beyond the double range, the report, the
// flags and the answer stand (that number is an infinity) and it then raises
// EOverflow.
void SolveTask(TTask& task, TRichTextSink& sink);

// Sign text of row i: "=", "≥" or "≤".
std::string_view SignToStr(const TTask& task, int i);

// Writes the problem statement (clears the sink first), FNotes last.
void WriteStatement(const TTask& task, TRichTextSink& sink);
// Appends FNotes, each on a line of its own.
void WriteNotes(const TTask& task, TRichTextSink& sink);
// The statement's line of row i (without the line break): left-hand
// side, sign, right-hand side with every stored digit, intercept labels.
void WriteConstraintLine(const TTask& task, TRichTextSink& sink, int i);
// The statement's objective line: "3x1+2x2 → max", or "f = 0".
void WriteObjectiveLine(const TTask& task, TRichTextSink& sink);
// Appends the outcome of FAnswer: no objective, no feasible solution, an
// objective without bound, or the optimum (a point, both ends of a
// segment with its parametrisation, a ray) and its value. Nothing for an
// answer of kind None.
void WriteOutcome(const TTask& task, TRichTextSink& sink);
// Appends a separator and the line "Answer: " (in the language installed) + AnswerSentence of
// FAnswer.
void WriteAnswer(const TTask& task, TRichTextSink& sink);

// The note that says which numbers were stored rounded (empty for none).
std::string RoundingNote(const std::vector<TRoundedNumber>& rounded);

// Coefficient text in front of a variable: "" for 1, "-" for -1, else the number text.
std::string CoefToStr(double x);
// The same with an explicit "+" for x >= 0.
std::string SignedCoefToStr(double x);

} // namespace kv
