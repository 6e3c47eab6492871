#include "Picture.h"

#include <QBuffer>
#include <QColorSpace>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <zlib.h>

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

// CompactPng's parts. The graph has a handful of colours in long runs and no
// smoothing, so its pictures are palette images of 1, 2 or 4 bits a pixel,
// which Qt's writer does not make (it writes 8 bits a pixel from an indexed
// image): these write the PNG's few chunks themselves and leave the
// compression to zlib.

// A picture's pixels as palette indices: colours in the order they first
// appear, row by row.
struct TIndexed {
    std::vector<uchar> Pixels; // width x height, one byte a pixel
    std::vector<QRgb> Colours;
};

// Fills indexed from an RGB32 picture; false when it has more than 256
// colours. A row is long runs of one colour, so each run is found first (four
// pixels at a time) and then filled.
bool IndexColours(const QImage& rgb, TIndexed& indexed) {
    const int width = rgb.width(), height = rgb.height();
    constexpr QRgb kOpaque = 0xFF000000u;
    constexpr std::uint64_t kOpaquePair = 0xFF000000FF000000ull;
    indexed.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    std::vector<QRgb>& colours = indexed.Colours;
    colours.clear();
    for (int y = 0; y < height; ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uchar* to = indexed.Pixels.data() + static_cast<std::size_t>(y) * width;
        int x = 0;
        while (x < width) {
            const QRgb p = from[x] | kOpaque;
            const auto found = std::find(colours.begin(), colours.end(), p);
            if (found == colours.end() && colours.size() == 256)
                return false;
            const auto index = static_cast<uchar>(found - colours.begin());
            if (found == colours.end())
                colours.push_back(p);
            const int start = x++;
            const std::uint64_t pair = (std::uint64_t{p} << 32) | p;
            for (std::uint64_t four[2]; x + 4 <= width; x += 4) {
                std::memcpy(four, from + x, sizeof four);
                if ((((four[0] | kOpaquePair) ^ pair) | ((four[1] | kOpaquePair) ^ pair)) != 0)
                    break;
            }
            while (x < width && (from[x] | kOpaque) == p)
                ++x;
            std::memset(to + start, index, static_cast<std::size_t>(x - start));
        }
    }
    return true;
}

// The fewest bits a pixel that PNG allows for a palette of that many colours.
int BitDepth(std::size_t colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// The PNG's image data before compression: each row its filter byte (0, none:
// the runs compress well as they are) and its pixels packed depth bits each,
// the first in the high bits.
void PackRows(const TIndexed& indexed, int width, int height, int depth, std::vector<uchar>& rows) {
    const std::size_t rowBytes = (static_cast<std::size_t>(width) * depth + 7) / 8;
    rows.assign((rowBytes + 1) * static_cast<std::size_t>(height), 0);
    const int perByte = 8 / depth;
    for (int y = 0; y < height; ++y) {
        const uchar* from = indexed.Pixels.data() + static_cast<std::size_t>(y) * width;
        uchar* to = rows.data() + (rowBytes + 1) * static_cast<std::size_t>(y) + 1;
        if (depth == 8) {
            std::memcpy(to, from, static_cast<std::size_t>(width));
            continue;
        }
        const int whole = width / perByte;
        if (depth == 4) {
            for (int k = 0; k < whole; ++k)
                to[k] = static_cast<uchar>(from[2 * k] << 4 | from[2 * k + 1]);
        } else if (depth == 2) {
            for (int k = 0; k < whole; ++k)
                to[k] = static_cast<uchar>(from[4 * k] << 6 | from[4 * k + 1] << 4 |
                                           from[4 * k + 2] << 2 | from[4 * k + 3]);
        } else {
            for (int k = 0; k < whole; ++k) {
                uchar byte = 0;
                for (int i = 0; i < 8; ++i)
                    byte = static_cast<uchar>(byte << 1 | from[8 * k + i]);
                to[k] = byte;
            }
        }
        for (int x = whole * perByte; x < width; ++x)
            to[whole] |= static_cast<uchar>(from[x] << (8 - depth * (x - whole * perByte + 1)));
    }
}

// zlib's compressor at its fastest level, kept by each thread from picture to
// picture: set up anew, its 256 KB of tables cost a tenth of a picture's
// compression.
class TDeflater {
public:
    TDeflater() { FReady = deflateInit(&FStream, Z_BEST_SPEED) == Z_OK; }
    ~TDeflater() {
        if (FReady)
            deflateEnd(&FStream);
    }
    TDeflater(const TDeflater&) = delete;
    TDeflater& operator=(const TDeflater&) = delete;

    // data as a zlib stream, or false.
    bool Compress(const std::vector<uchar>& data, std::vector<uchar>& out) {
        if (!FReady || deflateReset(&FStream) != Z_OK)
            return false;
        out.resize(deflateBound(&FStream, static_cast<uLong>(data.size())));
        FStream.next_in = const_cast<Bytef*>(data.data());
        FStream.avail_in = static_cast<uInt>(data.size());
        FStream.next_out = out.data();
        FStream.avail_out = static_cast<uInt>(out.size());
        if (deflate(&FStream, Z_FINISH) != Z_STREAM_END)
            return false;
        out.resize(out.size() - FStream.avail_out);
        return true;
    }

private:
    z_stream FStream{};
    bool FReady = false;
};

// value as the 4 bytes of a PNG's number, the highest first.
void PutBigEndian(uchar* to, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        to[i] = static_cast<uchar>(value >> (24 - 8 * i));
}

// A chunk: its length, type, data and the CRC of type and data.
void AppendChunk(QByteArray& png, const char* type, const uchar* data, std::size_t size) {
    uchar number[4];
    PutBigEndian(number, static_cast<std::uint32_t>(size));
    png.append(reinterpret_cast<const char*>(number), 4);
    const qsizetype at = png.size();
    png.append(type, 4);
    png.append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    PutBigEndian(number, static_cast<std::uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(png.constData() + at),
                                   static_cast<uInt>(size + 4))));
    png.append(reinterpret_cast<const char*>(number), 4);
}

// The PNG of an RGB32 picture of at most 256 colours, or empty. The chunks
// Qt's writer gives such a picture: the header, the palette, the resolution
// when the picture has one, the data and the end.
QByteArray PalettePng(const QImage& rgb) {
    thread_local TIndexed indexed;
    thread_local std::vector<uchar> rows, compressed;
    thread_local TDeflater deflater;
    if (!IndexColours(rgb, indexed))
        return {};
    const int width = rgb.width(), height = rgb.height();
    const int depth = BitDepth(indexed.Colours.size());
    PackRows(indexed, width, height, depth, rows);
    if (!deflater.Compress(rows, compressed))
        return {};
    QByteArray png;
    png.reserve(static_cast<qsizetype>(compressed.size()) + 1024);
    png.append("\x89PNG\r\n\x1a\n", 8);
    uchar header[13] = {};
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = static_cast<uchar>(depth);
    header[9] = 3; // a palette; compression, filter method and interlace 0
    AppendChunk(png, "IHDR", header, sizeof header);
    std::vector<uchar> palette;
    for (const QRgb c : indexed.Colours)
        palette.insert(palette.end(), {static_cast<uchar>(qRed(c)), static_cast<uchar>(qGreen(c)),
                                       static_cast<uchar>(qBlue(c))});
    AppendChunk(png, "PLTE", palette.data(), palette.size());
    if (rgb.dotsPerMeterX() > 0 || rgb.dotsPerMeterY() > 0) {
        uchar resolution[9] = {};
        PutBigEndian(resolution, static_cast<std::uint32_t>(rgb.dotsPerMeterX()));
        PutBigEndian(resolution + 4, static_cast<std::uint32_t>(rgb.dotsPerMeterY()));
        resolution[8] = 1; // per metre
        AppendChunk(png, "pHYs", resolution, sizeof resolution);
    }
    AppendChunk(png, "IDAT", compressed.data(), compressed.size());
    AppendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace

QByteArray CompactPng(const QImage& painted) {
    // Only the pixels and the resolution: a picture with more goes through
    // Qt's writer, which writes that too.
    const bool plain = painted.format() == QImage::Format_RGB32 && !painted.isNull() &&
                       !painted.colorSpace().isValid() && painted.offset().isNull() &&
                       painted.textKeys().isEmpty();
    if (plain) {
        QByteArray png = PalettePng(painted);
        if (!png.isEmpty())
            return png;
    }
    // Qt's own palette (of more colours: the nearest of 256) at zlib's level 1,
    // which Qt maps the quality 80 to.
    const QImage image =
        painted.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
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
