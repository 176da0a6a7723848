#include "presentation/common/table/table_cubit.h"

#include "common/core/cron_schedule.h"
#include "common/log/logger.h"
#include "presentation/common/table/table_interactor.h"

namespace pos {

namespace {
std::vector<QString> idsOf(const std::vector<TableGroup>& groups) {
    std::vector<QString> ids;
    for (const auto& g : groups) {
        const QString id = g.id.value_or(QString());
        if (!id.isEmpty()) ids.push_back(id);
    }
    return ids;
}
}  // namespace

TableCubit::TableCubit(std::shared_ptr<TableInteractor> interactor, ShopIdReader signedInShop)
    : Cubit(TableState{}, QStringLiteral("TableCubit")),
      interactor_(std::move(interactor)),
      signedInShop_(std::move(signedInShop)),
      schedule_(std::make_unique<CronScheduler>(QStringView(kRefreshPattern), [this] { refreshOnSchedule(); })) {
    schedule_->start();
}

TableCubit::~TableCubit() = default;

void TableCubit::close() {
    schedule_->stop();
    Cubit::close();
}

QCoro::Task<> TableCubit::getTableGroups(QString shopId) {
    const auto keep = weak_from_this().lock();  // the registry may let go while the reply is out
    const quint64 mine = generation_.take();
    if (isClosed()) co_return;
    emitState(state().copyWith({.status = TableGroupStatus::loading}));
    auto [reply, failure] = co_await attempt(interactor_->getTableGroups(shopId));
    if (!generation_.isLatest(mine) || isClosed()) co_return;  // emptied or loaded for another shop meanwhile
    try {
        if (failure) std::rethrow_exception(failure);
        const std::vector<TableGroup> groups = TableRecords::groups(reply->data);
        if (!groups.empty()) spawn(getAllTables(shopId, idsOf(groups)), QStringLiteral("TableCubit.getAllTables"));
        TableState::Patch patch{.status = TableGroupStatus::success, .tableGroups = groups};
        if (!groups.empty()) patch.tableGroup = groups.front();
        emitState(state().copyWith(patch));
    } catch (...) {
        logger().e(QStringLiteral("Loading the table groups failed"), std::current_exception());
        emitState(state().copyWith({.status = TableGroupStatus::failure}));
    }
}

QCoro::Task<> TableCubit::getAllTables(std::optional<QString> shopId, std::vector<QString> tableGroupIds) {
    const auto keep = weak_from_this().lock();
    const quint64 mine = generation_.current();
    if (tableGroupIds.empty()) tableGroupIds = idsOf(state().tableGroups);
    const QString shop = shopId.value_or(QString());

    // All at once; the map is built when every one has answered.
    std::vector<QCoro::Task<Attempted<BaseResponse<KioskTableManagement>>>> pending;
    pending.reserve(tableGroupIds.size());
    for (const auto& id : tableGroupIds) pending.push_back(attempt(interactor_->getTables(shop, id, std::nullopt, std::nullopt)));
    std::vector<BaseResponse<KioskTableManagement>> replies;
    std::exception_ptr failure;
    for (auto& p : pending) {
        Attempted<BaseResponse<KioskTableManagement>> r = co_await std::move(p);
        if (r.failure) {
            if (!failure) failure = r.failure;
        } else {
            replies.push_back(std::move(*r.value));
        }
    }
    if (!generation_.isLatest(mine) || isClosed()) co_return;
    TableGroupMap map;
    if (!failure) {
        try {
            for (size_t i = 0; i < tableGroupIds.size(); ++i) {
                const auto& data = replies[i].data;
                map.set(tableGroupIds[i], TableRecords::tables(data ? data->tables : std::nullopt));
            }
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure) {
        logger().e(QStringLiteral("Loading the tables of the groups failed"), failure);
        map = TableGroupMap{};
    }
    emitState(state().copyWith({.tableGroupMap = std::move(map)}));
}

void TableCubit::selectedTableGroup(std::optional<TableGroup> group) {
    if (isClosed()) return;
    emitState(state().copyDeepGroup(std::move(group)));
}

void TableCubit::clearTables() {
    generation_.drop();
    if (isClosed()) return;
    emitState(TableState{});
}

void TableCubit::refreshOnSchedule() {
    if (isClosed()) return;
    const std::optional<QString> shop = signedInShop_ ? signedInShop_() : std::nullopt;
    if (!shop || shop->isEmpty()) {
        logger().d(QStringLiteral("Table refresh skipped: no shop is signed in"));
        return;
    }
    spawn(getAllTables(*shop), QStringLiteral("TableCubit.refresh"));
}

SelectTableCubit::SelectTableCubit(std::optional<QString> disableId, std::optional<QString> selectedId)
    : Cubit(SelectTableState{std::move(selectedId), std::move(disableId)}, QStringLiteral("SelectTableCubit")) {}

}  // namespace pos
