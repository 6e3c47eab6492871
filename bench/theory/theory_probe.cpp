// Time from the Theory command to the article laid out and painted, each run
// in a fresh process (the web archive module not yet loaded), against two
// references measured in the same run: the 150 ms budget, and a plain rich-text
// browser given the same page (no pictures) in a fresh process of its own.
//
// Usage: theory-probe [runs] [language]        (default 7, "ru")
// It starts itself once per run and case (interleaved), keeps the least time
// of each and prints the table. The cases:
//   click       the main window shown, the command at once (the first view)
//   click-idle  the main window shown and left idle for 1.5 s, then the command
//   click-x2    as click at device pixel ratio 2 (the figures drawn again)
//   click-idle-x2  as click-idle at device pixel ratio 2
//   stages      the steps of the first view one by one, in a shown view
//   reference   QTextBrowser::setHtml of the same page without pictures
// The platform is the environment's (offscreen when none is set).
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QWindow>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Fonts.h"
#include "KvApplication.h"
#include "Language.h"
#include "MainFormUnit.h"
#include "TheoryFigures.h"
#include "TheoryFile.h"
#include "TheoryView.h"

namespace {

constexpr double kBudgetMs = 150;

double Ms(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1e6;
}

void Report(const char* key, double ms) {
    std::printf("%s %.3f\n", key, ms);
}

void WaitExposed(QWidget& w) {
    QElapsedTimer t;
    t.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && t.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
}

void Idle(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Paints what the view shows (which lays out what it shows) and then lays the
// rest of the document out.
void PaintAndLayOut(QTextBrowser& view, const char* paintKey, const char* layoutKey) {
    QElapsedTimer t;
    t.start();
    const QImage shown = view.viewport()->grab().toImage();
    if (paintKey)
        Report(paintKey, Ms(t));
    t.restart();
    const QSizeF size = view.document()->documentLayout()->documentSize();
    if (layoutKey)
        Report(layoutKey, Ms(t));
    if (size.isEmpty() || shown.isNull())
        std::fprintf(stderr, "nothing shown: %gx%g, %dx%d\n", size.width(), size.height(),
                     shown.width(), shown.height());
}

// The Theory command in the main window: from the trigger to the page painted.
int Click(int idleMs, const QString& language) {
    kv::InstallLanguage(language);
    kv::RegisterProgramFonts();
    kv::TMainForm form;
    form.show();
    WaitExposed(form);
    Idle(idleMs);
    QAction* theory = form.findChild<QAction*>(QStringLiteral("acTheory"));
    if (!theory)
        return 1;
    QElapsedTimer t;
    t.start();
    theory->trigger();
    auto* view = form.findChild<QTextBrowser*>(QStringLiteral("TheoryWebBrowser"));
    if (!view)
        return 1;
    const double shown = Ms(t);
    // The panel's layout gives the new view its size, as the event loop
    // would before the first paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    PaintAndLayOut(*view, "paint", "layout-rest");
    Report("total", Ms(t));
    Report("command", shown);
    if (view->documentTitle().isEmpty())
        std::fprintf(stderr, "no page: %s\n", qPrintable(view->toPlainText().left(200)));
    return 0;
}

// The steps of the first view one after the other, as the view takes them.
int Stages(const QString& language) {
    kv::RegisterProgramFonts();
    kv::TTheoryView view;
    view.resize(684, 595);
    view.show();
    WaitExposed(view);
    QElapsedTimer t;
    t.start();
    const kv::TTheoryPage page = kv::WriteTheoryPage(QStringLiteral(P_tmpdir), language);
    Report("1-write-file", Ms(t));
    t.restart();
    QString error;
    kv::TReadWebArchiveFn* read = kv::LoadWebArchiveModule(kv::WebArchiveModuleDirs(), &error);
    Report("2-load-module", Ms(t));
    if (!read)
        return 1;
    t.restart();
    kv::TWebArchive archive;
    if (!read(&page.Bytes, &archive, &error))
        return 1;
    Report("3-parse", Ms(t));
    t.restart();
    std::vector<QImage> images;
    for (const kv::TArchiveResource& r : archive.Resources)
        images.push_back(QImage::fromData(r.Data));
    Report("4-decode-jpeg", Ms(t));
    t.restart();
    for (const kv::TTheoryFigure& f : kv::TheoryFigures())
        kv::DrawTheoryFigure(f, 2);
    Report("5-redraw-x2", Ms(t));
    t.restart();
    QTextDocument* doc = view.document();
    doc->setBaseUrl(archive.PageLocation);
    for (size_t i = 0; i < images.size(); ++i)
        doc->addResource(QTextDocument::ImageResource, archive.Resources[i].Location, images[i]);
    view.setHtml(archive.Html);
    Report("6-set-html", Ms(t));
    PaintAndLayOut(view, "7-paint", "8-layout-rest");
    return 0;
}

// The yardstick: the same page in a plain browser, no pictures registered.
int Reference(const QString& language) {
    const kv::TWebArchive archive = kv::ReadWebArchive(kv::TheoryArchive(language));
    kv::RegisterProgramFonts();
    QTextBrowser view;
    view.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    view.resize(684, 595);
    view.show();
    WaitExposed(view);
    QElapsedTimer t;
    t.start();
    view.setHtml(archive.Html);
    PaintAndLayOut(view, nullptr, nullptr);
    Report("total", Ms(t));
    return 0;
}

int Child(int argc, char** argv) {
    const QString mode = QString::fromLatin1(argv[2]);
    const QString language = QString::fromLatin1(argc > 3 ? argv[3] : "ru");
    QTemporaryDir settings; // the window's settings start empty every run
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    if (mode.endsWith(QLatin1String("-x2")))
        qputenv("QT_SCALE_FACTOR", "2");
    kv::TKvApplication app(argc, argv);
    if (mode.startsWith(QLatin1String("click")))
        return Click(mode.startsWith(QLatin1String("click-idle")) ? 1500 : 0, language);
    if (mode == QLatin1String("stages"))
        return Stages(language);
    return Reference(language);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2 && std::string(argv[1]) == "--child")
        return Child(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const QString language = QString::fromLatin1(argc > 2 ? argv[2] : "ru");
    const QStringList modes = {QStringLiteral("reference"),     QStringLiteral("click"),
                               QStringLiteral("click-idle"),    QStringLiteral("click-x2"),
                               QStringLiteral("click-idle-x2"), QStringLiteral("stages")};
    // The least of the runs for every case and key.
    QMap<QString, QMap<QString, double>> least;
    for (int run = 0; run < runs; ++run)
        for (const QString& mode : modes) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QString::fromLocal8Bit(argv[0]),
                        {QStringLiteral("--child"), mode, language});
            if (!child.waitForFinished(60000) || child.exitCode() != 0) {
                std::fprintf(stderr, "%s failed\n", qPrintable(mode));
                return 1;
            }
            for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
                const QList<QByteArray> kv = line.split(' ');
                if (kv.size() != 2)
                    continue;
                const QString key = QString::fromLatin1(kv[0]);
                const double ms = kv[1].toDouble();
                QMap<QString, double>& m = least[mode];
                if (!m.contains(key) || ms < m[key])
                    m[key] = ms;
            }
        }
    const double reference = least[QStringLiteral("reference")][QStringLiteral("total")];
    std::printf("Theory view, least of %d fresh processes each (%s):\n", runs,
                qPrintable(language));
    std::printf("%-28s %9s %9s %9s\n", "case", "ms", "/150ms", "/plain");
    for (const QString& mode : modes) {
        if (mode == QLatin1String("stages"))
            continue;
        const double total = least[mode][QStringLiteral("total")];
        std::printf("%-28s %9.1f %9.2f %9.2f\n", qPrintable(mode), total, total / kBudgetMs,
                    total / reference);
        for (const char* part : {"command", "paint", "layout-rest"})
            if (least[mode].contains(QLatin1String(part)))
                std::printf("  %-26s %9.1f\n", part, least[mode][QLatin1String(part)]);
    }
    std::printf("First view, step by step in one thread (least of each):\n");
    double sum = 0;
    for (auto it = least[QStringLiteral("stages")].cbegin();
         it != least[QStringLiteral("stages")].cend(); ++it) {
        std::printf("  %-26s %9.1f\n", qPrintable(it.key()), it.value());
        if (!it.key().endsWith(QLatin1String("-x2")))
            sum += it.value();
    }
    std::printf("  %-26s %9.1f\n", "sum at ratio 1", sum);
    std::printf("The command is the click to the page set; paint is the first paint, and\n"
                "layout-rest lays out the rest of the page (its pictures needed).\n");
    return 0;
}
