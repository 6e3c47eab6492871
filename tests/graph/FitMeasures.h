// Measures of a view on a problem, for the fitted view's tests and the fill
// report (fit_fill_report): the share of the picture the feasible region
// covers, whether the vertices and the optimum are in the picture, and the
// boxes of the tick labels with what they overlap.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Bitmap.h"
#include "GraphScale.h"
#include "RecordingCanvas.h"
#include "TaskGraph.h"

namespace kv::test {

// The design size of the window's graph area: kv::kDesignWidth x kv::kDesignHeight.

// The view a pass places for the problem on a bitmap of the size.
inline TGraphView PlacedView(TBitmap& bitmap, const TTask& task, const TGraphOptions& options) {
    TGraphView view;
    view.FitTo(bitmap.Width(), bitmap.Height());
    PlaceView(bitmap.Canvas(), task, view, options);
    return view;
}

// The share (0..1) of the bitmap the feasible region covers: the region's
// polygon (its rays taken far beyond the view) clipped to the view's
// rectangle, its area in pixels over the bitmap's.
inline double RegionShare(const TTask& task, const TGraphView& view, int width, int height) {
    const TAnswer& a = task.FAnswer;
    TWorldRect r;
    const double s = view.GetGraphScale();
    if (a.Vertices.size() < 3 && !a.RegionUnbounded)
        return 0;
    if (a.Vertices.empty() || !view.VisibleRect(r) || !(s > 0))
        return 0;
    std::vector<TWorldPoint> poly;
    const double far =
        4 * (std::fabs(r.Left) + std::fabs(r.Right) + std::fabs(r.Bottom) + std::fabs(r.Top));
    const auto ray = [&](const TAnswerVertex& v, const TPoint2& d) {
        const double n = std::hypot(d.X1, d.X2);
        const double reach = far + std::fabs(v.X1) + std::fabs(v.X2);
        poly.push_back({v.X1 + d.X1 / n * reach, v.X2 + d.X2 / n * reach});
    };
    if (a.RegionUnbounded)
        ray(a.Vertices.front(), a.FirstDirection);
    for (const TAnswerVertex& v : a.Vertices)
        poly.push_back({v.X1, v.X2});
    if (a.RegionUnbounded)
        ray(a.Vertices.back(), a.LastDirection);
    for (const TWorldPoint& p : poly)
        if (!std::isfinite(p.x1) || !std::isfinite(p.x2))
            return 0;
    // Clipped to each side of the rectangle in turn (the polygon is convex).
    const auto clip = [&](auto inside, auto cross) {
        std::vector<TWorldPoint> out;
        for (std::size_t i = 0; i < poly.size(); ++i) {
            const TWorldPoint p = poly[i], q = poly[(i + 1) % poly.size()];
            if (inside(p))
                out.push_back(p);
            if (inside(p) != inside(q))
                out.push_back(cross(p, q));
        }
        poly = out;
    };
    const auto atX = [](double x) {
        return [x](TWorldPoint p, TWorldPoint q) {
            return TWorldPoint{x, p.x2 + (q.x2 - p.x2) * (x - p.x1) / (q.x1 - p.x1)};
        };
    };
    const auto atY = [](double y) {
        return [y](TWorldPoint p, TWorldPoint q) {
            return TWorldPoint{p.x1 + (q.x1 - p.x1) * (y - p.x2) / (q.x2 - p.x2), y};
        };
    };
    clip([&](TWorldPoint p) { return p.x1 >= r.Left; }, atX(r.Left));
    clip([&](TWorldPoint p) { return p.x1 <= r.Right; }, atX(r.Right));
    clip([&](TWorldPoint p) { return p.x2 >= r.Bottom; }, atY(r.Bottom));
    clip([&](TWorldPoint p) { return p.x2 <= r.Top; }, atY(r.Top));
    double twice = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const TWorldPoint p = poly[i], q = poly[(i + 1) % poly.size()];
        twice += p.x1 * q.x2 - q.x1 * p.x2;
    }
    return std::fabs(twice) / 2 * s * s / (static_cast<double>(width) * height);
}

// The points of the answer that must be in the picture: the region's
// vertices and the optimal points (finite ones).
inline std::vector<TPoint2> AnswerPoints(const TTask& task) {
    std::vector<TPoint2> out;
    for (const TAnswerVertex& v : task.FAnswer.Vertices)
        out.push_back({v.X1, v.X2});
    for (const TPoint2& p : task.FAnswer.Points)
        out.push_back(p);
    out.erase(std::remove_if(
                  out.begin(), out.end(),
                  [](const TPoint2& p) { return !std::isfinite(p.X1) || !std::isfinite(p.X2); }),
              out.end());
    return out;
}

// Whether a point's ring (3 pixels round it) lies wholly inside the bitmap.
inline bool RingInside(const TGraphView& view, const TPoint2& p, int width, int height) {
    int col = 0, row = 0;
    return view.WorldToPixel(p.X1, p.X2, col, row) && col >= 3 && row >= 3 && col + 3 < width &&
           row + 3 < height;
}

struct TTextBox {
    std::string Text;
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom excluded
    bool Overlaps(const TTextBox& o) const {
        return Left < o.Right && o.Left < Right && Top < o.Bottom && o.Top < Bottom;
    }
    bool Inside(int width, int height) const {
        return Left >= 0 && Top >= 0 && Right <= width && Bottom <= height;
    }
};

// The boxes of the texts a recording canvas logged, measured in the font
// each was drawn in.
inline std::vector<TTextBox> TextBoxes(const TRecordingCanvas& rec, TCanvas& measure) {
    std::vector<TTextBox> out;
    std::size_t k = 0;
    for (const std::string& call : rec.Log) {
        if (call.rfind("TextOut(", 0) != 0)
            continue;
        const std::string body = call.substr(8, call.size() - 9);
        const auto c1 = body.find(','), c2 = body.find(',', c1 + 1);
        TTextBox b;
        b.Text = body.substr(c2 + 1);
        b.Left = std::stoi(body.substr(0, c1));
        b.Top = std::stoi(body.substr(c1 + 1, c2 - c1 - 1));
        measure.SetFontBold(rec.Texts[k++].second);
        b.Right = b.Left + measure.TextWidth(b.Text);
        b.Bottom = b.Top + measure.TextHeight();
        out.push_back(b);
    }
    return out;
}

// What the tick labels of a placed view do wrong: labels over one another,
// over an axis's name, or not wholly inside the bitmap.
struct TLabelFaults {
    int Labels = 0;
    int Overlapping = 0; // pairs of tick labels
    int OnAxisNames = 0;
    int Outside = 0;
    std::string First; // the first fault, in words
};

inline TLabelFaults TickLabelFaults(TBitmap& bitmap, const TTask& task, const TGraphView& view,
                                    const TGraphOptions& options) {
    TRecordingCanvas grid(bitmap.Canvas());
    DrawGrid(grid, view, options, options.FShowTask && DrawsConstraintLines(task), &task);
    TRecordingCanvas axes(bitmap.Canvas());
    DrawAxes(axes, view);
    const std::vector<TTextBox> labels = TextBoxes(grid, bitmap.Canvas());
    const std::vector<TTextBox> names = TextBoxes(axes, bitmap.Canvas());
    TLabelFaults f;
    f.Labels = static_cast<int>(labels.size());
    const auto note = [&](const std::string& what) {
        if (f.First.empty())
            f.First = what;
    };
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (!labels[i].Inside(bitmap.Width(), bitmap.Height())) {
            ++f.Outside;
            note("'" + labels[i].Text + "' leaves the picture");
        }
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].Overlaps(labels[j])) {
                ++f.Overlapping;
                note("'" + labels[i].Text + "' over '" + labels[j].Text + "'");
            }
        for (const TTextBox& n : names)
            if (labels[i].Overlaps(n)) {
                ++f.OnAxisNames;
                note("'" + labels[i].Text + "' over the name " + n.Text);
            }
    }
    return f;
}

inline double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace kv::test
