#pragma once
// QML faces of the shared holders. Each publishes its holder's state as `state` (a map, through
// QmlStateAdaptor) plus the few values and operations screens bind to; all logic stays in the
// holders. The lead exposes them to QML (context properties or singletons).
//
//   UserQml:        state {status, step, userId, userName, role, shopId, shopName, hasShift,
//                   shiftId, errorCode, shops: [{shopId, shopName}]}; login(brand, phone, pin),
//                   selectShop(index), switchAccount(pin), logout(endShift), checkInNewShift(cash
//                   in cents); signals loginFinished(error), switchFinished(error),
//                   checkInFinished(ok); rememberedPhones(), rememberedBrand()
//   SettingQml:     state {version, currency, isPriceIncludedTax, isCorvask, tipOptions,
//                   paymentMethods: [{type, name, isActive}]}
//   LanguageQml:    language, loading; update(code); signal updated(error)
//   ConnectivityQml: online
//   NotificationQml: state {needHelp, tableName, hasNewOrder, newOrderId, countOnlineOrder}
#include "common/core/state_holder.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace pos {

class UserCubit;
class SettingCubit;
class LanguageCubit;
class AppConnectivityCubit;
class NotificationCubit;

class UserQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap state READ state NOTIFY stateChanged FINAL)
public:
    explicit UserQml(std::shared_ptr<UserCubit> cubit, QObject* parent = nullptr);
    QVariantMap state() const;
    Q_INVOKABLE void login(const QString& brandCode, const QString& phoneNumber, const QString& pin);
    Q_INVOKABLE void selectShop(int index);
    Q_INVOKABLE void switchAccount(const QString& pin);
    Q_INVOKABLE void logout(bool endShift);
    Q_INVOKABLE void checkInNewShift(double startingCashCents);
    Q_INVOKABLE QStringList rememberedPhones() const;
    Q_INVOKABLE QString rememberedBrand() const;

Q_SIGNALS:
    void stateChanged();
    void loginFinished(const QString& error);   // empty: success
    void switchFinished(const QString& error);  // empty: success
    void checkInFinished(bool ok);

private:
    std::shared_ptr<UserCubit> cubit_;
    std::unique_ptr<QmlStateAdaptor> adaptor_;
};

class SettingQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantMap state READ state NOTIFY stateChanged FINAL)
public:
    explicit SettingQml(std::shared_ptr<SettingCubit> cubit, QObject* parent = nullptr);
    QVariantMap state() const;
Q_SIGNALS:
    void stateChanged();

private:
    std::shared_ptr<SettingCubit> cubit_;
    std::unique_ptr<QmlStateAdaptor> adaptor_;
};

class LanguageQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString language READ language NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
public:
    explicit LanguageQml(std::shared_ptr<LanguageCubit> cubit, QObject* parent = nullptr);
    QString language() const;
    bool loading() const;
    Q_INVOKABLE void update(const QString& code);
Q_SIGNALS:
    void changed();
    void updated(const QString& error);

private:
    std::shared_ptr<LanguageCubit> cubit_;
};

class ConnectivityQml : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool online READ online NOTIFY changed FINAL)
public:
    explicit ConnectivityQml(std::shared_ptr<AppConnectivityCubit> cubit, QObject* parent = nullptr);
    bool online() const;
Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<AppConnectivityCubit> cubit_;
};

// The notification counters as a QML state map.
std::unique_ptr<QmlStateAdaptor> makeNotificationQml(NotificationCubit* cubit);

}  // namespace pos
