// The application object and its default error handler. Qt lets an exception
// that leaves an event handler end the program; here it is shown in a modal
// message box with its text and the program goes on with its state as the
// handler left it.
#pragma once

#include <exception>
#include <functional>

#include <QApplication>
#include <QString>

namespace kv {

class TKvApplication : public QApplication {
    Q_OBJECT
public:
    TKvApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

// Shows an error that no handler turned into a message of its own.
void ShowException(const std::exception& error);
void ShowErrorMessage(const QString& text);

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

// The message box step; tests replace it. An empty handler restores the modal
// QMessageBox. Returns the previous handler.
using TErrorBoxHandler = std::function<void(const QString& text)>;
TErrorBoxHandler SetErrorBoxHandler(TErrorBoxHandler handler);

} // namespace kv
