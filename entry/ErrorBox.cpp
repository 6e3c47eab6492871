#include "ErrorBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace kv {

namespace {

TErrorBoxHandler& Handler() {
    static TErrorBoxHandler handler;
    return handler;
}

// The window a box without a parent opens over: the modal dialog on top,
// else the active window, else the one visible window of the program.
QWidget* UserWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* active = QApplication::activeWindow())
        return active;
    QWidget* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            continue;
        if (found)
            return nullptr;
        found = w;
    }
    return found;
}

} // namespace

QString ErrorBoxTitle() {
    return QCoreApplication::translate("ErrorBox", "Error");
}

void ShowErrorMessage(const QString& text, QWidget* parent) {
    if (Handler()) {
        Handler()(text);
        return;
    }
    QPointer<QWidget> owner = parent ? parent : UserWindow();
    QMessageBox box(QMessageBox::Critical, ErrorBoxTitle(), text, QMessageBox::Ok, owner);
    // A dialog's frame: a title and a close button, no minimise or maximise.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
    if (owner)
        RefocusWindow(owner->window());
}

TErrorBoxHandler SetErrorBoxHandler(TErrorBoxHandler handler) {
    TErrorBoxHandler old = std::move(Handler());
    Handler() = std::move(handler);
    return old;
}

void RefocusWindow(QWidget* window) {
    if (!window || !window->isVisible())
        return;
    window->raise();
    window->activateWindow();
}

int RunModal(QDialog& dialog, QWidget* window) {
    const int result = dialog.exec();
    RefocusWindow(window);
    return result;
}

} // namespace kv
