#include "presentation/features/table/kiosk_table_cubit.h"

#include "common/core/project.h"
#include "common/log/logger.h"
#include "presentation/common/table/table_interactor.h"

namespace pos {

QString toString(KioskTableStatus v) {
    switch (v) {
    case KioskTableStatus::initial: return QStringLiteral("KioskTableStatus.initial");
    case KioskTableStatus::loading: return QStringLiteral("KioskTableStatus.loading");
    case KioskTableStatus::success: return QStringLiteral("KioskTableStatus.success");
    case KioskTableStatus::failure: return QStringLiteral("KioskTableStatus.failure");
    }
    return {};
}

QString toString(TableTabEnum v) {
    switch (v) {
    case TableTabEnum::freeTables: return QStringLiteral("TableTabEnum.freeTables");
    case TableTabEnum::occupiedTables: return QStringLiteral("TableTabEnum.occupiedTables");
    case TableTabEnum::doneTables: return QStringLiteral("TableTabEnum.doneTables");
    }
    return {};
}

KioskTableState KioskTableState::copyWith(const Patch& p) const {
    KioskTableState s = *this;
    if (p.bookedTables) s.bookedTables = *p.bookedTables;
    if (p.doneTables) s.doneTables = *p.doneTables;
    if (p.freeTables) s.freeTables = *p.freeTables;
    if (p.occupiedTables) s.occupiedTables = *p.occupiedTables;
    if (p.status) s.status = *p.status;
    if (p.tableGroup) s.tableGroup = p.tableGroup;
    if (p.tableGroupMap) s.tableGroupMap = *p.tableGroupMap;
    if (p.tables) s.tables = *p.tables;
    return s;
}

KioskTableState KioskTableState::copyDeepTableGroup(std::optional<QString> filter, std::optional<TableGroup> group,
                                                    std::vector<TableInfo> tables) const {
    KioskTableState s = *this;
    s.tables = std::move(tables);
    s.status = KioskTableStatus::success;
    s.tableGroup = std::move(group);
    s.filter = std::move(filter);
    return s;
}

KioskTableCubit::KioskTableCubit(std::shared_ptr<TableInteractor> interactor, StoredShopReader storedShop)
    : Cubit(KioskTableState{}, QStringLiteral("KioskTableCubit")),
      interactor_(std::move(interactor)),
      storedShop_(std::move(storedShop)) {}

void KioskTableCubit::init(std::optional<TableGroup> group, std::optional<std::vector<TableInfo>> tables,
                           std::optional<TableGroupMap> cache) {
    if (isClosed()) return;
    emitState(state().copyWith({.tableGroup = std::move(group), .tableGroupMap = std::move(cache), .tables = std::move(tables)}));
}

void KioskTableCubit::showCachedTables(const std::optional<QString>& filter, const std::optional<TableGroup>& group) {
    const QString key = groupKey(group);
    std::vector<TableInfo> candidates;
    if (!key.isEmpty()) {
        if (const auto* cached = state().tableGroupMap.find(key)) candidates = *cached;
    } else {
        for (const auto& [id, tables] : state().tableGroupMap.entries())
            candidates.insert(candidates.end(), tables.begin(), tables.end());
    }
    std::vector<TableInfo> shown;
    const QString needle = filter ? filter->toLower() : QString();
    for (auto& t : candidates) {
        if (filter && (!t.name || !t.name->toLower().contains(needle))) continue;
        shown.push_back(std::move(t));
    }
    // Nothing cached matches: the tables on screen stay until the reply.
    if (!shown.empty()) emitState(state().copyWith({.tables = std::move(shown)}));
}

void KioskTableCubit::saveTablesToCache(const QString& filter, const std::optional<TableGroup>& group,
                                        const std::vector<TableInfo>& tables) {
    // Only the unfiltered tables of one group are worth keeping.
    const QString key = groupKey(group);
    if (key.isEmpty() || !filter.isEmpty()) return;
    TableGroupMap map = state().tableGroupMap;
    map.set(key, tables);
    emitState(state().copyWith({.tableGroupMap = std::move(map)}));
}

QCoro::Task<> KioskTableCubit::getTables(std::optional<QString> filter, QString shopId, std::optional<TableGroup> group,
                                         bool includeStatusCount) {
    const auto keep = weak_from_this().lock();
    if (isClosed()) co_return;
    const quint64 mine = loadNumber_.take();
    if (includeStatusCount) spawn(getCountTableByStatus(), QStringLiteral("KioskTableCubit.count"));
    showCachedTables(filter, group);
    emitState(state().copyWith({.status = KioskTableStatus::loading}));
    const bool ombrix = Project::isOmbrix();
    std::optional<QString> groupId;
    if (group) groupId = group->id;
    auto [reply, failure] = co_await attempt(interactor_->getTables(shopId, groupId, filter, ombrix));
    if (!loadNumber_.isLatest(mine) || isClosed()) co_return;  // a newer load was asked for meanwhile
    try {
        if (failure) std::rethrow_exception(failure);
        const auto& data = reply->data;
        const std::vector<TableInfo> tables = TableRecords::tables(data ? data->tables : std::nullopt);
        emitState(state().copyDeepTableGroup(filter, group, tables));
        if (!ombrix) {
            emitState(state().copyWith({.bookedTables = data ? data->bookedTables.value_or(0) : 0,
                                        .doneTables = data ? data->doneTables.value_or(0) : 0,
                                        .freeTables = data ? data->freeTables.value_or(0) : 0,
                                        .occupiedTables = data ? data->occupiedTables.value_or(0) : 0}));
        }
        saveTablesToCache(filter.value_or(QString()), group, tables);
    } catch (...) {
        logger().e(QStringLiteral("Loading the tables failed"), std::current_exception());
        emitState(state().copyWith({.status = KioskTableStatus::failure}));
    }
}

QCoro::Task<> KioskTableCubit::getCountTableByStatus() {
    const auto keep = weak_from_this().lock();
    auto [reply, failure] = co_await attempt(interactor_->getCountTableByStatus());
    if (isClosed()) co_return;
    KioskCountTableByStatus counts;
    if (failure)
        logger().e(QStringLiteral("Counting the tables by status failed"), failure);
    else if (reply->data)
        counts = *reply->data;
    emitState(state().copyWith({.bookedTables = counts.bookedTables,
                                .doneTables = counts.doneTables,
                                .freeTables = counts.freeTables,
                                .occupiedTables = counts.occupiedTables}));
}

QCoro::Task<> KioskTableCubit::clearAllTable(Callback callback) {
    const auto keep = weak_from_this().lock();
    auto [reply, failure] = co_await attempt(interactor_->clearAllTable());
    if (failure) {
        logger().e(QStringLiteral("Clearing all tables failed"), failure);
        if (callback) callback(describeException(failure));
        co_return;
    }
    if (!(reply->data && *reply->data)) {
        if (callback) callback(QStringLiteral("error"));
        co_return;
    }
    if (!isClosed()) {
        const QString shopId = storedShop_ ? storedShop_().value_or(QString()) : QString();
        spawn(getTables(state().filter, shopId, state().tableGroup), QStringLiteral("KioskTableCubit.reload"));
    }
    if (callback) callback(std::nullopt);
}

void KioskTableCubit::helpTable(const QString& tableId) {
    if (tableId.isEmpty()) {
        logger().e(QStringLiteral("helpTable: tableId cannot be empty"));
        return;
    }
    if (isClosed()) return;
    std::vector<TableInfo> tables = state().tables;
    for (auto& t : tables)
        if (t.id.value_or(QString()) == tableId) t = t.copyWith(true);
    emitState(state().copyWith({.tables = std::move(tables)}));
}

}  // namespace pos
