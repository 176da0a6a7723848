#include "data/remote/table_api.h"

#include "data/remote/rest_call.h"

namespace pos {

using json::Json;
using json::OJson;
using remote::rest;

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
    return call<KioskTableManagement>(rest("GET", kBase + "/tables", tableQuery(q)), management());
}
QCoro::Task<BaseResponse<KioskTableManagement>> TableApiImpl::getTablesV2(TableQuery q) {
    return call<KioskTableManagement>(rest("GET", "/api/v2/kiosk/management/tables", tableQuery(q)), management());
}
QCoro::Task<BaseResponse<KioskCountTableByStatus>> TableApiImpl::getCountTableByStatus() {
    return call<KioskCountTableByStatus>(rest("GET", kBase + "/tables/count-by-status"),
                                         decode::record<KioskCountTableByStatus>());
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::clearAllTable() {
    return call<bool>(rest("PUT", kBase + "/tables/clear"), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::solveTable(QString tableId) {
    return call<bool>(rest("PUT", kBase + "/tables/solve/" + net::pathSegment(tableId)), decode::boolean());
}
QCoro::Task<BaseResponse<bool>> TableApiImpl::clearTable(QString tableId) {
    // Beside, not below, the tables paths: what the back end serves.
    return call<bool>(rest("PUT", kBase + "/clear/" + net::pathSegment(tableId)), decode::boolean());
}
QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> TableApiImpl::getTableGroups(std::optional<QString> shopId) {
    std::vector<net::QueryEntry> q{{QStringLiteral("shopId"), shopId ? std::optional<net::QueryValue>(*shopId) : std::nullopt}};
    return call<std::vector<TableGroupJson>>(rest("GET", kBase + "/group-table", std::move(q)), [](const Json& v) {
        std::vector<TableGroupJson> out;
        if (!v.is_array()) return out;
        for (const auto& e : v) {
            if (!e.is_object()) json::wrongKind("data", "a list of objects");
            out.push_back(e);
        }
        return out;
    });
}

}  // namespace pos
