#include "presentation/common/notification_sound/notification_sound_cubit.h"

#include "common/core/bound_task.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/utils/money_format.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/order/order_repository.h"
#include "generated/s.h"

#include <algorithm>
#include <limits>

namespace pos {

NotificationSoundInteractorImpl::NotificationSoundInteractorImpl(std::shared_ptr<OrderRepository> orders,
                                                                 std::shared_ptr<DataManager> dataManager,
                                                                 std::shared_ptr<NotificationSoundService> sound,
                                                                 std::shared_ptr<NotificationVoiceService> voice)
    : orders_(std::move(orders)), dataManager_(std::move(dataManager)), sound_(std::move(sound)), voice_(std::move(voice)) {}

NotificationConfig NotificationSoundInteractorImpl::getNotificationConfig() { return dataManager_->getNotificationConfig(); }
void NotificationSoundInteractorImpl::saveNotificationConfig(const NotificationConfig& c) {
    dataManager_->saveNotificationConfig(c);
}
Currency NotificationSoundInteractorImpl::getCurrency() { return dataManager_->getCurrency(); }
QCoro::Task<BaseResponse<Order>> NotificationSoundInteractorImpl::getOrderById(QString id) {
    co_return co_await orders_->getOrderById(std::move(id));
}
QCoro::Task<> NotificationSoundInteractorImpl::playNotiSound() {
    if (sound_) co_await sound_->playNotiSound();
}
QCoro::Task<> NotificationSoundInteractorImpl::speak(QString text) {
    if (voice_) co_await voice_->play(std::move(text));
}
bool NotificationSoundInteractorImpl::isSupportedLocale() const { return voice_ && voice_->isSupportedLocale(); }

namespace {
NotificationSoundState fromConfig(const NotificationConfig& c) { return NotificationSoundState{c.enableVoice, c.enableSound}; }
}  // namespace

NotificationSoundCubit::NotificationSoundCubit(std::shared_ptr<NotificationSoundInteractor> interactor)
    : Cubit<NotificationSoundState>(fromConfig(interactor->getNotificationConfig()), QStringLiteral("NotificationSoundCubit")),
      interactor_(std::move(interactor)) {}

QCoro::Task<> NotificationSoundCubit::playSound() {
    if (!state().enableSound) co_return;
    try {
        co_await interactor_->playNotiSound();
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("PlaySound failed"), std::current_exception());
    }
}

QCoro::Task<> NotificationSoundCubit::playVoice(QString text) {
    if (!state().enableVoice) co_return;
    try {
        co_await interactor_->speak(std::move(text));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("PlayVoice failed"), std::current_exception());
    }
}

QString NotificationSoundCubit::itemText(const OrderItem& item) {
    QString text = item.productName.value_or(QString());
    const QString size = item.productSizeName.value_or(QString());
    if (!size.isEmpty()) text += QLatin1Char(' ') + size;
    return text.trimmed().isEmpty() ? QString() : text;
}

QCoro::Task<> NotificationSoundCubit::notiNewOrder(QString orderId) {
    if (disable()) co_return;
    try {
        QCoro::Task<BaseResponse<Order>> loading = interactor_->getOrderById(orderId);
        const auto announce = [this](BaseResponse<Order> reply) -> QCoro::Task<> {
            if (!reply.data) co_return;
            QStringList texts;
            for (const OrderItem& item : reply.data->orderItems) {
                const QString text = itemText(item);
                if (!text.isEmpty()) texts << S::current().speakOrderItems(QString::number(item.qty.value_or(0)), text);
            }
            QCoro::Task<> sounding = playSound();
            const auto speak = [this, texts]() -> QCoro::Task<> {
                QCoro::Task<> speaking = speakInTurn(texts);
                co_await std::move(speaking);
            };
            QCoro::Task<bool> speakingAfter = bound(this, std::move(sounding), speak);
            co_await std::move(speakingAfter);
        };
        QCoro::Task<bool> announcing = bound(this, std::move(loading), announce);
        co_await std::move(announcing);
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("NotiNewOrder failed"), std::current_exception());
    }
}

QCoro::Task<> NotificationSoundCubit::speakInTurn(QStringList texts) {
    if (texts.isEmpty()) co_return;
    const QString first = texts.takeFirst();
    QCoro::Task<> speaking = playVoice(first);
    const auto rest = [this, texts]() -> QCoro::Task<> {
        QCoro::Task<> next = speakInTurn(texts);
        co_await std::move(next);
    };
    QCoro::Task<bool> going = bound(this, std::move(speaking), rest);
    co_await std::move(going);
}

QCoro::Task<> NotificationSoundCubit::notiWaitingOrder(std::optional<QString> label) {
    if (disable()) co_return;
    QCoro::Task<> sounding = playSound();
    const auto announce = [this, label]() -> QCoro::Task<> {
        if (label) co_await playVoice(S::current().speakNewOrder(*label));
    };
    QCoro::Task<bool> announcing = bound(this, std::move(sounding), announce);
    co_await std::move(announcing);
}

QCoro::Task<> NotificationSoundCubit::notiWaitingOrders(qint64 arrived, std::optional<QString> latest) {
    if (arrived <= 1) {
        QCoro::Task<> one = notiWaitingOrder(std::move(latest));
        co_await std::move(one);
        co_return;
    }
    if (disable()) co_return;
    QCoro::Task<> sounding = playSound();
    const QString text = S::current().speakNewOrders(int(std::min<qint64>(arrived, std::numeric_limits<int>::max())));
    const auto announce = [this, text]() -> QCoro::Task<> { co_await playVoice(text); };
    QCoro::Task<bool> announcing = bound(this, std::move(sounding), announce);
    co_await std::move(announcing);
}

void NotificationSoundCubit::notiOrderPaid(double amountCents) {
    try {
        const QString amount = formatCurrency(amountCents, CurrencyFormat{.hasSymbol = false}).trimmed();
        const QString currency = interactor_->getCurrency() == Currency::vnd ? S::current().vnd() : S::current().usd();
        spawn(playVoice(S::current().speakOrderPaid(amount, currency)), QStringLiteral("NotificationSound.paid"));
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("NotiOrderPaid failed"), std::current_exception());
    }
}

void NotificationSoundCubit::updateSound(bool on) {
    try {
        interactor_->saveNotificationConfig(NotificationConfig{.enableSound = on, .enableVoice = state().enableVoice});
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Saving the sound switch failed"), std::current_exception());
    }
    NotificationSoundState s = state();
    s.enableSound = on;
    emitState(s);
}

void NotificationSoundCubit::updateVoice(bool on) {
    try {
        interactor_->saveNotificationConfig(NotificationConfig{.enableSound = state().enableSound, .enableVoice = on});
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Saving the voice switch failed"), std::current_exception());
    }
    NotificationSoundState s = state();
    s.enableVoice = on;
    emitState(s);
}

}  // namespace pos
