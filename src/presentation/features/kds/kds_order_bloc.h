#pragma once
// The kitchen display's orders: made for each opening of the display and closed with it. It
// loads the active and held orders and the item summary, carries out the cook's actions and
// merges each reply into the lists; at every fifth minute of the clock it reloads everything.
//
// A serve or complete whose reply never arrived (time-out, dropped connection) may have gone
// through: that order is refetched, and until a fetch that left after the failure has answered,
// further serves and completes of it are refused ("error"). Nothing is sent again by itself.
#include "common/core/state_holder.h"
#include "presentation/features/kds/kds_order_events.h"
#include "presentation/features/kds/kds_order_state.h"

#include <QHash>
#include <memory>

namespace pos {

class KdsRepository;
class CronScheduler;

class KdsOrderBloc final : public Bloc<KdsOrderState> {
public:
    static constexpr const char16_t* kReloadPattern = u"*/5 * * * *";

    explicit KdsOrderBloc(std::shared_ptr<KdsRepository> repository);
    ~KdsOrderBloc() override;

    // Stops the schedule, then closes the holder.
    void close() override;

    // Whether the outcome of a serve or complete of this order is still being checked.
    bool isUncertain(const QString& orderId) const { return uncertain_.contains(orderId); }
    // The five-minute schedule (tests wake it after moving the clock).
    CronScheduler& schedule() { return *schedule_; }

private:
    using Emit = Emitter<KdsOrderState>;

    QCoro::Task<> onGetOrders(Emit emit);
    QCoro::Task<> onClearOrders(KdsOrderClearOrders e);
    QCoro::Task<> onGetSummaryItems(Emit emit);
    QCoro::Task<> onCompleteOrder(KdsCompleteOrderEvent e, Emit emit);
    QCoro::Task<> onServedItemOrder(KdsServedItemOrderEvent e, Emit emit);
    QCoro::Task<> onSetPriority(KdsSetPriorityEvent e, Emit emit);
    QCoro::Task<> onPositionOrder(KdsPositionOrderEvent e, Emit emit);
    QCoro::Task<> onHoldOrder(KdsHoldOrderEvent e, Emit emit);
    QCoro::Task<> onReleaseOrder(KdsReleaseOrderEvent e, Emit emit);
    QCoro::Task<> onSyncServingOrder(KdsSyncServingOrderEvent e, Emit emit);

    template <class E>
    void addIfOpen(E event) {
        if (!isClosed()) add(std::move(event));
    }
    // A serve or complete of `orderId` ended without a reply: refetch it before the next one.
    void markUncertain(const QString& orderId);
    // A fetch that left at `sentAt` answered for these orders (every order when `ids` is null).
    void settleUncertain(quint64 sentAt, const std::vector<QString>* ids);

    struct Uncertain {
        quint64 since = 0;           // when it became uncertain (of clock_)
        bool refetchFailed = false;  // its refetch failed, and the reload it asked for may have been dropped
        bool retried = false;        // refetched once more after a load
    };

    std::shared_ptr<KdsRepository> repository_;
    std::unique_ptr<CronScheduler> schedule_;
    QHash<QString, Uncertain> uncertain_;  // by order id
    quint64 clock_ = 0;                    // counts marks and fetches, to order them
};

}  // namespace pos
