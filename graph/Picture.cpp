#include "Picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <stdexcept>

#include "Bitmap.h"
#include "ReplaceFileDevice.h"
#include "TikzCanvas.h"
#include "VectorCanvas.h"

namespace kv {

namespace {

// Vector pictures are laid out in pixels at this many per inch, as the screen
// the window was designed for.
constexpr int kPixelsPerInch = 96;

// The picture's title: the program's name in the language shown.
QString Title() {
    return QCoreApplication::translate("Picture", "Kvartalis");
}

QByteArray WriteSvg(const TPictureSource& source) {
    const int width = source.Width, height = source.Height;
    TGraphView view = source.View;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(width, height));
    svg.setViewBox(QRect(0, 0, width, height));
    svg.setResolution(kPixelsPerInch);
    svg.setTitle(Title());
    QPainter painter;
    if (!painter.begin(&svg))
        return {};
    PaintGraphVector(painter, width, height, source.Task, view, source.Options);
    painter.end();
    // The generator gives the size in millimetres, which readers turn back
    // into pixels at 90 or 96 per inch as they like; in pixels (its first
    // line's width and height) every reader shows the picture at its size.
    const qsizetype at = bytes.indexOf("<svg width=\"");
    const qsizetype end = at < 0 ? -1 : bytes.indexOf('\n', at);
    if (end > at)
        bytes.replace(
            at, end - at,
            QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(width).arg(height).toUtf8());
    return bytes;
}

QByteArray WritePdf(const TPictureSource& source) {
    const int width = source.Width, height = source.Height;
    TGraphView view = source.View;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(kPixelsPerInch);
    pdf.setCreator(Title());
    pdf.setTitle(Title());
    // A page of the picture's size in points (72 per inch). The writer keeps
    // page sizes in whole points, so a size between them is rounded up and the
    // strip under a point wide at the right and bottom stays blank.
    const QSizeF points(std::ceil(width * 72.0 / kPixelsPerInch),
                        std::ceil(height * 72.0 / kPixelsPerInch));
    pdf.setPageSize(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter;
    if (!painter.begin(&pdf))
        return {};
    PaintGraphVector(painter, width, height, source.Task, view, source.Options);
    painter.end();
    return bytes;
}

QByteArray WriteTex(const TPictureSource& source) {
    TGraphView view = source.View;
    return TikzDocument(source.Width, source.Height, source.Task, view, source.Options);
}

QByteArray EncodeWith(const QImage* image, const char* format) {
    if (!image)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image->save(&buffer, format))
        return {};
    return bytes;
}

QByteArray WritePng(const TPictureSource& source) {
    return EncodeWith(source.Painted, "PNG");
}

QByteArray WriteBmp(const TPictureSource& source) {
    return EncodeWith(source.Painted, "BMP");
}

// The picture as a palette image of the same pixels, or a null image when it
// has more than 256 colours. A row of the graph is long runs of one colour, so
// each pixel is compared with the one before it first; Qt's own conversion
// looks every pixel up in a hash table and took longer than the compression.
QImage PaletteImage(const QImage& rgb) {
    QImage out(rgb.size(), QImage::Format_Indexed8);
    if (out.isNull())
        return out;
    QList<QRgb> table;
    const int width = rgb.width(), height = rgb.height();
    for (int y = 0; y < height; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = out.scanLine(y);
        QRgb last = 0;
        uchar index = 0;
        for (int x = 0; x < width; ++x) {
            const QRgb p = from[x] | 0xFF000000u;
            if (p != last || x == 0) {
                const qsizetype at = table.indexOf(p);
                if (at >= 0) {
                    index = static_cast<uchar>(at);
                } else {
                    if (table.size() == 256)
                        return {};
                    index = static_cast<uchar>(table.size());
                    table.append(p);
                }
                last = p;
            }
            to[x] = index;
        }
    }
    out.setColorTable(table);
    out.setDotsPerMeterX(rgb.dotsPerMeterX());
    out.setDotsPerMeterY(rgb.dotsPerMeterY());
    out.setOffset(rgb.offset());
    out.setColorSpace(rgb.colorSpace());
    return out;
}

} // namespace

QByteArray CompactPng(const QImage& painted) {
    QImage image = painted.format() == QImage::Format_RGB32 ? PaletteImage(painted) : QImage();
    if (image.isNull())
        image =
            painted.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Qt maps the quality 80 to zlib's level 1.
    if (!image.save(&buffer, "PNG", 80))
        return {};
    return bytes;
}

const std::vector<TPictureType>& PictureTypes() {
    static const std::vector<TPictureType> types = {
        {TPictureFormat::Png, "png", "PNG (*.png)", true, WritePng},
        {TPictureFormat::Svg, "svg", "SVG (*.svg)", false, WriteSvg},
        {TPictureFormat::Pdf, "pdf", "PDF (*.pdf)", false, WritePdf},
        {TPictureFormat::Bmp, "bmp", "Bitmap (*.bmp)", true, WriteBmp},
        {TPictureFormat::Tex, "tex", "LaTeX/TikZ (*.tex)", false, WriteTex},
    };
    return types;
}

const TPictureType& PictureTypeOf(TPictureFormat format) {
    for (const TPictureType& type : PictureTypes())
        if (type.Format == format)
            return type;
    throw std::invalid_argument("unknown picture format");
}

std::optional<TPictureFormat> PictureFormatOfFileName(const QString& fileName) {
    const QString ext = QFileInfo(fileName).suffix().toLower();
    for (const TPictureType& type : PictureTypes())
        if (ext == QLatin1String(type.Extension))
            return type.Format;
    return std::nullopt;
}

QString PictureExtension(TPictureFormat format) {
    return QString::fromLatin1(PictureTypeOf(format).Extension);
}

std::string PictureExtensionList() {
    // In the order a reader expects: the raster formats first.
    std::vector<const TPictureType*> types;
    for (const TPictureType& type : PictureTypes())
        if (type.Raster)
            types.push_back(&type);
    for (const TPictureType& type : PictureTypes())
        if (!type.Raster)
            types.push_back(&type);
    std::string list;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (i > 0)
            list += i + 1 == types.size() ? " or " : ", ";
        list += std::string(".") + types[i]->Extension;
    }
    return list;
}

QByteArray PictureOfPainted(TPictureFormat format, const QImage& painted, const TTask& task,
                            const TGraphView& view, const TGraphOptions& options) {
    const TPictureType& type = PictureTypeOf(format);
    const int width = painted.width(), height = painted.height();
    if (width < 1 || height < 1)
        return {};
    if (type.Raster)
        return type.Write({task, view, options, width, height, &painted});
    return RenderPicture(format, task, view, options, width, height);
}

QByteArray RenderPicture(TPictureFormat format, const TTask& task, const TGraphView& view,
                         const TGraphOptions& options, int width, int height) {
    if (width < 1 || height < 1)
        return {};
    TGraphView picture = view;
    picture.FitTo(width, height);
    const TPictureType& type = PictureTypeOf(format);
    if (!type.Raster)
        return type.Write({task, picture, options, width, height});
    TBitmap bitmap;
    bitmap.SetSize(width, height);
    if (bitmap.Width() != width || bitmap.Height() != height)
        return {};
    PaintGraph(bitmap, task, picture, options);
    return type.Write({task, picture, options, width, height, &bitmap.Image()});
}

QString SavePicture(const QString& fileName, const QByteArray& content) {
    try {
        WriteReplacing(fileName,
                       [&](QIODevice& file) { return file.write(content) == content.size(); });
    } catch (const std::runtime_error& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

QString SavePicture(const QString& fileName, TPictureFormat format, const TTask& task,
                    const TGraphView& view, const TGraphOptions& options, int width, int height) {
    const QByteArray content = RenderPicture(format, task, view, options, width, height);
    if (content.isEmpty())
        return QStringLiteral("Cannot create file \"%1\". No memory for a %2x%3 picture")
            .arg(fileName)
            .arg(width)
            .arg(height);
    return SavePicture(fileName, content);
}

} // namespace kv
