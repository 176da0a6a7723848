#pragma once
// The state of the table screen: the tables on screen (of one group, or of all groups while a
// name search runs), the four status counters and a cache of the unfiltered tables per group.
#include "presentation/common/table/table_state.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class KioskTableStatus { initial, loading, success, failure };
enum class TableTabEnum { freeTables, occupiedTables, doneTables };
QString toString(KioskTableStatus v);  // "KioskTableStatus.success"
QString toString(TableTabEnum v);

struct KioskTableState {
    std::vector<TableInfo> tables;
    KioskTableStatus status = KioskTableStatus::initial;
    std::optional<TableGroup> tableGroup;
    qint64 freeTables = 0;
    qint64 occupiedTables = 0;
    qint64 bookedTables = 0;
    qint64 doneTables = 0;  // the clear-all buttons are offered only while above 0
    std::optional<QString> filter;
    TableGroupMap tableGroupMap;

    struct Patch {
        std::optional<qint64> bookedTables{};
        std::optional<qint64> doneTables{};
        std::optional<qint64> freeTables{};
        std::optional<qint64> occupiedTables{};
        std::optional<KioskTableStatus> status{};
        std::optional<TableGroup> tableGroup{};
        std::optional<TableGroupMap> tableGroupMap{};
        std::optional<std::vector<TableInfo>> tables{};
    };
    // A missing field keeps its value; the filter is always kept.
    KioskTableState copyWith(const Patch& p) const;
    // These tables, loaded: status success, exactly this filter and group (absent included).
    KioskTableState copyDeepTableGroup(std::optional<QString> filter, std::optional<TableGroup> group,
                                       std::vector<TableInfo> tables) const;
    bool operator==(const KioskTableState&) const = default;
};

}  // namespace pos
