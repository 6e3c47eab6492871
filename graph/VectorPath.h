// What the vector canvases (SVG/PDF through QPainter, TikZ as text) share
// about turning the canvas's pixel pens into paths (not part of the
// interface).
#pragma once

#include <algorithm>

namespace kv::graph_detail {

// A pen wider than one pixel is drawn at its width; a 1-pixel pen is a
// hairline of the output's finest width.
inline bool Wide(int penWidth) {
    return penWidth > 1;
}

// Where a pixel coordinate of the pen's path lies in pixel units: a 1-pixel pen
// and every pen of odd width are centred on the pixel's centre; a pen of even
// width w covers w/2 pixels before the pixel and w/2 - 1 after it, so it is
// centred on the pixel's top-left corner.
inline double PenOffset(int penWidth) {
    return Wide(penWidth) && penWidth % 2 == 0 ? 0.0 : 0.5;
}

// Cuts the segment (x0, y0)-(x1, y1) to the box (Liang-Barsky); false when
// nothing of it lies inside.
inline bool ClipSegment(double& x0, double& y0, double& x1, double& y1, double left, double top,
                        double right, double bottom) {
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0, t1 = 1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const double ax = x0, ay = y0;
    x0 = ax + dx * t0;
    y0 = ay + dy * t0;
    x1 = ax + dx * t1;
    y1 = ay + dy * t1;
    return true;
}

} // namespace kv::graph_detail
