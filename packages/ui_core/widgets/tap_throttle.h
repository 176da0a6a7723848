#pragma once
// The shared tap throttle of buttons: under one tag, the first tap runs and every further tap
// within 300 ms of it is dropped. Buttons that keep the default tag share one throttle.
#include <QHash>
#include <QObject>
#include <QString>

namespace pos {

class TapThrottle : public QObject {
    Q_OBJECT
public:
    static constexpr int kWindowMs = 300;
    static constexpr const char* kDefaultTag = "buttonContainer";

    using QObject::QObject;
    // Answers whether the tap under `tag` runs (process-wide, on the UI thread).
    Q_INVOKABLE static bool tap(const QString& tag = QString::fromLatin1(kDefaultTag));
    static void resetForTests();

private:
    static QHash<QString, qint64>& lastRun();
};

}  // namespace pos
