/*
 * Chooses pixel positions for labels and boxes so that they stay inside the picture and off what
 * is already there. Candidates are tried in order and the first one IsFree accepts wins. Each
 * success is remembered in FLabels or FObstacles and blocks later calls, so the order of calls is
 * the order of priority, and rings must be added before the labels that should avoid them. Line
 * segments are not remembered: they count just for the call that passes them.
 */
#include "LabelPlacer.h"

#include <algorithm>

namespace kv {

namespace {

// A must-show label that finds no listed spot searches round its anchor in
// rounds this many pixels apart, as far as the picture reaches.
constexpr int kSearchStep = 6;

} // namespace

// Right and Bottom are exclusive, so a box ending at 10 and one starting at 10 do not overlap.
bool BoxesOverlap(const TPixelBox& a, const TPixelBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool SegmentTouchesBox(const TPixelSegment& s, const TPixelBox& box) {
    // Liang-Barsky clipping of the segment to the box grown by the pen's
    // reach; pixel centres lie half a pixel inside a pixel's corner.
    const double x1 = s.X1 + 0.5, y1 = s.Y1 + 0.5;
    const double dx = double(s.X2) - s.X1, dy = double(s.Y2) - s.Y1;
    constexpr double reach = 1.5;
    double t0 = 0, t1 = 1;
    // Narrows t0..t1, the part of the segment still inside, by one side: negative p enters through
    // it, positive p leaves. With p zero the segment runs parallel to the side and q alone
    // decides. For box columns 10..20, a level segment from 0 to 30 keeps about 0.27 to 0.7.
    const auto clip = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    return clip(-dx, x1 - (box.Left - reach)) && clip(dx, (box.Right + reach) - x1) &&
           clip(-dy, y1 - (box.Top - reach)) && clip(dy, (box.Bottom + reach) - y1);
}

// The ring is kept as its bounding square; the extra 1 makes the far column and row count as
// covered.
void TLabelPlacer::AddRing(int cx, int cy, int reach) {
    FObstacles.push_back({cx - reach, cy - reach, cx + reach + 1, cy + reach + 1});
}

bool TLabelPlacer::IsFree(const TPixelBox& box, const std::vector<TPixelSegment>& lines) const {
    if (box.Left < 0 || box.Top < 0 || box.Right > FWidth || box.Bottom > FHeight)
        return false;
    const auto hits = [&](const TPixelBox& b) { return BoxesOverlap(box, b); };
    if (std::any_of(FObstacles.begin(), FObstacles.end(), hits))
        return false;
    if (std::any_of(FLabels.begin(), FLabels.end(),
                    [&](const TPlacedLabel& l) { return hits(l.Box); }))
        return false;
    return std::none_of(lines.begin(), lines.end(),
                        [&](const TPixelSegment& l) { return SegmentTouchesBox(l, box); });
}

std::optional<TLabelSpot> TLabelPlacer::Place(TCanvas& canvas, const std::string& text, bool bold,
                                              const std::vector<TLabelSpot>& spots, TLabelNeed need,
                                              TLabelSpot anchor,
                                              const std::vector<TPixelSegment>& lines) {
    // An empty spot list has to leave here, because the last resort below reads spots.front().
    if (text.empty() || spots.empty())
        return std::nullopt;
    const TTextExtent size = canvas.TextExtent(text, bold);
    const auto boxAt = [&](const TLabelSpot& p) {
        return TPixelBox{p.X, p.Y, p.X + size.Width, p.Y + size.Height};
    };
    const auto take = [&](const TLabelSpot& p) {
        FLabels.push_back({text, boxAt(p)});
        return p;
    };
    for (const TLabelSpot& p : spots)
        if (IsFree(boxAt(p), lines))
            return take(p);
    if (need == TLabelNeed::Optional)
        return std::nullopt;
    // Enough rounds for the gap to exceed the longer side: 684 pixels give 115 rounds, the last
    // with a gap of 688.
    const int rounds = std::max(FWidth, FHeight) / kSearchStep + 1;
    for (const TLabelSpot& p :
         SpotsAround(anchor.X, anchor.Y, size.Width, size.Height, 4, kSearchStep, rounds))
        if (IsFree(boxAt(p), lines))
            return take(p);
    // Nothing was free, so the label takes its first listed spot even if it covers something, and
    // is still recorded for later labels to avoid.
    return take(spots.front());
}

std::optional<TLabelSpot> TLabelPlacer::PlaceBox(int width, int height,
                                                 const std::vector<TLabelSpot>& spots) {
    for (const TLabelSpot& p : spots) {
        const TPixelBox box{p.X, p.Y, p.X + width, p.Y + height};
        if (IsFree(box)) {
            // Stored as an obstacle without text, so Find does not report it.
            FObstacles.push_back(box);
            return p;
        }
    }
    return std::nullopt;
}

// For a text placed twice the earlier label is returned. The pointer leads into FLabels, so read
// it before another Place appends there.
const TPlacedLabel* TLabelPlacer::Find(const std::string& text) const {
    const auto it = std::find_if(FLabels.begin(), FLabels.end(),
                                 [&](const TPlacedLabel& l) { return l.Text == text; });
    return it == FLabels.end() ? nullptr : &*it;
}

// Each round offers right, left, above and below before the four diagonals, so near spots beside
// the anchor win. Gap 4 and step 6 put the rounds 4, 10, 16 pixels away.
std::vector<TLabelSpot> SpotsAround(int ax, int ay, int w, int h, int gap, int step, int rounds) {
    std::vector<TLabelSpot> out;
    // A negative count would turn into a huge size when cast.
    out.reserve(static_cast<std::size_t>(std::max(rounds, 0)) * 8);
    for (int k = 0; k < rounds; ++k) {
        const int g = gap + k * step;
        out.push_back({ax + g, ay - h / 2});
        out.push_back({ax - g - w, ay - h / 2});
        out.push_back({ax - w / 2, ay - g - h});
        out.push_back({ax - w / 2, ay + g});
        out.push_back({ax + g, ay - g - h});
        out.push_back({ax - g - w, ay - g - h});
        out.push_back({ax + g, ay + g});
        out.push_back({ax - g - w, ay + g});
    }
    return out;
}

} // namespace kv
