// The whole answer (solver/Answer.h) in the report's words: the closing
// sentence, the rows' names and the texts of points and rays. The report, the
// command-line tool's JSON and the vertex table read them from here.
#pragma once

#include <string>

#include "Answer.h"

namespace kv {

// How the report and the JSON name a row: the constraint's letter ("A" for the
// first, as on the graph), "x1 ≥ 0" or "x2 ≥ 0".
std::string AnswerRowName(int row);

// The answer in one sentence, numbers in the report's number text, e.g.
// "Maximum f = 10 is attained on the whole segment [(0; 2.5), (3; 1)]"
// (in the language installed). Empty for
// TAnswerKind::None.
std::string AnswerSentence(const TAnswer& answer, int taskType);

// "(8/3 ≈ 2,667; 1)": point k of the answer in the report's number texts,
// exact fractions where PointsExact has them.
std::string AnswerPointText(const TAnswer& answer, std::size_t k);
// "2 + t": coordinate p + t * d of a ray (d = 0 gives the number text of p),
// p's exact value q.
std::string RayCoordinateText(double p, const TFraction& q, double d);

} // namespace kv
