#include "presentation/features/home/home_drawer.h"

#include "generated/s.h"

namespace pos::HomeDrawer {

std::vector<DrawerEntry> entries(const DrawerContext& c) {
    const S& s = S::current();
    std::vector<DrawerEntry> out;
    const bool kitchenOnly = c.user && UserExt::onlyViewKitchen(*c.user);
    const auto item = [&out](QString key, QString title, QString icon, bool selected = false) {
        out.push_back(DrawerEntry{std::move(key), std::move(title), std::move(icon), false, selected});
    };
    if (!kitchenOnly) {
        out.push_back(DrawerEntry{QStringLiteral("management"), s.menuManagement(), {}, true, false});
        item(QStringLiteral("home"), s.menuHome(), QStringLiteral("home"), c.mode == HomeScreenMode::cart);
        if (!c.smallDevice && c.user && UserExt::canViewKitchen(*c.user))
            item(QStringLiteral("kitchen"), s.menuServingOrder(), QStringLiteral("restaurant"));
        if (c.user && UserExt::canCreateOrder(*c.user))
            item(QStringLiteral("shift"), s.menuShiftManagement(), QStringLiteral("assignment"));
        item(QStringLiteral("giftCard"), s.menuGiftCard(), QStringLiteral("card_giftcard"), c.mode == HomeScreenMode::gift_card);
        if (c.user && UserExt::canViewReport(*c.user)) item(QStringLiteral("report"), s.report(), QStringLiteral("bar_chart"));
        if (c.vantorel && c.user && UserExt::canViewInventory(*c.user))
            item(QStringLiteral("inventory"), s.menuInventoryItem(), QStringLiteral("inventory"));
        if (c.vantorel && c.user && UserExt::canViewPaygate(*c.user))
            item(QStringLiteral("invoice"), s.menuPaygateItem(), QStringLiteral("bar_chart"));
    }
    out.push_back(DrawerEntry{QStringLiteral("system"), s.menuSystem(), {}, true, false});
    item(QStringLiteral("setting"), s.setting(), QStringLiteral("settings"));
    if (c.employeePayout) item(QStringLiteral("payout"), s.payout(), QStringLiteral("account_balance_wallet"));
    return out;
}

QString routeOf(const QString& key, bool newShift) {
    if (key == QLatin1String("shift")) return newShift ? QStringLiteral("/shift-management") : QStringLiteral("/shift");
    if (key == QLatin1String("report")) return QStringLiteral("/report");
    if (key == QLatin1String("inventory")) return QStringLiteral("/inventory");
    if (key == QLatin1String("invoice")) return QStringLiteral("/invoice");
    if (key == QLatin1String("setting")) return QStringLiteral("/setting");
    if (key == QLatin1String("payout")) return QStringLiteral("/payout");
    return {};
}

std::optional<HomeScreenMode> modeOf(const QString& key) {
    if (key == QLatin1String("home")) return HomeScreenMode::cart;
    if (key == QLatin1String("giftCard")) return HomeScreenMode::gift_card;
    return std::nullopt;
}

QString modeRoute(const QString& key) {
    if (key == QLatin1String("home")) return QStringLiteral("/home");
    if (key == QLatin1String("giftCard")) return QStringLiteral("/giftCard");
    return {};
}

}  // namespace pos::HomeDrawer
