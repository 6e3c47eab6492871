// Problems made up for a class: each of a chosen kind (one optimal vertex, a
// segment or a ray of optima, an objective without bound, no feasible point,
// a region that is a single point), with small whole numbers, a region whose
// vertices lie at whole or simple-fraction coordinates (denominator 1 to 4) and
// no row that could be left out. The same seed always gives the same problems.
// GUI-free: the window, the command-line tool and the tests share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Task.h"

namespace kv {

enum class TVariantKind {
    Unique,     // one optimal vertex of a region with an interior
    Segment,    // a segment of optima on a row's line
    Ray,        // a ray of optima on a row's line, from a vertex where two rows meet
    Unbounded,  // the objective grows (falls) without end
    Infeasible, // the rows cannot hold together (also with x1, x2 >= 0), none to spare
    Point,      // the region is a single point, where every row passes
    Mixed,      // each problem of one of the kinds above, drawn at random
    Integer,    // one optimal vertex, x1 and x2 whole: no rounding of the LP optimum is
                // the whole-number optimum (not drawn by Mixed, not in VariantKinds)
};

// Data bounds every problem keeps: coefficients of rows and objective at most
// kVariantMaxCoef in size, right-hand sides at most kVariantMaxRhs.
inline constexpr int kVariantMaxCoef = 9;
inline constexpr int kVariantMaxRhs = 60;
// The scale slider's position (1 to 50, 25 the automatic scale) at which the
// generator keeps every vertex in the classic view: 1.6 times the automatic
// scale. (The variants' own pictures are drawn in the fitted view.)
inline constexpr int kVariantPictureScale = 40;
// The rows a problem may have at all; each kind has its own range within.
inline constexpr int kVariantMinRows = 1;
inline constexpr int kVariantMaxRows = 6;

// A kind's words, one row per kind in one table: its name as the command
// line takes it ("unique", ..., "mixed"), the title the random-problem dialog
// lists it by ("Single optimum at a vertex", ...) and the title the answer
// key names it by ("single solution", ...), both in the language installed
// (Translate.h).
struct TVariantKindText {
    TVariantKind Kind;
    const char* Name;
    std::string ListTitle;
    std::string KeyTitle;
};
TVariantKindText VariantKindText(TVariantKind kind);

// The kind's name as the command line takes it: "unique", "segment", "ray",
// "unbounded", "infeasible", "point", "mixed", "integer".
const char* VariantKindName(TVariantKind kind);
std::optional<TVariantKind> VariantKindFromName(std::string_view name);
// The kinds in the order above, without Mixed.
const std::vector<TVariantKind>& VariantKinds();

// The rows a problem of the kind can have: a single point needs 2 to 4 (more
// would make a row redundant); a ray of optima 2 (the ray's vertex is between
// rows); an objective without bound 2 (with one row the region's extreme
// directions are the axes, and the signs alone show the answer); an infeasible system 2 to 3 (the
// conflict is between rows, and needs every row: conditions of the plane without a common point
// always have three or fewer without one); the rest 1. The maximum is kVariantMaxRows. For Mixed:
// the range of all kinds together.
int VariantMinRows(TVariantKind kind);
int VariantMaxRows(TVariantKind kind);
// Whether the kind can be made with that many rows (Mixed: whether some kind can).
bool CanMakeVariant(TVariantKind kind, int rows);

struct TVariantSpec {
    TVariantKind Kind = TVariantKind::Mixed;
    // The number of rows; 0 lets each problem have 2 to 4 as its kind allows.
    int Rows = 0;
};

struct TVariant {
    TVariantKind Kind = TVariantKind::Unique; // never Mixed
    // FM, FTaskType, A, B, C and S; not solved.
    TTask Task;
};

// One problem for the seed. spec must be one CanMakeVariant accepts (when
// Rows is given); throws std::invalid_argument otherwise.
TVariant MakeVariant(const TVariantSpec& spec, std::uint64_t seed);

// count problems for the seed, no two alike: not the same rows (in any order,
// each up to a positive factor and written the other way round) with the same
// objective (up to a positive factor, maximise c the same as minimise -c).
// Problem k depends only on the seed and the problems before it, whatever
// the number of threads (jobs) that make the problems' first tries.
std::vector<TVariant> MakeVariants(const TVariantSpec& spec, int count, std::uint64_t seed,
                                   int jobs = 1);

// The problem reduced to whole numbers as compared for likeness: rows sorted,
// each in the normal form the generator writes its rows in (divided by its
// common factor, the right-hand side >= 0, for 0 the first coefficient
// positive); the objective of a maximisation divided by its common factor.
// Equal keys, alike problems.
std::vector<long long> VariantKey(const TTask& task);

// Whether x is a whole number or a fraction with denominator 2, 3 or 4 (up to
// the rounding of the exact value to a double).
bool IsSimpleFraction(double x);

} // namespace kv
