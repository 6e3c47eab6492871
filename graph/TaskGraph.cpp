// Placeholder until the graph pass lands.
#include "TaskGraph.h"

namespace kv {

double TGraphView::GetGraphScale() const {
    return FGraphScale + (ScalePosition - 25) / (25 / FGraphScale);
}
void DrawTaskGraph(TCanvas&, const TTask&, TGraphView&) {}
void PaintGraph(TBitmap&, const TTask&, TGraphView&) {}

} // namespace kv
