#include "common/mqtt/ui_thread_relay.h"

#include <QMetaObject>

namespace pos {

bool UiThreadRelay::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    if (!target_) return false;
    return QMetaObject::invokeMethod(target_, std::move(fn), Qt::QueuedConnection);
}

void UiThreadRelay::detach() {
    std::lock_guard lock(mutex_);
    target_ = nullptr;
}

bool UiThreadRelay::attached() const {
    std::lock_guard lock(mutex_);
    return target_ != nullptr;
}

}  // namespace pos
