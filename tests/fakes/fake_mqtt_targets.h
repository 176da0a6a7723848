#pragma once
// Recording fakes of what the root view's pushed-event handlers reach.
#include "data/remote/mqtt_event_dispatcher.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace pos::test {

struct FakeMqttNotifications : MqttNotificationTarget {
    QStringList newOrders;
    std::vector<qint64> counts;
    std::vector<HelpTable> tables;
    void addNewOrder(const QString& orderId) override { newOrders << orderId; }
    void setCountOnlineOrder(qint64 count) override { counts.push_back(count); }
    void addTableNeedToHelp(const HelpTable& table) override { tables.push_back(table); }
};

struct FakeMqttSound : MqttSoundTarget {
    std::vector<std::optional<QString>> waitingOrders;
    int sounds = 0;
    std::vector<double> paid;
    void notiWaitingOrder(const std::optional<QString>& n) override { waitingOrders.push_back(n); }
    void playSound() override { ++sounds; }
    void notiOrderPaid(double amount) override { paid.push_back(amount); }
};

struct FakeMqttProducts : MqttProductSyncTarget {
    std::vector<PublishProductRes> changes;
    void syncProducts(const PublishProductRes& change) override { changes.push_back(change); }
};

struct FakeMqttUser : MqttUserTarget {
    std::vector<PublishIPWhiteListResult> updates;
    void updateIPWhiteList(const PublishIPWhiteListResult& result, std::function<void()> then) override {
        updates.push_back(result);
        if (then) then();
    }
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

struct FakeMqttTargets {
    std::shared_ptr<FakeMqttNotifications> notifications = std::make_shared<FakeMqttNotifications>();
    std::shared_ptr<FakeMqttSound> sound = std::make_shared<FakeMqttSound>();
    std::shared_ptr<FakeMqttProducts> products = std::make_shared<FakeMqttProducts>();
    std::shared_ptr<FakeMqttUser> user = std::make_shared<FakeMqttUser>();
    std::shared_ptr<FakeMqttHost> host = std::make_shared<FakeMqttHost>();
    MqttDispatchTargets targets() const { return {notifications, sound, products, user, host}; }
};

}  // namespace pos::test
