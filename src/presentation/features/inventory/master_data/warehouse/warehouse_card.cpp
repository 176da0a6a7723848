#include "presentation/features/inventory/master_data/warehouse/warehouse_card.h"

#include "common/utils/money_format.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/stock_report_models.h"
#include "presentation/features/inventory/master_data/master_data_common.h"

namespace pos::inventory {

QVariantMap WarehouseCard::of(const WarehouseModel& w, const WarehouseStockValueModel* stock) {
    const bool sync = WarehouseModelExt::isSyncStatus(w);
    QVariantMap out{{QStringLiteral("id"), w.id.value_or(QString())},
                    {QStringLiteral("name"), MasterDataText::nameOrDash(w.name)},
                    {QStringLiteral("phone"), w.phoneNumber.value_or(QString())},
                    {QStringLiteral("address"), w.location ? LocationModelExt::displayAddress(*w.location) : QString()},
                    {QStringLiteral("code"), w.code.value_or(QString())},
                    {QStringLiteral("isSync"), sync},
                    {QStringLiteral("canDelete"), !sync},
                    {QStringLiteral("hasStock"), stock != nullptr}};
    if (stock) {
        out.insert(QStringLiteral("stockText"), MasterDataText::compactStock(stock->totalIngredientCount));
        out.insert(QStringLiteral("valueText"), formatCurrency(stock->totalStockValue, CurrencyFormat{.isCent = false}));
    }
    return out;
}

}  // namespace pos::inventory
