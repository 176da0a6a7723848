#pragma once
// The floor map's interface to the back office (seven operations) with its two reply records, and
// the repository that picks the tables path by brand. Tables and table groups are handed on as
// raw JSON objects until their records are read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"

#include <QCoroTask>
#include <memory>
#include <optional>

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

class TableApi {
public:
    virtual ~TableApi() = default;
    virtual QCoro::Task<BaseResponse<KioskTableManagement>> getTables(TableQuery query) = 0;
    virtual QCoro::Task<BaseResponse<KioskTableManagement>> getTablesV2(TableQuery query) = 0;
    virtual QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllTable() = 0;
    virtual QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(std::optional<QString> shopId) = 0;
};

class TableApiImpl final : public TableApi {
public:
    // baseUrl: the interface's own base address (the shared client's).
    TableApiImpl(std::shared_ptr<net::HttpClient> client, std::optional<QString> baseUrl = std::nullopt)
        : client_(std::move(client)), baseUrl_(std::move(baseUrl)) {}
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(TableQuery query) override;
    QCoro::Task<BaseResponse<KioskTableManagement>> getTablesV2(TableQuery query) override;
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override;
    QCoro::Task<BaseResponse<bool>> clearAllTable() override;
    QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) override;
    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(std::optional<QString> shopId) override;

private:
    std::shared_ptr<net::HttpClient> client_;
    std::optional<QString> baseUrl_;
};

}  // namespace pos
