// Answers the modal dialogs a command opens, in order, from the event loop the
// dialog itself runs: each step waits until a new modal widget is up and then
// acts on it (fill in, accept, cancel). Nothing sleeps; the driver polls from a
// zero-interval timer, which only runs inside those event loops.
#pragma once

#include <deque>
#include <functional>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kv::test {

class TModalDriver {
public:
    using TStep = std::function<void(QWidget* dialog)>;

    TModalDriver() {
        FTimer.setInterval(0);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
    }

    // Queues a step for the next modal dialog that appears.
    void Then(TStep step) {
        FSteps.push_back(std::move(step));
        FTimer.start();
    }

    // The dialogs the steps acted on, in order; a destroyed one reads as null.
    const std::vector<QPointer<QWidget>>& Seen() const { return FSeen; }
    bool Done() const { return FSteps.empty(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || FSteps.empty() || (!FSeen.empty() && FSeen.back() == modal))
            return;
        TStep step = std::move(FSteps.front());
        FSteps.pop_front();
        FSeen.emplace_back(modal);
        if (FSteps.empty())
            FTimer.stop();
        step(modal);
    }

    QTimer FTimer;
    std::deque<TStep> FSteps;
    std::vector<QPointer<QWidget>> FSeen;
};

} // namespace kv::test
