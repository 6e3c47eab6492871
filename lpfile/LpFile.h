// Reads a problem from a file in the CPLEX LP format, the text format that GLPK
// (glpsol --lp), HiGHS, CPLEX and other solvers share, so a teacher can check any
// problem file with another solver.
#pragma once

#include <string>

#include "Task.h"

namespace kv {

// Reads fileName with GLPK's own LP reader and checks that the problem is one
// this program solves: only the columns x1 and x2 (a missing one has zero
// coefficients), both continuous, no constant in the objective, 1 to 10 rows,
// each a single <=, >= or =, every number finite and storable as a normal
// double. Bounds x >= l (l >= 0), x <= u and x = v (v >= 0) become rows after
// the file's own while at most 10 rows result; free and negative bounds are
// refused. The file is opened once, without waiting (a pipe or a terminal
// under the name is refused, not waited on), only a regular file of at most
// 1 MiB is read, and GLPK parses a private copy of those bytes; compressed
// files are refused.
// On success fills FM, FTaskType, A, B, C, S and FNotes (the bounds taken as
// rows, the numbers stored rounded) and leaves sx, sy and the result flags
// alone. On failure returns false, leaves the task untouched and puts into
// error "FILE:LINE: sentence" (the line where one can be named) saying what
// to change.
// Not re-entrant: GLPK keeps global state (the program is single-threaded).
// Should GLPK hit an internal error on some input, the read is abandoned and
// GLPK's environment freed, which would also free any other GLPK object the
// process held; the program holds none.
bool ReadLpFile(const std::string& fileName, TTask& task, std::string& error);
// The same for the bytes of a problem file; shownName is the name messages give.
bool ReadLpText(const std::string& bytes, const std::string& shownName, TTask& task,
                std::string& error);
// The same for what a stream (standard input, a pipe) gives until its end,
// waiting for it; more than 1 MiB is refused.
bool ReadLpStream(int fd, const std::string& shownName, TTask& task, std::string& error);

// The problem of the task (FM, FTaskType, columns 0 and 1 of A and C, B, S) as
// a file in the same format: a comment line naming the program, the objective
// "obj", the rows c1..cM in order, the variables x1 and x2. Every number is in
// its shortest round-trip digits (ShortestText), so ReadLpFile and glpsol --lp
// read back the very same doubles; GLPK's own writer rounds to fewer digits.
// A zero coefficient is left out (GLPK drops it anyway, and with it the sign
// of a negative zero); a form with no other term keeps "0 x1". Numbers must be
// finite, as every problem the program holds is.
std::string LpFileText(const TTask& task);

// The comment line that marks a problem file as an exercise: the window opens
// it with the answer hidden, for the student to solve. Not translated: the
// mark means the same in every language.
inline constexpr const char* kExerciseMark = "\\ kvartalis: exercise";
// LpFileText with the exercise mark after its first line, then each line of
// howToAnswer as a comment; glpsol --lp and ReadLpFile read it as the same
// problem.
std::string ExerciseFileText(const TTask& task, const std::string& howToAnswer);
// Whether the bytes of a problem file hold the exercise mark as a line of
// their own (trailing spaces and a carriage return aside).
bool HasExerciseMark(const std::string& bytes);
// The same for a file (at most 1 MiB of it read); false when it cannot be read.
bool IsExerciseFile(const std::string& fileName);

} // namespace kv
