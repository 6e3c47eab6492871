// The simplex run in words and tables: the sentence of each step, the
// tableau as aligned text, and the whole run as LaTeX arrays for a handout.
// The words are in the installed language (core/Translate.h); the numbers
// are exact fractions ("8/3"), the same in either language.
#pragma once

#include <cstddef>
#include <string>

#include "Simplex.h"

namespace kv {

// "bland", "dantzig": the rule's name on the command line and in JSON.
const char* PivotRuleName(TPivotRule rule);

// What happens at step k: the pivot made from it ("x2 enters the basis, s1
// leaves; f grows from 0 to 12."), or, at the last step, how the run ends.
std::string StepWords(const TSimplexRun& run, std::size_t k);

// Step k's tableau as aligned plain text: a header of the columns, a line
// per row (its basic variable, the entries, the right-hand side and the
// ratio), the reduced costs last; the pivot entry in brackets.
std::string TableauText(const TSimplexRun& run, std::size_t k);

// Every step's tableau as a LaTeX array, with the step's words beneath, for
// a document that loads no package beyond amsmath.
std::string TableauLatex(const TSimplexRun& run);

} // namespace kv
