#include "KvApplication.h"

#include <QFileDialog>

#include "Language.h"
#include "NumberText.h"
#include "TaskDocument.h"
#include "Translate.h"

namespace kv {

TKvApplication::TKvApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("kvartalis"));
    setApplicationVersion(QStringLiteral(KVARTALIS_VERSION));
    setDesktopFileName(QStringLiteral("kvartalis"));
    // QApplication has set the C library's locale from the environment.
    SetDecimalSeparatorFromLocale();
    // The program's texts and Qt's own (file dialog, standard buttons, edit
    // menus) in the language chosen in the window, else the user's.
    const QString saved = SavedLanguage();
    InstallLanguage(saved.isEmpty() ? SystemLanguage() : saved);
}

QString ProgramTitle() {
    return QCoreApplication::translate("KvApplication", "Kvartalis");
}

bool TKvApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowErrorMessage(tr("Unknown error"));
    }
    return true;
}

void ShowException(const std::exception& error) {
    // The arithmetic errors carry their English text; every other error's text
    // is already in the user's language and passes through unchanged.
    ShowErrorMessage(QString::fromStdString(Tr("Arith", error.what())));
}

QString ExecFileDialog(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

} // namespace kv
