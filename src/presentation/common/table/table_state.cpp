#include "presentation/common/table/table_state.h"

namespace pos {

QString toString(TableGroupStatus v) {
    switch (v) {
    case TableGroupStatus::initial: return QStringLiteral("TableGroupStatus.initial");
    case TableGroupStatus::loading: return QStringLiteral("TableGroupStatus.loading");
    case TableGroupStatus::success: return QStringLiteral("TableGroupStatus.success");
    case TableGroupStatus::failure: return QStringLiteral("TableGroupStatus.failure");
    }
    return {};
}

QString toString(TableStatus) { return QStringLiteral("TableStatus.initial"); }

const std::vector<TableInfo>* TableGroupMap::find(const QString& groupId) const {
    for (const auto& [id, tables] : entries_)
        if (id == groupId) return &tables;
    return nullptr;
}

void TableGroupMap::set(const QString& groupId, std::vector<TableInfo> tables) {
    for (auto& [id, list] : entries_)
        if (id == groupId) {
            list = std::move(tables);
            return;
        }
    entries_.emplace_back(groupId, std::move(tables));
}

QString groupKey(const std::optional<TableGroup>& group) { return group ? group->id.value_or(QString()) : QString(); }

TableState TableState::copyWith(const Patch& p) const {
    TableState s = *this;
    if (p.status) s.status = *p.status;
    if (p.tableGroup) s.tableGroup = p.tableGroup;
    if (p.tableGroupMap) s.tableGroupMap = *p.tableGroupMap;
    if (p.tableGroups) s.tableGroups = *p.tableGroups;
    return s;
}

TableState TableState::copyDeepGroup(std::optional<TableGroup> group) const {
    TableState s = *this;
    s.tableGroup = std::move(group);
    return s;
}

SelectTableState SelectTableState::copyWith(std::optional<QString> newSelectedId) const {
    SelectTableState s = *this;
    if (newSelectedId) s.selectedId = std::move(newSelectedId);
    return s;
}

}  // namespace pos
