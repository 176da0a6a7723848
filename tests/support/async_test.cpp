#include "support/async_test.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace pos::test {

namespace {
// A slower build (the sanitizers make every step several times slower) gives every wait more
// time by POS_TEST_TIMEOUT_SCALE; a wait is an upper bound, so a larger one changes no outcome,
// only how long a failing wait takes to tell.
qint64 scaledTimeout(int timeoutMs) {
    static const double scale = [] {
        bool ok = false;
        const double s = qEnvironmentVariable("POS_TEST_TIMEOUT_SCALE").toDouble(&ok);
        return ok && s >= 1 ? s : 1.0;
    }();
    return static_cast<qint64>(timeoutMs * scale);
}
}  // namespace

bool waitUntil(Condition condition, int timeoutMs) {
    const qint64 limit = scaledTimeout(timeoutMs);
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > limit) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace pos::test
