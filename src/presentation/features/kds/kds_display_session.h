#pragma once
// What the kitchen display holds while it is open: its own order holder, the shared clock and
// its live order events. start() runs when the display opens (the clock first, then the
// connection, then the first loads); close() stops the clock, disconnects and closes the order
// holder (its five-minute schedule with it), so nothing of the display runs after it is gone.
#include "presentation/features/kds/kds_order_event_mixin.h"

#include <memory>

namespace pos {

class KdsOrderBloc;
class KdsConfigCubit;
class TimeService;

class KdsDisplaySession {
public:
    struct Deps {
        std::shared_ptr<KdsOrderBloc> orders;
        std::shared_ptr<KdsConfigCubit> config;
        TimeService* clock = nullptr;
        std::function<void(QString orderId)> notifyNewOrder;
        std::function<QString()> userId;
        QString shopId;
        OrderTopicListener::ManagerFactory makeManager;
    };
    // The display's holders from the registry: a new order holder, the process's configuration,
    // the shared clock, the signed-in user and shop, the new-order sound and the environment's
    // broker. Anything missing is left empty (no shop: no connection).
    static Deps fromRegistry();

    explicit KdsDisplaySession(Deps deps);
    ~KdsDisplaySession();
    KdsDisplaySession(const KdsDisplaySession&) = delete;
    KdsDisplaySession& operator=(const KdsDisplaySession&) = delete;

    void start();
    void close();

    KdsOrderBloc& orders() const { return *deps_.orders; }
    KdsOrderEventMixin& events() { return events_; }

private:
    Deps deps_;
    KdsOrderEventMixin events_;
    bool started_ = false;
    bool closed_ = false;
};

}  // namespace pos
