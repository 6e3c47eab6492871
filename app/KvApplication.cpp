#include "KvApplication.h"

#include <QMessageBox>

namespace kv {

namespace {
TErrorBoxHandler& ErrorBox() {
    static TErrorBoxHandler handler;
    return handler;
}
} // namespace

TKvApplication::TKvApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TKvApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowErrorMessage(QStringLiteral("Unknown error"));
    }
    return true;
}

void ShowException(const std::exception& error) {
    ShowErrorMessage(QString::fromUtf8(error.what()));
}

void ShowErrorMessage(const QString& text) {
    if (ErrorBox()) {
        ErrorBox()(text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

TErrorBoxHandler SetErrorBoxHandler(TErrorBoxHandler handler) {
    TErrorBoxHandler old = std::move(ErrorBox());
    ErrorBox() = std::move(handler);
    return old;
}

} // namespace kv
