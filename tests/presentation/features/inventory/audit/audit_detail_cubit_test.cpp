// The audit detail holder against the demo inventory service on its count fixture (a warehouse of
// 2,000 stock rows with its 2,000-item audit, and small audits of the main kitchen): the rows of
// an audit with no, an empty and a full line list, the warehouse choice (a stock answer for a
// warehouse left is dropped), adding and removing rows, and create, update and balance as flags.
#include "common/core/json_library.h"
#include "data/remote/inventory/demo_inventory_wire.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

namespace pos::inventory {
namespace {

using test::await;

// Forwards to the real repository and counts the stock reads that have answered.
class CountingAuditDetailRepository final : public AuditDetailRepository {
public:
    explicit CountingAuditDetailRepository(std::shared_ptr<AuditDetailRepository> inner) : inner_(std::move(inner)) {}
    int stockAnswers = 0;

    QCoro::Task<std::vector<IngredientQuantityModel>> getIngredientQuantityByWarehouseId(QString warehouseId) override {
        auto rows = co_await inner_->getIngredientQuantityByWarehouseId(warehouseId);
        ++stockAnswers;
        co_return rows;
    }
    QCoro::Task<std::optional<InventoryAuditModel>> getInventoryAudit(QString id) override {
        return inner_->getInventoryAudit(id);
    }
    QCoro::Task<gql::CallOutcome<bool>> updateBalanceAudit(QString id) override { return inner_->updateBalanceAudit(id); }
    QCoro::Task<gql::CallOutcome<bool>> createAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                    StatusAuditEnum status, QString warehouseId) override {
        return inner_->createAudit(std::move(items), name, status, warehouseId);
    }
    QCoro::Task<bool> updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                  StatusAuditEnum status, QString warehouseId) override {
        return inner_->updateAudit(id, std::move(items), name, status, warehouseId);
    }

private:
    std::shared_ptr<AuditDetailRepository> inner_;
};

struct ExpectedRow {
    QString ingredientId;
    double inStockQty;
    std::optional<double> actualQty;
    QString measureUnitCode;
    QString ingredientName;
    std::optional<QString> sku;
    std::size_t measures;
};

void expectRows(const std::vector<IngredientItemModifierDataProps>& rows, const std::vector<ExpectedRow>& expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].ingredientId, expected[i].ingredientId);
        EXPECT_DOUBLE_EQ(rows[i].inStockQty, expected[i].inStockQty);
        EXPECT_EQ(rows[i].actualQty, expected[i].actualQty);
        EXPECT_EQ(rows[i].measureUnitCode, expected[i].measureUnitCode);
        EXPECT_EQ(rows[i].ingredientName, expected[i].ingredientName);
        EXPECT_EQ(rows[i].sku, expected[i].sku);
        EXPECT_EQ(rows[i].recipeMeasures.size(), expected[i].measures);
    }
}

class AuditDetailCubitTest : public test::DemoInventoryWire {
protected:
    QString fixture() const override { return QStringLiteral("audit-count.json"); }
    void SetUp() override {
        DemoInventoryWire::SetUp();
        if (HasFatalFailure()) return;
        repository = std::make_shared<CountingAuditDetailRepository>(std::make_shared<AuditDetailRepositoryImpl>(*client));
        cubit = std::make_shared<AuditDetailCubit>(repository);
        subscription = cubit->listen([this](const AuditDetailState& s) { emitted.push_back(s); });
    }
    void TearDown() override {
        subscription.cancel();
        if (cubit) cubit->close();
    }
    int requestsOf(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }

    std::shared_ptr<CountingAuditDetailRepository> repository;
    std::shared_ptr<AuditDetailCubit> cubit;
    Subscription subscription;
    std::vector<AuditDetailState> emitted;
};

TEST_F(AuditDetailCubitTest, RowsOfAnAuditWithoutAnEmptyAndAFullLineList) {
    // The main kitchen holds ing-gen-001 … 005: kg 0, l 4, pcs 7, kg 10, l 13.
    struct Case {
        const char* id;
        std::vector<ExpectedRow> rows;
    };
    const Case cases[] = {
        // No line list: one uncounted row per stock entry, in the stock's order, no unit.
        {"audit-none",
         {{"ing-gen-001", 0, std::nullopt, "", "Basil 01", QStringLiteral("GEN-001"), 2},
          {"ing-gen-002", 4, std::nullopt, "", "Butter 01", QStringLiteral("GEN-002"), 2},
          {"ing-gen-003", 7, std::nullopt, "", "Cheese 01", QStringLiteral("GEN-003"), 2},
          {"ing-gen-004", 10, std::nullopt, "", "Chili 01", QStringLiteral("GEN-004"), 2},
          {"ing-gen-005", 13, std::nullopt, "", "Cocoa 01", QStringLiteral("GEN-005"), 2}}},
        // An empty line list: no rows.
        {"audit-empty", {}},
        // The lines in their order: the held quantity from the stock (13 l read as 13000 ml through
        // the ratios 1 and 1000), a line whose ingredient is not in stock keeps its own figures, a
        // line counted 0 keeps its 0.
        {"audit-full",
         {{"ing-gen-003", 7, 7.5, "pcs", "Cheese 01", QStringLiteral("GEN-003"), 2},
          {"ing-gen-1999", 6, 4.0, "kg", "", std::nullopt, 0},
          {"ing-gen-005", 13 * 1000, 2.0, "ml", "Cocoa 01", QStringLiteral("GEN-005"), 2},
          {"ing-gen-002", 4, 0.0, "l", "Butter 01", QStringLiteral("GEN-002"), 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        cubit->initSelectedIngredientQuantities({IngredientItemModifierDataProps{}});
        emitted.clear();
        await(cubit->getInventoryAudit(QString::fromLatin1(c.id)));
        ASSERT_FALSE(emitted.empty());
        EXPECT_EQ(emitted.front().status, AuditDetailStatus::loading);
        const auto& s = cubit->state();
        EXPECT_EQ(s.status, AuditDetailStatus::success);
        ASSERT_TRUE(s.audit.has_value());
        EXPECT_EQ(s.audit->id, QString::fromLatin1(c.id));
        EXPECT_EQ(s.warehouseId, QStringLiteral("wh-main"));
        EXPECT_EQ(cubit->warehouseId(), QStringLiteral("wh-main"));
        EXPECT_EQ(s.ingredientQuantities.size(), 5u);
        expectRows(s.selectedIngredientQuantities, c.rows);
    }
}

TEST_F(AuditDetailCubitTest, TheTwoThousandItemAuditKeepsEveryLineInOrder) {
    await(cubit->getInventoryAudit(QStringLiteral("audit-big")));
    const auto& s = cubit->state();
    ASSERT_EQ(s.status, AuditDetailStatus::success);
    // The whole stock is read, 500 a page, until the short page: the first page alone, then 2
    // and 4 at a time, the last round's short page (the 5th) followed by two more asked with it.
    EXPECT_EQ(s.ingredientQuantities.size(), 2000u);
    EXPECT_EQ(requestsOf("GetIngredientQuantityByWarehouseId"), 7);
    ASSERT_EQ(s.selectedIngredientQuantities.size(), 2000u);
    for (std::size_t i = 0; i < 2000; ++i) {
        const QString id = QStringLiteral("ing-gen-%1").arg(int(i + 1), 3, 10, QLatin1Char('0'));
        const auto& row = s.selectedIngredientQuantities[i];
        if (row.ingredientId != id || !row.actualQty || row.ingredientName.isEmpty()) {
            ADD_FAILURE() << "row " << i << " is " << row.ingredientId.toStdString();
            break;
        }
    }
    // A row of the count: held as in stock, one more counted on every third line.
    const auto& third = s.selectedIngredientQuantities[3];
    EXPECT_DOUBLE_EQ(third.inStockQty, 10);
    EXPECT_EQ(third.actualQty, 11.0);
    EXPECT_EQ(third.measureUnitCode, QStringLiteral("kg"));
}

// A holder that only shows the audit reads the stock up to the rows of its lines: the same rows
// as from the whole stock, with fewer pages where the lines' rows come first.
TEST_F(AuditDetailCubitTest, AShownAuditReadsTheStockOfItsLinesIntoTheSameRows) {
    struct Case {
        const char* id;
        int stockPages;  // the stock pages the shown audit asks for
    };
    const Case cases[] = {
        {"audit-none", 1},   // no line list: every stock entry is a row, the whole stock is read
        {"audit-empty", 0},  // no line: no stock
        {"audit-full", 1},   // a line not in stock: the whole stock (one short page)
        {"audit-big", 4},    // 2,000 lines over the warehouse's first 2,000 rows: 4 pages of 500
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto whole = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*client));
        await(whole->getInventoryAudit(QString::fromLatin1(c.id)));
        service->reset();
        const auto shown = std::make_shared<AuditDetailCubit>(std::make_shared<AuditDetailRepositoryImpl>(*client));
        shown->readStockOfLinesOnly();
        await(shown->getInventoryAudit(QString::fromLatin1(c.id)));
        EXPECT_EQ(requestsOf("GetIngredientQuantityByWarehouseId"), c.stockPages);
        ASSERT_EQ(shown->state().status, AuditDetailStatus::success);
        EXPECT_EQ(shown->state().audit, whole->state().audit);
        EXPECT_TRUE(shown->state().selectedIngredientQuantities == whole->state().selectedIngredientQuantities);
        whole->close();
        shown->close();
    }
}

TEST_F(AuditDetailCubitTest, AMissingAuditAndAFailedReadAndAFailedStock) {
    // Null: none, without an error; a fresh holder has no audit to keep.
    service->fault({{"operationName", "GetInventoryAudit"},
                    {"kind", "answer"},
                    {"body", {{"data", {{"getInventoryAudit", nullptr}}}}},
                    {"times", 1}});
    await(cubit->getInventoryAudit(QStringLiteral("audit-full")));
    EXPECT_EQ(cubit->state().status, AuditDetailStatus::success);
    EXPECT_FALSE(cubit->state().audit.has_value());
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());

    // An audit read, then one that fails: the audit is cleared, lists and warehouse stay.
    await(cubit->getInventoryAudit(QStringLiteral("audit-full")));
    ASSERT_TRUE(cubit->state().audit.has_value());
    await(cubit->getInventoryAudit(QStringLiteral("audit-unknown")));
    EXPECT_EQ(cubit->state().status, AuditDetailStatus::error);
    EXPECT_FALSE(cubit->state().audit.has_value());
    EXPECT_EQ(cubit->state().selectedIngredientQuantities.size(), 4u);
    EXPECT_EQ(cubit->state().warehouseId, QStringLiteral("wh-main"));

    // A failed stock read gives an empty list and no rows from stock.
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"}, {"kind", "errors"}, {"times", 1}});
    const auto stock = await(cubit->getIngredientQuantityByWarehouseId(QStringLiteral("wh-main")));
    EXPECT_TRUE(stock.empty());
    EXPECT_TRUE(cubit->state().ingredientQuantities.empty());
    EXPECT_EQ(cubit->state().warehouseId, QStringLiteral("wh-main"));
}

TEST_F(AuditDetailCubitTest, TheWarehouseChoiceLoadsItsStockAndALeftWarehouseIsDropped) {
    cubit->initSelectedIngredientQuantities({IngredientItemModifierDataProps{.ingredientId = QStringLiteral("x")}});
    cubit->setWarehouseId(QStringLiteral("wh-main"));
    EXPECT_EQ(cubit->warehouseId(), QStringLiteral("wh-main"));
    ASSERT_TRUE(test::waitUntil([&] { return repository->stockAnswers == 1; }));
    EXPECT_EQ(cubit->state().ingredientQuantities.size(), 5u);
    EXPECT_EQ(cubit->state().selectedIngredientQuantities.size(), 1u);  // the rows stay

    // No warehouse: no id, no stock, no rows.
    cubit->setWarehouseId(std::nullopt);
    EXPECT_EQ(cubit->warehouseId(), std::nullopt);
    EXPECT_TRUE(cubit->state().ingredientQuantities.empty());
    EXPECT_TRUE(cubit->state().selectedIngredientQuantities.empty());

    // The main kitchen's answer comes late, after the central store was chosen: not applied.
    service->fault({{"operationName", "GetIngredientQuantityByWarehouseId"}, {"kind", "delay"}, {"delayMs", 300}, {"times", 1}});
    cubit->setWarehouseId(QStringLiteral("wh-main"));
    cubit->setWarehouseId(QStringLiteral("wh-big"));
    ASSERT_TRUE(test::waitUntil([&] { return repository->stockAnswers == 3; }, 10000));
    EXPECT_EQ(cubit->warehouseId(), QStringLiteral("wh-big"));
    EXPECT_EQ(cubit->state().ingredientQuantities.size(), 2000u);
}

TEST_F(AuditDetailCubitTest, RowsAreAddedAfterTheOthersAndRemovedWithEveryRowOfTheirIngredient) {
    IngredientQuantityModel flour;
    flour.ingredientId = QStringLiteral("ing-a");
    flour.inStockQty = 4;
    flour.measureUnitCode = QStringLiteral("kg");
    lost_report::IngredientModel flourIngredient;
    flourIngredient.name = QStringLiteral("Flour");
    flourIngredient.sku = QStringLiteral("FL-1");
    flourIngredient.recipeMeasures = std::vector<lost_report::IngredientRecipeMeasureDetailModel>(2);
    flour.ingredient = flourIngredient;
    IngredientQuantityModel bare;  // no ingredient, no id, no quantity
    const auto a = IngredientQuantityExtension::toIngredientItemModifierDataProps(flour, QStringLiteral("kg"));
    const auto b = IngredientQuantityExtension::toIngredientItemModifierDataProps(bare, QString());
    cubit->addSelectedIngredientQuantity(a);
    cubit->addSelectedIngredientQuantity(b);
    cubit->addSelectedIngredientQuantity(a);  // no check here: the screens refuse a second row
    ASSERT_EQ(cubit->state().selectedIngredientQuantities.size(), 3u);
    EXPECT_EQ(cubit->state().selectedIngredientQuantities[1].ingredientId, QString());
    cubit->removeSelectedIngredientQuantity(QStringLiteral("ing-a"));
    ASSERT_EQ(cubit->state().selectedIngredientQuantities.size(), 1u);
    EXPECT_EQ(cubit->state().selectedIngredientQuantities[0].ingredientId, QString());
    cubit->removeSelectedIngredientQuantity(QStringLiteral("ing-none"));
    EXPECT_EQ(cubit->state().selectedIngredientQuantities.size(), 1u);
}

TEST_F(AuditDetailCubitTest, CreateUpdateAndBalanceAreTrueOnlyWhenTheBackEndSaysSo) {
    await(cubit->getInventoryAudit(QStringLiteral("audit-full")));
    const auto items = IngredientItemModifierExt::toAuditItems(cubit->state().selectedIngredientQuantities);
    EXPECT_TRUE(await(cubit->onCreateAudit(items, QStringLiteral("Recount"), StatusAuditEnum::draft, QStringLiteral("wh-main"))));
    const auto created = service->state(QStringLiteral("tenant-demo"))["audits"].back();
    EXPECT_EQ(created["name"], "Recount");
    ASSERT_EQ(created["inventoryAuditItems"].size(), 4u);
    // In order, the held quantities from the stock.
    EXPECT_EQ(created["inventoryAuditItems"][1]["ingredientId"], "ing-gen-1999");
    EXPECT_EQ(created["inventoryAuditItems"][3]["actualQty"], 0);
    EXPECT_EQ(created["inventoryAuditItems"][3]["differenceQty"], -4);

    struct Case {
        const char* what;
        nlohmann::json fault;  // null: none
        std::function<QCoro::Task<bool>()> call;
        bool expected;
    };
    const Case cases[] = {
        {"update", nullptr,
         [&] { return cubit->onUpdateAudit(QStringLiteral("audit-full"), items, QStringLiteral("Four lines, again"),
                                           StatusAuditEnum::success, QStringLiteral("wh-main")); },
         true},
        {"create refused (no such warehouse)", nullptr,
         [&] { return cubit->onCreateAudit(items, QStringLiteral("Nowhere"), StatusAuditEnum::draft, QStringLiteral("wh-x")); },
         false},
        {"create answered false",
         {{"operationName", "CreateInventoryAudit"}, {"kind", "answer"}, {"body", {{"data", {{"createInventoryAudit", false}}}}},
          {"times", 1}},
         [&] { return cubit->onCreateAudit(items, QStringLiteral("Quiet"), StatusAuditEnum::draft, QStringLiteral("wh-main")); },
         false},
        {"update answered false",
         {{"operationName", "UpdateInventoryAudit"}, {"kind", "answer"}, {"body", {{"data", {{"updateInventoryAudit", false}}}}},
          {"times", 1}},
         [&] { return cubit->onUpdateAudit(QStringLiteral("audit-full"), items, QStringLiteral("Quiet"),
                                           StatusAuditEnum::draft, QStringLiteral("wh-main")); },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.fault.is_null()) service->fault(c.fault);
        emitted.clear();
        EXPECT_EQ(await(c.call()), c.expected);
        EXPECT_TRUE(emitted.empty());
    }

    // A draft cannot be balanced: false, and the audit is not read again.
    // (A read again would have emitted its loading state at once.)
    const int reads = requestsOf("GetInventoryAudit");
    emitted.clear();
    EXPECT_FALSE(await(cubit->updateBalanceAudit(QStringLiteral("audit-none"))));
    EXPECT_TRUE(emitted.empty());
    // A finished one is balanced and read again.
    EXPECT_TRUE(await(cubit->updateBalanceAudit(QStringLiteral("audit-full"))));
    ASSERT_TRUE(test::waitUntil([&] { return cubit->state().audit && cubit->state().audit->status == QStringLiteral("balance"); }));
    EXPECT_EQ(requestsOf("GetInventoryAudit"), reads + 1);
}

}  // namespace
}  // namespace pos::inventory
