/*
 * Animates the level line by restoring a stored still picture and drawing one line over it on each
 * timer tick. Start paints and copies the still, Frame builds a picture for a time, and Stop ends
 * the sweep and calls FFinished. Progress comes from the clock, not from counting ticks, so slow
 * drawing skips positions instead of lengthening the sweep. The task is kept by pointer and must
 * outlive the sweep.
 */
#include "SweepAnimation.h"

#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>

namespace kv {

TSweepAnimation::TSweepAnimation(TBitmap& buffer, std::function<void()> show,
                                 std::function<void()> finished, QObject* parent)
    : QObject(parent), FBuffer(buffer), FShow(std::move(show)), FFinished(std::move(finished)) {
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    FClock = [clock] { return clock->elapsed(); };
    FTimer.setInterval(kFrameMs);
    connect(&FTimer, &QTimer::timeout, this, [this] { TimerTick(); });
}

TSweepAnimation::~TSweepAnimation() {
    if (FRunning)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool TSweepAnimation::Start(const TTask& task, TGraphView& view, const TGraphOptions& options) {
    Stop();
    TGraphOptions still = options;
    still.FShowLevelLine = false;
    still.FShowOptimum = false;
    still.FShowOptimalSet = false;
    still.FShowVertices = false;
    still.FShowGrowthArrow = false;
    // Painted before the range is tested, so the buffer holds this reduced picture even when Start
    // returns false.
    PaintGraph(FBuffer, task, view, still);
    TSweepRange range;
    if (!LevelSweepRange(task, view, range) || FBuffer.Width() == 0)
        return false;
    FStill = FBuffer.Image().copy();
    FTask = &task;
    FView = view;
    FRange = range;
    FRunning = true;
    QCoreApplication::instance()->installEventFilter(this);
    Frame(0);
    FShow();
    FStart = FClock();
    FTimer.start();
    return true;
}

void TSweepAnimation::Stop() {
    if (!FRunning)
        return;
    // Cleared before FFinished runs, so a callback that calls Stop or Start does not end the same
    // sweep twice.
    FRunning = false;
    FTimer.stop();
    QCoreApplication::instance()->removeEventFilter(this);
    FStill = QImage();
    FTask = nullptr;
    FFinished();
}

void TSweepAnimation::Frame(double t) {
    if (!FTask || !FBuffer.CopyFrom(FStill))
        return;
    DrawSweepFrame(FBuffer.Canvas(), *FTask, FView, SweepLevel(FRange, t));
}

void TSweepAnimation::TimerTick() {
    // 500 ms give t = 0.25; a late last tick may pass slightly more than 1.
    const double t = static_cast<double>(FClock() - FStart) / kDurationMs;
    Frame(t);
    FShow();
    if (t >= 1)
        Stop();
}

bool TSweepAnimation::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        Stop();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kv
