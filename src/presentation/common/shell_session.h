#pragma once
// What the root view and the splash need of the sign-in and shared state holders (user, shift,
// settings, tables, products, carts, notifications, printers, terminals, connectivity). The
// holders implement it when they exist; tests use a fake. Only summaries of the user and shop
// travel here, never whole records.
#include <QCoroTask>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pos {

struct SessionUser {
    QString id;
    bool canCreateOrder = false;   // a kiosk manager, or the right to create orders
    bool onlyViewKitchen = false;  // kitchen-only staff
    bool operator==(const SessionUser&) const = default;
};

struct SessionShop {
    std::optional<QString> shopId;
    bool hasSetting = false;
    bool checkIpWhitelist = false;
    std::vector<std::optional<QString>> ipWhitelist;
    bool operator==(const SessionShop&) const = default;
    QString idOrEmpty() const { return shopId.value_or(QString()); }
};

// A shift read either finds the open shift, finds none, or fails; a failure is not "no shift".
enum class ShiftReadKind { open, none, failed };
struct ShiftRead {
    ShiftReadKind kind = ShiftReadKind::none;
    QString error{};  // the failure's code, for the start-shift screen's retry
};

class ShellSession {
public:
    virtual ~ShellSession() = default;
    virtual QCoro::Task<bool> isLoggedIn() = 0;                            // false on any error
    virtual QCoro::Task<std::optional<SessionUser>> getUserInfo() = 0;     // nothing on error
    virtual QCoro::Task<std::optional<SessionShop>> getCurrentShop() = 0;  // signs out when none
    virtual QCoro::Task<ShiftRead> getCurrentShift() = 0;
    virtual QCoro::Task<> logout() = 0;
    virtual std::optional<SessionShop> currentShop() const = 0;
    virtual bool isOnline() const = 0;

    virtual void initSettings() = 0;         // application version and device information
    virtual QCoro::Task<> getSetting() = 0;  // tax flag, then general, payment and refund settings
    // In order, none awaited: table groups, products, carts, online-order count, printers,
    // payment terminals.
    virtual void startShopLoads(const QString& shopId) = 0;
    // Sign-out: carts, edited order, gift-card cart, products, tables, the stored tax flag,
    // payment terminals.
    virtual void clearOnLogout() = 0;
    // Account switch: carts, order, gift-card cart, products, the stored tax flag, then table
    // groups, products and carts for the shop.
    virtual void reloadForAccount(const QString& shopId) = 0;
};

// The root view's side of the sign-in cycle as the user holder's delegate calls it (the root
// view's AppRootHooks implement it): signed in, signed out, account switched, shift renewed, and
// the app-wide MQTT connection. Every hook is started by its caller and not awaited; none raises.
class SignInHooks {
public:
    virtual ~SignInHooks() = default;
    virtual QCoro::Task<> onLoggedIn(std::optional<SessionShop> shop) = 0;
    virtual void onLogout() = 0;
    virtual QCoro::Task<> onSwitchAccount(std::optional<SessionShop> currentShop, SessionUser newUser,
                                          std::optional<SessionShop> previousShop, std::optional<SessionUser> previousUser) = 0;
    virtual QCoro::Task<> onRenewShift() = 0;
    virtual void connectMqtt() = 0;
};

}  // namespace pos
