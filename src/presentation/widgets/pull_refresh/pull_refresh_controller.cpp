#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"

#include <algorithm>

namespace pos {

PullRefreshController::PullRefreshController(QObject* parent) : QObject(parent) {}

void PullRefreshController::set(const QString& header, const QString& footer) {
    if (header == header_ && footer == footer_) return;
    header_ = header;
    footer_ = footer;
    Q_EMIT changed();
}

bool PullRefreshController::beginRefresh() {
    set(QStringLiteral("refreshing"), footer_);
    return true;
}

bool PullRefreshController::beginLoad() {
    if (!canLoadMore()) return false;
    set(header_, QStringLiteral("loading"));
    return true;
}

void PullRefreshController::refreshCompleted() { set(QStringLiteral("completed"), footer_); }
void PullRefreshController::refreshFailed() { set(QStringLiteral("failed"), footer_); }
void PullRefreshController::loadComplete() { set(header_, QStringLiteral("canLoading")); }
void PullRefreshController::loadNoData() { set(header_, QStringLiteral("noMore")); }
void PullRefreshController::loadFailed() { set(header_, QStringLiteral("failed")); }

namespace {
// A step back this long in one move is the list putting its content on the edge, not a finger.
constexpr qreal kRelayoutJump = 24;
}  // namespace

void PullRefreshController::beginPull() {
    pull_ = 0;
    lastPastEdge_ = 0;
}

void PullRefreshController::trackPull(qreal pastEdge) {
    pastEdge = std::max<qreal>(0, pastEdge);
    const qreal step = pastEdge - lastPastEdge_;
    lastPastEdge_ = pastEdge;
    if (step > 0)
        pull_ += step;
    else if (-step < kRelayoutJump)
        pull_ = std::max<qreal>(0, pull_ + step);
}

void PullRefreshController::resetNoData() {
    if (footer_ == QLatin1String("noMore")) set(header_, QStringLiteral("idle"));
}

}  // namespace pos
