#pragma once
// A measuring aid for the start-up benchmarks, inert unless its environment variable is set:
// POS_MEASURE_UI_TICKS=1 ticks a 20 ms timer on the UI thread and writes every tick to stderr as
// "measure: tick <µs>" (the monotonic clock, CLOCK_MONOTONIC, that a benchmark's steady clock
// reads too), so that the longest gap between two ticks is how long the UI thread was held.
// POS_MEASURE_KEY_FIELD=<objectName> also types into the main window, at each tick while that
// field is on screen, through the window's own event queue as a person's keys come: Tab while the
// field does not have the keyboard, then a "1"; it writes "measure: key in field <µs>" when the
// first key reaches the field. "measure: first frame <µs>" marks the start window's first frame.
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>

class QQuickItem;
class QQuickWindow;

namespace pos {

class UiTickProbe : public QObject {
public:
    // A running probe when POS_MEASURE_UI_TICKS is set, else nothing.
    static std::unique_ptr<UiTickProbe> fromEnvironment();
    // Writes "measure: <what> <µs>".
    static void mark(const char* what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit UiTickProbe(QString keyField);
    void tick();
    void feed();

    QTimer timer_;
    QString keyField_;
    bool keyTaken_ = false;
};

}  // namespace pos
