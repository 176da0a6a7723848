#include "presentation/features/inventory/in_out/in_out_screen_parts.h"

#include "common/core/gadget_rows.h"
#include "common/utils/keyed_debounce.h"
#include "data/models/inventory/master_data.h"
#include "generated/s.h"
#include "presentation/features/inventory/in_out/in_out_card_format.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"

#include <QObject>

namespace pos::inventory {

namespace {
QString inOutIsoDay(const DateTime& d) { return d.toLocal().toQDateTime().date().toString(Qt::ISODate); }
}  // namespace

QVariant inOutCardVariant(const InOutTransactionItemModel& row, qint64 number, const S& s) {
    const InOutKindLook look = inOutKindLook(row.transactionType, s);
    return rowValue(InOutCard{
        static_cast<int>(number),
        row.ingredientName.value_or(QStringLiteral("-")),
        look.label,
        int(look.tone),
        look.icon,
        row.code.value_or(QStringLiteral("-")),
        inOutCardDateText(row),
        row.transactionType.value_or(QString()),
        row.sourceName.value_or(QString()),
        row.destinationName.value_or(QString()),
        row.deletedSource.value_or(false),
        row.deletedDestination.value_or(false),
        inOutOrderId(row.code),
        inOutQuantityText(row),
        inOutShowsMovedQuantity(row) ? s.quantity() : s.requestedQuantity(),
        inOutUnitCostText(row),
        inOutTotalText(row)});
}

QVariantList inOutTypeOptions(const S& s) {
    QVariantList out;
    for (TransactionTypeEnum t : transactionTypeValues()) {
        if (t == TransactionTypeEnum::unknown) continue;
        out.append(QVariantMap{{QStringLiteral("title"), title(t, s)}, {QStringLiteral("value"), value(t)}});
    }
    return out;
}

std::vector<InOutPartyEntry> inOutPartyEntries(const std::vector<VendorModel>& vendors,
                                               const std::vector<WarehouseModel>& warehouses, const S& s) {
    std::vector<InOutPartyEntry> out{{QString(), s.all()}};
    const auto add = [&out, &s](const std::optional<QString>& id, const std::optional<QString>& name) {
        if (!id || id->isEmpty()) return;
        out.push_back({*id, name && !name->isEmpty() ? *name : s.invStockUnknown()});
    };
    for (const auto& v : vendors) add(v.id, v.name);
    for (const auto& w : warehouses) add(w.id, w.name);
    return out;
}

QDate inOutFirstPickableDay() { return QDate(2020, 1, 1); }

QStringList inOutPickerDays(const std::optional<DateTime>& from, const std::optional<DateTime>& to, const DateTime& now) {
    if (from && to) return {inOutIsoDay(*from), inOutIsoDay(*to)};
    return {inOutIsoDay(now.addSecs(-7 * 24 * 3600)), inOutIsoDay(now)};
}

std::optional<std::pair<DateTime, DateTime>> inOutPickedRange(const QStringList& days) {
    if (days.size() != 2) return std::nullopt;
    const QDate first = QDate::fromString(days[0], Qt::ISODate);
    const QDate last = QDate::fromString(days[1], Qt::ISODate);
    if (!first.isValid() || !last.isValid() || last < first) return std::nullopt;
    return std::pair{DateTime::local(first.year(), first.month(), first.day()),
                     DateTime::local(last.year(), last.month(), last.day(), 23, 59, 59, 999)};
}

QString inOutRangeText(const std::optional<DateTime>& from, const std::optional<DateTime>& to) {
    InvInOutFilter f;
    f.fromDate = from;
    f.toDate = to;
    return inOutRangeText(f);
}

KeyedDebounce& inOutSearchPauses(QObject* holder) {
    static const QString kName = QStringLiteral("inOutSearchPauses");
    for (QObject* child : holder->children())
        if (auto* found = dynamic_cast<KeyedDebounce*>(child); found && found->objectName() == kName) return *found;
    auto* made = new KeyedDebounce(holder);
    made->setObjectName(kName);
    return *made;
}

}  // namespace pos::inventory
