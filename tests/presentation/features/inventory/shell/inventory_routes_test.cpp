// The inventory route table and its nested navigator: pages by device, argument records, the
// creation form of an audit, the stack after a move that removes every route below, and the
// titles and groups of the menu.
#include "generated/s.h"
#include "presentation/features/inventory/shell/inventory_menu.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

InventoryPage inventoryPageOf(const char* name, RouteArguments args, bool small) {
    return InventoryRoutes::generateRoute(RouteSettings{QString::fromLatin1(name), std::move(args)}, small);
}

TEST(InventoryRoutes, PagesByDeviceAndTheirHolders) {
    struct Case {
        const char* route;
        bool small;
        const char* screen;
        const char* provides;
    };
    const Case cases[] = {
        {"/", true, "InventoryHomeScreen", ""},
        {"/", false, "ErrorScreen", ""},
        {"/inOut", true, "InvInOutScreen", "InvInOutMobileBloc"},
        {"/inOut", false, "InvTransactionScreen", "InvInOutBloc"},
        {"/dashboard", false, "InventoryDashboardScreen", "InventoryDashboardCubit"},
        {"/audit", true, "InventoryAuditScreen", "AuditCubit"},
        {"/inbound", false, "InventoryInboundScreen", "RequestInboundBloc"},
        {"/lostGoods", false, "InventoryLostGoodsScreen", "LostGoodsCubit"},
        {"/ingredientStock", false, "IngredientStockScreen", "IngredientStockCubit"},
        {"/warningStock", true, "WarningStockScreen", "WarningStockCubit"},
        {"/units", false, "InventoryUnitScreen", ""},
        {"/vendors", false, "InventoryVendorScreen", ""},
        {"/warehouses", true, "InventoryWarehouseScreen", ""},
        {"/materials", false, "InventoryIngredientScreen", ""},
        {"/nowhere", false, "ErrorScreen", ""},
        {"/inventory", true, "ErrorScreen", ""},
    };
    for (const auto& c : cases) {
        const InventoryPage page = inventoryPageOf(c.route, {}, c.small);
        const std::string what = std::string(c.route) + (c.small ? " small" : " desktop");
        EXPECT_EQ(page.screen, QString::fromLatin1(c.screen)) << what;
        EXPECT_EQ(page.provides, QString::fromLatin1(c.provides)) << what;
        EXPECT_EQ(page.name, QString::fromLatin1(c.route)) << what;
        EXPECT_FALSE(page.url.isEmpty()) << what;
        if (!page.isError() && page.screen != QLatin1String("InventoryHomeScreen")) {
            EXPECT_EQ(page.properties.value(QStringLiteral("routeName")).toString(), QString::fromLatin1(c.route)) << what;
        }
    }
    EXPECT_EQ(InventoryRoutes::names(true).first(), QStringLiteral("/"));
    EXPECT_FALSE(InventoryRoutes::names(false).contains(QStringLiteral("/")));
    EXPECT_EQ(InventoryRoutes::names(false).size(), 15);
    EXPECT_EQ(InventoryRoutes::names(true).size(), 16);
}

TEST(InventoryRoutes, RoutesWithARecordRefuseAnyOther) {
    struct Case {
        const char* route;
        RouteArguments args;
        bool opens;
    };
    const Case cases[] = {
        {"/inbound/detail", InventoryAuditDetailArgs{QStringLiteral("a-1")}, false},
        {"/inbound/detail", RouteArguments{}, false},
        {"/inbound/detail", RequestInboundDetailArgs{QStringLiteral("r-1"), QStringLiteral("IMP-1")}, true},
        {"/inbound/modify", RequestInboundDetailArgs{QStringLiteral("r-1"), std::nullopt}, false},
        {"/inbound/modify", RequestInboundModifyArgs{}, true},
        {"/audit/detail", InventoryAuditModifyArgs{QStringLiteral("a-1")}, false},
        {"/audit/detail", InventoryAuditDetailArgs{QStringLiteral("a-1")}, true},
        {"/audit/modify", InventoryAuditDetailArgs{QStringLiteral("a-1")}, false},
        {"/audit/modify", QString(QStringLiteral("a-1")), false},
        {"/audit/modify", InventoryAuditModifyArgs{}, true},
    };
    for (const auto& c : cases) {
        const InventoryPage page = inventoryPageOf(c.route, c.args, false);
        EXPECT_EQ(!page.isError(), c.opens) << c.route;
        if (!c.opens) {
            EXPECT_TRUE(page.provides.isEmpty()) << c.route << ": no holder for the error page";
        }
    }
    const InventoryPage detail =
        inventoryPageOf("/inbound/detail", RequestInboundDetailArgs{QStringLiteral("r-1"), QStringLiteral("IMP-1")}, true);
    EXPECT_EQ(detail.properties.value(QStringLiteral("requestId")), QStringLiteral("r-1"));
    EXPECT_EQ(detail.properties.value(QStringLiteral("requestCode")), QStringLiteral("IMP-1"));
}

TEST(InventoryRoutes, AnAuditWithoutIdOpensTheCreationForm) {
    const InventoryPage create = inventoryPageOf("/audit/modify", InventoryAuditModifyArgs{}, false);
    EXPECT_EQ(create.screen, QStringLiteral("InventoryAuditModifyScreen"));
    EXPECT_TRUE(create.properties.value(QStringLiteral("isCreate")).toBool());
    EXPECT_FALSE(create.properties.value(QStringLiteral("auditId")).isValid());
    const InventoryPage edit = inventoryPageOf("/audit/modify", InventoryAuditModifyArgs{QStringLiteral("a-9")}, false);
    EXPECT_FALSE(edit.properties.value(QStringLiteral("isCreate")).toBool());
    EXPECT_EQ(edit.properties.value(QStringLiteral("auditId")), QStringLiteral("a-9"));
}

TEST(InventoryNavigatorStack, MovesOnTheCurrentNavigatorAndKeepsOneRouteAfterRemovingAll) {
    bool small = false;
    InventoryNavigator navigator([&small] { return small; });
    // Outside the section nothing moves.
    EXPECT_EQ(InventoryNavigate::navigateTo(QStringLiteral("/units")), nullptr);
    navigator.makeCurrent();
    navigator.start(InventoryRoutes::kDashboard);
    QStringList pushed;
    QObject::connect(&navigator, &InventoryNavigator::pushRequested, [&](const QString&, const QVariantMap& p) {
        pushed << p.value(QStringLiteral("routeName")).toString();
    });
    const RouteResult detail = InventoryNavigate::pushNamed(
        QStringLiteral("/audit/detail"), InventoryAuditDetailArgs{QStringLiteral("a-1")});
    ASSERT_NE(detail, nullptr);
    InventoryNavigate::navigateTo(QStringLiteral("/vendors"));
    EXPECT_EQ(navigator.names(), (QStringList{QStringLiteral("/dashboard"), QStringLiteral("/audit/detail"), QStringLiteral("/vendors")}));
    EXPECT_EQ(pushed, (QStringList{QStringLiteral("/audit/detail"), QStringLiteral("/vendors")}));
    ASSERT_NE(navigator.topArguments(), nullptr);
    EXPECT_FALSE(navigator.topArguments()->has_value());

    InventoryNavigate::pushNamedAndRemoveUntil(QStringLiteral("/units"));
    EXPECT_EQ(navigator.names(), QStringList{QStringLiteral("/units")});
    EXPECT_EQ(navigator.depth(), 1);
    EXPECT_TRUE(detail->isDone()) << "a removed page answers nothing";
    EXPECT_FALSE(navigator.pop()) << "the last page stays";

    // The device flag is read at each navigation.
    small = true;
    InventoryNavigate::navigateTo(QStringLiteral("/inOut"));
    EXPECT_EQ(navigator.topPage()->screen, QStringLiteral("InvInOutScreen"));
    const RouteResult top = InventoryNavigate::navigateTo(QStringLiteral("/materials"));
    EXPECT_TRUE(navigator.pop(QStringLiteral("saved")));
    EXPECT_EQ(top->result(), QStringLiteral("saved"));
}

TEST(InventoryMenuEntries, TitlesGroupsAndTheFileEntry) {
    const S& en = S::load(QStringLiteral("en_US"));
    EXPECT_EQ(InventoryMenuExt::localizedTitle(InventoryMenu::file, en), QStringLiteral("File"));
    EXPECT_FALSE(InventoryMenuExt::route(InventoryMenu::file).has_value());
    EXPECT_FALSE(InventoryMenuExt::group(InventoryMenu::file).has_value());
    EXPECT_EQ(InventoryMenuExt::localizedTitle(InventoryMenu::lostGoods, en), QStringLiteral("Lost Goods"));
    EXPECT_EQ(InventoryMenuTypeExt::localizedTitle(InventoryMenuType::generalSetting, en), QStringLiteral("GENERAL SETTINGS"));
    EXPECT_EQ(InventoryMenuExt::route(InventoryMenu::requestInbound), QStringLiteral("/inbound"));
    EXPECT_EQ(InventoryMenuExt::group(InventoryMenu::materials), InventoryMenuType::generalSetting);
    int shown = 0;
    for (const auto& [type, entries] : inventoryMenuGroups()) {
        for (InventoryMenu e : entries) {
            ++shown;
            EXPECT_NE(e, InventoryMenu::file);
            EXPECT_EQ(InventoryMenuExt::group(e), type);
            // Every entry shown opens a route of the table.
            EXPECT_TRUE(InventoryRoutes::names(false).contains(*InventoryMenuExt::route(e)));
        }
    }
    EXPECT_EQ(shown, 11);
    EXPECT_EQ(InventoryMenuExt::all().size(), 12u);
    const S& es = S::load(QStringLiteral("es"));
    EXPECT_EQ(InventoryMenuExt::localizedTitle(InventoryMenu::file, es), QStringLiteral("Archivo"));
    S::load(QStringLiteral("en_US"));
}

}  // namespace
}  // namespace pos::inventory
