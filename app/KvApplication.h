// The application object and its default error handler. Qt lets an exception
// that leaves an event handler end the program; here it is shown in a modal
// message box with its text and the program goes on with its state as the
// handler left it.
#pragma once

#include <exception>
#include <functional>

#include <QApplication>
#include <QString>

class QFileDialog;

#include "ErrorBox.h"

namespace kv {

// The program's name as the user sees it: the main window's caption.
QString ProgramTitle();

// Creating it sets the program up as a user's session needs it: the names the
// desktop knows it by, report numbers with the decimal separator of the
// user's locale, and the program's texts and Qt's own dialogs and buttons in
// the user's language (Russian or English). No application display name is
// set: on X11 Qt appends it to every window title ("About — Kvartalis"), and
// each window is to read exactly as it names itself.
class TKvApplication : public QApplication {
    Q_OBJECT
public:
    TKvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that no handler turned into a message of its own
// (ShowErrorMessage).
void ShowException(const std::exception& error);

// Shows a file dialog modal: the chosen file's name, or an empty string for
// cancel. The dialog step of the window's file commands, which tests replace.
QString ExecFileDialog(QFileDialog& dialog);

// Runs a handler and hands any error that leaves it to ShowException. Window
// code wraps the slots it connects with this: Qt's signal dispatch is not
// written to be unwound by an exception, so errors must stop before it.
template <class F> void RunHandler(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    }
}

} // namespace kv
