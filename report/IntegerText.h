// The whole-number solution (integer/Integer.h) in the report's words: the
// report's section after the answer, and the texts of its sentences and of the
// search tree's nodes that the panel, the graph and the command line show too.
#pragma once

#include <string>

#include "Integer.h"
#include "RichText.h"

namespace kv {

// "(2; 3)".
std::string LatticePointText(const TLatticePoint& p);
// "x1 ≤ 2", "x2 ≥ 4".
std::string IntegerBoundText(const TIntegerBound& b);
// A node's bounds beyond the problem's rows, "x1 ≤ 2, x2 ≥ 4"; "—" for none.
std::string NodeBoundsText(const TIntegerNode& n);
// "branched on x1", "pruned by bound", "infeasible", "integral", "not examined".
std::string NodeFateText(const TIntegerNode& n);
// The node's LP bound and point, "41,25 at (2,25; 3,75)"; "—" when infeasible.
std::string NodeBoundText(const TIntegerNode& n);
// The answer in one sentence: the optimal point(s) and value, or why there is none.
std::string IntegerAnswerText(const TIntegerResult& r);

// Appends the section "Whole-number solution": the LP optimum and its rounded
// points (feasible or not), the integer answer, the gap, and the search tree
// node by node.
void WriteInteger(const TIntegerResult& r, TRichTextSink& sink);

} // namespace kv
