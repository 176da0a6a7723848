#pragma once
// Pushed on "table_shop": a table asks for staff.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct HelpTable {
    std::optional<QString> shopId;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    static HelpTable fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HelpTable&) const = default;
};

struct HelpTableEvent {
    std::optional<QString> event;
    std::optional<HelpTable> data;
    static HelpTableEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HelpTableEvent&) const = default;
};

}  // namespace pos
