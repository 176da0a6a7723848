#pragma once
// The holders of the stock in-and-out history: InvInOutBloc pages the desktop list by page
// number and page size, InvInOutMobileBloc appends pages of ten as the small-device list is
// scrolled and reloads on pull-to-refresh. A new holder for each screen, closed with it.
//
// Loads restart: a page, page size or filter chosen while a load runs is applied at once and
// only the newest load's answer is shown, so the rows on screen always match the filter shown.
// Both open on the last 30 days up to the moment they were made.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/models/inventory/in_out_models.h"

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

class InvInOutRepository;

enum class InvInOutStatus { initial, loading, success, failure };

struct InvInOutState {
    InvInOutStatus status = InvInOutStatus::initial;
    std::vector<InOutTransactionItemModel> transactions{};
    int page = 1;  // the page shown, from 1
    int take = 10;
    qint64 total = 0;
    bool hasReachMax = false;
    InvInOutFilter filter{};

    struct Patch {
        std::optional<int> page{};
        std::optional<int> take{};
        std::optional<qint64> total{};
        std::optional<std::vector<InOutTransactionItemModel>> transactions{};
        std::optional<bool> hasReachMax{};
        std::optional<InvInOutFilter> filter{};
    };
    InvInOutState copyWith(InvInOutStatus next) const;
    InvInOutState copyWith(InvInOutStatus next, const Patch& p) const;
    bool operator==(const InvInOutState&) const = default;
};

struct GetTransactionsEvent {
    int page = 1;
    std::optional<int> take{};              // absent: the state's
    std::optional<InvInOutFilter> filter{};  // absent: the state's
};

struct SetFilterEvent {
    InvInOutFilter filter{};
};

class InvInOutBloc final : public Bloc<InvInOutState> {
    Q_OBJECT
public:
    explicit InvInOutBloc(std::shared_ptr<InvInOutRepository> repository);

    // The number shown on the row at `index` of the page: it continues across pages.
    static qint64 rowNumber(const InvInOutState& state, int index);

private:
    using Emit = Emitter<InvInOutState>;
    QCoro::Task<> onGetTransactions(GetTransactionsEvent event, Emit emit);

    std::shared_ptr<InvInOutRepository> repository_;
};

enum class InvInOutMobileStatus { initial, loading, success, failure };

struct InvInOutMobileState {
    InvInOutMobileStatus status = InvInOutMobileStatus::initial;
    std::vector<InOutTransactionItemModel> transactions{};
    int page = 1;  // pages loaded
    int take = 10;
    qint64 total = 0;
    bool hasReachMax = false;
    bool isLoadingMore = false;
    bool isRefreshing = false;
    InvInOutFilter filter{};

    struct Patch {
        std::optional<InvInOutMobileStatus> status{};
        std::optional<std::vector<InOutTransactionItemModel>> transactions{};
        std::optional<int> page{};
        std::optional<qint64> total{};
        std::optional<bool> hasReachMax{};
        std::optional<bool> isLoadingMore{};
        std::optional<bool> isRefreshing{};
        std::optional<InvInOutFilter> filter{};
    };
    // `take` stays 10.
    InvInOutMobileState copyWith(const Patch& p) const;
    bool operator==(const InvInOutMobileState&) const = default;
};

// Receives nothing on success, the error's text on failure.
using InOutDone = std::function<void(std::optional<QString>)>;

struct LoadInitialTransactionsEvent {};
struct LoadMoreTransactionsEvent {
    InOutDone onComplete{};
};
struct RefreshTransactionsEvent {
    InOutDone onComplete{};
};
struct SetMobileFilterEvent {
    std::optional<InvInOutFilter> localFilter{};  // absent keeps the current filter
};

class InvInOutMobileBloc final : public Bloc<InvInOutMobileState> {
    Q_OBJECT
public:
    static constexpr int kPageSize = 10;
    explicit InvInOutMobileBloc(std::shared_ptr<InvInOutRepository> repository);

private:
    using Emit = Emitter<InvInOutMobileState>;
    QCoro::Task<> onLoadInitial(Emit emit);
    QCoro::Task<> onLoadMore(LoadMoreTransactionsEvent event, Emit emit);
    QCoro::Task<> onRefresh(RefreshTransactionsEvent event, Emit emit);

    std::shared_ptr<InvInOutRepository> repository_;
    // Bumped by every load that replaces the list (first page, refresh, filter): an answer of an
    // older one, or a load more begun before it, is not shown.
    LatestOnly listGeneration_;
};

// "05/03/2024 - 12/03/2024"; empty while either end is missing (the screen shows its hint).
QString inOutRangeText(const InvInOutFilter& filter);

}  // namespace pos::inventory
