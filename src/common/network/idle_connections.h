#pragma once
// Servers close a keep-alive connection that has been idle for a few seconds (5 s is common).
// A request written onto a connection the server has just closed is lost with it. The network
// stack would write it again on a new connection, but not a body that is read once
// (one_shot_body.h): a sale or a stock move is never sent a second time on a guess, so the call
// failed, with nothing wrong but the pause before it. A one-shot body that comes after a pause
// therefore goes out on a connection of its own: the manager's idle connections are let go
// first, while nothing of the manager is on its way.
#include "common/core/clock.h"

#include <QNetworkAccessManager>

#include <memory>

namespace pos::net {

class IdleConnections {
    struct Counts {
        int onTheirWay = 0;
        qint64 lastEndMs = -1;  // when the last request ended; -1: no connection kept since
    };

public:
    // Longer than the gaps between the requests of one piece of work (the pages of a list, a
    // sale and its reads), shorter than the keep-alive of the servers a terminal meets.
    static constexpr qint64 kPauseMs = 2000;

    // Held while one request of the manager is on its way (it may outlive the client).
    class Exchange {
    public:
        explicit Exchange(const IdleConnections& owner) : counts_(owner.counts_) { ++owner.counts_->onTheirWay; }
        ~Exchange() {
            const auto counts = counts_.lock();
            if (counts && --counts->onTheirWay == 0) counts->lastEndMs = appClock().nowMs();
        }
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;

    private:
        std::weak_ptr<Counts> counts_;
    };

    // Called before a one-shot body is handed to `manager`.
    void beforeOneShot(QNetworkAccessManager& manager) {
        if (counts_->onTheirWay != 0 || counts_->lastEndMs < 0) return;
        // A clock set back since is no pause.
        if (appClock().nowMs() - counts_->lastEndMs < kPauseMs) return;
        manager.clearConnectionCache();
        counts_->lastEndMs = -1;
    }

private:
    std::shared_ptr<Counts> counts_ = std::make_shared<Counts>();
};

}  // namespace pos::net
