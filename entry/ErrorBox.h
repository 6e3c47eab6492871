// The one error box of the program: every message that says something went
// wrong (a refused number, a file that cannot be read or written, a link that
// cannot be opened) is shown here, the same way everywhere.
#pragma once

#include <functional>

#include <QString>

class QDialog;
class QWidget;

namespace kv {

// The title of every error box.
QString ErrorBoxTitle();

// Shows the text in a modal error box titled ErrorBoxTitle, over parent (by
// default the window the user works in): a dialog with a title and a close
// button only, its text selectable so that a name or an address can be
// copied. The window under it gets the focus back when it closes.
void ShowErrorMessage(const QString& text, QWidget* parent = nullptr);

// The box step; tests replace it. An empty handler restores the modal box.
// Returns the previous handler.
using TErrorBoxHandler = std::function<void(const QString& text)>;
TErrorBoxHandler SetErrorBoxHandler(TErrorBoxHandler handler);

// Gives the window the focus back after a modal dialog of its closed: a
// window manager may leave the focus on no window at all.
void RefocusWindow(QWidget* window);
// Runs a modal dialog of the window, then gives the window the focus back;
// the dialog's result.
int RunModal(QDialog& dialog, QWidget* window);

} // namespace kv
