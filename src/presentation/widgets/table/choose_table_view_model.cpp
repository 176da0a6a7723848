#include "presentation/widgets/table/choose_table_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/widgets/table/table_rows.h"
#include "common/core/async.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/table/floor_map.h"
#include "presentation/widgets/table/table_tiles.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace {
constexpr const char* kScreen = "ChooseTable";
}

ChooseTableViewModel::ChooseTableViewModel(QObject* parent)
    : ChooseTableViewModel(fromRegistry<TableCubit>(kScreen), fromRegistry<UserCubit>(kScreen), parent) {}

ChooseTableViewModel::ChooseTableViewModel(std::shared_ptr<TableCubit> tables, std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent),
      tableHolder_(std::move(tables)),
      user_(std::move(user)),
      select_(std::make_shared<SelectTableCubit>(std::nullopt, std::nullopt)),
      floorMap_(new FloorMap([this](const TableInfo& t) { return rowValue(tileOf(t)); }, this)) {
    if (tableHolder_) tableSub_ = tableHolder_->listen([this](const TableState&) { rebuild(); });
    rebuild();
}

ChooseTableViewModel::~ChooseTableViewModel() {
    tableSub_ = {};
    select_->close();
}

void ChooseTableViewModel::setDisableId(const QString& id) {
    if (disableId_ == id) return;
    disableId_ = id;
    select_ =
        std::make_shared<SelectTableCubit>(id.isEmpty() ? std::nullopt : std::optional<QString>(id), select_->state().selectedId);
    rebuild();
}

QString ChooseTableViewModel::selectedId() const { return select_->state().selectedId.value_or(QString()); }

void ChooseTableViewModel::setSelectedId(const QString& id) {
    if (selectedId() == id) return;
    select_->selectTable(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
    rebuild();
}

void ChooseTableViewModel::setSmallDevice(bool small) {
    if (small_ == small) return;
    small_ = small;
    rebuild();
}

void ChooseTableViewModel::start() {
    if (started_ || !tableHolder_) return;
    started_ = true;
    const QString shopId =
        user_ && user_->state().currentShop ? user_->state().currentShop->shopId.value_or(QString()) : QString();
    if (shopId.isEmpty()) return;
    const TableState& s = tableHolder_->state();
    if (s.tableGroups.empty())
        spawn(tableHolder_->getTableGroups(shopId), QStringLiteral("ChooseTable.getTableGroups"));
    else if (s.tableGroupMap.empty())
        spawn(tableHolder_->getAllTables(shopId), QStringLiteral("ChooseTable.getAllTables"));
}

void ChooseTableViewModel::search(const QString& text) {
    if (!tableHolder_) return;
    const QString last = lastSearch_;
    lastSearch_ = text;
    if (!text.isEmpty() && last.isEmpty()) {
        tableHolder_->selectedTableGroup(std::nullopt);
    } else if (text.isEmpty() && !last.isEmpty()) {
        const auto& groups = tableHolder_->state().tableGroups;
        tableHolder_->selectedTableGroup(groups.empty() ? std::nullopt : std::optional<TableGroup>(groups.front()));
    }
    rebuild();
}

void ChooseTableViewModel::selectGroup(const QString& groupId) {
    if (!tableHolder_) return;
    for (const TableGroup& g : tableHolder_->state().tableGroups) {
        if (g.id.value_or(QString()) != groupId) continue;
        lastSearch_.clear();
        tableHolder_->selectedTableGroup(g);
        Q_EMIT searchCleared();
        rebuild();
        return;
    }
}

void ChooseTableViewModel::choose(const QString& tableId) {
    if (!disableId_.isEmpty() && tableId == disableId_) return;
    for (const TableInfo& t : shown_) {
        if (t.id.value_or(QString()) != tableId) continue;
        Q_EMIT chosen(tableId);
        select_->selectTable(tableId);
        rebuild();
        return;
    }
}

std::vector<TableInfo> ChooseTableViewModel::shownTables(const TableState& s, const QString& searchText) {
    std::vector<TableInfo> out;
    if (!searchText.isEmpty()) {
        const QString needle = searchText.toLower();
        for (const auto& [id, tables] : s.tableGroupMap.entries())
            for (const TableInfo& t : tables)
                if (t.name && t.name->toLower().contains(needle)) out.push_back(t);
        return out;
    }
    const QString group = groupKey(s.tableGroup);
    if (!group.isEmpty()) {
        if (const auto* tables = s.tableGroupMap.find(group)) out = *tables;
        return out;
    }
    for (const auto& [id, tables] : s.tableGroupMap.entries()) out.insert(out.end(), tables.begin(), tables.end());
    return out;
}

TableChoiceRow ChooseTableViewModel::tileOf(const TableInfo& t) const {
    const QString id = t.id.value_or(QString());
    const bool disabled = !disableId_.isEmpty() && id == disableId_;
    const bool selected = !disabled && !id.isEmpty() && id == selectedId();
    const bool mapGroup = tableHolder_ && tableHolder_->state().tableGroup && tableHolder_->state().tableGroup->isVisualize;
    return TableChoiceRow{.id = id,
                          .name = t.name.value_or(QString()),
                          .disabled = disabled,
                          .selected = selected,
                          .circle = mapGroup && !small_ && t.shape == TableShapeEnum::circle};
}

void ChooseTableViewModel::rebuild() {
    groups_.clear();
    tiles_.clear();
    shown_.clear();
    showMap_ = false;
    if (tableHolder_) {
        const TableState& s = tableHolder_->state();
        const QString selectedGroup = groupKey(s.tableGroup);
        for (const TableGroup& g : s.tableGroups)
            groups_ << rowValue(TableGroupTab{.id = g.id.value_or(QString()),
                                              .name = g.name.value_or(QString()),
                                              .selected = !selectedGroup.isEmpty() && g.id.value_or(QString()) == selectedGroup});
        shown_ = shownTables(s, lastSearch_);
        for (const TableInfo& t : shown_) tiles_ << rowValue(tileOf(t));
        showMap_ = !small_ && s.tableGroup && s.tableGroup->isVisualize && !shown_.empty();
    }
    if (showMap_) floorMap_->setTables(shown_);
    Q_EMIT changed();
}

}  // namespace pos
