// The graph in words, for a screen reader: what the picture of a solved
// problem shows of its answer (the feasible region's vertices, the optimum)
// and the report's closing answer sentence, in the language installed. The
// graph area gives it as its accessible description.
#pragma once

#include <string>

#include "Task.h"

namespace kv {

// "Vertices of the feasible region: (0; 0), (3; 0), (3; 1), (0; 4). Optimum:
// (3; 1), f = 11. Answer: Maximum f = 11 is attained at the single point
// (3; 1)": the vertices in the answer's order (and that the region goes on
// without bound, or that it is empty), the optimal vertex with its value when
// the problem has an optimum, then "Answer: " and AnswerSentence. Numbers in
// the report's number texts. For a problem not solved (no answer yet), the
// sentence that no problem is drawn.
std::string GraphDescription(const TTask& task);

} // namespace kv
