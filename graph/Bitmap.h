// An off-screen bitmap (the window's FPaintBuffer) with its canvas. The canvas
// lives as long as the bitmap, so its pen, brush and font settings persist
// between paints.
#pragma once

#include <memory>

#include <QImage>
#include <QString>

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
    // Resizes; the content after a resize is unspecified until the next paint.
    void SetSize(int width, int height);
    void SetWidth(int width) { SetSize(width, Height()); }
    void SetHeight(int height) { SetSize(Width(), height); }

    TCanvas& Canvas();
    const QImage& Image() const;

    // Writes a Windows BMP file (24 bits per pixel). Throws std::runtime_error
    // with a readable message when the file cannot be written.
    void SaveToFile(const QString& fileName) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> F;
};

} // namespace kv
