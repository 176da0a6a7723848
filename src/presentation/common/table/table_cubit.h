#pragma once
// The shop's table groups (areas), the selected group and the tables of every group, for the
// whole process. The shell loads it on sign-in, account switch and splash and empties it on
// sign-out; by itself it reloads the tables of the signed-in shop at minute 0 of every even
// hour (skipped while no shop is signed in, so it never asks with an empty shop id).
//
// A load answered after the holder was emptied or loaded for another shop is dropped: the
// tables of the previous shop never come back after a sign-out or an account switch.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "presentation/common/table/table_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class TableInteractor;
class CronScheduler;

class TableCubit : public Cubit<TableState> {
public:
    // The id of the signed-in shop, nothing while none is signed in.
    using ShopIdReader = std::function<std::optional<QString>()>;
    static constexpr const char16_t* kRefreshPattern = u"0 */2 * * *";

    TableCubit(std::shared_ptr<TableInteractor> interactor, ShopIdReader signedInShop);
    ~TableCubit() override;

    // Loads the groups, then (not awaited) the tables of all of them.
    QCoro::Task<> getTableGroups(QString shopId);
    // The tables of the given groups, else of every known group; replaces the whole map.
    QCoro::Task<> getAllTables(std::optional<QString> shopId = std::nullopt, std::vector<QString> tableGroupIds = {});
    void selectedTableGroup(std::optional<TableGroup> group);
    void clearTables();
    // The scheduled refresh (what the two-hourly schedule runs).
    void refreshOnSchedule();

    void close() override;

private:
    std::shared_ptr<TableInteractor> interactor_;
    ShopIdReader signedInShop_;
    std::unique_ptr<CronScheduler> schedule_;
    LatestOnly generation_;  // a new one on every group load and every clear
};

class SelectTableCubit : public Cubit<SelectTableState> {
public:
    SelectTableCubit(std::optional<QString> disableId, std::optional<QString> selectedId);
    void selectTable(std::optional<QString> id) { emitState(state().copyWith(std::move(id))); }
};

}  // namespace pos
