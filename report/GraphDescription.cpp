/*
 * Composes a description of the graph from the stored answer: the region's vertices, then the
 * optimum, then the closing sentence that AnswerSentence makes. It solves nothing itself, and a
 * task whose answer is still None gets one fixed sentence instead.
 */
#include "GraphDescription.h"

#include "AnswerText.h"
#include "NumberText.h"
#include "Translate.h"

namespace kv {

namespace {

std::string VertexText(const TAnswerVertex& v) {
    return "(" + ExactNumberText(v.X1, v.X1Exact) + "; " + ExactNumberText(v.X2, v.X2Exact) + ")";
}

} // namespace

std::string GraphDescription(const TTask& task) {
    const TAnswer& a = task.FAnswer;
    if (a.Kind == TAnswerKind::None)
        return Tr("Graph description", "The graph shows no solved problem.");
    std::string text;
    // An empty vertex list is read as an empty region, so unboundedness is mentioned only beside a
    // list of vertices.
    if (a.Vertices.empty()) {
        text = Tr("Graph description", "The feasible region is empty.");
    } else {
        std::string list;
        for (const TAnswerVertex& v : a.Vertices)
            list += (list.empty() ? "" : ", ") + VertexText(v);
        text = FillArgs(Tr("Graph description", "Vertices of the feasible region: %1."), {list});
        if (a.RegionUnbounded)
            text += " " + Tr("Graph description", "The region is unbounded.");
    }
    const bool optimum = a.Kind == TAnswerKind::Point || a.Kind == TAnswerKind::Segment ||
                         a.Kind == TAnswerKind::Ray;
    // Best must be a valid index into Vertices; otherwise, as with a negative value, the optimum
    // sentence is left out and the closing answer still follows.
    if (optimum && a.Best >= 0 && a.Best < static_cast<int>(a.Vertices.size())) {
        const TAnswerVertex& best = a.Vertices[static_cast<std::size_t>(a.Best)];
        text += " " + FillArgs(Tr("Graph description", "Optimum: %1, f = %2."),
                               {VertexText(best), ExactNumberText(best.F, best.FExact)});
    }
    // The report's own last line.
    return text + " " + Tr("Report", "Answer: ") + AnswerSentence(a, task.FTaskType);
}

} // namespace kv
