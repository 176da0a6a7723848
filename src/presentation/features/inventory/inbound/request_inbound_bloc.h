#pragma once
// The holder behind the stock request list ("/inbound"): loads the requests ten at a time,
// newest first, under the code search, type, status and vendor-or-warehouse filters; deletes a
// request; looks up the address of a request's report file. A new one for every visit of the
// list, closed with it.
//
// Loads wait 500 ms on the app clock and only the last of a burst runs (a filter change, a pull
// and a reload asked together make one request); a load that arrives while one runs replaces it.
// The list's first load (asked at once) does not wait: it replaces any load asked before it, and
// a load asked after it replaces it in turn.
// Every load's callback is answered: a replaced or dropped load's by the load that took its
// place, so no refresh or load-more mark keeps spinning. A failed load answers its error and
// keeps the rows, the page and the end flag as they were.
#include "presentation/features/inventory/inbound/request_inbound_event.h"
#include "presentation/features/inventory/inbound/request_inbound_state.h"

#include "common/core/state_holder.h"

#include <chrono>
#include <map>
#include <memory>

namespace pos::inventory {

class RequestInboundRepository;

class RequestInboundBloc : public Bloc<RequestInboundState> {
public:
    static constexpr std::chrono::milliseconds kLoadDebounce{500};
    static constexpr int kPageSize = 10;
    static inline const QString kSort = QStringLiteral("createdAt:desc");
    static inline const QString kReportType = QStringLiteral("request_transaction_items");

    explicit RequestInboundBloc(std::shared_ptr<RequestInboundRepository> repository);

    using Bloc<RequestInboundState>::add;
    // A load is given its place in line before it is dispatched (see the header comment).
    void add(GetRequestTransactionEvent event);

    void close() override;

private:
    // A load asked at once, kept apart from the debounced ones.
    struct LoadAtOnceEvent {
        GetRequestTransactionEvent load;
    };

    QCoro::Task<> load(GetRequestTransactionEvent event, Emitter<RequestInboundState> emit);
    QCoro::Task<> remove(DeleteRequestInboundEvent event);
    QCoro::Task<> reportPath(GetReportPathEvent event);
    // Answers the callbacks of every load asked up to `ticket` (the one that ran and those it
    // replaced).
    void answerLoads(quint64 ticket, const std::optional<QString>& error);

    std::shared_ptr<RequestInboundRepository> repository_;
    quint64 nextTicket_ = 0;
    quint64 startedTicket_ = 0;  // the newest load that has started
    std::map<quint64, RequestInboundCallback> waitingLoads_;
};

}  // namespace pos::inventory
