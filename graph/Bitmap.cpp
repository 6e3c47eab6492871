#include "Bitmap.h"

#include <algorithm>

#include "ImageCanvas.h"

namespace kv {

struct TBitmap::TImpl {
    QImage image;
    TImageCanvas canvas{image};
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
    if (width == 0 || height == 0) {
        F->image = QImage();
        return;
    }
    // A size the memory cannot hold leaves a null (0 x 0) image behind.
    F->image = QImage(width, height, QImage::Format_RGB32);
    if (!F->image.isNull())
        F->image.fill(Qt::white);
}

TCanvas& TBitmap::Canvas() {
    return F->canvas;
}
const QImage& TBitmap::Image() {
    F->canvas.Flush();
    return F->image;
}

} // namespace kv
