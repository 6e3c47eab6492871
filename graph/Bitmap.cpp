#include "Bitmap.h"

#include <algorithm>
#include <cstring>

#include "ImageCanvas.h"

namespace kv {

struct TBitmap::TImpl {
    QImage image;
    TImageCanvas canvas{image};
    // The picture CopyFrom copied last (its cache key; 0 for none): the
    // bitmap holds it but for what the canvas has recorded since.
    qint64 copied = 0;
};

TBitmap::TBitmap() : F(std::make_unique<TImpl>()) {}
TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return F->image.width();
}
int TBitmap::Height() const {
    return F->image.height();
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    F->canvas.DiscardPending();
    F->canvas.StopRecord();
    F->copied = 0;
    if (width == 0 || height == 0) {
        F->image = QImage();
        return;
    }
    // A size the memory cannot hold leaves a null (0 x 0) image behind.
    F->image = QImage(width, height, QImage::Format_RGB32);
    if (!F->image.isNull())
        F->image.fill(Qt::white);
}

bool TBitmap::CopyFrom(const QImage& picture) {
    QImage& image = F->image;
    if (picture.size() != image.size() || picture.format() != image.format() || image.isNull())
        return false;
    TImageCanvas& canvas = F->canvas;
    canvas.DiscardPending();
    if (F->copied != 0 && F->copied == picture.cacheKey() && canvas.Recording()) {
        // The same picture again (the next frame of an animation): only what
        // was drawn over it since is put back.
        for (int y = 0; y < image.height(); ++y) {
            const auto [first, last] = canvas.Changed(y);
            if (first <= last)
                std::memcpy(reinterpret_cast<QRgb*>(image.scanLine(y)) + first,
                            reinterpret_cast<const QRgb*>(picture.constScanLine(y)) + first,
                            static_cast<std::size_t>(last - first + 1) * 4);
        }
    } else {
        const auto rowBytes = static_cast<std::size_t>(image.bytesPerLine());
        if (picture.bytesPerLine() == image.bytesPerLine())
            std::memcpy(image.bits(), picture.constBits(), rowBytes * image.height());
        else
            for (int y = 0; y < image.height(); ++y)
                std::memcpy(image.scanLine(y), picture.constScanLine(y),
                            static_cast<std::size_t>(image.width()) * 4);
    }
    F->copied = picture.cacheKey();
    canvas.StartRecord();
    return true;
}

TCanvas& TBitmap::Canvas() {
    return F->canvas;
}
const QImage& TBitmap::Image() {
    F->canvas.Flush();
    return F->image;
}

} // namespace kv
