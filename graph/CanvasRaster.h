// Constants and the exact line stepping shared by the files of TImageCanvas
// (not part of the interface).
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace kv::canvas_detail {

// Pen widths beyond this are drawn at this width: nothing in the program comes
// near it, and it bounds the work of a stamp.
inline constexpr int kMaxPenWidth = 64;

// A dotted 1-pixel pen: three pixels on, three off, counted from the start of
// each segment.
inline constexpr int kDotOn = 3;
inline constexpr int kDotPeriod = 6;

// The lengths a pen of style `style` and width `width` (in pixels of the
// design size) draws on and leaves off along its line, in pixels of a canvas
// of drawing scale `scale`, starting with a length on; empty for a line drawn
// whole: a solid pen, and a dotted pen wider than one pixel (which draws
// solid). A 1-pixel dotted pen at scale 1 is the 1-pixel pen's own dots
// (kDotOn, kDotPeriod), which its rasteriser draws itself. The dashes end
// flat; the dot of a dash-dot pen is as long as the pen is wide.
inline std::vector<double> DashPattern(TPenStyle style, int width, double scale) {
    switch (style) {
    case TPenStyle::psDot:
        if (width > 1)
            return {};
        return {kDotOn * scale, (kDotPeriod - kDotOn) * scale};
    case TPenStyle::psDash:
        return {12 * scale, 6 * scale};
    case TPenStyle::psDashDot:
        return {16 * scale, 5 * scale, width * scale, 5 * scale};
    case TPenStyle::psSolid:
        break;
    }
    return {};
}

// The minor-axis offset of step k of a segment maLen steps long on its major
// axis and miLen on its minor one (0 <= miLen <= maLen, maLen > 0):
// floor((2*k*miLen + maLen - 1) / (2*maLen)), the minor coordinate rounded to
// the nearest with ties kept towards the start. It starts at any step from one
// 128-bit division (2*k*miLen does not fit 64 bits for far coordinates) and is
// carried on step by step with an exact integer error term.
class TMinorOffset {
public:
    TMinorOffset(std::int64_t maLen, std::int64_t miLen, std::int64_t k)
        : FDen(2 * maLen), FInc(2 * miLen) {
        const __int128 num = __int128(2) * k * miLen + maLen - 1;
        // A numerator within 64 bits (any line near the image) divides in
        // 64 bits, which is many times quicker.
        if (num >= 0 && num <= INT64_MAX) {
            FQ = static_cast<std::int64_t>(num) / FDen;
            FR = static_cast<std::int64_t>(num) % FDen;
            return;
        }
        FQ = static_cast<std::int64_t>(num / FDen);
        FR = static_cast<std::int64_t>(num % FDen);
    }

    // The offset of the current step.
    std::int64_t Value() const { return FQ; }

    // On to the next step.
    void Next() {
        FR += FInc;
        if (FR >= FDen) {
            FR -= FDen;
            ++FQ;
        }
    }

private:
    std::int64_t FDen;
    std::int64_t FInc;
    std::int64_t FQ = 0;
    std::int64_t FR = 0;
};

} // namespace kv::canvas_detail
