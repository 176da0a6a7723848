#pragma once
// The notification sound and the spoken notices (new order, its items, order paid), each only
// when the user switched it on. Registered as a factory: each lookup makes a new holder that
// reads the stored switches; the root view keeps one for the screens below it.
//
// API for the screens (sound and voice settings):
//   state() {enableSound, enableVoice}; disable(); isSupportedLocale()
//   updateSound(bool), updateVoice(bool)       store and emit the switch
//   playSound(), playVoice(text), notiNewOrder(orderId), notiWaitingOrder(label),
//   notiOrderPaid(cents)
// QML: a QmlStateAdaptor over the holder ({enableSound, enableVoice}).
#include "common/core/shop_context.h"
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/catalog/general_setting.h"
#include "data/models/order/order.h"

#include <QCoroTask>
#include <QStringList>
#include <memory>
#include <optional>

namespace pos {

class OrderRepository;
class DataManager;
class NotificationSoundService;
class NotificationVoiceService;

struct NotificationSoundState {
    bool enableVoice = false;
    bool enableSound = true;
    bool operator==(const NotificationSoundState&) const = default;
};

class NotificationSoundInteractor {
public:
    virtual ~NotificationSoundInteractor() = default;
    virtual NotificationConfig getNotificationConfig() = 0;
    virtual void saveNotificationConfig(const NotificationConfig& config) = 0;
    virtual Currency getCurrency() = 0;
    virtual QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) = 0;
    virtual QCoro::Task<> playNotiSound() = 0;
    virtual QCoro::Task<> speak(QString text) = 0;
    // False for the build that speaks nothing; else whether the language can be spoken.
    virtual bool isSupportedLocale() const = 0;
};

class NotificationSoundInteractorImpl final : public NotificationSoundInteractor {
public:
    NotificationSoundInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<DataManager> dataManager,
                                    std::shared_ptr<NotificationSoundService> sound,
                                    std::shared_ptr<NotificationVoiceService> voice);
    NotificationConfig getNotificationConfig() override;
    void saveNotificationConfig(const NotificationConfig& config) override;
    Currency getCurrency() override;
    QCoro::Task<BaseResponse<Order>> getOrderById(QString orderId) override;
    QCoro::Task<> playNotiSound() override;
    QCoro::Task<> speak(QString text) override;
    bool isSupportedLocale() const override;

private:
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<DataManager> dataManager_;
    std::shared_ptr<NotificationSoundService> sound_;
    std::shared_ptr<NotificationVoiceService> voice_;
};

class NotificationSoundCubit final : public Cubit<NotificationSoundState> {
public:
    explicit NotificationSoundCubit(std::shared_ptr<NotificationSoundInteractor> interactor);

    bool disable() const { return !state().enableSound && !state().enableVoice; }
    bool isSupportedLocale() const { return interactor_->isSupportedLocale(); }
    QCoro::Task<> playSound();
    QCoro::Task<> playVoice(QString text);
    QCoro::Task<> notiNewOrder(QString orderId);
    QCoro::Task<> notiWaitingOrder(std::optional<QString> label);
    // One announcement for `arrived` waiting orders that came together: one of them as
    // notiWaitingOrder (`latest`, its number), more with how many came.
    QCoro::Task<> notiWaitingOrders(qint64 arrived, std::optional<QString> latest);
    void notiOrderPaid(double amountCents);
    void updateSound(bool on);
    void updateVoice(bool on);

    // The spoken text of one order line, empty when it has nothing to say.
    static QString itemText(const OrderItem& item);

private:
    // Speaks the texts one after the other, stopping when the holder goes away.
    QCoro::Task<> speakInTurn(QStringList texts);

    std::shared_ptr<NotificationSoundInteractor> interactor_;
};

}  // namespace pos
