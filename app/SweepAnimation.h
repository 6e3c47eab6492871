// The level line's sweep in the graph area: about two seconds in which the
// level line moves across the region to the optimum, each frame a copy of the
// still picture (the pass without the level line, the optimum and the answer's
// drawing, painted once at the start) plus one line and its value. Any mouse click or
// key press in the program ends it, and so does whatever changes the picture
// (a new problem, a resize); the window then paints the usual picture, with the
// optimal set highlighted.
#pragma once

#include <functional>

#include <QImage>
#include <QObject>
#include <QTimer>

#include "Bitmap.h"
#include "TaskGraph.h"

namespace kv {

class TSweepAnimation : public QObject {
    Q_OBJECT
public:
    static constexpr int kDurationMs = 2000;
    static constexpr int kFrameMs = 30;
    // Milliseconds from any fixed moment: a monotonic clock by default.
    using TClock = std::function<qint64()>;

    // Frames go into buffer; `show` puts the buffer on screen; `finished`
    // runs once when the sweep ends, however it ends.
    TSweepAnimation(TBitmap& buffer, std::function<void()> show, std::function<void()> finished,
                    QObject* parent = nullptr);
    ~TSweepAnimation() override;

    // Paints the still picture of the task into the buffer, keeps a copy and
    // starts the frames. False (and nothing started) when the task has no
    // sweep to show.
    bool Start(const TTask& task, TGraphView& view, const TGraphOptions& options);
    void Stop();
    bool Running() const { return FRunning; }
    const TSweepRange& Range() const { return FRange; }
    // The clock the frames' times are read from; a test sets its own before
    // Start and moves it on, instead of waiting.
    void SetClock(TClock clock) { FClock = std::move(clock); }

    // The frame at time t (0..1) into the buffer.
    void Frame(double t);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TimerTick();

    TBitmap& FBuffer;
    std::function<void()> FShow, FFinished;
    QTimer FTimer;
    TClock FClock;
    qint64 FStart = 0; // FClock() when the sweep started
    QImage FStill;
    const TTask* FTask = nullptr;
    TGraphView FView;
    TSweepRange FRange;
    bool FRunning = false;
};

} // namespace kv
