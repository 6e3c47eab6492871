// The sensitivity analysis (solver/Sensitivity.h) in the report's words: the
// report's section after the answer, and the texts of its numbers and
// sentences that the table and the command line show too.
#pragma once

#include <optional>
#include <string>

#include "RichText.h"
#include "Sensitivity.h"
#include "Task.h"

namespace kv {

// A number of the analysis in the report's number text, the exact fraction
// first where the decimal is rounded ("8/3 ≈ 2,667").
std::string SensitivityNumberText(const TExactNumber& x);
// An end of a range: the number, or "−∞" (a lower end without bound) or "+∞"
// (an upper one).
std::string BoundText(const std::optional<TExactNumber>& x, bool upper);
// A rate: the number, or "—" where the optimal value does not exist.
std::string RateText(const std::optional<TExactNumber>& x);
// What the optimum becomes at an end of a coefficient's range: "segment on
// A", "ray on x2 ≥ 0", "every feasible point"; "" for an end without bound.
std::string RangeEndText(TRangeEnd end, int row);
// "binds" or "does not bind".
std::string BindingText(bool binding);

// The sentence before the numbers: the vertex and its lines (and that it is
// degenerate), or why there is no analysis; empty before a solve.
std::string SensitivitySentence(const TSensitivity& s);

// Appends the section "Sensitivity analysis" of the task's last solve (after
// WriteAnswer): the sentence, then for a single optimal point the
// coefficients' ranges and every row's slack, shadow price and range of b.
void WriteSensitivity(const TTask& task, TRichTextSink& sink);

} // namespace kv
