// The dual problem in the report's notation, beside the simplex run that
// solves the primal: its variables y1..ym (one per row, the sign of each
// from its row's sign), a constraint per column x1, x2, its optimal solution
// read from the final tableau (the shadow prices of the rows), and
// complementary slackness row by row and column by column.
#pragma once

#include "RichText.h"
#include "Simplex.h"
#include "Task.h"

namespace kv {

void WriteDualProblem(const TTask& task, const TSimplexRun& run, TRichTextSink& sink);

} // namespace kv
