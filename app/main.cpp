#include <cstdio>
#include <cstring>
#include <string>

#include "DocumentCommands.h"
#include "Fonts.h"
#include "KvApplication.h"
#include "Language.h"
#include "MainFormUnit.h"
#include "Settings.h"
#include "Translate.h"

namespace {

// The only arguments the program reads itself. They are answered before the
// application object exists, so they work without a display (the manual page
// is made from --help at build time).
bool AnswerInfoArgument(int argc, char** argv) {
    if (argc != 2)
        return false;
    if (std::strcmp(argv[1], "--help") == 0) {
        // In the system's language: the settings are not read before the
        // application object exists.
        kv::InstallLanguage(kv::SystemLanguage());
        const std::string help =
            kv::Tr("kvartalis",
                   "Usage: kvartalis [Qt options] [FILE.lp]\n"
                   "\n"
                   "Opens the window of Kvartalis, a teaching program for the graphical method\n"
                   "of linear programming in two variables: enter 1 to 10 constraints\n"
                   "a1 x1 + a2 x2 <= b, >= b or = b (x1 >= 0 and x2 >= 0 always hold) and an\n"
                   "objective to maximise or minimise; the program finds the optimum, writes the\n"
                   "problem and its solution and draws the plane. The window speaks Russian or\n"
                   "English, as the user's language says, or as chosen in its Language menu.\n"
                   "Problems are kept in files of the CPLEX LP format, which glpsol --lp and\n"
                   "kvartalis-cli read too. FILE.lp, when given, is opened at start.\n"
                   "\n"
                   "Options:\n"
                   "  --help      print this text and exit\n"
                   "  --version   print the version and exit\n"
                   "Any other arguments are Qt's own (-platform, -style, -display, ...).\n");
        std::fputs(help.c_str(), stdout);
        return true;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("kvartalis %s\n", kv::settings::Version);
        return true;
    }
    return false;
}

// Qt tells on standard error that XDG_RUNTIME_DIR is not set (after su, in
// some remote sessions) and that it uses a folder of its own: nothing a user
// of the program can or needs to act on, so it is not shown.
QtMessageHandler gNextHandler = nullptr;
void LeaveOutRuntimeDirNotice(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (gNextHandler)
        gNextHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv) {
    if (AnswerInfoArgument(argc, argv))
        return 0;
    gNextHandler = qInstallMessageHandler(LeaveOutRuntimeDirNotice);
    // The application object also takes the user's decimal separator and loads
    // Qt's Russian texts.
    kv::TKvApplication app(argc, argv);
    // The window was laid out for Tahoma; the faces come from the wine fonts.
    kv::RegisterProgramFonts();
    kv::TMainForm form;
    form.show();
    // A problem file named on the command line (Qt has taken its own options
    // out of the arguments by now) opens once the window is up; one that
    // cannot be read is reported once and the window stays as it starts.
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() > 1) {
        const QString fileName = arguments[1];
        QMetaObject::invokeMethod(
            &form,
            [&form, fileName] {
                kv::RunHandler([&] { form.Documents().OpenProblemFile(fileName); });
            },
            Qt::QueuedConnection);
    }
    return app.exec();
}
