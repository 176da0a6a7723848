#include "data/remote/table/table_records.h"

namespace pos {

using json::Json;
using json::OJson;

KioskTableManagement KioskTableManagement::fromJson(const Json& j) {
    json::requireObject(j, "KioskTableManagement");
    KioskTableManagement t;
    t.freeTables = json::optInt(j, "freeTables");
    t.occupiedTables = json::optInt(j, "occupiedTables");
    t.bookedTables = json::optInt(j, "bookedTables");
    t.doneTables = json::optInt(j, "doneTables");
    t.tables = json::optList(j, "tables", [](const Json& e) {
        if (!e.is_object()) json::wrongKind("tables", "a list of objects");
        return e;
    });
    return t;
}
OJson KioskTableManagement::toJson() const {
    OJson o = OJson::object();
    o["freeTables"] = json::opt(freeTables);
    o["occupiedTables"] = json::opt(occupiedTables);
    o["bookedTables"] = json::opt(bookedTables);
    o["doneTables"] = json::opt(doneTables);
    o["tables"] = tables ? json::listOf(*tables, [](const Json& e) { return json::toOrdered(e); }) : OJson(nullptr);
    return o;
}

KioskCountTableByStatus KioskCountTableByStatus::fromJson(const Json& j) {
    json::requireObject(j, "KioskCountTableByStatus");
    return {json::optInt(j, "freeTables").value_or(0), json::optInt(j, "occupiedTables").value_or(0),
            json::optInt(j, "bookedTables").value_or(0), json::optInt(j, "doneTables").value_or(0)};
}
OJson KioskCountTableByStatus::toJson() const {
    OJson o = OJson::object();
    o["freeTables"] = freeTables;
    o["occupiedTables"] = occupiedTables;
    o["bookedTables"] = bookedTables;
    o["doneTables"] = doneTables;
    return o;
}

}  // namespace pos
