// The lost-goods list on screen against the demo inventory service, tapped through the window: the
// first page and the pages after it as the list scrolls to its end, a failed first or later page
// marked as failed and asked for again, the name search after its pause (an emptied one sent
// empty), the warehouse filter and its clear mark, a deleted warehouse struck through, a report
// without a unit name or a creation time, the transaction sheet (and a report with none), the
// balance sheet (at, below and above the lost quantity, refused text, a refusal of the back end
// shown in the service's words, a partial balance leaving the rest on the row and in the sheet),
// the create sheet (several rows booked in their units and ratios, the refusals of an incomplete
// form, another warehouse emptying the rows, a partial failure shown in the service's words whose
// retry sends only the failed row, a refusal without words shown as a failure, every tap taken
// while it books); under the window's layers, the loading overlay taking every tap, key and press
// beside an open sheet and a question asked from the sheet answered above it; pictures on both
// canvases in English, Spanish and Vietnamese.
#include "presentation/features/inventory/common/audit_quick_add_model.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"
#include "presentation/features/inventory/lost_goods/inventory_lost_goods_view_model.h"
#include "presentation/features/inventory/lost_goods/lost_goods_create_model.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "presentation/features/inventory/lost_goods/lost_goods_rows.h"
#include "presentation/features/inventory/lost_goods/lost_goods_transaction_model.h"

#include "common/core/json_library.h"
#include "common/utils/date_time_utils.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "data/repositories/inventory/lost_goods/lost_goods_repository.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <algorithm>
#include <cstdio>

namespace pos::inventory {
namespace {

using LostScreenJson = nlohmann::json;
using LostScreenOJson = nlohmann::ordered_json;

struct LostLanguage {
    const char* code;
    const char* tag;
};
const LostLanguage kLostLanguages[] = {{"en_US", "en"}, {"es_ES", "es"}, {"vi_VN", "vi"}};

// `count` reports of milk lost in the main kitchen, newest first by number.
LostScreenJson lostScreenReports(int count) {
    LostScreenJson all = LostScreenJson::array();
    for (int i = 1; i <= count; ++i) {
        char at[32];
        std::snprintf(at, sizeof at, "2026-04-%02dT%02d:00:00.000Z", 28 - i / 24, 23 - i % 24);
        all.push_back({{"id", "lost-s" + std::to_string(i)},
                       {"ingredientId", "ing-milk"},
                       {"warehouseId", "wh-main"},
                       {"qtyLost", 0.5},
                       {"status", "lost"},
                       {"createdByName", "Lan"},
                       {"measureUnitCode", "l"},
                       {"ratio", 1},
                       {"createdAt", at}});
    }
    return all;
}

// The page under the layers the main window stacks above every route: the loading overlay, then
// the dialogs.
constexpr const char* kLostGoodsLayered = R"(
import QtQuick
import Pos.Features.Inventory
Item {
    InventoryLostGoodsScreen { anchors.fill: parent }
    Loader { source: "qrc:/qt/qml/Pos/App/qml/LoadingOverlayView.qml" }
    Loader { anchors.fill: parent; source: "qrc:/qt/qml/Pos/Shared/widgets/dialogs/DialogOverlay.qml" }
}
)";

class LostGoodsScreenTest : public test::DemoInventoryWire, protected test::ScreenHost {
protected:
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        S::load(QStringLiteral("en_US"));
        InventoryLostGoodsViewModel::setHolderSource([this] {
            cubit = std::make_shared<LostGoodsCubit>(std::make_shared<AuditDetailRepositoryImpl>(*client),
                                                     std::make_shared<InventoryRepositoryImpl>(client),
                                                     std::make_shared<LostGoodsRepositoryImpl>(*client));
            return cubit;
        });
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        LoadingOverlay::instance().hide();
        closeScreenHost();
        InventoryLostGoodsViewModel::setHolderSource({});
        S::load(QStringLiteral("en_US"));
    }

    // Opens the page (with `layered`, under the window's layers); with `settled` waits for the
    // warehouses and the first page.
    void open(const test::Canvas& c, const char* language = "en_US", bool settled = true, bool layered = false) {
        canvas = c;
        S::load(QString::fromLatin1(language));
        cubit.reset();
        openScreenHost(c.small);
        if (layered)
            ASSERT_TRUE(ui->loadString(QString::fromLatin1(kLostGoodsLayered), c.size)) << ui->errors().toStdString();
        else
            ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/lost_goods/InventoryLostGoodsScreen.qml"), c.size))
                << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return cubit != nullptr; }));
        if (settled) {
            ASSERT_TRUE(ui->waitFor([&] { return cubit->state().warehouses.has_value() && cubit->state().status != LostGoodsStatus::initial; }, 10000));
            ASSERT_TRUE(ui->settle());
        }
    }
    InventoryLostGoodsViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("inventoryLostGoodsScreen"));
        return screen ? qobject_cast<InventoryLostGoodsViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    QQuickItem* row(const char* id) { return ui->findVisible(QStringLiteral("lostGoodsRow_") + QString::fromLatin1(id)); }
    static QQuickItem* inside(QQuickItem* within, const QString& name) {
        if (!within) return nullptr;
        for (QQuickItem* child : within->childItems()) {
            if (child->objectName() == name && child->isVisible()) return child;
            if (QQuickItem* found = inside(child, name)) return found;
        }
        return nullptr;
    }
    QString textIn(const char* rowId, const char* name) {
        QQuickItem* item = inside(row(rowId), QString::fromLatin1(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        QTest::qWait(320);  // the kit's tap throttle: a person's taps lie apart
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    bool tap(const char* name) {
        const QString n = QString::fromLatin1(name);
        if (!ui->waitFor([&] { return ui->findVisible(n) != nullptr; })) return false;
        return tapItem(ui->findVisible(n));
    }
    // Slides a row open towards its start.
    bool swipe(const char* id) {
        QQuickItem* r = row(id);
        if (!r) return false;
        QTest::qWait(320);
        const QPoint from = r->mapToScene(QPointF(r->width() * 0.8, r->height() / 2)).toPoint();
        const int by = int(r->width() * 0.4);
        QTest::mousePress(ui->window(), Qt::LeftButton, {}, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui->window(), from + QPoint(-by * i / 12, 0), 16);
        QTest::mouseRelease(ui->window(), Qt::LeftButton, {}, from + QPoint(-by, 0), 16);
        QQuickItem* slide = inside(r, QStringLiteral("lostGoodsSlide"));
        return slide && ui->waitFor([&] { return slide->property("isOpen").toBool(); });
    }
    // A tap above the open sheet dismisses it.
    void closeSheetOutside() {
        QTest::qWait(320);
        ui->clickAt(QPointF(ui->window()->width() / 2.0, 20));
    }
    // Scrolls the list to its end, as a finger flicking up would.
    void scrollToEnd() {
        QQuickItem* list = ui->findVisible(QStringLiteral("lostGoodsList"));
        ASSERT_NE(list, nullptr);
        // As far as the content goes, its bottom margin included.
        const qreal end = list->property("originY").toReal() + list->property("contentHeight").toReal() +
                          list->property("bottomMargin").toReal() - list->height();
        list->setProperty("contentY", std::max<qreal>(end, list->property("originY").toReal()));
    }
    std::vector<LostScreenOJson> sent(const char* operation) {
        std::vector<LostScreenOJson> out;
        for (const auto& r : service->requests()) {
            const LostScreenOJson body = LostScreenOJson::parse(r.value("body", std::string("{}")));
            if (body.value("operationName", std::string()) == operation) out.push_back(body.value("variables", LostScreenOJson::object()));
        }
        return out;
    }
    void failOnce(const char* operation) {
        service->fault({{"operationName", operation}, {"kind", "errors"}, {"message", "Boom"}, {"code", "INTERNAL"}, {"times", 1}});
    }
    std::vector<QString> shownIds() {
        std::vector<QString> ids;
        for (const auto& r : cubit->state().lostReportsList) ids.push_back(r.id.value_or(QString()));
        return ids;
    }
    QString headerStatus() { return vm()->refresher()->property("headerStatus").toString(); }
    QString footerStatus() { return vm()->refresher()->property("footerStatus").toString(); }
    QQuickItem* transactionSheet() { return ui->findVisible(QStringLiteral("lostGoodsTransactionSheet")); }
    QQuickItem* balanceSheet() { return ui->findVisible(QStringLiteral("lostGoodsBalanceSheet")); }
    // Slides the report open and taps Balance; answers whether its sheet opened.
    bool openBalance(const char* id) {
        if (!swipe(id) || !tap("slideAction_balance")) return false;
        return ui->waitFor([&] { return balanceSheet() != nullptr; }, 1000) && ui->settle();
    }
    int lastToastId() {
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? 0 : all.last().toMap().value(QStringLiteral("id")).toInt();
    }
    QVariantMap lastToastAfter(int before) {
        EXPECT_TRUE(ui->waitFor([&] { return lastToastId() > before; }, 10000));
        EXPECT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        const QVariantList all = root->toasts()->toasts();
        return all.isEmpty() ? QVariantMap{} : all.last().toMap();
    }
    double stockOf(const char* warehouse, const char* ingredient) {
        return service->state(QStringLiteral("tenant-demo"))["stock"][warehouse][ingredient]["qty"].get<double>();
    }
    // --- the create sheet
    QQuickItem* createSheet() { return ui->findVisible(QStringLiteral("lostGoodsCreateSheet")); }
    LostGoodsCreateModel* createModel() {
        QQuickItem* sheet = createSheet();
        return sheet ? qobject_cast<LostGoodsCreateModel*>(sheet->property("model").value<QObject*>()) : nullptr;
    }
    bool openCreate() {
        if (!tap("lostGoodsCreate")) return false;
        return ui->waitFor([&] { return createModel() != nullptr; }, 1000) && ui->settle();
    }
    // Taps the option at `place` of the open option sheet.
    bool chooseOption(int place) {
        if (!ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionList")) != nullptr; })) return false;
        ui->settle();
        const std::string name = "selectOptionRow_" + std::to_string(place);
        return tap(name.c_str());
    }
    // The warehouse at `place` of the field's sheet (the warehouses not deleted), its stock loaded.
    bool chooseCreateWarehouse(int place) {
        if (!tap("lostCreateWarehouse") || !chooseOption(place)) return false;
        return ui->waitFor([&] { return !createModel()->busy() && !LoadingOverlay::instance().isVisible(); }, 10000) && ui->settle();
    }
    // Finds the ingredient by its SKU in the quick add's search and taps its tile.
    bool pick(const char* sku) {
        if (!tap("quickAddSearch")) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(QString::fromLatin1(sku));
        if (!ui->waitFor([&] { return createModel()->quickAdd()->count() == 1; })) return false;
        ui->settle();
        const auto before = cubit->state().selectedIngredientQuantities.size();
        return tap("quickAddTile_0") && ui->waitFor([&] { return cubit->state().selectedIngredientQuantities.size() == before + 1; });
    }
    QQuickItem* card(int place) { return ui->findVisible(QStringLiteral("countedCard_%1").arg(place)); }
    // Types the lost quantity into the card at `place`.
    bool typeLost(int place, const QString& text) {
        QQuickItem* input = inside(card(place), QStringLiteral("countedActual"));
        if (!tapItem(input) || !ui->waitFor([&] { return input->hasActiveFocus(); })) return false;
        QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(ui->window(), Qt::Key_Backspace);
        ui->type(text);
        return ui->waitForFrame();
    }
    // Chooses the unit at `place` among the card's recipe measures.
    bool chooseUnit(int cardPlace, int place) { return tapItem(inside(card(cardPlace), QStringLiteral("countedUnit"))) && chooseOption(place); }
    // Taps Completed and answers the toast it ends in.
    QVariantMap complete() {
        const int before = lastToastId();
        EXPECT_TRUE(tap("lostCreateCompleted"));
        return lastToastAfter(before);
    }
    std::vector<QString> pickedIds() {
        std::vector<QString> ids;
        for (const auto& r : cubit->state().selectedIngredientQuantities) ids.push_back(r.ingredientId);
        return ids;
    }
    // Coffee beans are also bought by the box of 2.5 kg (0.4 of a box makes a kilogram).
    void seedCoffeeBox() {
        LostScreenJson ingredients = service->state(QStringLiteral("tenant-demo"))["ingredients"];
        for (auto& i : ingredients)
            if (i["id"] == "ing-coffee")
                i["recipeMeasures"].push_back({{"id", "rm-cof-box"}, {"ingredientId", "ing-coffee"}, {"measureUnitCode", "box"}, {"ratio", 0.4}});
        service->seed(QStringLiteral("tenant-demo"), {{"ingredients", ingredients}});
    }
    static LostScreenOJson lossOf(const char* ingredient, double qty, const char* unit, double ratio) {
        return {{"ingredientId", ingredient}, {"warehouseId", "wh-main"}, {"qtyLost", qty}, {"status", "lost"},
                {"measureUnitCode", unit}, {"ratio", ratio}};
    }
    std::vector<LostScreenOJson> sentLosses() {
        std::vector<LostScreenOJson> out;
        for (const auto& v : sent("CreateLostReport")) out.push_back(v["request"]);
        return out;
    }
    QString shot(const QString& what, const char* tag) {
        ui->settle();
        return ui->screenshot(QStringLiteral("inventory-lost-goods-%1-%2-%3").arg(what, QLatin1String(canvas.name), QLatin1String(tag)));
    }

    std::shared_ptr<LostGoodsCubit> cubit;
    test::Canvas canvas = test::kDesktopCanvas;
};

TEST_F(LostGoodsScreenTest, TheFirstPageThenMoreAsTheListReachesItsEndAndAFailedPageAskedAgain) {
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", lostScreenReports(25)}});
    open(test::kSmallCanvas);
    ASSERT_EQ(sent("GetLostReports").size(), 1u);
    EXPECT_EQ(sent("GetLostReports").front(), (LostScreenOJson{{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}}));
    EXPECT_EQ(vm()->rowCount(), 10);
    ASSERT_NE(row("lost-s1"), nullptr);
    EXPECT_EQ(textIn("lost-s1", "lostIngredientName"), QStringLiteral("Milk"));
    EXPECT_EQ(textIn("lost-s1", "lostWarehouseName"), QStringLiteral("Main kitchen"));
    EXPECT_EQ(textIn("lost-s1", "lostBy"), QStringLiteral("By Lan"));
    EXPECT_EQ(textIn("lost-s1", "lostQuantityValue"), QStringLiteral("0.5"));

    // The end of the list asks for page 2; a failed page 3 is marked and asked for again.
    scrollToEnd();
    ASSERT_TRUE(ui->waitFor([&] { return cubit->state().pageIndex == 2 && footerStatus() == QLatin1String("canLoading"); }));
    EXPECT_EQ(sent("GetLostReports").back()["start"], 10);
    EXPECT_EQ(vm()->rowCount(), 20);
    failOnce("GetLostReports");
    ASSERT_TRUE(ui->settle());
    scrollToEnd();
    ASSERT_TRUE(ui->waitFor([&] { return footerStatus() == QLatin1String("failed"); }));
    EXPECT_EQ(cubit->state().status, LostGoodsStatus::failure);
    EXPECT_EQ(vm()->rowCount(), 20) << "the rows on show stay";
    ASSERT_TRUE(ui->settle());
    scrollToEnd();
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("inboundRetry")) != nullptr; }));
    ASSERT_TRUE(tap("inboundRetry"));
    ASSERT_TRUE(ui->waitFor([&] { return cubit->state().pageIndex == 3 && footerStatus() == QLatin1String("noMore"); }));
    EXPECT_EQ(sent("GetLostReports").back()["start"], 20);
    EXPECT_EQ(vm()->rowCount(), 25);
    EXPECT_TRUE(cubit->state().hasReachMax);
    // Past the last page nothing more is asked for.
    const auto asked = sent("GetLostReports").size();
    ASSERT_TRUE(ui->settle());
    scrollToEnd();
    vm()->pullUp();
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(sent("GetLostReports").size(), asked);

    // Pulled down: page 1 again, the footer offering more.
    vm()->pullDown();
    ASSERT_TRUE(ui->waitFor([&] { return headerStatus() == QLatin1String("completed"); }));
    EXPECT_EQ(cubit->state().pageIndex, 1);
    EXPECT_EQ(vm()->rowCount(), 10);
    EXPECT_NE(footerStatus(), QStringLiteral("noMore"));
}

TEST_F(LostGoodsScreenTest, AFailedFirstPageSaysWhatFailedAndItsRetryShowsProgress) {
    for (const auto& c : test::kCanvases)
        for (const auto& l : kLostLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.tag);
            service->reset();
            failOnce("GetLostReports");
            open(c, l.code, false);
            ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->loadFailed(); }, 10000));
            ASSERT_TRUE(ui->settle());
            const S& s = S::current();
            QQuickItem* what = ui->findVisible(QStringLiteral("lostGoodsErrorWhat"));
            ASSERT_NE(what, nullptr);
            EXPECT_EQ(what->property("text").toString(), s.invLostGoodsLoadFailed());
            EXPECT_EQ(ui->findVisible(QStringLiteral("lostGoodsPullText")), nullptr) << "the error view alone says it";
            EXPECT_EQ(vm()->rowCount(), 0);
            EXPECT_FALSE(shot(QStringLiteral("load-failed"), l.tag).isEmpty());

            // Re-try: the button turns into a spinner until the page answers.
            service->fault({{"operationName", "GetLostReports"}, {"kind", "hold"}, {"times", 1}});
            const auto asked = sent("GetLostReports").size();
            ASSERT_TRUE(tap("lostGoodsRetry"));
            ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() > asked; }));
            ASSERT_TRUE(ui->waitForFrame());
            QQuickItem* retry = ui->findVisible(QStringLiteral("lostGoodsRetry"));
            ASSERT_NE(retry, nullptr);
            EXPECT_TRUE(retry->property("loading").toBool());
            EXPECT_FALSE(retry->property("interactive").toBool()) << "a second tap asks nothing";
            EXPECT_EQ(service->release(), 1);
            ASSERT_TRUE(ui->waitFor([&] { return headerStatus() == QLatin1String("completed"); }, 10000));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(vm()->loadFailed());
            EXPECT_EQ(ui->findVisible(QStringLiteral("lostGoodsError")), nullptr);
            EXPECT_EQ(shownIds(), (std::vector<QString>{"lost-1", "lost-2"}));
            ASSERT_NE(row("lost-1"), nullptr);
        }
}

TEST_F(LostGoodsScreenTest, AFailedPullWithReportsOnShowKeepsThemAndOnlyMarksThePull) {
    open(test::kDesktopCanvas);
    failOnce("GetLostReports");
    vm()->pullDown();
    ASSERT_TRUE(ui->waitFor([&] { return headerStatus() == QLatin1String("failed"); }));
    ASSERT_TRUE(ui->settle());
    EXPECT_FALSE(vm()->loadFailed());
    EXPECT_EQ(ui->findVisible(QStringLiteral("lostGoodsError")), nullptr);
    QQuickItem* mark = ui->findVisible(QStringLiteral("lostGoodsPullText"));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->property("text").toString(), S::current().loadFail());
    EXPECT_EQ(shownIds(), (std::vector<QString>{"lost-1", "lost-2"}));
    ASSERT_TRUE(tap("lostGoodsPullRetry"));
    ASSERT_TRUE(ui->waitFor([&] { return headerStatus() == QLatin1String("completed"); }));
}

// A report slid open keeps its name in sight: the face narrows beside Balance and Delete, and the
// name, elided where it must be, lies between the row's start and the actions; on both canvases.
TEST_F(LostGoodsScreenTest, AnOpenReportKeepsItsNameInSightBesideItsActions) {
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", lostScreenReports(3)}});
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        open(c);
        ASSERT_TRUE(swipe("lost-s1"));
        ASSERT_TRUE(ui->settle());
        QQuickItem* r = row("lost-s1");
        QQuickItem* slide = inside(r, QStringLiteral("lostGoodsSlide"));
        QQuickItem* pane = inside(slide, QStringLiteral("slideActions"));
        QQuickItem* name = inside(r, QStringLiteral("lostIngredientName"));
        ASSERT_NE(pane, nullptr);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->property("text").toString(), QStringLiteral("Milk"));
        const double paneLeft = pane->mapToScene(QPointF(0, 0)).x();
        EXPECT_NEAR(paneLeft, slide->mapToScene(QPointF(slide->width(), 0)).x() - slide->property("paneWidth").toDouble(), 0.5);
        EXPECT_GE(name->mapToScene(QPointF(0, 0)).x(), slide->mapToScene(QPointF(0, 0)).x());
        EXPECT_LE(name->mapToScene(QPointF(name->width(), 0)).x(), paneLeft + 0.5) << "the actions cover no part of the name";
        EXPECT_GE(name->width(), name->property("implicitWidth").toDouble() - 0.5) << "a short name is whole";
        for (const char* other : {"lostTime", "lostQuantity"}) {
            QQuickItem* item = inside(r, QString::fromLatin1(other));
            ASSERT_NE(item, nullptr) << other;
            EXPECT_LE(item->mapToScene(QPointF(item->width(), 0)).x(), paneLeft + 0.5) << other << " stays beside the actions";
        }
        EXPECT_FALSE(shot(QStringLiteral("row-open"), "en").isEmpty());
        closeScreenHost();
    }
}

TEST_F(LostGoodsScreenTest, TheSearchWaitsForItsPauseAndTheWarehouseFilterClearsToAll) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 0));
    open(test::kDesktopCanvas);
    clock->driveWaits();
    ASSERT_TRUE(tap("lostGoodsSearch"));
    ui->type(QStringLiteral("sug"));
    clock->advanceMs(499);
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(sent("GetLostReports").size(), 1u) << "nothing before the pause";
    clock->advanceMs(1);
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() == 2u && shownIds() == std::vector<QString>{"lost-1"}; }));
    EXPECT_EQ(sent("GetLostReports").back(), (LostScreenOJson{{"start", 0}, {"limit", 10}, {"sort", "createdAt:desc"}, {"filter", "sug"}}));
    // Emptied: sent as an empty name.
    for (int i = 0; i < 3; ++i) QTest::keyClick(ui->window(), Qt::Key_Backspace);
    clock->advanceMs(500);
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() == 3u && shownIds().size() == 2u; }));
    EXPECT_EQ(sent("GetLostReports").back()["filter"], "");

    // The warehouse filter: its sheet offers every warehouse, the deleted one too.
    clock->advanceMs(1000);
    ASSERT_TRUE(tap("lostGoodsWarehouseFilter"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("selectOptionList")) != nullptr; }));
    EXPECT_EQ(vm()->warehouseOptions().size(), 3);
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("selectOptionRow_1"));
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() == 4u && cubit->state().warehouseIdFilter.has_value(); }));
    EXPECT_EQ(sent("GetLostReports").back()["warehouseId"], "wh-bar");
    EXPECT_EQ(sent("GetLostReports").back()["filter"], "") << "the search stays";
    EXPECT_EQ(vm()->rowCount(), 0);
    ASSERT_TRUE(ui->settle());
    ASSERT_TRUE(tap("selectFieldClearTapArea"));
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() == 5u && !cubit->state().warehouseIdFilter.has_value(); }));
    EXPECT_FALSE(sent("GetLostReports").back().contains("warehouseId"));
    ASSERT_TRUE(ui->waitFor([&] { return vm()->rowCount() == 2; }));
}

TEST_F(LostGoodsScreenTest, ADeletedWarehouseIsStruckThroughAndAReportMayLackItsUnitNameOrItsTime) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 30));
    LostScreenJson reports = service->state(QStringLiteral("tenant-demo"))["lostReports"];
    reports.push_back({{"id", "lost-nounit"}, {"ingredientId", "ing-coffee"}, {"warehouseId", "wh-bar"}, {"qtyLost", 1.25},
                       {"status", "lost"}, {"createdByName", "Minh"}, {"measureUnitCode", "sack"}, {"ratio", 1},
                       {"createdAt", "2026-01-05T03:00:00.000Z"}});
    reports.push_back({{"id", "lost-notime"}, {"ingredientId", "ing-milk"}, {"warehouseId", "wh-bar"}, {"qtyLost", 2},
                       {"status", "lost"}, {"createdByName", "Minh"}, {"measureUnitCode", "l"}, {"ratio", 1}, {"createdAt", nullptr}});
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", reports}});
    open(test::kDesktopCanvas);
    ASSERT_EQ(vm()->rowCount(), 4);
    QQuickItem* struck = inside(row("lost-2"), QStringLiteral("lostWarehouseName"));
    ASSERT_NE(struck, nullptr);
    EXPECT_EQ(struck->property("text").toString(), QStringLiteral("Old store room"));
    EXPECT_TRUE(struck->property("font").value<QFont>().strikeOut());
    EXPECT_FALSE(inside(row("lost-1"), QStringLiteral("lostWarehouseName"))->property("font").value<QFont>().strikeOut());
    EXPECT_FALSE(vm()->canBalance(QStringLiteral("lost-2")));
    EXPECT_TRUE(vm()->canBalance(QStringLiteral("lost-1")));

    QQuickItem* quantity = inside(row("lost-nounit"), QStringLiteral("lostQuantity"));
    ASSERT_NE(quantity, nullptr);
    EXPECT_EQ(quantity->property("shown").toString(), QStringLiteral("Lost 1.25")) << "no unit name, no unit";
    EXPECT_EQ(inside(row("lost-1"), QStringLiteral("lostQuantity"))->property("shown").toString(), QStringLiteral("Lost 1 Box"));
    EXPECT_EQ(textIn("lost-notime", "lostTime"), QStringLiteral("12/14/2026, 09:30")) << "the current time";
    EXPECT_EQ(textIn("lost-1", "lostTime"), DateTimeUtils::getDate(DateTime::parse(u"2026-03-07T02:00:00.000Z").value(),
                                                                  QStringLiteral("MM/dd/yyyy, HH:mm")));
}

TEST_F(LostGoodsScreenTest, ATapShowsTheReportsTransactionAndAReportWithoutOneShowsNothing) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        open(c);
        ASSERT_TRUE(tapItem(row("lost-1")));
        ASSERT_TRUE(ui->waitFor([&] { return transactionSheet() && transactionSheet()->property("implicitHeight").toReal() > 0; }));
        EXPECT_EQ(sent("GetTransactionByLostId").back(), (LostScreenOJson{{"id", "lost-1"}}));
        ASSERT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
        auto* model = transactionSheet()->property("model").value<LostGoodsTransactionModel*>();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->code(), QStringLiteral("LOST0001"));
        EXPECT_EQ(model->transactionType(), QStringLiteral("transfer_from_warehouses_to_lost")) << "as the back end sent it";
        EXPECT_EQ(model->requestedQuantity(), QStringLiteral("1.0"));
        EXPECT_FALSE(model->createdAt().isEmpty());
        ASSERT_TRUE(tap("lostTransactionClose"));
        ASSERT_TRUE(ui->waitFor([&] { return transactionSheet() == nullptr; }));

        // No transaction booked for it: nothing but the title.
        ASSERT_TRUE(tapItem(row("lost-2")));
        ASSERT_TRUE(ui->waitFor([&] { return sent("GetTransactionByLostId").size() == 2u && !LoadingOverlay::instance().isVisible(); }));
        ASSERT_TRUE(ui->settle());
        ASSERT_NE(transactionSheet(), nullptr);
        EXPECT_FALSE(transactionSheet()->property("model").value<LostGoodsTransactionModel*>()->loaded());
        EXPECT_EQ(ui->findVisible(QStringLiteral("lostTransactionClose")), nullptr);
        closeSheetOutside();
        ASSERT_TRUE(ui->waitFor([&] { return transactionSheet() == nullptr; }));

        // The holder outlives its sheets: a refresh still works.
        vm()->pullDown();
        ASSERT_TRUE(ui->waitFor([&] { return headerStatus() == QLatin1String("completed"); }));
        EXPECT_FALSE(cubit->isClosed());
    }
}

TEST_F(LostGoodsScreenTest, ABalanceAtOrBelowTheLostQuantityIsBookedInTheReportsUnitAndRatio) {
    // Lost: 1 box of sugar (5 kg) in the main kitchen, which holds 8 kg.
    struct Case {
        const char* typed;
        bool booked;
        double stock;  // the main kitchen's sugar afterwards
    };
    const Case cases[] = {
        {"1", true, 13},        // the whole lost quantity
        {" 0.5 ", true, 10.5},  // below it, blanks around
        {"1.01", false, 8},     // above it
        {"0", false, 8},
        {"", false, 8},
        {"abc", false, 8},      // not a number
        {"-1", false, 8},
    };
    for (const auto& c : test::kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " \"" + k.typed + "\"");
            service->reset();
            open(c);
            ASSERT_TRUE(openBalance("lost-1"));
            EXPECT_EQ(ui->findVisible(QStringLiteral("lostBalanceName"))->property("text").toString(), QStringLiteral("Sugar"));
            EXPECT_EQ(ui->findVisible(QStringLiteral("lostBalanceLost"))->property("text").toString(), QStringLiteral("Lost: 1 Box"));
            ASSERT_TRUE(tap("lostBalanceQuantity"));
            ui->type(QString::fromLatin1(k.typed));
            const auto reads = sent("GetLostReports").size();
            const int toasts = lastToastId();
            ASSERT_TRUE(tap("lostBalanceCompleted"));
            const QVariantMap toast = lastToastAfter(toasts);
            const S& s = S::current();
            if (k.booked) {
                EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), s.updateSuccessfully());
                EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), s.success());
                ASSERT_EQ(sent("CreateLostReport").size(), 1u);
                EXPECT_EQ(sent("CreateLostReport").back()["request"],
                          (LostScreenOJson{{"ingredientId", "ing-sugar"}, {"warehouseId", "wh-main"},
                                           {"qtyLost", QString::fromLatin1(k.typed).trimmed().toDouble()}, {"status", "make_up"},
                                           {"measureUnitCode", "box"}, {"ratio", 0.2}}));
                ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
                ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() > reads; })) << "the list reloads";
                EXPECT_EQ(sent("GetLostReports").back()["start"], 0);
            } else {
                // What is wrong: more than is lost, or no quantity above 0.
                const bool above = QString::fromLatin1(k.typed).trimmed().toDouble() > 1;
                EXPECT_EQ(toast.value(QStringLiteral("message")).toString(),
                          above ? s.invLostMakeUpTooMuch(QStringLiteral("1 Box")) : s.invLostMakeUpNeedsQuantity());
                EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), s.error());
                EXPECT_TRUE(sent("CreateLostReport").empty()) << "nothing is sent";
                EXPECT_NE(balanceSheet(), nullptr) << "the sheet stays";
            }
            EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), k.stock);
        }
}

TEST_F(LostGoodsScreenTest, ABalanceTheBackEndRefusesKeepsTheSheetAndADeletedWarehouseOrNoLostQuantityCannotBeBalanced) {
    LostScreenJson reports = service->state(QStringLiteral("tenant-demo"))["lostReports"];
    reports.push_back({{"id", "lost-none"}, {"ingredientId", "ing-milk"}, {"warehouseId", "wh-bar"}, {"qtyLost", 0},
                       {"status", "lost"}, {"createdByName", "Minh"}, {"measureUnitCode", "l"}, {"ratio", 1},
                       {"createdAt", "2026-01-05T03:00:00.000Z"}});
    service->seed(QStringLiteral("tenant-demo"), {{"lostReports", reports}});
    open(test::kDesktopCanvas);

    // Made up once already on another terminal: the back end refuses a second whole make-up.
    ASSERT_TRUE(test::await(cubit->onCreateLostReport(QStringLiteral("ing-sugar"), QStringLiteral("box"), QStringLiteral("wh-main"), 1, 0.2,
                                                      QStringLiteral("make_up"))));
    ASSERT_TRUE(openBalance("lost-1"));
    ASSERT_TRUE(tap("lostBalanceQuantity"));
    ui->type(QStringLiteral("1"));
    int toasts = lastToastId();
    ASSERT_TRUE(tap("lostBalanceCompleted"));
    QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), QStringLiteral("Only 0 of Sugar is lost in Main kitchen, not 5"))
        << "the service's reason, not a bare failure";
    EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
    EXPECT_NE(balanceSheet(), nullptr);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 13) << "only the first make-up moved the stock";
    closeSheetOutside();
    ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));

    // A report of a deleted warehouse: Balance does nothing.
    EXPECT_FALSE(openBalance("lost-2"));
    EXPECT_EQ(balanceSheet(), nullptr);

    // A report without a lost quantity opens but takes no quantity.
    ASSERT_TRUE(openBalance("lost-none"));
    ASSERT_TRUE(tap("lostBalanceQuantity"));
    ui->type(QStringLiteral("0.1"));
    toasts = lastToastId();
    ASSERT_TRUE(tap("lostBalanceCompleted"));
    toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().invLostMakeUpTooMuch(QStringLiteral("0 Litre")))
        << "what is wrong, not a field left empty";
    EXPECT_EQ(sent("CreateLostReport").size(), 2u) << "the other terminal's and the refused one only";
}

TEST_F(LostGoodsScreenTest, APartialBalanceLeavesTheRestOnTheRowAndTheSheetTakesNoMoreThanIt) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        LostScreenJson reports = service->state(QStringLiteral("tenant-demo"))["lostReports"];
        reports.push_back({{"id", "lost-milk"}, {"ingredientId", "ing-milk"}, {"warehouseId", "wh-main"}, {"qtyLost", 5},
                           {"status", "lost"}, {"createdByName", "Minh"}, {"measureUnitCode", "l"}, {"ratio", 1},
                           {"createdAt", "2026-03-08T02:00:00.000Z"}});
        service->seed(QStringLiteral("tenant-demo"), {{"lostReports", reports}});
        open(c);
        EXPECT_EQ(textIn("lost-milk", "lostQuantityValue"), QStringLiteral("5"));
        // Typed into the balance sheet, then Completed: the answer of the sheet.
        const auto balance = [&](const char* typed) {
            EXPECT_TRUE(openBalance("lost-milk"));
            EXPECT_TRUE(tap("lostBalanceQuantity"));
            ui->type(QString::fromLatin1(typed));
            const int toasts = lastToastId();
            EXPECT_TRUE(tap("lostBalanceCompleted"));
            return lastToastAfter(toasts).value(QStringLiteral("message")).toString();
        };
        const S& s = S::current();

        // 3 of 5 made up: the list reloads and the row reads what is still lost.
        ASSERT_EQ(balance("3"), s.updateSuccessfully());
        ASSERT_TRUE(ui->waitFor([&] { return textIn("lost-milk", "lostQuantityValue") == QLatin1String("2"); }, 10000));
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 27);

        // The sheet now offers 2 and refuses 3 without sending anything.
        EXPECT_EQ(balance("3"), s.invLostMakeUpTooMuch(QStringLiteral("2 Litre")));
        EXPECT_EQ(ui->findVisible(QStringLiteral("lostBalanceLost"))->property("text").toString(), QStringLiteral("Lost: 2 Litre"));
        EXPECT_EQ(sent("CreateLostReport").size(), 1u);
        closeSheetOutside();
        ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));

        // The rest made up: the row reads 0 and the sheet takes nothing more.
        ASSERT_EQ(balance("2"), s.updateSuccessfully());
        ASSERT_TRUE(ui->waitFor([&] { return textIn("lost-milk", "lostQuantityValue") == QLatin1String("0"); }, 10000));
        EXPECT_EQ(balance("0.1"), s.invLostMakeUpTooMuch(QStringLiteral("0 Litre")));
        EXPECT_EQ(sent("CreateLostReport").size(), 2u);
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 29);
        EXPECT_EQ(textIn("lost-1", "lostQuantityValue"), QStringLiteral("1")) << "another ingredient's loss is untouched";
        closeSheetOutside();
        ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
    }
}

TEST_F(LostGoodsScreenTest, ALostQuantityFormatsLikeADecimalInTheTransactionSheet) {
    struct Case {
        double quantity;
        const char* text;
    };
    const Case cases[] = {{2, "2.0"}, {0, "0.0"}, {2.5, "2.5"}, {0.125, "0.125"}, {1.1234567, "1.123457"}};
    for (const Case& c : cases) EXPECT_EQ(lostTransactionQuantityText(c.quantity), QString::fromLatin1(c.text)) << c.quantity;
}

TEST_F(LostGoodsScreenTest, TheCreateSheetBooksEveryRowInItsUnitAndRatioAndTheStockFollows) {
    seedCoffeeBox();
    open(test::kDesktopCanvas);
    ASSERT_TRUE(openCreate());
    EXPECT_NE(ui->findVisible(QStringLiteral("lostCreateWarehouseHint")), nullptr) << "no warehouse yet";
    EXPECT_EQ(createModel()->warehouseOptions().size(), 2) << "the deleted warehouse is not offered";
    ASSERT_TRUE(chooseCreateWarehouse(0));
    EXPECT_EQ(sent("GetIngredientQuantityByWarehouseId").back()["warehouseId"], "wh-main");
    ASSERT_TRUE(pick("MILK-1L"));
    ASSERT_TRUE(pick("COF-1KG"));
    ASSERT_TRUE(pick("SUG-1KG"));
    ASSERT_TRUE(typeLost(0, QStringLiteral("2")));
    ASSERT_TRUE(typeLost(1, QStringLiteral("2")));
    ASSERT_TRUE(chooseUnit(1, 2));  // the box
    ASSERT_TRUE(typeLost(2, QStringLiteral("0.5")));
    EXPECT_EQ(inside(card(1), QStringLiteral("countedDifference")), nullptr) << "a loss is no count";

    // The search shows the rows whose name holds it, whatever the case; it limits nothing sent.
    ASSERT_TRUE(tap("lostCreateSearch"));
    ui->type(QStringLiteral("SUG"));
    ASSERT_TRUE(ui->waitFor([&] { return createModel()->rows()->count() == 1; }));
    EXPECT_EQ(createModel()->rows()->cardRecord(0).ingredientId, QStringLiteral("ing-sugar"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(ui->window(), Qt::Key_Backspace);
    ui->type(QStringLiteral("tea"));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("lostCreatePickedHint")) != nullptr; }));

    const auto reads = sent("GetLostReports").size();
    const QVariantMap toast = complete();
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
    EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().success());
    EXPECT_EQ(sentLosses(), (std::vector<LostScreenOJson>{lossOf("ing-milk", 2, "l", 1), lossOf("ing-coffee", 2, "box", 0.4),
                                                         lossOf("ing-sugar", 0.5, "kg", 1)}));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 22);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 7.5);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 7.5);
    ASSERT_TRUE(ui->waitFor([&] { return createSheet() == nullptr; }));
    ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() > reads; })) << "the list reloads";
    EXPECT_EQ(sent("GetLostReports").back()["start"], 0);
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());
}

// A lost quantity takes a comma or a point as its decimal mark in every language, in the create
// sheet's cards and in the balance sheet alike: "1,5" is 1.5, never 15.
TEST_F(LostGoodsScreenTest, ALostQuantityTakesACommaOrAPointAsItsDecimalMark) {
    for (const LostLanguage& l : kLostLanguages)
        for (const char* typed : {"1,5", "1.5"}) {
            const test::Canvas& c = typed[1] == ',' ? test::kSmallCanvas : test::kDesktopCanvas;
            SCOPED_TRACE(std::string(l.code) + " " + c.name + " \"" + typed + "\"");
            service->reset();
            open(c, l.code);
            ASSERT_TRUE(openCreate());
            ASSERT_TRUE(chooseCreateWarehouse(0));
            ASSERT_TRUE(pick("MILK-1L"));
            ASSERT_TRUE(typeLost(0, QString::fromLatin1(typed)));
            EXPECT_EQ(inside(card(0), QStringLiteral("countedActual"))->property("text").toString(), QString::fromLatin1(typed));
            EXPECT_FALSE(shot(QStringLiteral("create-decimal"), l.tag).isEmpty());
            const auto listed = sent("GetLostReports").size();
            const QVariantMap toast = complete();
            EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
            EXPECT_EQ(sentLosses(), (std::vector<LostScreenOJson>{lossOf("ing-milk", 1.5, "l", 1)}));
            ASSERT_TRUE(ui->waitFor([&] { return createSheet() == nullptr; }));
            ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() > listed; })) << "the list reloads";
            ASSERT_TRUE(ui->waitFor([&] { return !LoadingOverlay::instance().isVisible(); }) && ui->settle());

            // The balance of the lost box of sugar: half of it.
            const QString half = QString::fromLatin1(typed).replace(QStringLiteral("1"), QStringLiteral("0"));
            ASSERT_TRUE(openBalance("lost-1"));
            ASSERT_TRUE(tap("lostBalanceQuantity"));
            ui->type(half);
            EXPECT_FALSE(shot(QStringLiteral("balance-decimal"), l.tag).isEmpty());
            const auto reads = sent("GetLostReports").size();
            const int toasts = lastToastId();
            ASSERT_TRUE(tap("lostBalanceCompleted"));
            EXPECT_EQ(lastToastAfter(toasts).value(QStringLiteral("message")).toString(), S::current().updateSuccessfully());
            ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
            ASSERT_TRUE(ui->waitFor([&] { return sent("GetLostReports").size() > reads; })) << "the list reloads";
            ASSERT_FALSE(sent("CreateLostReport").empty());
            EXPECT_EQ(sent("CreateLostReport").back()["request"],
                      (LostScreenOJson{{"ingredientId", "ing-sugar"}, {"warehouseId", "wh-main"}, {"qtyLost", 0.5}, {"status", "make_up"},
                                       {"measureUnitCode", "box"}, {"ratio", 0.2}}));
        }
}

TEST_F(LostGoodsScreenTest, AnIncompleteCreateIsRefusedAndSendsNothing) {
    struct Case {
        const char* what;
        bool warehouse;
        const char* typed;  // the quantity of the one row; none: no row
    };
    const Case cases[] = {
        {"no warehouse", false, nullptr},
        {"no row", true, nullptr},
        {"no quantity", true, ""},
        {"quantity 0", true, "0"},
    };
    for (const auto& c : test::kCanvases)
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + k.what);
            service->reset();
            open(c);
            ASSERT_TRUE(openCreate());
            if (k.warehouse) {
                ASSERT_TRUE(chooseCreateWarehouse(0));
            }
            if (k.typed) {
                ASSERT_TRUE(pick("MILK-1L"));
                ASSERT_TRUE(typeLost(0, QString::fromLatin1(k.typed)));
            }
            const QVariantMap toast = complete();
            EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().pleaseFillInAllRequiredFields());
            EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
            EXPECT_TRUE(sent("CreateLostReport").empty());
            EXPECT_NE(createSheet(), nullptr) << "the sheet stays";
            closeSheetOutside();
            ASSERT_TRUE(ui->waitFor([&] { return createSheet() == nullptr; }));
            EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty()) << "a closed sheet leaves nothing picked";
        }
}

TEST_F(LostGoodsScreenTest, AnotherWarehouseEmptiesTheRowsAndAClearedOneHidesBothHalves) {
    open(test::kDesktopCanvas);
    ASSERT_TRUE(openCreate());
    ASSERT_TRUE(chooseCreateWarehouse(0));
    ASSERT_TRUE(pick("MILK-1L"));
    ASSERT_TRUE(pick("SUG-1KG"));
    ASSERT_TRUE(typeLost(0, QStringLiteral("1")));
    ASSERT_TRUE(chooseCreateWarehouse(1));
    EXPECT_EQ(sent("GetIngredientQuantityByWarehouseId").back()["warehouseId"], "wh-bar");
    EXPECT_TRUE(pickedIds().empty());
    EXPECT_EQ(createModel()->rows()->count(), 0);
    EXPECT_EQ(createModel()->quickAdd()->offeredCount(), 1) << "the bar's stock";
    ASSERT_TRUE(pick("MILK-1L"));
    EXPECT_EQ(cubit->state().selectedIngredientQuantities.front().inStockQty, 6);

    QQuickItem* clear = inside(ui->findVisible(QStringLiteral("lostCreateWarehouse")), QStringLiteral("selectFieldClearTapArea"));
    ASSERT_TRUE(tapItem(clear));
    ASSERT_TRUE(ui->waitFor([&] { return !createModel()->hasWarehouse(); }));
    EXPECT_TRUE(pickedIds().empty());
    EXPECT_NE(ui->findVisible(QStringLiteral("lostCreateWarehouseHint")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("lostCreateQuickPane")), nullptr);
    EXPECT_EQ(ui->findVisible(QStringLiteral("lostCreatePicked")), nullptr);
}

TEST_F(LostGoodsScreenTest, AfterAPartialFailureOnlyTheFailedRowStaysAndIsAllTheRetrySends) {
    open(test::kDesktopCanvas);
    ASSERT_TRUE(openCreate());
    ASSERT_TRUE(chooseCreateWarehouse(0));
    ASSERT_TRUE(pick("MILK-1L"));
    ASSERT_TRUE(pick("SUG-1KG"));
    ASSERT_TRUE(pick("COF-1KG"));
    ASSERT_TRUE(typeLost(0, QStringLiteral("2")));
    ASSERT_TRUE(typeLost(1, QStringLiteral("20")));  // the kitchen holds 8 kg of sugar
    ASSERT_TRUE(typeLost(2, QStringLiteral("1")));
    QVariantMap toast = complete();
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), QStringLiteral("Main kitchen holds 8 of Sugar, not 20"))
        << "the service's reason, not a bare failure";
    EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
    EXPECT_EQ(sentLosses(), (std::vector<LostScreenOJson>{lossOf("ing-milk", 2, "l", 1), lossOf("ing-sugar", 20, "kg", 1),
                                                         lossOf("ing-coffee", 1, "kg", 1)}))
        << "a failed row does not stop the others";
    ASSERT_NE(createSheet(), nullptr);
    EXPECT_EQ(pickedIds(), std::vector<QString>{QStringLiteral("ing-sugar")}) << "the booked rows leave the selection";
    ASSERT_TRUE(ui->waitFor([&] { return createModel()->rows()->count() == 1; }));
    EXPECT_EQ(inside(card(0), QStringLiteral("countedActual"))->property("text").toString(), QStringLiteral("20"));
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 22);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 8);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-coffee"), 11.5);

    ASSERT_TRUE(typeLost(0, QStringLiteral("3")));
    toast = complete();
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
    ASSERT_EQ(sentLosses().size(), 4u);
    EXPECT_EQ(sentLosses().back(), lossOf("ing-sugar", 3, "kg", 1)) << "only the failed row is sent again";
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 5);
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 22) << "the milk is not booked twice";
    ASSERT_TRUE(ui->waitFor([&] { return createSheet() == nullptr; }));
}

TEST_F(LostGoodsScreenTest, ALossRefusedWithoutAReasonSaysItFailedAndKeepsTheRow) {
    open(test::kDesktopCanvas);
    ASSERT_TRUE(openCreate());
    ASSERT_TRUE(chooseCreateWarehouse(0));
    ASSERT_TRUE(pick("MILK-1L"));
    ASSERT_TRUE(typeLost(0, QStringLiteral("2")));
    service->fault({{"operationName", "CreateLostReport"}, {"kind", "redirect"}, {"times", 1}});
    const QVariantMap toast = complete();
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createFailed());
    EXPECT_EQ(toast.value(QStringLiteral("title")).toString(), S::current().error());
    EXPECT_EQ(pickedIds(), std::vector<QString>{QStringLiteral("ing-milk")});
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 24);
    EXPECT_NE(createSheet(), nullptr);
}

TEST_F(LostGoodsScreenTest, WhileTheCreateSheetBooksItTakesEveryTapAndStaysOpen) {
    open(test::kDesktopCanvas);
    ASSERT_TRUE(openCreate());
    ASSERT_TRUE(chooseCreateWarehouse(0));
    ASSERT_TRUE(pick("MILK-1L"));
    ASSERT_TRUE(typeLost(0, QStringLiteral("1")));
    service->fault({{"operationName", "CreateLostReport"}, {"kind", "delay"}, {"delayMs", 3000}, {"times", 1}});
    const int before = lastToastId();
    ASSERT_TRUE(tap("lostCreateCompleted"));
    ASSERT_TRUE(ui->waitFor([&] { return createModel()->busy() && LoadingOverlay::instance().isVisible(); }));
    ASSERT_TRUE(tap("lostCreateCompleted"));
    ASSERT_TRUE(tapItem(inside(card(0), QStringLiteral("countedUnit"))));
    closeSheetOutside();
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_NE(createSheet(), nullptr) << "no tap closes it";
    EXPECT_EQ(ui->findVisible(QStringLiteral("selectOptionList")), nullptr) << "no tap reaches its fields";
    const QVariantMap toast = lastToastAfter(before);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().createSuccessfully());
    EXPECT_EQ(sentLosses().size(), 1u) << "booked once";
    EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 23);
}

TEST_F(LostGoodsScreenTest, WhileTheLoadingOverlayShowsOverTheBalanceSheetNoTapOrKeyReachesItAndAfterwardsTheyDo) {
    for (const auto& c : test::kCanvases) {
        SCOPED_TRACE(c.name);
        service->reset();
        open(c, "en_US", true, true);
        ASSERT_TRUE(openBalance("lost-1"));
        ASSERT_TRUE(tap("lostBalanceQuantity"));
        ui->type(QStringLiteral("0.5"));
        QPointer<QQuickItem> quantity = ui->findVisible(QStringLiteral("lostBalanceQuantity"));
        ASSERT_NE(quantity, nullptr);
        QPointer<QQuickItem> input = quantity->property("textInput").value<QQuickItem*>();
        ASSERT_TRUE(input && input->hasActiveFocus());

        LoadingOverlay::instance().show();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("loadingOverlay")) != nullptr; }));
        ASSERT_TRUE(ui->waitForFrame());
        ASSERT_TRUE(tap("lostBalanceCompleted"));
        ui->type(QStringLiteral("9"));
        closeSheetOutside();
        ASSERT_TRUE(ui->settle());
        EXPECT_TRUE(sent("CreateLostReport").empty()) << "Completed under the overlay does nothing";
        ASSERT_NE(balanceSheet(), nullptr) << "a tap beside the sheet does not close it";
        ASSERT_TRUE(quantity);
        EXPECT_EQ(quantity->property("text").toString(), QStringLiteral("0.5")) << "no key reaches the field";

        LoadingOverlay::instance().hide();
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("loadingOverlay")) == nullptr; }));
        ASSERT_TRUE(ui->waitFor([&] { return input && input->hasActiveFocus(); })) << "the field has the keyboard back";
        const int toasts = lastToastId();
        ASSERT_TRUE(tap("lostBalanceCompleted"));
        lastToastAfter(toasts);
        EXPECT_EQ(sent("CreateLostReport").size(), 1u) << "Completed works again";
        ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
    }
}

TEST_F(LostGoodsScreenTest, WhileTheBalanceIsBookedTheOverlayTakesEveryTapAndTheSheetStays) {
    open(test::kDesktopCanvas, "en_US", true, true);
    ASSERT_TRUE(openBalance("lost-1"));
    ASSERT_TRUE(tap("lostBalanceQuantity"));
    ui->type(QStringLiteral("1"));
    service->fault({{"operationName", "CreateLostReport"}, {"kind", "delay"}, {"delayMs", 3000}, {"times", 1}});
    const int toasts = lastToastId();
    ASSERT_TRUE(tap("lostBalanceCompleted"));
    ASSERT_TRUE(ui->waitFor([&] { return LoadingOverlay::instance().isVisible(); }));
    EXPECT_FALSE(ui->screenshotAsItIs(QStringLiteral("inventory-lost-goods-balance-booking-desktop-en")).isEmpty());
    ASSERT_TRUE(tap("lostBalanceCompleted"));
    closeSheetOutside();
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_NE(balanceSheet(), nullptr) << "no tap closes it while it books";
    const QVariantMap toast = lastToastAfter(toasts);
    EXPECT_EQ(toast.value(QStringLiteral("message")).toString(), S::current().updateSuccessfully());
    EXPECT_EQ(sent("CreateLostReport").size(), 1u) << "booked once";
    ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
}

TEST_F(LostGoodsScreenTest, AQuestionAskedFromAnOpenSheetIsAboveItAndAnswersEvenUnderTheLoadingOverlay) {
    struct Case {
        const char* button;
        bool answer;
        bool underOverlay;
    };
    const Case cases[] = {{"groupConfirm", true, false}, {"groupCancel", false, false}, {"groupConfirm", true, true}};
    for (const auto& c : test::kCanvases) {
        open(c, "en_US", true, true);
        ASSERT_TRUE(openBalance("lost-1"));
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + k.button + (k.underOverlay ? " under the overlay" : ""));
            if (k.underOverlay) LoadingOverlay::instance().show();
            auto answer = DialogCenter::instance().confirm(QStringLiteral("Leave the balance?"));
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("dialogMessage")) != nullptr; }));
            ASSERT_TRUE(ui->settle());
            if (!k.underOverlay) {
                if (k.answer) {
                    EXPECT_FALSE(shot(QStringLiteral("balance-question"), "en").isEmpty());
                }
                closeSheetOutside();  // beside the dialog: it stays, and so does the sheet
                ASSERT_TRUE(ui->settle());
                ASSERT_NE(ui->findVisible(QStringLiteral("dialogMessage")), nullptr);
            }
            ASSERT_TRUE(tap(k.button));
            ASSERT_TRUE(ui->waitFor([&] { return DialogCenter::instance().top() == nullptr; }));
            EXPECT_EQ(test::await(std::move(answer)), k.answer);
            EXPECT_NE(balanceSheet(), nullptr) << "the sheet under it stays";
            if (k.underOverlay) {
                EXPECT_TRUE(LoadingOverlay::instance().isVisible());
                LoadingOverlay::instance().hide();
            }
        }
    }
}

TEST_F(LostGoodsScreenTest, PicturesOfTheListAndItsSheets) {
    for (const auto& c : test::kCanvases)
        for (const LostLanguage& l : kLostLanguages) {
            SCOPED_TRACE(std::string(c.name) + " " + l.code);
            open(c, l.code);
            EXPECT_FALSE(shot(QStringLiteral("list"), l.tag).isEmpty());
            ASSERT_TRUE(swipe("lost-1"));
            EXPECT_FALSE(shot(QStringLiteral("list-slid"), l.tag).isEmpty());
            ASSERT_TRUE(tapItem(row("lost-1")));  // closes it
            ASSERT_TRUE(tapItem(row("lost-1")));
            ASSERT_TRUE(ui->waitFor([&] { return transactionSheet() && transactionSheet()->property("implicitHeight").toReal() > 0; }));
            ASSERT_TRUE(ui->waitFor([] { return !LoadingOverlay::instance().isVisible(); }));
            EXPECT_FALSE(shot(QStringLiteral("transaction"), l.tag).isEmpty());
            ASSERT_TRUE(tap("lostTransactionClose"));
            ASSERT_TRUE(ui->waitFor([&] { return transactionSheet() == nullptr; }));
            ASSERT_TRUE(openBalance("lost-1"));
            ASSERT_TRUE(tap("lostBalanceQuantity"));
            ui->type(QStringLiteral("0.5"));
            EXPECT_FALSE(shot(QStringLiteral("balance"), l.tag).isEmpty());
            closeSheetOutside();
            ASSERT_TRUE(ui->waitFor([&] { return balanceSheet() == nullptr; }));
            ASSERT_TRUE(openCreate());
            EXPECT_FALSE(shot(QStringLiteral("create-empty"), l.tag).isEmpty());
            ASSERT_TRUE(chooseCreateWarehouse(0));
            ASSERT_TRUE(pick("MILK-1L"));
            ASSERT_TRUE(pick("SUG-1KG"));
            ASSERT_TRUE(typeLost(0, QStringLiteral("1.5")));
            ASSERT_TRUE(tap("quickAddSearch"));
            QTest::keyClick(ui->window(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(ui->window(), Qt::Key_Backspace);
            ASSERT_TRUE(ui->waitFor([&] { return createModel()->quickAdd()->count() > 1; }));
            EXPECT_FALSE(shot(QStringLiteral("create"), l.tag).isEmpty());
            closeSheetOutside();
            ASSERT_TRUE(ui->waitFor([&] { return createSheet() == nullptr; }));
        }
}

}  // namespace
}  // namespace pos::inventory
