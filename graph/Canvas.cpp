/*
 * Holds the state shared by the canvases: the two colour palettes, the drawing scale, and the
 * fonts and text sizes that depend on that scale. A change of scale only marks the fonts stale and
 * empties the measured extents; CurrentFont rebuilds both weights when one is next needed.
 * TextExtent measures with those fonts and remembers the result, so whatever alters a font must
 * also empty FExtents.
 */
#include "Canvas.h"

#include <QFontMetrics>
#include <QString>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Fonts.h"

namespace kv {

void TCanvas::NormalizeBox(int& left, int& top, int& right, int& bottom) {
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
}

// Both tables are built on the first call and last until the program ends, so a canvas can keep a
// pointer to the one returned.
const TGraphPalette& GraphPalette(TPaletteKind kind) {
    static const TGraphPalette classic{.Grid = clBlue,
                                       .Hatching = clBlue,
                                       .Shading = clMoneyGreen,
                                       .Lines = clBlack,
                                       .Labels = clRed,
                                       .LevelLine = clRed,
                                       .Arrow = clRed,
                                       .Optimum = clGreen,
                                       .OptimalSet = clOptimalSet,
                                       .Conflict = clConflict,
                                       .LevelStyle = TPenStyle::psSolid,
                                       .ConflictStyle = TPenStyle::psSolid,
                                       .SensitivityCone = RgbColor(255, 236, 179),
                                       .BindingLines = RgbColor(0, 128, 128),
                                       .Slide = RgbColor(0, 0, 160)};
    // Hues that the common kinds of colour blindness still tell apart, each
    // mark a step of lightness from the next: the conflict orange (dash-dotted)
    // lightest, then the level line's vermilion (dashed), the hatching's blue,
    // the arrow's brown and the optimum's dark green; the grid is grey.
    static const TGraphPalette safe{.Grid = RgbColor(160, 160, 160),
                                    .Hatching = RgbColor(0, 114, 178),
                                    .Shading = RgbColor(204, 229, 245),
                                    .Lines = clBlack,
                                    .Labels = RgbColor(170, 51, 0),
                                    .LevelLine = RgbColor(213, 94, 0),
                                    .Arrow = RgbColor(150, 50, 0),
                                    .Optimum = RgbColor(0, 70, 45),
                                    .OptimalSet = RgbColor(110, 0, 120),
                                    .Conflict = RgbColor(240, 170, 0),
                                    .LevelStyle = TPenStyle::psDash,
                                    .ConflictStyle = TPenStyle::psDashDot,
                                    .SensitivityCone = RgbColor(250, 240, 170),
                                    .BindingLines = RgbColor(0, 158, 115),
                                    .Slide = RgbColor(0, 60, 140)};
    return kind == TPaletteKind::ColourBlindSafe ? safe : classic;
}

void TCanvas::SetDrawScale(double scale) {
    // Beyond these bounds no picture is drawn; they keep Px within an int.
    constexpr double kMinScale = 1.0 / 16, kMaxScale = 64;
    // The negated comparison also catches NaN, for which every ordering test is false; isfinite
    // catches infinity.
    if (!(scale > 0) || !std::isfinite(scale))
        scale = 1;
    scale = std::clamp(scale, kMinScale, kMaxScale);
    // Compared after clamping: asking for 100 when the scale is already 64 keeps the fonts and
    // extents.
    if (scale == FDrawScale)
        return;
    FDrawScale = scale;
    FFontsReady = false; // the font's size follows the scale
    FExtents.clear();
}

int TCanvas::Px(int n) const {
    if (FDrawScale == 1)
        return n;
    // Halves round away from zero: at scale 1.5, 5 gives 7.5 and so 8, and -5 gives -8.
    return static_cast<int>(std::lround(n * FDrawScale));
}

int TCanvas::DevicePenWidth() const {
    // A small scale can round a width to nothing: 2 at 1/16 is 0.125, which Px makes 0 and this
    // makes 1.
    return std::max(Px(FPenWidth), 1);
}

const QFont& TCanvas::CurrentFont() {
    if (!FFontsReady) {
        FRegularFont = CanvasDefaultFont();
        if (FDrawScale != 1)
            FRegularFont.setPixelSize(
                std::max(1, static_cast<int>(std::lround(FRegularFont.pixelSize() * FDrawScale))));
        // Copied after the scaling, so both weights have the same pixel size.
        FBoldFont = FRegularFont;
        FBoldFont.setBold(true);
        FFontsReady = true;
    }
    return FFontBold ? FBoldFont : FRegularFont;
}

TTextExtent TCanvas::TextExtent(const std::string& text, bool bold) {
    if (!HaveGuiApplication())
        return {7 * static_cast<int>(text.size()), 14};
    // Texts measured at most before the cache starts again (a pass measures a
    // few dozen).
    constexpr std::size_t kMaxExtents = 1024;
    // The first character is the weight, so the same text in bold and regular gets two entries.
    std::string key = (bold ? "b" : "r") + text;
    if (const auto it = FExtents.find(key); it != FExtents.end())
        return it->second;
    // CurrentFont chooses by FFontBold, so the field is switched for the measurement and put back.
    // Setting it directly bypasses the virtual SetFontBold, which a recorder would log.
    const bool was = FFontBold;
    FFontBold = bold;
    const QFontMetrics fm(CurrentFont());
    FFontBold = was;
    const TTextExtent extent{
        fm.horizontalAdvance(QString::fromUtf8(text.data(), qsizetype(text.size()))), fm.height()};
    // Emptied whole, before the insertion: the 1025th distinct entry starts a new cache holding
    // just itself.
    if (FExtents.size() >= kMaxExtents)
        FExtents.clear();
    FExtents.emplace(std::move(key), extent);
    return extent;
}

} // namespace kv
