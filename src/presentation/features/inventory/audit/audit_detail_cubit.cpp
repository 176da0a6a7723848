#include "presentation/features/inventory/audit/audit_detail_cubit.h"

#include "common/core/async.h"
#include "common/core/json_library.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/repositories/inventory/audit/audit_repository.h"
#include "presentation/features/inventory/common/holder_failure.h"

#include <QStringList>
#include <algorithm>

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

AuditDetailCubit::AuditDetailCubit(std::shared_ptr<AuditDetailRepository> repository, std::shared_ptr<AuditRepository> audits)
    : Cubit(AuditDetailState{}, QStringLiteral("AuditDetailCubit")), repository_(std::move(repository)), audits_(std::move(audits)) {}

namespace {
// Whether the audit read back shows the change of its status.
QCoro::Task<MoveSeen> auditStatusSeen(std::shared_ptr<AuditDetailRepository> repository, StatusMove move) {
    auto [audit, failure] = co_await attempt(repository->getInventoryAudit(move.id));
    std::optional<QString> now;
    if (!failure && *audit) now = (*audit)->status;
    co_return statusMoveSeen(move, now);
}

// How many audits of the warehouse the service finds by that name; none when it cannot be read.
QCoro::Task<std::optional<double>> namedAuditCount(std::shared_ptr<AuditRepository> audits, QString warehouseId, QString name) {
    if (!audits) co_return std::nullopt;
    AuditsQuery query;
    query.filter = name;
    query.limit = 1;
    query.warehouseId = warehouseId;
    auto [page, failure] = co_await attempt(audits->getAudits(query));
    if (failure || page->failure) {
        logger(lcApp()).w(QStringLiteral("Reading the audits of %1 failed: %2")
                              .arg(warehouseId, failure ? holderFailureText(failure) : page->failure.value_or(QString())));
        co_return std::nullopt;
    }
    co_return double(page->total);
}

// Whether the warehouse's audits read now show the new one.
QCoro::Task<MoveSeen> newAuditSeen(std::shared_ptr<AuditRepository> audits, NewAuditMove move) {
    const std::optional<double> now = co_await namedAuditCount(audits, move.warehouseId, move.name);
    const MoveSeen seen = seenByChange(move.countBefore, now, 1, 0.5);
    logger(lcApp()).i(QStringLiteral("A new audit \"%1\" of %2 whose answer did not tell was %3")
                          .arg(move.name, move.warehouseId, seenText(seen, QStringLiteral("made"), QStringLiteral("not made"))));
    co_return seen;
}

// The audit as sent, to know a second try of the same audit.
QString auditRequestText(const std::vector<InventoryAuditItemModel>& items, const QString& name, StatusAuditEnum status,
                         const QString& warehouseId) {
    json::OJson counted = json::OJson::array();
    for (const auto& i : items) counted.push_back(i.toJson());
    const json::OJson sent{{"name", name.toStdString()}, {"warehouseId", warehouseId.toStdString()},
                           {"status", value(status).toStdString()}, {"items", std::move(counted)}};
    return QString::fromStdString(sent.dump());
}
// An audit as its update sets it: name, status, warehouse and the counted lines by ingredient.
QString auditPrint(const QString& name, const QString& status, const QString& warehouseId,
                   std::vector<InventoryAuditItemModel> items) {
    std::sort(items.begin(), items.end(), [](const InventoryAuditItemModel& a, const InventoryAuditItemModel& b) {
        return a.ingredientId.value_or(QString()) < b.ingredientId.value_or(QString());
    });
    QStringList lines{name, status, warehouseId};
    for (const auto& i : items)
        lines << QStringLiteral("%1 %2 %3")
                     .arg(i.ingredientId.value_or(QString()), QString::number(i.actualQty.value_or(0), 'g', 12),
                          i.measureUnitCode.value_or(QString()));
    return lines.join(QLatin1Char('\n'));
}

// The audit as the service holds it now; none when it cannot be read.
QCoro::Task<std::optional<QString>> heldAuditPrint(std::shared_ptr<AuditDetailRepository> repository, QString id) {
    auto [audit, failure] = co_await attempt(repository->getInventoryAudit(id));
    if (failure || !*audit) co_return std::nullopt;
    const InventoryAuditModel& a = **audit;
    co_return auditPrint(a.name.value_or(QString()), a.status.value_or(QString()), a.warehouseId.value_or(QString()),
                         a.inventoryAuditItems.value_or(std::vector<InventoryAuditItemModel>{}));
}

// Whether the audit read now shows the update.
QCoro::Task<MoveSeen> auditUpdateSeen(std::shared_ptr<AuditDetailRepository> repository, AuditUpdateMove move) {
    const std::optional<QString> now = co_await heldAuditPrint(repository, move.id);
    MoveSeen seen = MoveSeen::unknown;
    if (now && *now == move.request) {
        seen = MoveSeen::done;
    } else if (now && move.before && *now == *move.before) {
        seen = MoveSeen::notDone;
    }
    logger(lcApp()).i(QStringLiteral("An update of the audit %1 whose answer did not tell was %2")
                          .arg(move.id, seenText(seen, QStringLiteral("made"), QStringLiteral("not made"))));
    co_return seen;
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
        const auto& items = (*audit)->inventoryAuditItems;
        std::vector<IngredientQuantityModel> stock;
        if (stockOfLinesOnly_ && items) {
            // The rows of the audit's lines: the first stock row of each line's ingredient.
            QSet<QString> ingredients;
            ingredients.reserve(qsizetype(items->size()));
            for (const auto& item : *items) ingredients.insert(item.ingredientId.value_or(QString()));
            stock = co_await getStockOf(warehouse, std::move(ingredients));
        } else {
            // The audit counted the warehouse's rows: its stock likely holds about as many.
            const auto lines = items ? qint64(items->size()) : 0;
            stock = co_await getIngredientQuantityByWarehouseId(warehouse, lines);
        }
        if (isClosed() || !auditLoads_.isLatest(load)) co_return;
        emitState(state().copyWith({.selectedIngredientQuantities = IngredientItemModifierExt::rowsOfAudit(**audit, stock)}));
    }
    const std::optional<QString> warehouse = *audit ? (*audit)->warehouseId : std::nullopt;
    emitState(state().copyWith({.audit = *audit, .status = AuditDetailStatus::success, .warehouseId = warehouse}));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailCubit::getIngredientQuantityByWarehouseId(QString warehouseId,
                                                                                                       qint64 likelyRows) {
    const auto keep = weak_from_this().lock();
    QCoro::Task<std::vector<IngredientQuantityModel>> reading = likelyRows > 0
                                                                    ? repository_->readWarehouseStock(warehouseId, likelyRows)
                                                                    : repository_->getIngredientQuantityByWarehouseId(warehouseId);
    co_return co_await applyStock(std::move(warehouseId), std::move(reading));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailCubit::getStockOf(QString warehouseId, QSet<QString> ingredientIds) {
    const auto keep = weak_from_this().lock();
    QCoro::Task<std::vector<IngredientQuantityModel>> reading = repository_->readStockOf(warehouseId, std::move(ingredientIds));
    co_return co_await applyStock(std::move(warehouseId), std::move(reading));
}

QCoro::Task<std::vector<IngredientQuantityModel>> AuditDetailCubit::applyStock(
    QString warehouseId, QCoro::Task<std::vector<IngredientQuantityModel>> reading) {
    const auto keep = weak_from_this().lock();
    const quint64 load = stockLoads_.take();
    auto [stock, failure] = co_await attempt(std::move(reading));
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

QCoro::Task<MoveOutcome> AuditDetailCubit::createAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                       StatusAuditEnum status, QString warehouseId) {
    const auto keep = weak_from_this().lock();
    const auto repository = repository_;
    const auto audits = audits_;
    NewAuditMove move{warehouseId, name, auditRequestText(items, name, status, warehouseId), std::nullopt};
    // Counted just before it leaves (an earlier try still unsure is read on its own count).
    move.countBefore = co_await namedAuditCount(audits, warehouseId, name);
    auto send = [repository, items, name, status, warehouseId](const NewAuditMove&) {
        return mutationSeen(repository->createAudit(items, name, status, warehouseId), QStringLiteral("Create audit failed: "));
    };
    auto read = [audits](const NewAuditMove& m) { return newAuditSeen(audits, m); };
    co_return co_await settleMove(unsureCreate_, std::move(move), send, read);
}

QCoro::Task<bool> AuditDetailCubit::onCreateAudit(std::vector<InventoryAuditItemModel> items, QString name,
                                                  StatusAuditEnum status, QString warehouseId) {
    const auto keep = weak_from_this().lock();
    co_return co_await createAudit(std::move(items), name, status, warehouseId) == MoveOutcome::done;
}

QCoro::Task<MoveOutcome> AuditDetailCubit::updateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                                       StatusAuditEnum status, QString warehouseId) {
    const auto keep = weak_from_this().lock();
    const auto repository = repository_;
    AuditUpdateMove move{id, auditPrint(name, value(status), warehouseId, items), std::nullopt};
    move.before = co_await heldAuditPrint(repository, id);
    auto send = [repository, id, items, name, status, warehouseId](const AuditUpdateMove&) {
        return mutationSeen(repository->updateAuditOutcome(id, items, name, status, warehouseId),
                            QStringLiteral("Update audit failed: "));
    };
    auto read = [repository](const AuditUpdateMove& m) { return auditUpdateSeen(repository, m); };
    co_return co_await settleMove(unsureUpdate_, std::move(move), send, read);
}

QCoro::Task<bool> AuditDetailCubit::onUpdateAudit(QString id, std::vector<InventoryAuditItemModel> items, QString name,
                                                  StatusAuditEnum status, QString warehouseId) {
    const auto keep = weak_from_this().lock();
    co_return co_await updateAudit(std::move(id), std::move(items), name, status, warehouseId) == MoveOutcome::done;
}

}  // namespace pos::inventory
