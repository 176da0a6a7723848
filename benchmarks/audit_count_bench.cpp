// The audit form's two heavy steps on a count of 2,000 ingredients:
//
//   BM_AuditRowsFromAuditAndStock   the rows of an opened 2,000-line audit, joined to its
//                                   warehouse's 2,000 stock entries (held in another order)
//   BM_AuditCreateValidateAndWrite  the save of 2,000 counted rows: every row checked for its
//                                   count, turned into its saved line, the create's variables
//                                   made and written as the request's JSON text
#include "common/core/json_library.h"
#include "data/repositories/inventory/audit/audit_operations.h"
#include "presentation/features/inventory/audit/audit_counted_rows.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace pos::inventory;

constexpr int kCountRows = 2000;

QString countIngredientId(int i) { return QStringLiteral("ing-gen-%1").arg(i + 1, 4, 10, QLatin1Char('0')); }

std::vector<IngredientQuantityModel> countStock() {
    std::vector<IngredientQuantityModel> stock;
    stock.reserve(kCountRows);
    // The back end's order is not the audit's: the stock comes last to first.
    for (int i = kCountRows - 1; i >= 0; --i) {
        IngredientQuantityModel q;
        q.ingredientId = countIngredientId(i);
        q.inStockQty = double((i * 3) % 40 + 1);
        q.measureUnitCode = i % 2 ? QStringLiteral("kg") : QStringLiteral("l");
        lost_report::IngredientModel ingredient;
        ingredient.id = q.ingredientId;
        ingredient.name = QStringLiteral("Ingredient %1").arg(i);
        ingredient.sku = QStringLiteral("GEN-%1").arg(i);
        std::vector<lost_report::IngredientRecipeMeasureDetailModel> measures(2);
        measures[0].measureUnitCode = q.measureUnitCode;
        measures[0].ratio = 1;
        measures[1].measureUnitCode = i % 2 ? QStringLiteral("g") : QStringLiteral("ml");
        measures[1].ratio = 1000;
        ingredient.recipeMeasures = measures;
        q.ingredient = ingredient;
        stock.push_back(std::move(q));
    }
    return stock;
}

InventoryAuditModel countAudit() {
    InventoryAuditModel audit;
    audit.id = QStringLiteral("audit-big");
    audit.warehouseId = QStringLiteral("wh-big");
    std::vector<InventoryAuditItemModel> lines;
    lines.reserve(kCountRows);
    for (int i = 0; i < kCountRows; ++i) {
        InventoryAuditItemModel line;
        line.ingredientId = countIngredientId(i);
        line.inStockQty = double((i * 3) % 40 + 1);
        line.actualQty = *line.inStockQty + (i % 3 == 0 ? 1 : 0);
        line.differenceQty = *line.actualQty - *line.inStockQty;
        // Every tenth line was counted in the second unit.
        line.measureUnitCode = i % 10 == 0 ? (i % 2 ? QStringLiteral("g") : QStringLiteral("ml"))
                                           : (i % 2 ? QStringLiteral("kg") : QStringLiteral("l"));
        lines.push_back(std::move(line));
    }
    audit.inventoryAuditItems = std::move(lines);
    return audit;
}

void BM_AuditRowsFromAuditAndStock(benchmark::State& state) {
    const auto stock = countStock();
    const auto audit = countAudit();
    for (auto _ : state) {
        auto rows = IngredientItemModifierExt::rowsOfAudit(audit, stock);
        benchmark::DoNotOptimize(rows);
    }
    state.SetItemsProcessed(state.iterations() * kCountRows);
}
BENCHMARK(BM_AuditRowsFromAuditAndStock)->Unit(benchmark::kMicrosecond);

void BM_AuditCreateValidateAndWrite(benchmark::State& state) {
    const auto rows = IngredientItemModifierExt::rowsOfAudit(countAudit(), countStock());
    std::size_t bytes = 0;
    for (auto _ : state) {
        if (IngredientItemModifierExt::firstUncounted(rows)) state.SkipWithError("a row is not counted");
        const Input$CreateInventoryAuditRequest input({.name = QStringLiteral("Central store full count"),
                                                       .warehouseId = QStringLiteral("wh-big"),
                                                       .status = value(StatusAuditEnum::success),
                                                       .inventoryAuditItems =
                                                           createAuditItemInputs(IngredientItemModifierExt::toAuditItems(rows))});
        const Variables$Mutation$CreateInventoryAudit variables({.request = input});
        const std::string body = variables.toJson().dump();
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    state.SetItemsProcessed(state.iterations() * kCountRows);
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_AuditCreateValidateAndWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
