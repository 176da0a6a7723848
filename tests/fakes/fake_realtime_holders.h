#pragma once
// The shared holders the root view's pushed-event handlers reach, real and in a registry of
// their own, over recording fakes of their back ends; and a recording root view.
#include "common/core/service_locator.h"
#include "fakes/fake_session_repositories.h"
#include "presentation/app/realtime/root_mqtt_events.h"
#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/user/user_cubit.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace pos::test {

class IdleNotificationInteractor final : public NotificationInteractor {
public:
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override { co_return BaseResponse<CountOnlineOrder>{}; }
};

// Sound and voice both on; what reaches the services is recorded as "sound" and "say <text>".
class RecordingSoundInteractor final : public NotificationSoundInteractor {
public:
    QStringList events;
    NotificationConfig getNotificationConfig() override { return NotificationConfig{.enableSound = true, .enableVoice = true}; }
    void saveNotificationConfig(const NotificationConfig&) override {}
    Currency getCurrency() override { return Currency::usd; }
    QCoro::Task<BaseResponse<Order>> getOrderById(QString) override { co_return BaseResponse<Order>{}; }
    QCoro::Task<> playNotiSound() override {
        events << QStringLiteral("sound");
        co_return;
    }
    QCoro::Task<> speak(QString text) override {
        events << QStringLiteral("say ") + text;
        co_return;
    }
    bool isSupportedLocale() const override { return true; }
};

struct FakeMqttHost : MqttRootViewHost {
    bool mounted = true;
    bool navigator = true;
    int whiteListChecks = 0;
    std::vector<std::pair<QString, QString>> toasts;  // title, message
    bool isMounted() const override { return mounted; }
    bool hasNavigatorContext() const override { return navigator; }
    void showErrorToast(const QString& title, const QString& message) override { toasts.emplace_back(title, message); }
    void checkIPWhiteList() override { ++whiteListChecks; }
};

// The holders as the shared-state module registers them: the notification holder and the
// address list as singletons, the sound holder as a factory (a new holder per lookup).
struct RealtimeHolders {
    ServiceLocator locator;
    std::shared_ptr<NotificationCubit> notifications =
        std::make_shared<NotificationCubit>(std::make_shared<IdleNotificationInteractor>());
    std::shared_ptr<RecordingSoundInteractor> sound = std::make_shared<RecordingSoundInteractor>();
    std::shared_ptr<FakeAuthRepository> auth = std::make_shared<FakeAuthRepository>();
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(auth, std::make_shared<FakeShiftRepository>());
    std::shared_ptr<AddressListHolder> addressList = std::make_shared<AddressListHolder>(user, auth);
    std::vector<NotificationState> notificationStates;
    Subscription notificationSub;

    explicit RealtimeHolders(bool registerAll = true) {
        notificationSub = notifications->listen([this](const NotificationState& s) { notificationStates.push_back(s); });
        if (!registerAll) return;
        locator.registerSingleton<NotificationCubit>(notifications);
        locator.registerSingleton<AddressListHolder>(addressList);
        auto interactor = sound;
        locator.registerFactory<NotificationSoundCubit>(
            [interactor] { return std::make_shared<NotificationSoundCubit>(interactor); });
    }

    // The online-order counts the notification holder went through, in order (from its first 0).
    std::vector<qint64> counts() const {
        std::vector<qint64> out;
        qint64 last = 0;
        for (const auto& s : notificationStates)
            if (s.countOnlineOrder != last) out.push_back(last = s.countOnlineOrder);
        return out;
    }
    // The new-order ids the notification holder was given, in order.
    QStringList newOrders() const {
        QStringList out;
        std::optional<QString> last;
        for (const auto& s : notificationStates)
            if (s.hasNewOrder && s.newOrderId != last) out << (last = s.newOrderId).value_or(QString());
        return out;
    }
    // The tables that asked for help, in order.
    std::vector<HelpTable> tables() const {
        std::vector<HelpTable> out;
        for (const auto& s : notificationStates)
            if (s.needHelp && s.table && (out.empty() || !(out.back() == *s.table))) out.push_back(*s.table);
        return out;
    }
};

}  // namespace pos::test
