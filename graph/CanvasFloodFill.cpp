// The flood fill of the shading.
#include <algorithm>
#include <vector>

#include "ImageCanvas.h"

namespace kv {

// Scanline fill with an explicit stack of seeds: each seed grows into the
// longest run of its row, which is painted at once; the rows above and below
// are scanned along that run for further seeds, one per run of fillable pixels.
// Neighbours share an edge (4-connected), so a one-pixel diagonal stroke bounds
// the fill.
void TImageCanvas::FloodFill(int x, int y, TColor c) {
    const int w = FImage.width(), h = FImage.height();
    if (x < 0 || y < 0 || x >= w || y >= h || BrushStyle() == TBrushStyle::bsClear)
        return;
    Flush();
    const QRgb target = PixelOfColor(c), fill = PixelOfColor(BrushColor());
    uchar* bits = FImage.bits();
    const qsizetype bpl = FImage.bytesPerLine();
    auto row = [&](int yy) { return reinterpret_cast<QRgb*>(bits + qsizetype(yy) * bpl); };

    if (row(y)[x] != target || target == fill)
        return;
    struct TSeed {
        int x, y;
    };
    std::vector<TSeed> stack;
    stack.push_back({x, y});
    while (!stack.empty()) {
        const TSeed s = stack.back();
        stack.pop_back();
        QRgb* line = row(s.y);
        if (line[s.x] != target)
            continue;
        int l = s.x, r = s.x;
        while (l > 0 && line[l - 1] == target)
            --l;
        while (r < w - 1 && line[r + 1] == target)
            ++r;
        std::fill(line + l, line + r + 1, fill);
        Note(l, s.y, r, s.y);
        for (int ny = s.y - 1; ny <= s.y + 1; ny += 2) {
            if (ny < 0 || ny >= h)
                continue;
            const QRgb* next = row(ny);
            int i = l;
            while (i <= r) {
                while (i <= r && next[i] != target)
                    ++i;
                if (i > r)
                    break;
                stack.push_back({i, ny});
                while (i <= r && next[i] == target)
                    ++i;
            }
        }
    }
}

} // namespace kv
