#include "presentation/features/inventory/inbound/request_inbound_bloc.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/inbound/request_inbound_repository.h"

#include <exception>

namespace pos::inventory {

RequestInboundState RequestInboundState::copyWith(RequestInboundStatus nextStatus, const Patch& p) const {
    RequestInboundState s = *this;
    s.status = nextStatus;
    if (p.requestTransactions) s.requestTransactions = *p.requestTransactions;
    if (p.page) s.page = *p.page;
    if (p.hasReachMax) s.hasReachMax = *p.hasReachMax;
    if (p.filter) s.filter = p.filter;
    if (p.selectedVendorOrWarehouseId) s.selectedVendorOrWarehouseId = p.selectedVendorOrWarehouseId;
    if (p.selectedTransactionType) s.selectedTransactionType = p.selectedTransactionType;
    if (p.selectedTransactionStatus) s.selectedTransactionStatus = p.selectedTransactionStatus;
    return s;
}

RequestInboundState RequestInboundState::copyWith(RequestInboundStatus nextStatus) const { return copyWith(nextStatus, Patch{}); }

RequestInboundState RequestInboundState::copyWithNullable(const FilterPatch& p) const {
    RequestInboundState s = *this;
    if (p.filter) s.filter = *p.filter;
    if (p.selectedVendorOrWarehouseId) s.selectedVendorOrWarehouseId = *p.selectedVendorOrWarehouseId;
    if (p.selectedTransactionType) s.selectedTransactionType = *p.selectedTransactionType;
    if (p.selectedTransactionStatus) s.selectedTransactionStatus = *p.selectedTransactionStatus;
    return s;
}

namespace {
QString requestInboundErrorText(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("error");
    }
}
}  // namespace

RequestInboundBloc::RequestInboundBloc(std::shared_ptr<RequestInboundRepository> repository)
    : Bloc(RequestInboundState{}, QStringLiteral("RequestInboundBloc")), repository_(std::move(repository)) {
    on<GetRequestTransactionEvent>(
        [this](GetRequestTransactionEvent e, Emitter<RequestInboundState> emit) { return load(std::move(e), emit); },
        EventPolicy::debounce(kLoadDebounce));
    on<LoadAtOnceEvent>(
        [this](LoadAtOnceEvent e, Emitter<RequestInboundState> emit) { return load(std::move(e.load), emit); });
    on<SetRequestTransactionFilterEvent>([this](SetRequestTransactionFilterEvent e, Emitter<RequestInboundState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWithNullable({.filter = e.filter}));
        add(GetRequestTransactionEvent{.page = 1});
        co_return;
    });
    on<SetRequestTransactionTypeEvent>([this](SetRequestTransactionTypeEvent e, Emitter<RequestInboundState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWithNullable({.selectedTransactionType = e.transactionType}));
        add(GetRequestTransactionEvent{.page = 1});
        co_return;
    });
    on<SetRequestTransactionStatusEvent>([this](SetRequestTransactionStatusEvent e, Emitter<RequestInboundState> emit) -> QCoro::Task<> {
        emit(emit.state().copyWithNullable({.selectedTransactionStatus = e.status}));
        add(GetRequestTransactionEvent{.page = 1});
        co_return;
    });
    on<SetRequestVendorOrWarehouseIdEvent>(
        [this](SetRequestVendorOrWarehouseIdEvent e, Emitter<RequestInboundState> emit) -> QCoro::Task<> {
            emit(emit.state().copyWithNullable({.selectedVendorOrWarehouseId = e.vendorOrWarehouseId}));
            add(GetRequestTransactionEvent{.page = 1});
            co_return;
        });
    on<DeleteRequestInboundEvent>(
        [this](DeleteRequestInboundEvent e, Emitter<RequestInboundState>) { return remove(std::move(e)); });
    on<GetReportPathEvent>([this](GetReportPathEvent e, Emitter<RequestInboundState>) { return reportPath(std::move(e)); });
}

void RequestInboundBloc::add(GetRequestTransactionEvent event) {
    if (isClosed()) {
        Bloc::add(std::move(event));  // refused and logged there
        return;
    }
    event.ticket = ++nextTicket_;
    if (event.onComplete) waitingLoads_.emplace(event.ticket, std::exchange(event.onComplete, {}));
    if (event.atOnce)
        Bloc::add(LoadAtOnceEvent{std::move(event)});
    else
        Bloc::add(std::move(event));
}

void RequestInboundBloc::close() {
    waitingLoads_.clear();
    Bloc::close();
}

void RequestInboundBloc::answerLoads(quint64 ticket, const std::optional<QString>& error) {
    std::vector<RequestInboundCallback> answered;
    for (auto it = waitingLoads_.begin(); it != waitingLoads_.end() && it->first <= ticket;) {
        answered.push_back(std::move(it->second));
        it = waitingLoads_.erase(it);
    }
    // Called after the map is settled: a callback may ask for the next load at once.
    for (const auto& callback : answered) callback(error);
}

QCoro::Task<> RequestInboundBloc::load(GetRequestTransactionEvent e, Emitter<RequestInboundState> emit) {
    // A newer load has started (one asked at once overtook this debounced one): it answers this
    // one's callback.
    if (e.ticket < startedTicket_) co_return;
    startedTicket_ = e.ticket;
    const int page = e.page.value_or(emit.state().page + 1);
    if (page == 1 || e.isRefresh) emit(emit.state().copyWith(RequestInboundStatus::loading));
    const RequestInboundState asked = emit.state();
    std::optional<QString> error;
    RequestTransactionListResult result;
    try {
        RequestTransactionsQuery query;
        query.limit = kPageSize;
        query.sort = kSort;
        query.start = qint64(page - 1) * kPageSize;
        // An emptied search is sent as an empty filter; only no search at all leaves it out.
        if (asked.filter) query.filter = requestCodeFilter(*asked.filter).value_or(QString());
        query.objectId = asked.selectedVendorOrWarehouseId;
        query.status = asked.selectedTransactionStatus;
        query.type = asked.selectedTransactionType;
        const auto outcome = co_await repository_->getRequestTransactions(query);
        if (outcome.failed() || !outcome.value)
            error = outcome.failure.value_or(QStringLiteral("error"));
        else
            result = *outcome.value;
    } catch (...) {
        error = requestInboundErrorText(std::current_exception());
    }
    if (error && !emit.isDone()) logger(lcUi()).e(QStringLiteral("Loading the stock requests failed: %1").arg(*error));
    // Replaced while it waited: the newer load answers this one's callback.
    if (emit.isDone() || e.ticket < startedTicket_) co_return;
    if (error) {
        emit(emit.state().copyWith(RequestInboundStatus::failure));
        answerLoads(e.ticket, error);
        co_return;
    }
    std::vector<RequestTransactionModel> rows;
    if (page != 1) rows = emit.state().requestTransactions;
    rows.insert(rows.end(), result.transactions.begin(), result.transactions.end());
    emit(emit.state().copyWith(RequestInboundStatus::success,
                               {.requestTransactions = std::move(rows), .page = page, .hasReachMax = result.hasReachMax}));
    answerLoads(e.ticket, std::nullopt);
}

QCoro::Task<> RequestInboundBloc::remove(DeleteRequestInboundEvent e) {
    auto callback = std::move(e.onComplete);
    std::optional<QString> error;
    try {
        const auto deleted = co_await repository_->deleteRequestTransaction(e.id);
        if (deleted.value != true) error = deleted.failure.value_or(QStringLiteral("error"));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Deleting a stock request failed"), std::current_exception());
        error = requestInboundErrorText(std::current_exception());
    }
    if (callback) callback(error);
}

QCoro::Task<> RequestInboundBloc::reportPath(GetReportPathEvent e) {
    auto callback = std::move(e.onResult);
    std::optional<QString> url;
    std::optional<QString> error;
    try {
        const ReportResult result = co_await repository_->getReportPath(e.requestTransactionId, kReportType);
        if (result.url)
            url = result.url;
        else
            error = result.error.value_or(QStringLiteral("error"));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Looking up a stock request's report failed"), std::current_exception());
        error = requestInboundErrorText(std::current_exception());
    }
    if (callback) callback(url, error);
}

}  // namespace pos::inventory
