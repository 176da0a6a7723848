#include "presentation/features/inventory/in_out/in_out_filter_sheet_model.h"

#include "common/core/clock.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/inventory_parties.h"
#include "presentation/features/inventory/in_out/in_out_screen_parts.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"

namespace pos::inventory {

namespace {
std::optional<QString> sheetText(const QString& typed) {
    const QString trimmed = typed.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
std::optional<QString> sheetId(const QString& id) { return id.isEmpty() ? std::nullopt : std::optional<QString>(id); }
}  // namespace

InOutFilterSheetModel::InOutFilterSheetModel(QObject* parent) : QObject(parent) {}

QObject* InOutFilterSheetModel::bloc() const { return bloc_.data(); }

void InOutFilterSheetModel::setBloc(QObject* bloc) {
    auto* holder = qobject_cast<InvInOutMobileBloc*>(bloc);
    if (holder == bloc_) return;
    bloc_ = holder;
    // The sheet opens on the applied filter.
    applied_ = local_ = holder ? holder->state().filter : InvInOutFilter{};
    Q_EMIT blocChanged();
    Q_EMIT changed();
}

void InOutFilterSheetModel::setInventory(QObject* inventory) {
    if (inventory == inventory_) return;
    inventory_ = inventory;
    vendors_.clear();
    warehouses_.clear();
    if (const auto* cubit = dynamic_cast<const InventoryCubit*>(inventory)) {
        vendors_ = partyList(cubit->state().vendors);
        warehouses_ = partyList(cubit->state().warehouses);
    }
    Q_EMIT inventoryChanged();
}

QString InOutFilterSheetModel::rangeText() const {
    const QString text = inOutRangeText(local_.fromDate, local_.toDate);
    return text.isEmpty() ? S::current().invFiltersSelectDateRange() : text;
}
QString InOutFilterSheetModel::codeText() const { return applied_.transactionCode.value_or(QString()); }
QString InOutFilterSheetModel::ingredientText() const { return applied_.ingredientName.value_or(QString()); }
QVariantList InOutFilterSheetModel::typeOptions() const { return inOutTypeOptions(S::current()); }

QString InOutFilterSheetModel::selectedType() const {
    return local_.transactionType && *local_.transactionType != TransactionTypeEnum::unknown ? value(*local_.transactionType) : QString();
}

void InOutFilterSheetModel::edit(const InvInOutFilter& next) {
    if (next == local_) return;
    local_ = next;
    Q_EMIT changed();
}

void InOutFilterSheetModel::typeCode(const QString& text) {
    if (!bloc_) return;
    QPointer<InOutFilterSheetModel> self(this);
    // The header's search waits under the same name: the later keystroke of either wins.
    inOutSearchPauses(bloc_).run(kCodeSearchKey, std::chrono::milliseconds(kSearchPauseMs), [self, text] {
        if (!self) return;
        const auto code = sheetText(text);
        self->edit(self->local_.copyWithNullable({.transactionCode = [code] { return code; }}));
    });
}

void InOutFilterSheetModel::typeIngredient(const QString& text) {
    if (!bloc_) return;
    QPointer<InOutFilterSheetModel> self(this);
    inOutSearchPauses(bloc_).run(kNameSearchKey, std::chrono::milliseconds(kSearchPauseMs), [self, text] {
        if (!self) return;
        const auto name = sheetText(text);
        self->edit(self->local_.copyWithNullable({.ingredientName = [name] { return name; }}));
    });
}

void InOutFilterSheetModel::pickType(const QString& wire) {
    std::optional<TransactionTypeEnum> type;
    if (!wire.isEmpty()) {
        const TransactionTypeEnum t = transactionTypeFromString(wire);
        if (t != TransactionTypeEnum::unknown) type = t;
    }
    edit(local_.copyWithNullable({.transactionType = [type] { return type; }}));
}

void InOutFilterSheetModel::pickSource(const QString& id) {
    const auto from = sheetId(id);
    edit(local_.copyWithNullable({.fromId = [from] { return from; }}));
}

void InOutFilterSheetModel::pickDestination(const QString& id) {
    const auto to = sheetId(id);
    edit(local_.copyWithNullable({.toId = [to] { return to; }}));
}

QStringList InOutFilterSheetModel::pickerInitialRange() const {
    return inOutPickerDays(local_.fromDate, local_.toDate, appClock().now());
}
QDate InOutFilterSheetModel::pickerFirstDate() const { return inOutFirstPickableDay(); }
QDate InOutFilterSheetModel::pickerLastDate() const { return appClock().now().toLocal().toQDateTime().date(); }

void InOutFilterSheetModel::applyPickedRange(const QStringList& days) {
    const auto range = inOutPickedRange(days);
    if (!range) return;
    const DateTime from = range->first, to = range->second;
    edit(local_.copyWithNullable({.fromDate = [from] { return std::optional(from); }, .toDate = [to] { return std::optional(to); }}));
}

void InOutFilterSheetModel::apply() {
    if (!hasChanges()) return;
    if (bloc_ && !bloc_->isClosed()) bloc_->add(SetMobileFilterEvent{local_});
    Q_EMIT closeRequested();
}

void InOutFilterSheetModel::reset() {
    if (bloc_ && !bloc_->isClosed()) bloc_->add(SetMobileFilterEvent{InvInOutFilter{}});
    Q_EMIT closeRequested();
}

}  // namespace pos::inventory
