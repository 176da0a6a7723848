#pragma once
// The reply records of the tables endpoints and the query of the tables call.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

using TableInfoJson = json::Json;
using TableGroupJson = json::Json;

// The reply of the tables call (no value equality by design of the reply).
struct KioskTableManagement {
    std::optional<qint64> freeTables;
    std::optional<qint64> occupiedTables;
    std::optional<qint64> bookedTables;
    std::optional<qint64> doneTables;
    std::optional<std::vector<TableInfoJson>> tables;
    static KioskTableManagement fromJson(const json::Json& j);
    json::OJson toJson() const;
};

struct KioskCountTableByStatus {
    qint64 freeTables = 0;
    qint64 occupiedTables = 0;
    qint64 bookedTables = 0;
    qint64 doneTables = 0;
    static KioskCountTableByStatus fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const KioskCountTableByStatus&) const = default;
};

struct TableQuery {
    std::optional<QString> shopId;
    std::optional<QString> tableGroupId;
    std::optional<QString> filter;
    std::optional<bool> includeOrderInfo;
};

}  // namespace pos
