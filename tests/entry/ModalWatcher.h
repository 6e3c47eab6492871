// Answers the next modal message box: records its text, title, frame and icon and presses
// its button, from the event loop the box runs. Destroying the watcher drops
// the pending check, so a box that never came cannot be answered later.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QTimer>

namespace kv::test {

class TModalWatcher : public QObject {
public:
    TModalWatcher() {
        FTimer.setSingleShot(false);
        FTimer.setInterval(0);
        connect(&FTimer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            FTimer.stop();
            ++Count;
            Text = box->text();
            Title = box->windowTitle();
            Flags = box->windowFlags();
            Modal = box->isModal();
            Icon = box->icon();
            Buttons = box->buttons().size();
            box->buttons().constFirst()->click();
        });
        FTimer.start();
    }

    int Count = 0;
    QString Text;
    QString Title;
    Qt::WindowFlags Flags;
    bool Modal = false;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    qsizetype Buttons = 0;

private:
    QTimer FTimer;
};

} // namespace kv::test
