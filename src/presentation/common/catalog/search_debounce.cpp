#include "presentation/common/catalog/search_debounce.h"

namespace pos {

SearchDebounce::SearchDebounce(std::function<void(const QString&)> send, QObject* parent)
    : QObject(parent), send_(std::move(send)) {
    timer_.setSingleShot(true);
    timer_.setInterval(kDelayMs);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (send_) send_(pending_);
    });
}

void SearchDebounce::typed(const QString& text) {
    pending_ = text.trimmed();
    timer_.start();
}

}  // namespace pos
