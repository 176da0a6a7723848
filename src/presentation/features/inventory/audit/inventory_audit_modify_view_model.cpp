#include "presentation/features/inventory/audit/inventory_audit_modify_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/features/inventory/audit/audit_counted_rows.h"
#include "presentation/features/inventory/audit/audit_detail_cubit.h"
#include "presentation/features/inventory/common/audit_quick_add_model.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/ingredient_item_modifier_model.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <QSet>
#include <QVariantMap>

namespace pos::inventory {

namespace {
const std::vector<WarehouseModel>& auditFormWarehouses(const InventoryCubit* inventory) {
    static const std::vector<WarehouseModel> none;
    return inventory ? inventory->state().warehouses : none;
}
}  // namespace

void InventoryAuditModifyViewModel::setHolderSource(std::function<std::shared_ptr<AuditDetailCubit>()> source) {
    HolderSource<InventoryAuditModifyViewModel, AuditDetailCubit>::override() = std::move(source);
}

void InventoryAuditModifyViewModel::setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source) {
    HolderSource<InventoryAuditModifyViewModel, InventoryCubit>::override() = std::move(source);
}

InventoryAuditModifyViewModel::InventoryAuditModifyViewModel(QObject* parent)
    : InventoryAuditModifyViewModel(
          HolderSource<InventoryAuditModifyViewModel, AuditDetailCubit>::get("InventoryAuditModifyScreen"),
          HolderSource<InventoryAuditModifyViewModel, InventoryCubit>::get("InventoryAuditModifyScreen"), parent) {}

InventoryAuditModifyViewModel::InventoryAuditModifyViewModel(std::shared_ptr<AuditDetailCubit> cubit,
                                                             std::shared_ptr<InventoryCubit> inventory, QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      inventory_(std::move(inventory)),
      rows_(new IngredientItemModifierModel(this)),
      quickAdd_(new AuditQuickAddModel(this)),
      drawerQuickAdd_(new AuditQuickAddModel(this)) {
    // A card's edit goes into the holder's rows; its delete drops every row of its ingredient.
    rows_->setOnChanged([this](const IngredientItemModifierDataProps& changed) {
        if (!cubit_) return;
        if (auto next = IngredientItemModifierExt::takeOver(cubit_->state().selectedIngredientQuantities, changed))
            cubit_->initSelectedIngredientQuantities(std::move(*next));
    });
    rows_->setOnRemove([this](const QString& id) {
        if (cubit_) cubit_->removeSelectedIngredientQuantity(id);
    });
    const auto isCounted = [this](const QString& id) {
        if (!cubit_) return false;
        for (const auto& row : cubit_->state().selectedIngredientQuantities)
            if (row.ingredientId == id) return true;
        return false;
    };
    const auto remove = [this](const QString& id) {
        if (cubit_) cubit_->removeSelectedIngredientQuantity(id);
    };
    quickAdd_->setIsCounted(isCounted);
    quickAdd_->setOnAddIngredient([this](const QString& id) { selectIngredient(id); });
    quickAdd_->setOnRemoveIngredient(remove);
    drawerQuickAdd_->setIsCounted(isCounted);
    drawerQuickAdd_->setOnAddIngredient([this](const QString& id) {
        selectIngredient(id);
        // On a small device the drawer goes after a pick; elsewhere it stays for the next.
        if (smallDevice_) Q_EMIT closeDrawer();
    });
    drawerQuickAdd_->setOnRemoveIngredient(remove);
    if (cubit_) subscription_ = cubit_->listen([this](const AuditDetailState& s) { apply(s); });
    if (inventory_) inventorySubscription_ = inventory_->listen([this](const InventoryState&) { Q_EMIT changed(); });
    // The summary's texts are made here: a language switch makes them again.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

InventoryAuditModifyViewModel::~InventoryAuditModifyViewModel() {
    messages::removeLanguageListener(this);
    subscription_.cancel();
    inventorySubscription_.cancel();
    if (cubit_) cubit_->close();
}

void InventoryAuditModifyViewModel::setAuditId(const QString& id) {
    if (auditId_ == id) return;
    auditId_ = id;
    Q_EMIT auditIdChanged();
    if (started_ && cubit_ && !auditId_.isEmpty()) spawn(cubit_->getInventoryAudit(auditId_), QStringLiteral("audit form"));
}

void InventoryAuditModifyViewModel::setToasts(QObject* toasts) {
    if (toasts_ == toasts) return;
    toasts_ = toasts;
    quickAdd_->setToasts(toasts);
    drawerQuickAdd_->setToasts(toasts);
    Q_EMIT toastsChanged();
}

void InventoryAuditModifyViewModel::setSmallDevice(bool small) {
    if (smallDevice_ == small) return;
    smallDevice_ = small;
    Q_EMIT smallDeviceChanged();
}

ToastCenter* InventoryAuditModifyViewModel::toastCenter() const { return qobject_cast<ToastCenter*>(toasts_.data()); }

void InventoryAuditModifyViewModel::apply(const AuditDetailState& state) {
    // The audit edited names the field once, when it first arrives.
    if (!nameTakenFromAudit_ && !isCreate() && state.audit) {
        nameTakenFromAudit_ = true;
        name_ = state.audit->name.value_or(QString());
        Q_EMIT nameChanged();
    }
    QSet<QString> counted;
    counted.reserve(qsizetype(state.selectedIngredientQuantities.size()));
    for (const auto& row : state.selectedIngredientQuantities) counted.insert(row.ingredientId);
    for (AuditQuickAddModel* panel : {quickAdd_, drawerQuickAdd_}) {
        panel->setIngredientQuantities(state.ingredientQuantities);
        panel->setSelectedIngredientIds(counted);
    }
    showRows();
    Q_EMIT changed();
}

void InventoryAuditModifyViewModel::showRows() {
    if (!cubit_) return;
    rows_->setRows(IngredientItemModifierExt::rowsNamed(cubit_->state().selectedIngredientQuantities, searchQuery_));
}

QVariant InventoryAuditModifyViewModel::warehouseId() const {
    return cubit_ && cubit_->state().warehouseId ? QVariant(*cubit_->state().warehouseId) : QVariant();
}

bool InventoryAuditModifyViewModel::hasWarehouse() const { return cubit_ && cubit_->state().warehouseId.has_value(); }

QVariantList InventoryAuditModifyViewModel::warehouseOptions() const {
    QVariantList out;
    for (const auto& w : auditFormWarehouses(inventory_.get())) {
        if (w.deletedAt) continue;
        out.push_back(QVariantMap{{QStringLiteral("title"), w.name.value_or(QString())},
                                  {QStringLiteral("value"), w.id.value_or(QString())},
                                  {QStringLiteral("selected"), false}});
    }
    return out;
}

bool InventoryAuditModifyViewModel::completeMetadata() const { return hasWarehouse() && !name_.trimmed().isEmpty(); }

QString InventoryAuditModifyViewModel::summaryTitle() const {
    return completeMetadata() ? name_.trimmed() : S::current().inventoryCheckSheet();
}

QString InventoryAuditModifyViewModel::summarySubtitle() const {
    if (!completeMetadata()) return S::current().invAuditStartHint();
    QString warehouse = S::current().selectWarehouse();
    for (const auto& w : auditFormWarehouses(inventory_.get()))
        if (!w.deletedAt && w.id == cubit_->state().warehouseId) {
            warehouse = w.name.value_or(QString());
            break;
        }
    return warehouse + QStringLiteral(" • ") + S::current().invIngredientCount(itemCount());
}

int InventoryAuditModifyViewModel::itemCount() const {
    return cubit_ ? int(cubit_->state().selectedIngredientQuantities.size()) : 0;
}

void InventoryAuditModifyViewModel::start() {
    started_ = true;
    if (cubit_ && !auditId_.isEmpty()) spawn(cubit_->getInventoryAudit(auditId_), QStringLiteral("audit form"));
}

void InventoryAuditModifyViewModel::chooseWarehouse(const QVariant& value) {
    if (!cubit_) return;
    const QString id = value.isValid() && !value.isNull() ? value.toString() : QString();
    cubit_->setWarehouseId(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
    syncMetadataCollapsed();
    Q_EMIT changed();
}

bool InventoryAuditModifyViewModel::validateName() {
    const QString error = name_.trimmed().isEmpty() ? S::current().pleaseEnterName() : QString();
    if (error != nameError_) {
        nameError_ = error;
        Q_EMIT nameChanged();
    }
    return error.isEmpty();
}

void InventoryAuditModifyViewModel::editName(const QString& text) {
    if (text != name_) {
        name_ = text;
        Q_EMIT nameChanged();
    }
    validateName();
    Q_EMIT changed();
}

void InventoryAuditModifyViewModel::nameEditingComplete() {
    validateName();
    syncMetadataCollapsed();
}

void InventoryAuditModifyViewModel::syncMetadataCollapsed() {
    const bool wanted = !completeMetadata();
    if (wanted == metadataExpanded_) return;
    metadataExpanded_ = wanted;
    Q_EMIT changed();
}

void InventoryAuditModifyViewModel::toggleMetadata() {
    if (!hasWarehouse()) return;
    metadataExpanded_ = !metadataExpanded_;
    Q_EMIT changed();
}

void InventoryAuditModifyViewModel::setSearch(const QString& text) {
    if (text == searchQuery_) return;
    searchQuery_ = text;
    Q_EMIT searchChanged();
    showRows();
}

void InventoryAuditModifyViewModel::selectIngredient(const QString& ingredientId) {
    if (!cubit_) return;
    for (const auto& quantity : cubit_->state().ingredientQuantities) {
        if (quantity.ingredientId.value_or(QString()) != ingredientId) continue;
        cubit_->addSelectedIngredientQuantity(IngredientQuantityExtension::toIngredientItemModifierDataProps(
            quantity, quantity.measureUnitCode.value_or(QString())));
        return;
    }
    logger(lcUi()).e(QStringLiteral("Audit form: ingredient %1 is not in the warehouse's stock").arg(ingredientId));
}

bool InventoryAuditModifyViewModel::validateForm() {
    // A figure typed just before goes into the rows first; every built card marks its field.
    const int firstEmptyCard = rows_->validate();
    bool valid = validateName();
    valid = firstEmptyCard < 0 && valid;
    if (!cubit_) return false;
    const auto& rows = cubit_->state().selectedIngredientQuantities;
    valid = valid && cubit_->state().warehouseId.has_value() && !rows.empty();
    // Every row needs its figure, also one the search hides: the search goes and the first
    // such row is shown.
    const auto uncounted = IngredientItemModifierExt::firstUncounted(rows);
    if (uncounted) {
        valid = false;
        int shownAt = firstEmptyCard;
        if (shownAt < 0) {
            setSearch(QString());
            shownAt = rows_->validate();
        }
        if (shownAt >= 0) Q_EMIT scrollToRow(shownAt);
    }
    return valid;
}

void InventoryAuditModifyViewModel::save(bool isDraft) {
    if (!validateForm()) {
        if (ToastCenter* toasts = toastCenter())
            toasts->showError(S::current().pleaseFillInAllRequiredFields(), S::current().error());
        return;
    }
    spawn(runSave(isDraft), QStringLiteral("audit save"));
}

namespace {
// The create or update, the overlay hidden once it has answered, whatever became of the page.
QCoro::Task<MoveOutcome> auditSaveAnswer(std::shared_ptr<AuditDetailCubit> cubit, QString id,
                                         std::vector<InventoryAuditItemModel> items, QString name, StatusAuditEnum status,
                                         QString warehouseId) {
    MoveOutcome outcome = MoveOutcome::refused;
    if (id.isEmpty()) {
        QCoro::Task<MoveOutcome> call = cubit->createAudit(std::move(items), name, status, warehouseId);
        outcome = co_await std::move(call);
    } else {
        QCoro::Task<MoveOutcome> call = cubit->updateAudit(id, std::move(items), name, status, warehouseId);
        outcome = co_await std::move(call);
    }
    LoadingOverlay::instance().hide();
    co_return outcome;
}
}  // namespace

QCoro::Task<> InventoryAuditModifyViewModel::runSave(bool isDraft) {
    const auto& state = cubit_->state();
    auto items = IngredientItemModifierExt::toAuditItems(state.selectedIngredientQuantities);
    const StatusAuditEnum status = isDraft ? StatusAuditEnum::draft : StatusAuditEnum::success;
    const QString warehouse = state.warehouseId.value_or(QString());
    const bool creating = isCreate();
    // The toast outlives the page, which a success closes first.
    const QPointer<ToastCenter> toasts = toastCenter();
    showLoading();
    const auto report = [this, creating, toasts](MoveOutcome outcome) {
        const S& s = S::current();
        if (outcome == MoveOutcome::done) {
            back();
            if (toasts) toasts->showSuccess(creating ? s.createSuccessfully() : s.updateSuccessfully(), s.success());
        } else if (toasts) {
            // A create or an update the service did not tell of stays on the page, and its next
            // save reads first.
            toasts->showError(outcome == MoveOutcome::unknown ? unsureMoveText() : creating ? s.createFailed() : s.updateFailed(),
                              s.error());
        }
    };
    QCoro::Task<MoveOutcome> answer = auditSaveAnswer(cubit_, auditId_, std::move(items), name_, status, warehouse);
    co_await bound(this, std::move(answer), report);
}

void InventoryAuditModifyViewModel::back() {
    if (InventoryNavigator* navigator = InventoryNavigator::current()) navigator->pop();
}

}  // namespace pos::inventory
