#include "presentation/features/inventory/lost_goods/lost_goods_create_model.h"

#include "common/core/async.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/audit_quick_add_model.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"
#include "presentation/features/inventory/common/select_option.h"
#include "presentation/features/inventory/lost_goods/lost_goods_cubit.h"
#include "shell/services/shell_services.h"

#include <QSet>
#include <algorithm>

namespace pos::inventory {

namespace {
const QString kLostGoodsCreateSheet = QStringLiteral("LostGoodsCreateSheet");
}  // namespace

LostGoodsCreateModel::LostGoodsCreateModel(QObject* parent)
    : QObject(parent), quickAdd_(new AuditQuickAddModel(this)), rows_(new IngredientItemModifierModel(this)) {
    // The typed figure is a lost quantity, not a count: no difference to the stock.
    rows_->setShowsDifference(false);
    rows_->setOnChanged([this](const IngredientItemModifierDataProps& row) {
        if (const auto holder = cubit_.lock()) holder->updateSelectedIngredientQuantity(row);
    });
    const auto remove = [this](const QString& id) {
        if (const auto holder = cubit_.lock()) holder->removeSelectedIngredientQuantity(id);
    };
    rows_->setOnRemove(remove);
    quickAdd_->setOnRemoveIngredient(remove);
    quickAdd_->setOnAddIngredient([this](const QString& id) { selectIngredient(id); });
    quickAdd_->setIsCounted([this](const QString& id) {
        const auto holder = cubit_.lock();
        if (!holder) return false;
        for (const auto& row : holder->state().selectedIngredientQuantities)
            if (row.ingredientId == id) return true;
        return false;
    });
}

LostGoodsCreateModel::~LostGoodsCreateModel() {
    gone_ = true;
    subscription_.cancel();
    // The next opening starts with nothing picked.
    if (const auto holder = cubit_.lock()) holder->clearSelectedIngredientQuantities();
}

QObject* LostGoodsCreateModel::cubit() const { return cubit_.lock().get(); }

void LostGoodsCreateModel::setCubit(QObject* cubit) {
    auto* holder = dynamic_cast<LostGoodsCubit*>(cubit);
    const auto shared = holder ? std::static_pointer_cast<LostGoodsCubit>(holder->shared_from_this()) : nullptr;
    if (shared == cubit_.lock()) return;
    subscription_.cancel();
    cubit_ = shared;
    if (shared) {
        subscription_ = shared->listen([this](const LostGoodsState& s) { apply(s); });
        apply(shared->state());
    }
    Q_EMIT cubitChanged();
}

void LostGoodsCreateModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    quickAdd_->setToasts(toasts);
    Q_EMIT toastsChanged();
}

ToastCenter* LostGoodsCreateModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

void LostGoodsCreateModel::apply(const LostGoodsState& state) {
    QSet<QString> picked;
    picked.reserve(qsizetype(state.selectedIngredientQuantities.size()));
    for (const auto& row : state.selectedIngredientQuantities) picked.insert(row.ingredientId);
    quickAdd_->setIngredientQuantities(state.ingredientQuantities);
    quickAdd_->setSelectedIngredientIds(picked);
    showRows();
    Q_EMIT changed();
}

void LostGoodsCreateModel::showRows() {
    const auto holder = cubit_.lock();
    if (!holder) return;
    rows_->setRows(IngredientItemModifierExt::rowsNamed(holder->state().selectedIngredientQuantities, searchText_));
}

QVariantList LostGoodsCreateModel::warehouseOptions() const {
    QVariantList options;
    const auto holder = cubit_.lock();
    if (!holder || !holder->state().warehouses) return options;
    for (const auto& w : *holder->state().warehouses) {
        if (w.deletedAt) continue;
        options.append(SelectOption{w.name.value_or(QString()), w.id.value_or(QString())}.toVariant());
    }
    return options;
}

int LostGoodsCreateModel::pickedCount() const {
    const auto holder = cubit_.lock();
    return holder ? int(holder->state().selectedIngredientQuantities.size()) : 0;
}

void LostGoodsCreateModel::setBusy(bool busy) {
    if (busy_ == busy) return;
    busy_ = busy;
    Q_EMIT busyChanged();
}

void LostGoodsCreateModel::chooseWarehouse(const QVariant& value) {
    const auto holder = cubit_.lock();
    if (!holder || busy_) return;
    const QString id = SelectOptionRules::isPresent(value) ? value.toString() : QString();
    if (id == warehouseId_) return;
    warehouseId_ = id;
    Q_EMIT changed();
    if (id.isEmpty()) {
        holder->clearSelectedIngredientQuantities();
        return;
    }
    spawn(loadStock(id), kLostGoodsCreateSheet);
}

QCoro::Task<> LostGoodsCreateModel::loadStock(QString warehouseId) {
    const auto holder = cubit_.lock();
    if (!holder) co_return;
    const QPointer<LostGoodsCreateModel> self(this);
    setBusy(true);
    showLoading();
    // The holder empties the rows with the new stock.
    QCoro::Task<std::vector<IngredientQuantityModel>> load = holder->getIngredientQuantityByWarehouseId(warehouseId);
    co_await std::move(load);
    if (!self) {
        LoadingOverlay::instance().hide();
        co_return;
    }
    hideLoading();
    setBusy(false);
}

void LostGoodsCreateModel::setSearch(const QString& text) {
    if (searchText_ == text) return;
    searchText_ = text;
    showRows();
    Q_EMIT changed();
}

void LostGoodsCreateModel::selectIngredient(const QString& ingredientId) {
    const auto holder = cubit_.lock();
    if (!holder) return;
    for (const auto& line : holder->state().ingredientQuantities)
        if (line.ingredientId.value_or(QString()) == ingredientId) return holder->addSelectedIngredientQuantity(line);
}

bool LostGoodsCreateModel::validForm(const std::vector<IngredientItemModifierDataProps>& rows) const {
    if (warehouseId_.isEmpty() || rows.empty()) return false;
    for (const auto& row : rows)
        if (!(row.actualQty.value_or(0) > 0)) return false;
    return true;
}

void LostGoodsCreateModel::complete() {
    const auto holder = cubit_.lock();
    if (!holder || busy_) return;
    // A figure typed just before counts.
    rows_->flushPending();
    // Every picked row, also those the search hides.
    const std::vector<IngredientItemModifierDataProps> rows = holder->state().selectedIngredientQuantities;
    if (!validForm(rows)) {
        rows_->validate();
        const S& s = S::current();
        if (ToastCenter* toasts = toastCenter()) toasts->showError(s.pleaseFillInAllRequiredFields(), s.error());
        return;
    }
    spawn(book(warehouseId_, rows), kLostGoodsCreateSheet);
}

QCoro::Task<> LostGoodsCreateModel::book(QString warehouseId, std::vector<IngredientItemModifierDataProps> rows) {
    const auto holder = cubit_.lock();
    if (!holder) co_return;
    const QPointer<LostGoodsCreateModel> self(this);
    setBusy(true);
    showLoading();
    std::vector<QString> booked;
    std::optional<QString> refusal;  // the service's reason for the first row it refused
    for (const auto& row : rows) {
        QCoro::Task<LostBooking> call = holder->onCreateLostReport(row.ingredientId, row.measureUnitCode, warehouseId,
                                                                   row.actualQty.value_or(0), lostRowRatio(row));
        const LostBooking recorded = co_await std::move(call);
        if (recorded)
            booked.push_back(row.ingredientId);
        else if (!refusal)
            refusal = recorded.refusal;
    }
    // What was booked is never sent again: only the failed rows stay picked.
    for (const QString& id : booked) holder->removeSelectedIngredientQuantity(id);
    if (!self) {
        LoadingOverlay::instance().hide();
        co_return;
    }
    hideLoading();
    setBusy(false);
    const S& s = S::current();
    ToastCenter* toasts = toastCenter();
    if (booked.size() != rows.size()) {
        // A row whose booking the stock could not tell is not said to have failed.
        const bool unsure = std::any_of(rows.begin(), rows.end(), [&](const IngredientItemModifierDataProps& row) {
            return holder->bookingUnsure(warehouseId, row.ingredientId);
        });
        if (toasts) toasts->showError(unsure ? unsureMoveText() : refusal.value_or(s.createFailed()), s.error());
        co_return;
    }
    Q_EMIT created();
    if (toasts) toasts->showSuccess(s.createSuccessfully(), s.success());
}

}  // namespace pos::inventory
