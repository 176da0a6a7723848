#include "presentation/common/shared_state_qml.h"

#include "common/core/bound_task.h"

#include "common/core/async.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/payment/payment_method_name.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"

#include <QPointer>
#include <QVariantList>

namespace pos {

namespace {
QString statusName(UserStatus s) {
    switch (s) {
    case UserStatus::initial: return QStringLiteral("initial");
    case UserStatus::loading: return QStringLiteral("loading");
    case UserStatus::success: return QStringLiteral("success");
    case UserStatus::loginError: return QStringLiteral("loginError");
    case UserStatus::failure: return QStringLiteral("failure");
    }
    return {};
}
QString stepName(StepAuth s) {
    switch (s) {
    case StepAuth::login: return QStringLiteral("login");
    case StepAuth::chooseShop: return QStringLiteral("chooseShop");
    case StepAuth::done: return QStringLiteral("done");
    }
    return {};
}

QVariantMap userMap(const UserState& s) {
    QVariantMap m;
    m[QStringLiteral("status")] = statusName(s.status);
    m[QStringLiteral("step")] = stepName(s.step);
    m[QStringLiteral("userId")] = s.user ? s.user->id.value_or(QString()) : QString();
    m[QStringLiteral("userName")] = s.user ? UserExt::name(*s.user) : QString();
    m[QStringLiteral("role")] = UserRoleExt::toName(s.role);
    m[QStringLiteral("shopId")] = s.currentShop ? s.currentShop->shopId.value_or(QString()) : QString();
    m[QStringLiteral("shopName")] = s.currentShop ? s.currentShop->shopName.value_or(QString()) : QString();
    m[QStringLiteral("hasShift")] = s.currentShift.has_value();
    m[QStringLiteral("shiftId")] = s.currentShift ? s.currentShift->id.value_or(QString()) : QString();
    m[QStringLiteral("errorCode")] = s.errorCode.value_or(QString());
    QVariantList shops;
    for (const Shop& shop : s.shops)
        shops.append(QVariantMap{{QStringLiteral("shopId"), shop.shopId.value_or(QString())},
                                 {QStringLiteral("shopName"), shop.shopName.value_or(QString())}});
    m[QStringLiteral("shops")] = shops;
    return m;
}

QVariantMap settingMap(const SettingState& s) {
    QVariantMap m;
    m[QStringLiteral("version")] = s.version;
    m[QStringLiteral("currency")] = s.currency == Currency::vnd ? QStringLiteral("vnd") : QStringLiteral("usd");
    m[QStringLiteral("isPriceIncludedTax")] = s.isPriceIncludedTax;
    m[QStringLiteral("isCorvask")] = s.isCorvask;
    QVariantList tips, methods;
    if (s.paymentSetting) {
        for (qint64 t : s.paymentSetting->tipOptions) tips.append(t);
        for (const auto& pm : SettingStateX::paymentMethods(s))
            methods.append(QVariantMap{{QStringLiteral("type"), static_cast<int>(*pm.type)},
                                       {QStringLiteral("name"), PaymentMethodSettingEx::displayName(pm)},
                                       {QStringLiteral("isActive"), pm.isActive}});
    }
    m[QStringLiteral("tipOptions")] = tips;
    m[QStringLiteral("paymentMethods")] = methods;
    return m;
}
}  // namespace

UserQml::UserQml(std::shared_ptr<UserCubit> cubit, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      adaptor_(std::make_unique<QmlStateAdaptor>(cubit_.get(), std::function<QVariantMap(const UserState&)>(userMap))) {
    connect(adaptor_.get(), &QmlStateAdaptor::stateChanged, this, &UserQml::stateChanged);
}

QVariantMap UserQml::state() const { return adaptor_->state(); }

void UserQml::login(const QString& brandCode, const QString& phoneNumber, const QString& pin) {
    auto answer = boundCallback(this, [this](std::optional<QString> e) { Q_EMIT loginFinished(e.value_or(QString())); });
    spawn(cubit_->login(brandCode, phoneNumber, pin, answer), QStringLiteral("UserQml.login"));
}

void UserQml::selectShop(int index) {
    const auto& shops = cubit_->state().shops;
    if (index < 0 || index >= static_cast<int>(shops.size())) return;
    spawn(cubit_->selectShop(shops[static_cast<size_t>(index)]), QStringLiteral("UserQml.selectShop"));
}

void UserQml::switchAccount(const QString& pin) {
    auto answer = boundCallback(this, [this](std::optional<QString> e) { Q_EMIT switchFinished(e.value_or(QString())); });
    spawn(cubit_->switchAccount(pin, answer), QStringLiteral("UserQml.switchAccount"));
}

void UserQml::logout(bool endShift) { spawn(cubit_->logout(endShift), QStringLiteral("UserQml.logout")); }

void UserQml::checkInNewShift(double startingCashCents) {
    const auto finished = [this](bool ok) { Q_EMIT checkInFinished(ok); };
    startBound(this, cubit_->checkInNewShift(std::nullopt, startingCashCents), finished, QStringLiteral("UserQml.checkIn"));
}

QStringList UserQml::rememberedPhones() const {
    QStringList out;
    for (const QString& n : cubit_->getUserCache().phoneNumbers) out << n;
    return out;
}

QString UserQml::rememberedBrand() const { return cubit_->getUserCache().brandCode.value_or(QString()); }

SettingQml::SettingQml(std::shared_ptr<SettingCubit> cubit, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      adaptor_(std::make_unique<QmlStateAdaptor>(cubit_.get(), std::function<QVariantMap(const SettingState&)>(settingMap))) {
    connect(adaptor_.get(), &QmlStateAdaptor::stateChanged, this, &SettingQml::stateChanged);
}

QVariantMap SettingQml::state() const { return adaptor_->state(); }

LanguageQml::LanguageQml(std::shared_ptr<LanguageCubit> cubit, QObject* parent) : QObject(parent), cubit_(std::move(cubit)) {
    connect(cubit_.get(), &StateHolderBase::stateChanged, this, &LanguageQml::changed);
}

QString LanguageQml::language() const { return cubit_->state().selectedLanguage; }
bool LanguageQml::loading() const { return cubit_->state().kind == LanguageKind::loading; }

void LanguageQml::update(const QString& code) {
    auto answer = boundCallback(this, [this](std::optional<QString> e) { Q_EMIT updated(e.value_or(QString())); });
    spawn(cubit_->updateLanguage(code, answer), QStringLiteral("LanguageQml.update"));
}

ConnectivityQml::ConnectivityQml(std::shared_ptr<AppConnectivityCubit> cubit, QObject* parent)
    : QObject(parent), cubit_(std::move(cubit)) {
    connect(cubit_.get(), &StateHolderBase::stateChanged, this, &ConnectivityQml::changed);
}

bool ConnectivityQml::online() const { return cubit_->isOnline(); }

std::unique_ptr<QmlStateAdaptor> makeNotificationQml(NotificationCubit* cubit) {
    return std::make_unique<QmlStateAdaptor>(
        cubit, std::function<QVariantMap(const NotificationState&)>([](const NotificationState& s) {
            return QVariantMap{{QStringLiteral("needHelp"), s.needHelp},
                               {QStringLiteral("tableName"), s.table ? s.table->tableName.value_or(QString()) : QString()},
                               {QStringLiteral("hasNewOrder"), s.hasNewOrder},
                               {QStringLiteral("newOrderId"), s.newOrderId.value_or(QString())},
                               {QStringLiteral("countOnlineOrder"), s.countOnlineOrder}};
        }));
}

}  // namespace pos
