#pragma once
// The holder of the table screen, one per opening of the route. Cached tables of a group show
// at once while its load runs; only the newest load is applied (a search typed further never
// shows the list of its older text). The Ombrix build takes the counters only from their own
// request; the other builds take them from each tables reply as well.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/features/table/kiosk_table_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class TableInteractor;

class KioskTableCubit : public Cubit<KioskTableState> {
public:
    using Callback = std::function<void(std::optional<QString> error)>;
    // The id of the shop kept in the preferences, nothing when there is none.
    using StoredShopReader = std::function<std::optional<QString>()>;

    KioskTableCubit(std::shared_ptr<TableInteractor> interactor, StoredShopReader storedShop);

    // Seeds the screen; an absent value keeps the current one.
    void init(std::optional<TableGroup> group, std::optional<std::vector<TableInfo>> tables, std::optional<TableGroupMap> cache);
    QCoro::Task<> getTables(std::optional<QString> filter, QString shopId, std::optional<TableGroup> group,
                            bool includeStatusCount = false);
    QCoro::Task<> getCountTableByStatus();
    // Nothing on success (and the tables reload), "error" when the back end does not answer
    // true, else the failure's text.
    QCoro::Task<> clearAllTable(Callback callback);
    // Marks the table on screen as asking for help, until the next load replaces the list.
    void helpTable(const QString& tableId);

private:
    void showCachedTables(const std::optional<QString>& filter, const std::optional<TableGroup>& group);
    void saveTablesToCache(const QString& filter, const std::optional<TableGroup>& group, const std::vector<TableInfo>& tables);

    std::shared_ptr<TableInteractor> interactor_;
    StoredShopReader storedShop_;
    LatestOnly loadNumber_;  // of the newest tables load
};

}  // namespace pos
