// The texts of a made-up problem as a teacher hands it out and marks it: the
// task sentence and the statement in the answer line's notation (≥, ≤, →,
// max/min), the points for each part of the work, and the key: the optimal set
// (a segment's points as (1 − t)·A + t·B), the region's vertices with x1, x2
// and f at each, every number exact. GUI-free: the command-line tool lays
// them out on pages and in Markdown; it is not the report (Report.h).
#pragma once

#include <string>
#include <vector>

#include "Answer.h"
#include "Task.h"
#include "Variants.h"

namespace kv {

// Every text below is in the language installed (Translate.h).

// The kind as the key names it: "single solution", "segment of optimal
// solutions", ...; "mixed" for Mixed.
std::string VariantKindTitle(TVariantKind kind);

// "Solve the linear programming problem by the graphical method:".
std::string VariantTaskSentence();
// "Name: ____ Group: ____ Date: ____": the line a student fills in.
std::string VariantNameLine();
// "Answer:": the caption of the answer box.
std::string VariantAnswerCaption();
// The line under the task that says how to write the answer so that
// kvartalis-cli check can mark it ("point X1 X2 f V", ...).
std::string VariantAnswerSyntaxLine();

// The statement: "f = 3x1 + 2x2 → max", "subject to", each row as
// "2x1 + 3x2 ≤ 12   (A)" with the letter the answer and the picture name it
// by, and "x1 ≥ 0, x2 ≥ 0".
std::vector<std::string> VariantStatement(const TTask& task);

// A part of the work and the points it earns.
struct TVariantPoints {
    std::string Part;
    int Points = 0;
};
// The parts a task of the kind is marked by; their points add up to
// VariantTotalPoints().
std::vector<TVariantPoints> VariantPointsOf(TVariantKind kind);
int VariantTotalPoints();
// "10 points", in the plural form the language gives the number.
std::string PointsText(int points);

// An exact number p/q (q > 0) as the key writes it: a whole number or a
// terminating decimal in the number text ("2,5"), otherwise the fraction and
// its decimal, as every computed value is written (ExactNumberText).
std::string VariantNumberText(long long p, long long q);

// One vertex of the region for the key.
struct TVariantVertexText {
    std::string X1, X2, F; // exact, in VariantNumberText
    bool Optimal = false;
};

// What the key says beside the answer sentence, from the solved problem's
// answer (the task's FAnswer): the vertices in the answer's order, and the
// optimal set spelled out ("x* = (2; 8/3 ≈ 2,667)", "x = (1 − t)·A + t·B,
// 0 ≤ t ≤ 1, A = (0; 4), B = (3; 2)", "x = A + t·d, t ≥ 0, ..."); empty for
// an infeasible system. The problem's numbers must be whole (as a variant's
// are): the vertices are then exact quotients of whole numbers.
struct TVariantKeyText {
    std::vector<TVariantVertexText> Vertices;
    std::vector<std::string> OptimalSet;
};
TVariantKeyText VariantKeyText(const TTask& task, const TAnswer& answer);
// Adds to the key the whole-number solution: the LP optimum's rounded points
// and the whole-number optimum (the key of a problem of kind Integer).
void AddIntegerKey(const TTask& task, TVariantKeyText& key);

} // namespace kv
