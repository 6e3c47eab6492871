// An off-screen bitmap (the window's FPaintBuffer) with its canvas, which lives
// as long as the bitmap.
#pragma once

#include <memory>

#include <QImage>

#include "Canvas.h"

namespace kv {

class TBitmap {
public:
    TBitmap();
    ~TBitmap();
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    // Resizes; a bitmap of a new size is white until the next paint. A size
    // the memory cannot hold leaves an empty (0 x 0) bitmap.
    void SetSize(int width, int height);

    TCanvas& Canvas();
    // The picture, with everything drawn so far painted in (the canvas may
    // queue lines, so reading the picture can write it). Files are written
    // from here, e.g. Image().save(&file, "BMP") through WriteReplacing.
    const QImage& Image();

    // Copies a picture of the bitmap's own size into it, row by row, without
    // touching the canvas's settings (a cached picture shown again). A picture
    // of another size or format leaves the bitmap as it is and returns false.
    // Copying the same picture (unchanged since) again puts back only the
    // pixels the canvas has drawn over it since the last copy, so a frame of
    // an animation over a still picture costs what the frame draws.
    bool CopyFrom(const QImage& picture);

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

} // namespace kv
