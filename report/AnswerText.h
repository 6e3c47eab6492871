// The whole answer (solver/Answer.h) in the report's words: the closing
// sentence, the rows' names and the texts of points and rays. The report, the
// command-line tool's JSON and the vertex table read them from here.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Answer.h"

namespace kv {

// How the report and the JSON name a row: the constraint's letter ("A" for the
// first, as on the graph), "x1 ≥ 0" or "x2 ≥ 0".
std::string AnswerRowName(int row);

// The number texts of an answer that both the outcome and the closing sentence
// show, made once: the value and the coordinates of Points (exact fractions
// where PointsExact has them).
struct TAnswerNumbers {
    std::string Value;
    std::vector<std::array<std::string, 2>> Coordinates;
};
TAnswerNumbers AnswerNumbers(const TAnswer& answer);

// The answer in one sentence, numbers in the report's number text, e.g.
// "Maximum f = 10 is attained on the whole segment [(0; 2.5), (3; 1)]"
// (in the language installed). Empty for
// TAnswerKind::None.
std::string AnswerSentence(const TAnswer& answer, int taskType);
// The same from the answer's number texts.
std::string AnswerSentence(const TAnswer& answer, int taskType, const TAnswerNumbers& numbers);

// "(8/3 ≈ 2,667; 1)": point k of the answer in the report's number texts,
// exact fractions where PointsExact has them.
std::string AnswerPointText(const TAnswer& answer, std::size_t k);
// The same from the answer's number texts.
std::string AnswerPointText(const TAnswerNumbers& numbers, std::size_t k);
// "2 + t": coordinate p + t * d of a ray (d = 0 gives pText, the number text
// of p).
std::string RayCoordinateText(double p, const std::string& pText, double d);

} // namespace kv
