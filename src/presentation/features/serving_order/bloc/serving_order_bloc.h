#pragma once
// The serving screen's state: made for each opening of the screen and closed with it. It loads
// one tab at a time, serves items, orders and tables (one unit at a time for an item), clears
// the shop, and folds the orders that live events name into the tab on screen. At every fifth
// minute of the clock it reloads that tab, once a load has told it the shop.
//
// A serve whose reply never arrived (time-out, dropped connection) may have gone through: its
// order is refetched, and until a fetch or load that left after the failure has answered, further
// serves of that order are refused ("error"). Nothing is sent again by itself.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "presentation/features/serving_order/bloc/serving_order_event.h"
#include "presentation/features/serving_order/bloc/serving_order_state.h"

#include <QHash>
#include <memory>

namespace pos {

class ServingOrderInteractor;
class CronScheduler;

class ServingOrderBloc final : public Bloc<ServingOrderState> {
public:
    static constexpr const char16_t* kReloadPattern = u"*/5 * * * *";

    explicit ServingOrderBloc(std::shared_ptr<ServingOrderInteractor> interactor);
    ~ServingOrderBloc() override;

    // Stops the schedule, then closes the holder.
    void close() override;

    // The load of the tab on screen, for its shop (nothing before a load has set the shop).
    void scheduleRefetchOrder();
    // The load event of a tab for a shop.
    void loadTab(ServingOrderTab tab, const QString& shopId);

    // Whether a serve of this order is held back until its outcome is known.
    bool isUncertain(const QString& orderId) const { return uncertain_.contains(orderId); }
    // The five-minute schedule (tests wake it after moving the clock).
    CronScheduler& schedule() { return *schedule_; }

private:
    using Emit = Emitter<ServingOrderState>;

    QCoro::Task<> onGetServingOrder(GetServingOrderEvent e, Emit emit);
    QCoro::Task<> onGetServingOrderByTable(GetServingOrderByTableEvent e, Emit emit);
    QCoro::Task<> onGetServingOrderByItem(GetServingOrderByItemEvent e, Emit emit);
    QCoro::Task<> onServedItemByOrder(ServedItemByOrderEvent e, Emit emit);
    QCoro::Task<> onServedItemByTable(ServedItemByTableEvent e, Emit emit);
    QCoro::Task<> onServedItemByItem(ServedItemByItemEvent e, Emit emit);
    QCoro::Task<> onServedAllOrder(ServedAllOrderEvent e, Emit emit);
    QCoro::Task<> onServedAllTable(ServedAllTableEvent e, Emit emit);
    QCoro::Task<> onClearServingOrder(ClearServingOrderEvent e);
    QCoro::Task<> onSyncServing(SyncServingOrderEvent e, Emit emit);

    // A read of one tab of a shop.
    template <class Row>
    using Fetch = QCoro::Task<BaseResponse<ServingOrderRes<Row>>> (ServingOrderInteractor::*)(QString shopId);
    // Loads the tab whose rows are `Row` for the shop: its status goes from loading to success
    // with the rows the back office sent, or to failure.
    template <class Row>
    QCoro::Task<> loadRows(Fetch<Row> fetch, QString shopId, Emit emit);

    // A serve, made when it is sent.
    using ServeRequest = std::function<QCoro::Task<BaseResponse<json::Json>>()>;
    ServeRequest serveItemRequest(const QString& itemId);
    // Sends a serve of these orders (none when not known): refused while the outcome of one of
    // them is unknown; a failure or an empty reply is answered on the callback. The reply's data
    // once the serve went through (the callback is then the caller's to answer).
    QCoro::Task<std::optional<json::Json>> sendServe(ServeRequest request, std::vector<QString> orderIds,
                                                     ServingServeCallback callback);

    template <class E>
    void addIfOpen(E event) {
        if (!isClosed()) add(std::move(event));
    }
    // A serve of these orders ended without a reply: refetch them before the next serve.
    void markUncertain(const std::vector<QString>& orderIds);
    // A fetch that left at `sentAt` answered for these orders (every order when `ids` is null).
    void settleUncertain(quint64 sentAt, const std::vector<QString>* ids);
    // Refuses the serve when its order's outcome is still unknown.
    bool heldBack(const QString& orderId) const { return !orderId.isEmpty() && isUncertain(orderId); }
    // A serve failed: when no reply came, its orders are refetched (the tab when none is known).
    void afterFailure(std::exception_ptr failure, const std::vector<QString>& orderIds);

    std::shared_ptr<ServingOrderInteractor> interactor_;
    std::unique_ptr<CronScheduler> schedule_;
    QHash<QString, quint64> uncertain_;  // order id -> when it became uncertain (of clock_)
    quint64 clock_ = 0;                  // counts marks and fetches, to order them
};

}  // namespace pos
