#include "ui_core/widgets/tap_throttle.h"

#include "common/core/clock.h"

namespace pos {

QHash<QString, qint64>& TapThrottle::lastRun() {
    static QHash<QString, qint64> map;
    return map;
}

bool TapThrottle::tap(const QString& tag) {
    const QString key = tag.isEmpty() ? QString::fromLatin1(kDefaultTag) : tag;
    const qint64 now = appClock().nowMs();
    auto& map = lastRun();
    const auto it = map.constFind(key);
    if (it != map.constEnd() && now - *it >= 0 && now - *it < kWindowMs) return false;
    map.insert(key, now);
    return true;
}

void TapThrottle::resetForTests() { lastRun().clear(); }

}  // namespace pos
