// A student's answer to a problem and its exact check: the answer as typed
// ("point 3 4 f 12", "segment 0 2,5 3 1", "ray 1 0 1 2", "unbounded 1 1",
// "infeasible", "all"), read into exact rationals, and the verdict against the
// problem's whole answer (solver/Answer.h) with the first mistake named in the
// order a teacher looks for them. GUI-free: the command line and the window's
// exercise panel both read and check through here; neither draws anything.
#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Task.h"

namespace kv {

// The kinds of answer a student can give; the words are the answer syntax's.
enum class TStudentKind { Point, Segment, Ray, Unbounded, Infeasible, All };

struct TStudentPoint {
    mpq_class X1, X2;
};

struct TStudentAnswer {
    TStudentKind Kind = TStudentKind::Point;
    // Point: one; Segment: its two ends; Ray: its start. None for the others.
    std::vector<TStudentPoint> Points;
    // Ray and Unbounded: a direction, not zero.
    TStudentPoint Direction;
    // The optimal value f when the student gave one ("f V").
    std::optional<mpq_class> Value;
};

// The answer syntax's word of a kind ("point", "segment", ...).
const char* StudentKindWord(TStudentKind kind);

// A number as a student types it, exactly: a decimal with a point or a comma
// (TextToFloat's syntax, exponent included) or a fraction p/q of whole numbers
// with q > 0. Nothing for anything else.
std::optional<mpq_class> ParseExactNumber(std::string_view text);

// Reads an answer from its words: KIND [numbers] [f V], the kind word in any
// case. On failure returns nothing and puts into error what is wrong, in the
// installed language.
std::optional<TStudentAnswer> ParseAnswer(const std::vector<std::string>& words,
                                          std::string& error);
// The same for one line of text; "(", ")" and ";" count as spaces there, so
// "point (3; 4)" reads as "point 3 4".
std::optional<TStudentAnswer> ParseAnswerText(std::string_view text, std::string& error);

// The mistakes, in the order the check looks for them.
enum class TMistake {
    None,
    InfeasiblePoint, // a point breaks a row (the message names it)
    NotVertex,       // feasible, but not a vertex of the region
    NotOptimal,      // a vertex (or a direction) that is not optimal
    NotUnique,       // optimal, but the optimal set is more than that point
    WrongKind,       // bounded against unbounded, empty against not, ...
    WrongValue,      // everything right but the value f
};
// The word scripts read ("infeasible_point", ...); nullptr for None.
const char* MistakeWord(TMistake mistake);

struct TCheckResult {
    bool Correct = false;
    TMistake Mistake = TMistake::None;
    std::string Message; // in the installed language
};

// How many decimals a rounded number may have by default.
inline constexpr int kDefaultCheckDecimals = 2;
inline constexpr int kMaxCheckDecimals = 15;

// Checks the answer against the problem as typed (A, B, C, S, FTaskType; the
// task need not be solved). A number is right when it is the exact value or
// that value rounded half away from zero to `decimals` decimals; a direction
// when it is any positive multiple of a right one (exactly).
TCheckResult CheckAnswer(const TTask& task, const TStudentAnswer& answer,
                         int decimals = kDefaultCheckDecimals);

// Every point where two of the problem's lines meet (its rows' lines and the
// axes), exactly, each once: the points a click on the graph snaps to.
std::vector<TStudentPoint> LineCrossings(const TTask& task);

// An exact number as the answer syntax reads it back: a whole number or a
// terminating decimal with a point ("2.5", "-4"), else a fraction ("7/3").
std::string AnswerNumberText(const mpq_class& q);

// How to write an answer, in a few lines of the installed language: for the
// worksheets and the command's help.
std::string AnswerSyntaxText();

} // namespace kv
