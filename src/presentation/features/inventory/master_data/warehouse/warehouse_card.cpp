#include "presentation/features/inventory/master_data/warehouse/warehouse_card.h"

#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"
#include "presentation/features/inventory/master_data/master_data_common.h"

namespace pos::inventory {

WarehouseCardRow WarehouseCard::row(const WarehouseModel& w, const WarehouseStockValueModel* stock) {
    const bool sync = WarehouseModelExt::isSyncStatus(w);
    WarehouseCardRow out{w.id.value_or(QString()),
                         MasterDataText::nameOrDash(w.name),
                         w.phoneNumber.value_or(QString()),
                         w.location ? LocationModelExt::displayAddress(*w.location) : QString(),
                         w.code.value_or(QString()),
                         sync,
                         !sync,
                         stock != nullptr,
                         {},
                         {}};
    if (stock) {
        out.stockText = MasterDataText::compactStock(stock->totalIngredientCount);
        out.valueText = formatCurrency(stock->totalStockValue, CurrencyFormat{.isCent = false});
    }
    return out;
}

QVariantMap WarehouseCard::of(const WarehouseModel& w, const WarehouseStockValueModel* stock) {
    return gadget_rows::mapOf(row(w, stock));
}

}  // namespace pos::inventory
