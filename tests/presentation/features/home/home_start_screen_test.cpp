// The home's start and its edges against the demo back office: the no-printer notice for a
// manager (and when it goes), the gift-card mode with its list and gift-card cart, the shift
// receipts offered at "End shift", a printer profile changed on the back office, the menu's
// close tile and the pull-to-refresh of the small homes. Pictures of each on both canvases in
// English, Vietnamese and Spanish.
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/features/home/product_grid_model.h"

#include "common/core/project.h"

#include "generated/s.h"
#include "home_test_stack.h"
#include "presentation/app/app_root.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/config/config.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/layout_switch.h"
#include "support/quick_fixture.h"
#include "support/screen_check.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQmlContext>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

const QString kManagerPhone = QStringLiteral("0900000001");
const QString kManagerPin = QStringLiteral("1234");
const QStringList kHomeStartLanguages{QStringLiteral("en_US"), QStringLiteral("vi_VN"), QStringLiteral("es_ES")};

POSPrinterDevice station(const QString& id, std::vector<BillType> bills) {
    POSPrinterDevice d = POSPrinterDevice::create();
    d.id = id;
    d.name = id;
    d.billTypes = std::move(bills);
    d.ip = QStringLiteral("127.0.0.1");
    d.port = 9;  // nothing listens there
    return d;
}

class HomeStartRoad : public DemoBackofficeTest, protected ScreenHost {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        stack = std::make_unique<SellingStack>(demo->baseUrl());
    }
    void TearDown() override {
        Project::resetOverride();
        Config::resetForTests();
        closeScreenHost();
        stack.reset();
        S::load(QStringLiteral("en_US"));
    }
    // The home as "/home" opens it: with the home's arguments the printers are checked.
    void open(const Canvas& c, bool checkPrinters) {
        openScreenHost(c.small);
        const QString qml = QStringLiteral("import QtQuick\nimport Pos.Features.Home\nHomeScreen { checkPrinters: %1 }")
                                .arg(checkPrinters ? QStringLiteral("true") : QStringLiteral("false"));
        ASSERT_TRUE(ui->loadString(qml, c.size)) << ui->errors().toStdString();
        // The first generation opens on its grid, the second on its menus.
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") || ui->findVisible("drillLevel"); }))
            << ui->errors().toStdString();
    }
    HomeViewModel* home() {
        for (QObject* o : ui->find("homeScreen")->children())
            if (auto* vm = qobject_cast<HomeViewModel*>(o)) return vm;
        return nullptr;
    }
    ProductDetailViewModel* sheet() {
        QQuickItem* screen = ui->find("homeScreen");
        auto* open = screen ? qvariant_cast<QObject*>(screen->property("openSheet")) : nullptr;
        return open ? qvariant_cast<ProductDetailViewModel*>(open->property("model")) : nullptr;
    }
    bool tap(const QString& name) {
        if (!ui->waitFor([&] { return ui->findVisible(name) != nullptr; })) return false;
        return ui->click(name);
    }
    std::shared_ptr<PrinterDeviceBloc> printers() { return getIt().get<PrinterDeviceBloc>(); }
    void addStation(const POSPrinterDevice& d) {
        bool done = false;
        printers()->add(AddNewPrinterDeviceEvent{d, [&](std::optional<QString>) { done = true; }});
        ASSERT_TRUE(waitUntil([&] { return done; }, 5000));
    }
    static QString suffix(const Canvas& c, const QString& lang) {
        return QStringLiteral("%1_%2").arg(QString::fromLatin1(c.name), lang.left(2));
    }

    std::unique_ptr<SellingStack> stack;
};

TEST_F(HomeStartRoad, AManagerWithoutACustomerPrinterSeesTheNoticeUntilOneIsSaved) {
    ASSERT_TRUE(stack->signIn(kManagerPhone, kManagerPin));
    for (const QString& lang : kHomeStartLanguages) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            open(c, true);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("printerBanner") != nullptr; }, 3000));
            settleAnimations(*ui);
            ui->screenshot("home_printer_banner_" + suffix(c, lang));
        }
    }
    // Closed by its icon: it stays closed.
    open(kDesktopCanvas, true);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("printerBanner") != nullptr; }, 3000));
    ASSERT_TRUE(tap("printerBannerClose"));
    EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible("printerBanner") == nullptr; }));
    EXPECT_FALSE(home()->printerBanner());

    // A customer-receipt printer saved while it shows takes it away; a shift printer does not.
    open(kDesktopCanvas, true);
    ASSERT_TRUE(ui->waitFor([&] { return home()->printerBanner(); }, 3000));
    addStation(station(QStringLiteral("shift"), {BillType::shift_receipt}));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_TRUE(home()->printerBanner());
    addStation(station(QStringLiteral("counter"), {BillType::customer_receipt}));
    EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible("printerBanner") == nullptr; }));

    // With the printer there, a fresh home shows no notice.
    open(kDesktopCanvas, true);
    ASSERT_TRUE(ui->waitForFrame());
    QTest::qWait(800);
    EXPECT_FALSE(home()->printerBanner());
}

TEST_F(HomeStartRoad, NoNoticeWithoutTheHomesArgumentsOrForACashier) {
    ASSERT_TRUE(stack->signIn(kManagerPhone, kManagerPin));
    open(kDesktopCanvas, false);
    QTest::qWait(800);
    EXPECT_FALSE(home()->printerBanner());
    EXPECT_EQ(ui->findVisible("printerBanner"), nullptr);

    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, true);
    QTest::qWait(800);
    EXPECT_FALSE(home()->printerBanner());
}

TEST_F(HomeStartRoad, TheStartLoadsTheFirstPagesAndGiftCardModeSellsACard) {
    ASSERT_TRUE(stack->signIn());
    for (const QString& lang : kHomeStartLanguages) {
        for (const Canvas& c : {kDesktopCanvas, Canvas{"narrow", false, {375, 900}}}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            open(c, false);
            HomeViewModel* vm = home();
            ASSERT_TRUE(vm);
            // The first pages arrive without the cashier asking.
            ASSERT_TRUE(ui->waitFor([&] { return !vm->giftCards()->state().giftCards.empty(); }, 5000));
            ASSERT_TRUE(ui->waitFor([&] { return !vm->customers()->state().mapCustomers.empty(); }, 5000));

            vm->openEntry(QStringLiteral("giftCard"));
            ASSERT_EQ(vm->mode(), QStringLiteral("gift_card"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeGiftCard_0") != nullptr; }));
            EXPECT_EQ(ui->findVisible("productGrid"), nullptr);
            EXPECT_EQ(ui->findVisible("quickSaleButton") != nullptr, true);  // kept as a blank space
            ASSERT_TRUE(tap("homeGiftCardAdd_0"));
            const auto gcCart = getIt().get<GCCartBloc>();
            ASSERT_TRUE(ui->waitFor([&] { return gcCart->state().items.size() == 1; }));
            const bool wide = c.size.width() > 760;
            if (wide) {
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeGiftCardLine_0") != nullptr; }));
            }
            settleAnimations(*ui);
            ui->screenshot("home_gift_cards_" + suffix(c, lang));
            if (wide) {
                // The line's sheet: its quantity changes the line.
                ASSERT_TRUE(tap("homeGiftCardLine_0"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeGiftCardConfirm") != nullptr; }));
                settleAnimations(*ui);
                ui->screenshot("home_gift_card_sheet_" + suffix(c, lang));
                ASSERT_TRUE(tap("homeGiftCardConfirm"));
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeGiftCardConfirm") == nullptr; }));
            }
            gcCart->add(ClearGCCartEvent{});
            vm->openEntry(QStringLiteral("home"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") != nullptr; }));
        }
    }
}

// One tap on a gift card's "+" puts one card in the gift-card cart, and one tap on the tile's
// body one more: never two for one tap.
TEST_F(HomeStartRoad, OneTapOnAGiftCardIsOneCardInTheCart) {
    ASSERT_TRUE(stack->signIn());
    for (const Canvas& c : {kDesktopCanvas, Canvas{"narrow", false, {375, 900}}}) {
        SCOPED_TRACE(c.name);
        open(c, false);
        HomeViewModel* vm = home();
        ASSERT_TRUE(vm);
        ASSERT_TRUE(ui->waitFor([&] { return !vm->giftCards()->state().giftCards.empty(); }, 5000));
        vm->openEntry(QStringLiteral("giftCard"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("homeGiftCardAdd_0") != nullptr; }));
        settleAnimations(*ui);
        const auto gcCart = getIt().get<GCCartBloc>();
        gcCart->add(ClearGCCartEvent{});
        const auto cards = [&] {
            qint64 n = 0;
            for (const GiftCard& g : gcCart->state().items) n += g.quantity;
            return n;
        };
        ASSERT_TRUE(ui->waitFor([&] { return cards() == 0; }));
        // The card's name, price and expiry are read whole beside its "+".
        for (const char* part : {"homeGiftCardName_", "homeGiftCardPrice_", "homeGiftCardExpiry_"})
            for (int i = 0; i < 2; ++i) {
                const QQuickItem* text = ui->findVisible(QString::fromLatin1(part) + QString::number(i));
                ASSERT_NE(text, nullptr) << part << i;
                EXPECT_FALSE(text->property("truncated").toBool()) << part << i << " " << text->property("text").toString().toStdString();
            }
        ASSERT_TRUE(tap("homeGiftCardAdd_0"));
        ASSERT_TRUE(ui->waitFor([&] { return cards() >= 1; }));
        QTest::qWait(300);  // a second handler's card would have come by now
        EXPECT_EQ(cards(), 1) << "one tap on the plus";
        // The tile's body, away from the plus.
        QQuickItem* tile = ui->findVisible("homeGiftCard_0");
        ASSERT_NE(tile, nullptr);
        QTest::qWait(350);  // past the double-tap interval
        ui->clickAt(tile->mapToScene(QPointF(tile->width() * 0.25, tile->height() * 0.3)));
        ASSERT_TRUE(ui->waitFor([&] { return cards() >= 2; }));
        QTest::qWait(300);
        EXPECT_EQ(cards(), 2) << "one tap on the body";
        settleAnimations(*ui);
        ui->screenshot(QStringLiteral("home_gift_card_one_tap_%1").arg(QString::fromLatin1(c.name)));
        gcCart->add(ClearGCCartEvent{});
        vm->openEntry(QStringLiteral("home"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("productGrid") != nullptr; }));
    }
}

TEST_F(HomeStartRoad, InGiftCardModeTheHeaderSearchesAndSortsTheGiftCards) {
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    ASSERT_TRUE(ui->waitFor([&] { return vm->giftCards()->state().giftCards.size() == 2; }, 5000));
    vm->setFilter(QStringLiteral("latte"));  // the catalogue's filter stays the catalogue's
    vm->openEntry(QStringLiteral("giftCard"));
    EXPECT_TRUE(vm->sortAscending());
    vm->toggleSort();
    ASSERT_TRUE(ui->waitFor([&] { return vm->giftCards()->currSort() == Sort::desc; }));
    EXPECT_FALSE(vm->sortAscending());
    EXPECT_EQ(stack->products()->state().sort, Sort::asc);  // the catalogue's order is untouched
    const QString first = vm->giftCards()->state().giftCards.front().name.value_or(QString());
    ASSERT_TRUE(ui->click("giftCardHeaderSearch"));
    ui->type(first.left(4));
    ASSERT_TRUE(ui->waitFor([&] { return vm->giftCards()->state().filter == first.left(4); }));
    EXPECT_EQ(stack->products()->state().filter, QStringLiteral("latte"));
    // Back in cart mode the catalogue's search shows its own text.
    vm->openEntry(QStringLiteral("home"));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_TRUE(vm->sortAscending());
}

TEST_F(HomeStartRoad, EndShiftWithAShiftPrinterOffersTheReceiptsBeforeSigningOut) {
    ASSERT_TRUE(stack->signIn());
    addStation(station(QStringLiteral("shift"), {BillType::shift_receipt}));
    for (const QString& lang : kHomeStartLanguages) {
        for (const Canvas& c : kCanvases) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            open(c, false);
            // The popup's picture only: it is closed again without ending anything.
            QQuickItem* screen = ui->find("homeScreen");
            QMetaObject::invokeMethod(screen, "openShiftReceipts", Q_ARG(QVariant, QVariant(QStringLiteral("preview"))));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("shiftPrint_total") != nullptr; }));
            ASSERT_TRUE(tap("shiftPrint_product"));
            settleAnimations(*ui);
            ui->screenshot("shift_print_popup_" + suffix(c, lang));
            // Closed without a shift being ended: nobody is signed out.
            QObject* popup = screen->findChild<QObject*>(QStringLiteral("shiftPrintPopup"));
            ASSERT_TRUE(popup);
            QMetaObject::invokeMethod(popup, "close");
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("shiftPrint_total") == nullptr; }));
            EXPECT_TRUE(stack->user->state().user.has_value());
        }
    }
    S::load(QStringLiteral("en_US"));
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    if (!stack->user->state().currentShift) {
        ASSERT_TRUE(await(stack->user->checkInNewShift(QStringLiteral("shop-hcm"), 500000)));
        ASSERT_TRUE(ui->waitFor([&] { return stack->user->state().currentShift.has_value(); }, 5000));
    }
    vm->endShift();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("shiftPrint_total") != nullptr; }, 8000));
    // The shift is closed, the cashier is still in while the receipts are chosen.
    EXPECT_TRUE(stack->user->state().user.has_value());
    EXPECT_TRUE(vm->busy());
    ASSERT_TRUE(tap("groupCancel"));
    ASSERT_TRUE(ui->waitFor([&] { return !stack->user->state().user.has_value(); }, 8000));
    EXPECT_FALSE(await(stack->user->isLoggedIn()));
}

TEST_F(HomeStartRoad, APrinterProfileChangedOnTheBackOfficeIsOfferedAndTaken) {
    ASSERT_TRUE(stack->signIn(kManagerPhone, kManagerPin));
    const auto profiles = getIt().get<SyncPrinterProfileCubit>();
    await(profiles->getPrinterProfiles());
    ASSERT_FALSE(profiles->state().profiles.empty());
    PrinterProfile taken = profiles->state().profiles.front();
    ASSERT_FALSE(taken.printers.empty());
    const PrinterProfile current = taken;
    taken.name = QStringLiteral("Old bar");
    await(profiles->syncApiProfile(taken));

    open(kDesktopCanvas, false);
    ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() != nullptr; }, 8000));
    EXPECT_EQ(DialogCenter::instance().top()->message(),
              S::current().printerProfileChangedDescription(QStringLiteral("Old bar")));
    EXPECT_EQ(DialogCenter::instance().top()->title(), S::current().printerProfileChanged());
    EXPECT_EQ(DialogCenter::instance().top()->confirmText(), S::current().sync());
    EXPECT_EQ(DialogCenter::instance().top()->backText(), S::current().updateLater());
    settleAnimations(*ui);
    ui->screenshot("printer_profile_offer_desktop_en");
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(ui->waitFor(
        [&] { return profiles->state().selectedProfile && profiles->state().selectedProfile->name == current.name; }, 8000));
    EXPECT_EQ(printers()->state().devices.size(), current.printers.size());
    bool toast = false;
    EXPECT_TRUE(ui->waitFor([&] {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == S::current().printerProfileSyncedSuccessfully()) toast = true;
        return toast;
    }));
}

TEST_F(HomeStartRoad, TheMenusCloseTileClosesIt) {
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    ASSERT_TRUE(tap("drawerButton"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->find("homeScreen")->property("drawerPosition").toDouble() >= 1.0; }));
    ASSERT_TRUE(ui->findVisible("drawerClose"));
    ASSERT_TRUE(tap("drawerClose"));
    EXPECT_TRUE(ui->waitFor([&] { return ui->find("homeScreen")->property("drawerPosition").toDouble() <= 0.0; }));
}

TEST_F(HomeStartRoad, PullToRefreshShowsTheOutcomeOnTheSmallHomes) {
    ASSERT_TRUE(stack->signIn());
    for (const bool v2 : {false, true}) {
        SCOPED_TRACE(v2 ? "second generation" : "first generation");
        AppConfig config;
        config.featureConfig.home.version = v2 ? QStringLiteral("2") : QStringLiteral("1");
        Config::setForTests(config);
        open(kSmallCanvas, false);
        HomeViewModel* vm = home();
        ASSERT_TRUE(vm);
        ASSERT_EQ(vm->isV2(), v2);
        if (v2) {
            // The second generation opens on its menus; the product list, which is pulled, shows
            // once a search or a category is chosen.
            vm->setFilter(QStringLiteral("flan"));
            ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
        }
        vm->refresh();
        EXPECT_EQ(vm->refreshState(), QStringLiteral("refreshing"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("done"); }, 8000));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("refreshComplete") != nullptr; }));
        settleAnimations(*ui, 1000, false);  // the notice shows for a moment only
        ui->screenshot(QStringLiteral("pull_refresh_%1_small_en").arg(v2 ? QStringLiteral("v2") : QStringLiteral("v1")));
        EXPECT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("idle"); }, 4000));
        EXPECT_TRUE(ui->waitFor([&] { return ui->findVisible("refreshComplete") == nullptr; }));
    }
}

// The desktop grid of the first generation: pulled down with the mouse past its top it reads the
// catalogue again and says so; a search that matches nothing shows the empty-product picture.
TEST_F(HomeStartRoad, TheDesktopGridIsPulledToRefreshAndAnEmptyCatalogueShowsItsPicture) {
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    ASSERT_FALSE(vm->isV2());
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() > 0 && vm->refreshState() == QStringLiteral("idle"); }, 8000));
    QQuickItem* grid = ui->findVisible("productGrid");
    ASSERT_NE(grid, nullptr);
    const QPoint from = grid->mapToScene(QPointF(grid->width() / 2, 40)).toPoint();
    QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, from);
    for (int dy = 10; dy <= 240; dy += 10) {
        QTest::mouseMove(ui->window(), from + QPoint(0, dy), 16);
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("pullRefresh") != nullptr; }));
    QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 240));
    ASSERT_TRUE(ui->waitFor([&] { return vm->refreshState() != QStringLiteral("idle"); }, 2000)) << "the pull asks for the catalogue";
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("refreshComplete") != nullptr; }, 8000));
    settleAnimations(*ui, 1000, false);  // the notice shows for a moment only
    ui->screenshot(QStringLiteral("pull_refresh_v1_desktop_en"));
    EXPECT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("idle"); }, 4000));
    EXPECT_GT(vm->grid()->total(), 0) << "the grid keeps its products";

    vm->setFilter(QStringLiteral("nothing is called this"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("emptyProducts") != nullptr; }));
    QQuickItem* picture = ui->findVisible("emptyProducts");
    EXPECT_TRUE(ui->waitFor([&] { return picture->property("status").toInt() == 1; })) << "the picture is loaded (Image.Ready)";
    EXPECT_TRUE(picture->property("source").toString().endsWith(QStringLiteral("empty_product.svg")));
    ui->screenshot(QStringLiteral("home_empty_products_desktop_en"));
}

// A catalogue load that fails (a 500 from the back office, whether the terminal reloads by itself
// or the cashier pulls) leaves the desktop grid with the products it had, says so above them, and
// the grid still takes the pull that tries again.
TEST_F(HomeStartRoad, AFailedReloadKeepsTheDesktopGridSaysSoAndAPullTriesAgain) {
    ASSERT_TRUE(stack->signIn());
    for (const Canvas& c : {kDesktopCanvas, Canvas{"narrow", false, {375, 900}}}) {
        for (const QString& lang : {QStringLiteral("vi_VN"), QStringLiteral("en_US")}) {
            SCOPED_TRACE(std::string(c.name) + " " + lang.toStdString());
            S::load(lang);
            demo->clearFaults();
            open(c, false);
            HomeViewModel* vm = home();
            ASSERT_TRUE(vm);
            ASSERT_FALSE(vm->isV2());
            ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() > 0 && vm->status() == QStringLiteral("success"); }, 8000));
            const int held = vm->grid()->total();
            const auto tilesShown = [&] {
                int n = 0;
                for (const Product& p : stack->products()->state().products)
                    if (ui->findVisible(QStringLiteral("productTile_") + p.id.value_or(QString()))) ++n;
                return n;
            };
            ASSERT_TRUE(ui->waitFor([&] { return tilesShown() > 0; }));
            const auto pull = [&] {
                QQuickItem* grid = ui->findVisible("productGrid");
                ASSERT_NE(grid, nullptr) << "the grid is there to be pulled";
                const QPoint from = grid->mapToScene(QPointF(grid->width() / 2, 40)).toPoint();
                QTest::mousePress(ui->window(), Qt::LeftButton, Qt::NoModifier, from);
                for (int dy = 10; dy <= 240; dy += 10) {
                    QTest::mouseMove(ui->window(), from + QPoint(0, dy), 16);
                    QCoreApplication::processEvents();
                }
                ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("pullRefresh") != nullptr; }));
                QTest::mouseRelease(ui->window(), Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 240));
            };
            const auto failureSaid = [&] {
                QQuickItem* note = ui->findVisible("catalogueFailureText");
                return note && note->property("text").toString() == S().catalogueReloadFailed();
            };
            demo->fault({{"path", "/api/v1/kiosk/catalog/products"}, {"method", "GET"}, {"status", 500}});

            // A reload of the terminal's own (as the price schedule's) fails.
            stack->products()->add(GetProductsEvent{.force = true});
            ASSERT_TRUE(ui->waitFor([&] { return vm->status() == QStringLiteral("failure"); }, 8000));
            ASSERT_TRUE(ui->waitFor(failureSaid));
            EXPECT_EQ(vm->grid()->total(), held) << "the products held stay";
            EXPECT_GT(tilesShown(), 0) << "and are drawn";
            settleAnimations(*ui);
            ui->screenshot("home_reload_failed_" + suffix(c, lang));

            // A pull while it still fails: tried, failed again, the grid still there.
            const int asked = int(demo->requests().size());
            pull();
            ASSERT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("failed"); }, 8000));
            EXPECT_GT(int(demo->requests().size()), asked) << "the pull asked the back office";
            EXPECT_TRUE(failureSaid());
            EXPECT_GT(tilesShown(), 0);
            ASSERT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("idle"); }, 4000));

            // The back office answers again: a pull brings the catalogue and the notice goes.
            demo->clearFaults();
            pull();
            ASSERT_TRUE(ui->waitFor([&] { return vm->status() == QStringLiteral("success"); }, 8000));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("catalogueFailure") == nullptr; }));
            EXPECT_EQ(vm->grid()->total(), held);
            EXPECT_GT(tilesShown(), 0);
            EXPECT_TRUE(ui->waitFor([&] { return vm->refreshState() == QStringLiteral("idle"); }, 4000));
        }
    }
    S::load(QStringLiteral("en_US"));
}

// The small home's "+" pill is a finger's size (44 x 44 px at least), drawn at its place, and
// keeps that size once it shows the count in the cart; a tap on it sells the product.
TEST_F(HomeStartRoad, TheSmallHomesPlusPillIsAFingersSize) {
    ASSERT_TRUE(stack->signIn());
    open(kSmallCanvas, false);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() > 0; }, 8000));
    // The first base product shown (it goes straight into the cart).
    QString id;
    for (const Product& p : stack->products()->state().products)
        if (ProductExt::isBaseProduct(p) && p.visibility == ItemVisibilityEnum::visible &&
            ui->findVisible(QStringLiteral("productTile_") + p.id.value_or(QString()))) {
            id = p.id.value_or(QString());
            break;
        }
    ASSERT_FALSE(id.isEmpty());
    const auto pillOf = [&]() -> QQuickItem* {
        for (QQuickItem* child : ui->findVisible(QStringLiteral("productTile_") + id)->childItems())
            if (child->objectName() == QLatin1String("tileCartPill")) return child;
        return nullptr;
    };
    const auto checkPill = [&](const char* when) {
        QQuickItem* pill = pillOf();
        ASSERT_NE(pill, nullptr) << when;
        EXPECT_GE(pill->width(), 44) << when;
        EXPECT_GE(pill->height(), 44) << when;
        EXPECT_EQ(placeFault(ui->window(), pill), "") << when;
    };
    checkPill("with the plus");
    const qint64 before = stack->carts()->itemQuantity();
    QQuickItem* pill = pillOf();
    ui->clickAt(pill->mapToScene(QPointF(pill->width() / 2, pill->height() / 2)));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->itemQuantity() == before + 1; })) << "a tap on the pill sells the product";
    checkPill("with the count");
    settleAnimations(*ui);
    ui->screenshot(QStringLiteral("home_plus_pill_small_en"));
    stack->carts()->add(ClearCartEvent{});
}

TEST_F(HomeStartRoad, TheBrandWithModifierTabsShowsThemAndTheHeadersSwitchBox) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    ASSERT_TRUE(stack->signIn());
    for (const QString& lang : kHomeStartLanguages) {
        SCOPED_TRACE(lang.toStdString());
        S::load(lang);
        open(kDesktopCanvas, false);
        HomeViewModel* vm = home();
        ASSERT_TRUE(ui->findVisible("headerSwitchAccount"));
        settleAnimations(*ui);
        ui->screenshot("ombrix_home_desktop_" + lang.left(2));
        // A coffee with option groups and add-ons: both tabs, the modifiers first.
        vm->setFilter(QStringLiteral("bạc xỉu"));
        ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
        vm->longPressProduct(0);
        ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->hasProduct(); }, 8000));
        ASSERT_TRUE(sheet()->showsModifierTabs());
        QStringList keys;
        for (const QVariant& t : sheet()->modifierTabs()) keys << t.toMap()["key"].toString();
        EXPECT_EQ(keys.first(), QStringLiteral("modifier"));
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("modifierTab_modifier") != nullptr; }));
        settleAnimations(*ui);
        ui->screenshot("ombrix_product_sheet_desktop_" + lang.left(2));
        if (keys.contains(QStringLiteral("addOns"))) {
            ASSERT_TRUE(tap("modifierTab_addOns"));
            settleAnimations(*ui);
            ui->screenshot("ombrix_product_sheet_addons_desktop_" + lang.left(2));
        }
        ASSERT_TRUE(ui->click("productSheetClose"));
        ASSERT_TRUE(ui->waitFor([&] { return sheet() == nullptr; }));
        vm->setFilter(QString());
    }
}

TEST_F(HomeStartRoad, AServiceStillRunningInTheCartRefusesTheSameProduct) {
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    vm->setFilter(QStringLiteral("flan"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
    // The same product as a stay that has not ended yet (the flan has a choice, so it is no
    // quick product: its catalogue record stands in for the line).
    const auto& all = stack->products()->state().products;
    const auto flan = std::find_if(all.begin(), all.end(), [](const Product& p) { return p.id == QStringLiteral("p25"); });
    ASSERT_NE(flan, all.end());
    Product stay = *flan;
    stay.type = ProductType::billable;
    stack->carts()->add(AddItemEvent{stay, false, {}});
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->activeCart().items.size() == 1; }));

    // The flan opens its sheet (it has a choice to make); its add is refused there.
    vm->tapProduct(0);
    ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->canAdd(); }, 8000));
    sheet()->add();
    bool shown = false;
    ASSERT_TRUE(ui->waitFor([&] {
        for (const QVariant& t : root->toasts()->toasts())
            if (t.toMap().value("message").toString() == S::current().serviceIsProcessing()) shown = true;
        return shown;
    }));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(stack->carts()->activeCart().items.size(), 1u);
    EXPECT_EQ(stack->carts()->activeCart().items.front().quantity, 1);
    EXPECT_NE(sheet(), nullptr);  // the sheet stays open with its choice
}

TEST_F(HomeStartRoad, TheDemosMeetingRoomRunsOnceAndASecondStayIsRefused) {
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    // "Phòng họp nhỏ (theo giờ)" of the services is billed by the time it is used.
    vm->setFilter(QStringLiteral("phong hop nho"));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() == 1; }));
    ASSERT_EQ(vm->grid()->data(vm->grid()->index(0), ProductGridModel::ProductIdRole).toString(), QStringLiteral("s01"));
    const auto lines = [&]() -> const std::vector<Product>& { return stack->carts()->activeCart().items; };
    // The first tap starts the stay: straight into the cart, or through its sheet.
    vm->tapProduct(0);
    ASSERT_TRUE(ui->waitFor([&] { return lines().size() == 1 || (sheet() && sheet()->canAdd()); }, 8000));
    if (lines().empty()) {
        sheet()->add();
        ASSERT_TRUE(ui->waitFor([&] { return lines().size() == 1 && sheet() == nullptr; }));
    }
    ASSERT_TRUE(ProductExt::isBillable(lines().front()));
    ASSERT_TRUE(ProductExt::isBillableProcessing(lines().front()));  // no end time yet

    // The room is still in use: a second tap is refused with its message and adds nothing.
    vm->tapProduct(0);
    bool shown = false;
    ASSERT_TRUE(ui->waitFor(
        [&] {
            for (const QVariant& t : root->toasts()->toasts())
                if (t.toMap().value("message").toString() == S::current().serviceIsProcessing()) shown = true;
            if (sheet() && sheet()->canAdd() && !shown) sheet()->add();  // refused in the sheet as well
            return shown;
        },
        8000));
    ASSERT_TRUE(ui->waitForFrame());
    ASSERT_EQ(lines().size(), 1u);
    EXPECT_EQ(lines().front().quantity, 1);
}

// The brand with modifier tabs shows the sizes above its tabs: the cashier picks the second
// size on the sheet and the cart's line is sold in that size, at that size's price.
TEST_F(HomeStartRoad, TheBrandWithModifierTabsSellsTheSizePickedOnTheSheet) {
    Project::overrideForTests(QStringLiteral("ombrix"));
    ASSERT_TRUE(stack->signIn());
    open(kDesktopCanvas, false);
    HomeViewModel* vm = home();
    ASSERT_TRUE(vm);
    const auto& all = stack->products()->state().products;
    const auto sized = std::find_if(
        all.begin(), all.end(), [](const Product& p) { return p.productSizes.size() >= 2 && p.type != ProductType::billable; });
    ASSERT_NE(sized, all.end());
    const ProductSize second = sized->productSizes.at(1);
    vm->setFilter(sized->name.value_or(QString()));
    ASSERT_TRUE(ui->waitFor([&] { return vm->grid()->total() >= 1; }));
    int row = -1;
    for (int i = 0; i < vm->grid()->total(); ++i)
        if (vm->grid()->data(vm->grid()->index(i), ProductGridModel::ProductIdRole).toString() == sized->id) row = i;
    ASSERT_GE(row, 0);
    vm->longPressProduct(row);
    ASSERT_TRUE(ui->waitFor([&] { return sheet() && sheet()->hasProduct(); }, 8000));
    ASSERT_TRUE(sheet()->showsModifierTabs());
    const QString chip = QStringLiteral("sizeChip_") + second.id.value_or(QString());
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(chip) != nullptr; })) << "the sheet offers the sizes";
    settleAnimations(*ui);
    ASSERT_TRUE(ui->click(chip));
    ASSERT_TRUE(ui->waitFor([&] {
        for (const QVariant& v : sheet()->sizes())
            if (v.toMap().value("id").toString() == second.id.value_or(QString())) return v.toMap().value("selected").toBool();
        return false;
    }));
    // Each required choice takes its first option, tapped on the sheet.
    for (const QVariant& g : sheet()->optionPanels()) {
        const QVariantMap group = g.toMap();
        const QVariantList options = group.value("options").toList();
        if (!group.value("required").toBool() || options.isEmpty()) continue;
        const QString option = QStringLiteral("optionChip_") + options.front().toMap().value("id").toString();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(option) != nullptr; })) << option.toStdString();
        ASSERT_TRUE(ui->click(option));
    }
    ASSERT_TRUE(ui->waitFor([&] { return sheet()->canAdd(); }));
    ASSERT_TRUE(ui->click(QStringLiteral("addToCartButton")));
    ASSERT_TRUE(ui->waitFor([&] { return stack->carts()->activeCart().items.size() == 1; }, 5000));
    const Product& sold = stack->carts()->activeCart().items.front();
    EXPECT_EQ(sold.id, sized->id);
    EXPECT_EQ(ProductExt::crrSize(sold), second.size.value_or(QString()));
}

}  // namespace
