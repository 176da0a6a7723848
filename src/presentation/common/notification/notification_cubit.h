#pragma once
// Counters and flags of outside events the screens show: online orders waiting, a new waiting
// order, a table asking for help. One app-wide holder; sign-out does not reset it.
//
// API for the screens: state() {table, needHelp, newOrderId, hasNewOrder, countOnlineOrder};
// getCountOnlineOrder(), setCountOnlineOrder(n), addNewOrder(id), addTableNeedToHelp(table),
// resetOrder(), resetTable(). QML: makeNotificationQml (shared_state_qml.h).
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/remote/mqtt_events.h"
#include "data/repositories/order/order_action_request.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos {

class OrderRepository;
class NotificationBadgeService;

struct NotificationState {
    std::optional<HelpTable> table;
    bool needHelp = false;
    std::optional<QString> newOrderId;
    bool hasNewOrder = false;
    qint64 countOnlineOrder = 0;

    struct Patch {
        std::optional<HelpTable> table{};
        std::optional<bool> needHelp{};
        std::optional<QString> newOrderId{};
        std::optional<bool> hasNewOrder{};
        std::optional<qint64> countOnlineOrder{};
    };
    NotificationState copyWith(const Patch& p) const;
    bool operator==(const NotificationState&) const = default;
};

class NotificationInteractor {
public:
    virtual ~NotificationInteractor() = default;
    virtual QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() = 0;
};

class NotificationInteractorImpl final : public NotificationInteractor {
public:
    explicit NotificationInteractorImpl(std::shared_ptr<OrderRepository> orders);
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override;

private:
    std::shared_ptr<OrderRepository> orders_;
};

class NotificationCubit final : public Cubit<NotificationState> {
public:
    NotificationCubit(std::shared_ptr<NotificationInteractor> interactor,
                      std::shared_ptr<NotificationBadgeService> badge = nullptr);

    QCoro::Task<> getCountOnlineOrder();
    void setCountOnlineOrder(qint64 count);
    void addNewOrder(QString orderId);
    void addTableNeedToHelp(HelpTable table);
    void resetOrder();
    void resetTable();

private:
    std::shared_ptr<NotificationInteractor> interactor_;
    std::shared_ptr<NotificationBadgeService> badge_;
};

}  // namespace pos
