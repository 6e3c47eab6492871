// The worksheet and the key of kvartalis-cli variants as PDF: the page layout,
// and a fixed creation date so that the same variants give the same file.
#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>

#include "Translate.h"
#include "VariantFiles.h"
#include "VectorCanvas.h"

namespace kv::cli {

namespace {

QString Q(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

// One page per variant. The worksheet: the variant and its
// points, the line for name, group and date, the task sentence and the
// statement, the question picture and an answer box. The key: the statement,
// the answer with the optimal set spelled out, the vertices with f at each and
// the points for each part, and the solution picture in the room left.
// The creation date Qt writes is replaced by a fixed one of the same length,
// so that the same variants give the same file.
QByteArray VariantsPdf(const std::vector<TVariant>& variants,
                       const std::vector<TSolvedVariant>& solved, const TGraphOptions& options,
                       bool withAnswer, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setResolution(300);
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("kvartalis-cli"));
        QPainter painter(&pdf);
        const int width = pdf.width();
        // One face with every sign the pages use (→, ≈, ≥, −, ·, №), at print
        // sizes: a second face (a fallback for a missing sign) would be
        // written in an order that changes from run to run.
        QFont heading(QStringLiteral("DejaVu Sans"));
        heading.setStyleStrategy(QFont::NoFontMerging);
        heading.setPointSizeF(16);
        heading.setBold(true);
        QFont body = heading;
        body.setBold(false);
        body.setPointSizeF(13);
        QFont bold = body;
        bold.setBold(true);
        for (std::size_t k = 0; k < solved.size(); ++k) {
            const TSolvedVariant& s = solved[k];
            if (k > 0)
                pdf.newPage();
            int y = 0;
            painter.setFont(heading);
            const int headingHeight = painter.fontMetrics().height();
            painter.drawText(
                QRect(0, y, width, headingHeight), Qt::AlignLeft,
                Q(FillArgs(Tr("kvartalis-cli variants", "Variant %1"), {std::to_string(k + 1)})));
            painter.setFont(body);
            painter.drawText(QRect(0, y, width, headingHeight), Qt::AlignRight | Qt::AlignVCenter,
                             withAnswer ? Q(VariantKindTitle(variants[k].Kind))
                                        : Q(PointsText(VariantTotalPoints())));
            y += headingHeight * 3 / 2;
            const int line = painter.fontMetrics().height();
            const auto text = [&](const std::string& t, int indent = 0) {
                const QRect box = painter.boundingRect(QRect(indent, y, width - indent, line * 4),
                                                       Qt::TextWordWrap, Q(t));
                painter.drawText(QRect(indent, y, width - indent, box.height()), Qt::TextWordWrap,
                                 Q(t));
                y += box.height();
            };
            if (!withAnswer) {
                text(VariantNameLine());
                y += line;
                text(VariantTaskSentence());
            }
            for (const std::string& t : s.Statement)
                text(t, line * 2);
            y += line / 2;
            if (withAnswer) {
                painter.setFont(bold);
                text(std::string(VariantAnswerCaption()) + " " + s.Answer);
                painter.setFont(body);
                for (const std::string& t : s.Key.OptimalSet)
                    text(t, line * 2);
                if (!s.Key.Vertices.empty()) {
                    y += line / 2;
                    text(Tr("kvartalis-cli variants", "Vertices of the feasible region:"));
                    const int columns[] = {line * 2, line * 5, width * 2 / 5, width * 5 / 8};
                    const auto row = [&](const QStringList& cells) {
                        for (int c = 0; c < cells.size(); ++c)
                            painter.drawText(QRect(columns[c], y, width - columns[c], line),
                                             Qt::AlignLeft, cells[c]);
                        y += line;
                    };
                    row({QStringLiteral("№"), QStringLiteral("x1"), QStringLiteral("x2"),
                         QStringLiteral("f")});
                    painter.drawLine(columns[0], y, width, y);
                    for (std::size_t v = 0; v < s.Key.Vertices.size(); ++v) {
                        const TVariantVertexText& vt = s.Key.Vertices[v];
                        painter.setFont(vt.Optimal ? bold : body);
                        row({QString::number(v + 1) + (vt.Optimal ? QStringLiteral(" *") : ""),
                             Q(vt.X1), Q(vt.X2), Q(vt.F)});
                    }
                    painter.setFont(body);
                    text(Tr("kvartalis-cli variants", "* optimal vertex"), line * 2);
                }
                y += line / 2;
                text(Tr("kvartalis-cli variants", "Points:", "marks for the parts of the answer"));
                for (const TVariantPoints& p : VariantPointsOf(variants[k].Kind))
                    text(p.Part + " — " + PointsText(p.Points), line * 2);
            }
            y += line / 2;
            // The picture as vectors, scaled from its pixel size to the page's
            // width (or to the room left below the text and above the answer
            // box).
            const int answerBox = withAnswer ? 0 : line * 4;
            const double room = pdf.height() - y - answerBox - line;
            const double scale =
                std::min(static_cast<double>(width) / kPictureWidth, room / kPictureHeight);
            if (scale > 0) {
                TGraphView view;
                view.FitTo(kPictureWidth, kPictureHeight);
                painter.save();
                painter.translate((width - kPictureWidth * scale) / 2, y);
                painter.scale(scale, scale);
                // A sheet to print: the colours that every reader and grey print
                // tell apart.
                TGraphOptions printed = options;
                printed.FPalette = TPaletteKind::ColourBlindSafe;
                PaintGraphVector(painter, kPictureWidth, kPictureHeight, variants[k].Task, view,
                                 printed);
                painter.restore();
                y += static_cast<int>(kPictureHeight * scale);
            }
            if (!withAnswer) {
                y += line;
                // The rest of the page, up to eight lines.
                const QRect box(0, y, width, std::clamp(pdf.height() - y, answerBox, line * 8));
                painter.drawRect(box);
                painter.setFont(bold);
                painter.drawText(box.adjusted(line / 2, line / 4, 0, 0), Qt::AlignLeft,
                                 Q(VariantAnswerCaption()));
                // How to write it for kvartalis-cli check, small, at the box's foot.
                QFont hint = body;
                hint.setPointSizeF(body.pointSizeF() * 0.75);
                painter.setFont(hint);
                painter.drawText(box.adjusted(line / 2, 0, -line / 2, -line / 4),
                                 Qt::AlignLeft | Qt::AlignBottom | Qt::TextWordWrap,
                                 Q(VariantAnswerSyntaxLine()));
                painter.setFont(body);
            }
        }
    }
    // "/CreationDate (D:YYYYMMDDHHmmSS...)": the digits become a fixed date.
    const QByteArray key = "/CreationDate (D:";
    for (qsizetype at = bytes.indexOf(key); at >= 0; at = bytes.indexOf(key, at + 1)) {
        const qsizetype start = at + key.size();
        const QByteArray fixed = "20000101000000";
        for (qsizetype i = 0; i < fixed.size() && start + i < bytes.size(); ++i)
            if (bytes[start + i] >= '0' && bytes[start + i] <= '9')
                bytes[start + i] = fixed[i];
    }
    return bytes;
}

} // namespace kv::cli
