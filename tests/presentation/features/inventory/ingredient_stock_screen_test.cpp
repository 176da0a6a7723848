// The ingredient stock report screen against the demo inventory service: the opening range with
// its check mark, the summary, a card read in a second unit, numbering across pages, the recreate
// confirmation, and the screen on both canvases in three languages.
#include "common/core/service_locator.h"
#include "data/remote/inventory/demo_inventory.h"
#include "data/remote/inventory/inventory_graphql_client.h"
#include "data/repositories/inventory/inv_report_repository.h"
#include "fakes/fake_clock.h"
#include "generated/s.h"
#include "presentation/features/inventory/blocs/ingredient_stock/ingredient_stock_cubit.h"
#include "presentation/features/inventory/screens/reports/ingredient_stock_view_model.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/quick_fixture.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QQuickItem>

namespace pos::inventory {
namespace {

class IngredientStockScreenTest : public ::testing::Test, protected ScreenHost {
protected:
    static void TearDownTestSuite() {
        delete service;
        delete backoffice;
        service = nullptr;
        backoffice = nullptr;
    }
    void SetUp() override {
        if (!service) {
            backoffice = new test::DemoBackoffice();
            service = new test::DemoInventory();
        }
        ASSERT_TRUE(backoffice->running());
        ASSERT_TRUE(service->running());
        service->reset();
        S::load(QStringLiteral("en_US"));
        token = backoffice->token(QStringLiteral("user-manager"));
        InventoryClientOptions o;
        o.endpoint = service->endpoint();
        o.readAccessToken = [this]() -> QCoro::Task<std::optional<QString>> { co_return std::as_const(token); };
        o.readTenantId = [] { return QStringLiteral("tenant-demo"); };
        client = std::make_shared<InventoryGraphQLClient>(std::move(o));
        reports() = std::make_shared<InvReportRepositoryImpl>(*client);
        if (!getIt().isRegistered<IngredientStockCubit>())
            getIt().registerFactory<IngredientStockCubit>([] { return std::make_shared<IngredientStockCubit>(reports()); });
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        closeScreenHost();
        S::load(QStringLiteral("en_US"));
    }
    void open(const Canvas& c) {
        canvas = c;
        openScreenHost(c.small);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Inventory/screens/reports/IngredientStockScreen.qml"), c.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->content() == QLatin1String("list") && !vm()->loading(); }));
        ASSERT_TRUE(ui->waitForFrame());
    }
    IngredientStockViewModel* vm() {
        QQuickItem* screen = ui->find(QStringLiteral("ingredientStockScreen"));
        return screen ? qobject_cast<IngredientStockViewModel*>(screen->property("vm").value<QObject*>()) : nullptr;
    }
    bool tapItem(QQuickItem* item) {
        if (!item) return false;
        ui->clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return ui->waitForFrame();
    }
    QString text(const char* name) {
        QQuickItem* i = ui->findVisible(QString::fromLatin1(name));
        return i ? i->property("text").toString() : QString();
    }
    QString shot(const QString& name) {
        return ui->screenshot(QStringLiteral("ingredient-stock-%1-%2-%3").arg(name, QString::fromLatin1(canvas.name), S::localeName()));
    }

    // The repository the registered factory hands to each new holder.
    static std::shared_ptr<InvReportRepository>& reports() {
        static std::shared_ptr<InvReportRepository> current;
        return current;
    }
    static inline test::DemoBackoffice* backoffice = nullptr;
    static inline test::DemoInventory* service = nullptr;
    Canvas canvas = kDesktopCanvas;
    std::optional<QString> token;
    std::shared_ptr<InventoryGraphQLClient> client;
};

TEST_F(IngredientStockScreenTest, OpensOnTheLastSevenDaysAndNumbersAcrossPages) {
    test::ScopedFakeClock clock(DateTime::local(2026, 12, 14, 9, 5, 3, 120));
    open(kDesktopCanvas);
    EXPECT_EQ(text("ingredientStockRangeText"), QStringLiteral("07/12/2026 \u2013 14/12/2026"));
    EXPECT_TRUE(ui->findVisible(QStringLiteral("ingredientStockRangeCheck")) != nullptr);
    auto cubit = vm()->cubit();
    EXPECT_EQ(text("ingredientStockTotal"), QString::number(cubit->state().total));

    test::await(cubit->loadPage(2));
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(vm()->rowModel().data(vm()->rowModel().index(0), IngredientStockRows::numberRole).toInt(), 21);
    const int builds = vm()->rowModel().unitListBuilds();
    test::await(cubit->changePageSize(100));
    EXPECT_EQ(vm()->rowModel().unitListBuilds(), builds + std::min<int>(100, int(cubit->state().total)));
    // A unit choice redraws its row only: no list is built again.
    const auto& first = cubit->state().ingredientStocks.front();
    if (first.ingredientId) cubit->updateMeasureUnit(*first.ingredientId, QStringLiteral("g"));
    EXPECT_EQ(vm()->rowModel().unitListBuilds(), builds + std::min<int>(100, int(cubit->state().total)));
}

TEST_F(IngredientStockScreenTest, RecreateAsksFirstAndCancelSendsNothing) {
    open(kDesktopCanvas);
    const auto before = service->requests().size();
    QQuickItem* button = ui->findVisible(QStringLiteral("stockCardRecreate"));
    ASSERT_TRUE(tapItem(button));
    ASSERT_TRUE(ui->waitFor([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_TRUE(DialogCenter::instance().top()->message().startsWith(
        QStringLiteral("Are you sure you want to recreate the stock report for \"")));
    DialogCenter::instance().top()->back();
    ASSERT_TRUE(ui->waitForFrame());
    EXPECT_EQ(service->requests().size(), before);
}

TEST_F(IngredientStockScreenTest, ScreenshotsOnBothCanvasesInThreeLanguages) {
    for (const char* lang : {"en_US", "es_ES", "vi_VN"}) {
        for (const Canvas* c : {&kDesktopCanvas, &kSmallCanvas}) {
            SCOPED_TRACE(std::string(lang) + " " + c->name);
            S::load(QString::fromLatin1(lang));
            open(*c);
            // Sugar on its second unit.
            auto cubit = vm()->cubit();
            test::await(cubit->filterByIngredient(QStringLiteral("ing-sugar")));
            cubit->updateMeasureUnit(QStringLiteral("ing-sugar"), QStringLiteral("g"));
            ASSERT_TRUE(ui->waitForFrame());
            EXPECT_FALSE(shot(QStringLiteral("sugar-grams")).isEmpty());
            ASSERT_TRUE(tapItem(ui->findVisible(QStringLiteral("ingredientStockWarehouse"))));
            EXPECT_FALSE(shot(QStringLiteral("warehouse-open")).isEmpty());
            closeScreenHost();
        }
    }
}

}  // namespace
}  // namespace pos::inventory
