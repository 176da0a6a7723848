#include "presentation/features/inventory/audit/audit_detail_cubit.h"

#include "common/core/async.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/common/holder_failure.h"

namespace pos::inventory {

AuditDetailState AuditDetailState::copyWith(const Patch& p) const {
    AuditDetailState next = *this;
    if (p.clearAudit)
        next.audit.reset();
    else if (p.audit)
        next.audit = p.audit;
    if (p.ingredientQuantities) next.ingredientQuantities = *p.ingredientQuantities;
    if (p.selectedIngredientQuantities) next.selectedIngredientQuantities = *p.selectedIngredientQuantities;
    if (p.status) next.status = *p.status;
    if (p.clearWarehouse)
        next.warehouseId.reset();
    else if (p.warehouseId)
        next.warehouseId = p.warehouseId;
    return next;
}

AuditDetailState AuditDetailState::resetIngredientQuantities() const {
    AuditDetailState next = *this;
    next.ingredientQuantities.clear();
    next.selectedIngredientQuantities.clear();
    return next;
}

AuditDetailCubit::AuditDetailCubit(std::shared_ptr<AuditDetailRepository> repository)
    : Cubit(AuditDetailState{}, QStringLiteral("AuditDetailCubit")), repository_(std::move(repository)) {}

namespace {
// Whether the audit read back shows the change of its status.
QCoro::Task<MoveSeen> auditStatusSeen(std::shared_ptr<AuditDetailRepository> repository, StatusMove move) {
    auto [audit, failure] = co_await attempt(repository->getInventoryAudit(move.id));
    std::optional<QString> now;
    if (!failure && *audit) now = (*audit)->status;
    co_return statusMoveSeen(move, now);
}
}  // namespace

QCoro::Task<> AuditDetailCubit::getInventoryAudit(QString id) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 load = auditLoads_.take();
    emitState(state().copyWith({.status = AuditDetailStatus::loading}));
    auto [audit, failure] = co_await attempt(repository_->getInventoryAudit(id));
    if (isClosed() || !auditLoads_.isLatest(load)) co_return;
    if (failure) {
        logger(lcApp()).e(QStringLiteral("Failed to load the audit: ") + holderFailureText(failure));
        emitState(state().copyWith({.clearAudit = true, .status = AuditDetailStatus::error}));
        co_return;
    }
    if (*audit && (*audit)->warehouseId) {
        const QString warehouse = *(*audit)->warehouseId;
        const auto stock = co_await getIngredientQuantityByWarehouseId(warehouse);
        if (isClosed() || !auditLoads_.isLatest(load)) co_return;
        emitState(state().copyWith({.selectedIngredientQuantities = IngredientItemModifierExt::rowsOfAudit(**audit, stock)}));
    }
    const std::optional<QString> warehouse = *audit ? (*audit)->warehouseId : std::nullopt;
    emitState(state().copyWith({.audit = *audit, .status = AuditDetailStatus::success, .warehouseId = warehouse}));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailCubit::getIngredientQuantityByWarehouseId(QString warehouseId) {
    const auto keep = weak_from_this().lock();
    const quint64 load = stockLoads_.take();
    auto [stock, failure] = co_await attempt(repository_->getIngredientQuantityByWarehouseId(warehouseId));
    // An answer for a warehouse left meanwhile is not applied.
    const bool current = !isClosed() && stockLoads_.isLatest(load);
    if (failure) {
        logger(lcApp()).e(QStringLiteral("Failed to load the warehouse stock: ") + holderFailureText(failure));
        if (current) emitState(state().copyWith({.ingredientQuantities = std::vector<IngredientQuantityModel>{}}));
        co_return std::vector<IngredientQuantityModel>{};
    }
    if (current) emitState(state().copyWith({.ingredientQuantities = *stock, .warehouseId = warehouseId}));
    co_return std::move(*stock);
}

QCoro::Task<> AuditDetailCubit::loadStock(QString warehouseId) {
    const auto keep = weak_from_this().lock();
    co_await getIngredientQuantityByWarehouseId(warehouseId);
}

void AuditDetailCubit::setWarehouseId(std::optional<QString> warehouseId) {
    if (isClosed()) return;
    if (!warehouseId) {
        stockLoads_.drop();  // a stock read under way belongs to the warehouse left
        emitState(state().copyWith({.clearWarehouse = true}).resetIngredientQuantities());
        return;
    }
    emitState(state().copyWith({.warehouseId = warehouseId}));
    spawn(loadStock(*warehouseId), QStringLiteral("AuditDetailCubit"));
}

void AuditDetailCubit::initSelectedIngredientQuantities(std::vector<IngredientItemModifierDataProps> rows) {
    if (isClosed()) return;
    emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
}

void AuditDetailCubit::addSelectedIngredientQuantity(IngredientItemModifierDataProps row) {
    if (isClosed()) return;
    auto rows = state().selectedIngredientQuantities;
    rows.push_back(std::move(row));
    emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
}

void AuditDetailCubit::removeSelectedIngredientQuantity(const QString& ingredientId) {
    if (isClosed()) return;
    auto rows = state().selectedIngredientQuantities;
    std::erase_if(rows, [&ingredientId](const IngredientItemModifierDataProps& r) { return r.ingredientId == ingredientId; });
    emitState(state().copyWith({.selectedIngredientQuantities = std::move(rows)}));
}

QCoro::Task<bool> AuditDetailCubit::updateBalanceAudit(QString id) {
    const auto keep = weak_from_this().lock();
    const auto repository = repository_;
    // Only a finished audit is balanced.
    const StatusMove move{id, value(StatusAuditEnum::success), value(StatusAuditEnum::balance)};
    auto send = [repository, id](const StatusMove&) {
        return mutationSeen(repository->updateBalanceAudit(id), QStringLiteral("Update balance audit failed: "));
    };
    auto read = [repository](const StatusMove& m) { return auditStatusSeen(repository, m); };
    const MoveOutcome outcome = co_await settleMove(unsureBalance_, move, send, read);
    const bool done = outcome == MoveOutcome::done;
    // What the service holds is shown again, also where it could not tell.
    if ((done || outcome == MoveOutcome::unknown) && !isClosed()) spawn(getInventoryAudit(id), QStringLiteral("AuditDetailCubit"));
    co_return done;
}

QCoro::Task<bool> AuditDetailCubit::onCreateAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                  StatusAuditEnum status, QString warehouseId) {
    const auto repository = repository_;
    const QString failed = QStringLiteral("Create audit failed: ");
    QCoro::Task<bool> call = repository->createAudit(std::move(items), name, status, warehouseId);
    co_return co_await holderFlagOf(std::move(call), failed);
}

QCoro::Task<bool> AuditDetailCubit::onUpdateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                                  StatusAuditEnum status, QString warehouseId) {
    const auto repository = repository_;
    const QString failed = QStringLiteral("Update audit failed: ");
    QCoro::Task<bool> call = repository->updateAudit(id, std::move(items), name, status, warehouseId);
    co_return co_await holderFlagOf(std::move(call), failed);
}

}  // namespace pos::inventory
