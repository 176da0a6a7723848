#pragma once
// Answers that replace each other: a list reloaded, an order switched, a page asked again. Each
// request takes a ticket when it leaves; when its answer comes back it is kept only while that
// ticket is still the latest. A holder's one way to drop a stale answer (a Bloc's handlers have
// `EventPolicy::restartable()` for the same thing when the whole handler is the request).
//
//     const auto ticket = loads_.take();
//     auto reply = co_await repository_->list();
//     if (isClosed() || !loads_.isLatest(ticket)) co_return;
#include <QtGlobal>

namespace pos {

class LatestOnly {
public:
    using Ticket = quint64;

    LatestOnly() = default;
    // Starts past `first`: a ticket of 0 can then stand for "taken before anything was asked".
    explicit LatestOnly(Ticket first) noexcept : latest_(first) {}

    // A new request: every ticket taken before goes stale.
    Ticket take() noexcept { return ++latest_; }
    // The ticket of the request under way, for work that joins it without replacing it.
    Ticket current() const noexcept { return latest_; }
    bool isLatest(Ticket ticket) const noexcept { return ticket == latest_; }
    // A reset: every answer still on its way goes stale, and no new request leaves yet.
    void drop() noexcept { ++latest_; }

private:
    Ticket latest_ = 0;
};

}  // namespace pos
