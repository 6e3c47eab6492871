// Placeholder until the canvas lands.
#include "Bitmap.h"

#include <stdexcept>

namespace kv {

struct TBitmap::TImpl {
    QImage image;
};

TBitmap::TBitmap() : F(std::make_unique<TImpl>()) {}
TBitmap::~TBitmap() = default;
int TBitmap::Width() const { return F->image.width(); }
int TBitmap::Height() const { return F->image.height(); }
void TBitmap::SetSize(int width, int height) {
    F->image = QImage(width, height, QImage::Format_RGB32);
    F->image.fill(Qt::white);
}
TCanvas& TBitmap::Canvas() { throw std::logic_error("canvas not implemented"); }
const QImage& TBitmap::Image() const { return F->image; }
void TBitmap::SaveToFile(const QString& fileName) const {
    if (!F->image.save(fileName, "BMP"))
        throw std::runtime_error("Cannot create file \"" + fileName.toStdString() + "\"");
}

} // namespace kv
