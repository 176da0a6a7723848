#pragma once
// The shop's table groups and the tables of each group, as the app-wide table holder keeps
// them; and the small state of one choose-table sheet.
#include "data/models/history/table/tables.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos {

enum class TableGroupStatus { initial, loading, success, failure };
enum class TableStatus { initial };
QString toString(TableGroupStatus v);  // "TableGroupStatus.success"
QString toString(TableStatus v);

// The tables of each group keyed by the group's id, in the order the groups were put in.
class TableGroupMap {
public:
    using Entry = std::pair<QString, std::vector<TableInfo>>;
    TableGroupMap() = default;
    explicit TableGroupMap(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    const std::vector<TableInfo>* find(const QString& groupId) const;
    // Replaces the group's list in place, or appends the group.
    void set(const QString& groupId, std::vector<TableInfo> tables);
    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    bool operator==(const TableGroupMap&) const = default;

private:
    std::vector<Entry> entries_;
};

// An absent group or id reads as "".
QString groupKey(const std::optional<TableGroup>& group);

struct TableState {
    std::vector<TableGroup> tableGroups;
    TableGroupStatus status = TableGroupStatus::initial;
    TableStatus tableStatus = TableStatus::initial;
    std::optional<TableGroup> tableGroup;
    TableGroupMap tableGroupMap;

    struct Patch {
        std::optional<TableGroupStatus> status{};
        std::optional<TableGroup> tableGroup{};
        std::optional<TableGroupMap> tableGroupMap{};
        std::optional<std::vector<TableGroup>> tableGroups{};
    };
    // A missing field keeps its value: this copy cannot clear the selected group.
    TableState copyWith(const Patch& p) const;
    // The same state with exactly this selected group, none included.
    TableState copyDeepGroup(std::optional<TableGroup> group) const;
    bool operator==(const TableState&) const = default;
};

struct SelectTableState {
    std::optional<QString> selectedId;
    std::optional<QString> disableId;

    // Nothing keeps the selection.
    SelectTableState copyWith(std::optional<QString> newSelectedId) const;
    bool operator==(const SelectTableState&) const = default;
};

}  // namespace pos
