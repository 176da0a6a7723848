#include "data/remote/table_api.h"

#include "data/remote/remote_call.h"

namespace pos {

using json::Json;
using json::OJson;
using remote::call;
using remote::request;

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

namespace {
const QString kBase = QStringLiteral("/api/v1/kiosk/management");

std::vector<net::QueryEntry> tableQuery(const TableQuery& q) {
    auto text = [](const std::optional<QString>& v) { return v ? std::optional<net::QueryValue>(*v) : std::nullopt; };
    return {{QStringLiteral("shopId"), text(q.shopId)},
            {QStringLiteral("tableGroupId"), text(q.tableGroupId)},
            {QStringLiteral("filter"), text(q.filter)},
            {QStringLiteral("includeOrderInfo"),
             q.includeOrderInfo ? std::optional<net::QueryValue>(*q.includeOrderInfo) : std::nullopt}};
}
auto management() { return decode::record<KioskTableManagement>(); }
}  // namespace

QCoro::Task<BaseResponse<KioskTableManagement>> TableApiImpl::getTables(TableQuery q) {
    return call<KioskTableManagement>(client_, request("GET", kBase + "/tables", tableQuery(q)), management(), baseUrl_);
}
QCoro::Task<BaseResponse<KioskTableManagement>> TableApiImpl::getTablesV2(TableQuery q) {
    return call<KioskTableManagement>(client_, request("GET", "/api/v2/kiosk/management/tables", tableQuery(q)),
                                      management(), baseUrl_);
}
QCoro::Task<BaseResponse<KioskCountTableByStatus>> TableApiImpl::getCountTableByStatus() {
    return call<KioskCountTableByStatus>(client_, request("GET", kBase + "/tables/count-by-status"),
                                         decode::record<KioskCountTableByStatus>(), baseUrl_);
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::clearAllTable() {
    return call<bool>(client_, request("PUT", kBase + "/tables/clear"), decode::boolean(), baseUrl_);
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::solveTable(QString tableId) {
    return call<bool>(client_, request("PUT", kBase + "/tables/solve/" + net::pathSegment(tableId)), decode::boolean(),
                      baseUrl_);
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::clearTable(QString tableId) {
    // Beside, not below, the tables paths: what the back end serves.
    return call<bool>(client_, request("PUT", kBase + "/clear/" + net::pathSegment(tableId)), decode::boolean(), baseUrl_);
}
QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> TableApiImpl::getTableGroups(std::optional<QString> shopId) {
    std::vector<net::QueryEntry> q{{QStringLiteral("shopId"), shopId ? std::optional<net::QueryValue>(*shopId) : std::nullopt}};
    return call<std::vector<TableGroupJson>>(client_, request("GET", kBase + "/group-table", std::move(q)),
                                             [](const Json& v) {
                                                 std::vector<TableGroupJson> out;
                                                 if (!v.is_array()) return out;
                                                 for (const auto& e : v) {
                                                     if (!e.is_object()) json::wrongKind("data", "a list of objects");
                                                     out.push_back(e);
                                                 }
                                                 return out;
                                             },
                                             baseUrl_);
}

}  // namespace pos
