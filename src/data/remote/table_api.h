#pragma once
// The floor map's interface to the back office (seven operations); its reply records are in
// table/table_records.h. Tables and table groups are handed on as raw JSON objects until their
// records are read here.
#include "common/network/base_response.h"
#include "common/network/http_client.h"
#include "data/remote/rest_call.h"
#include "data/remote/table/table_records.h"

#include <QCoroTask>
#include <memory>
#include <optional>

namespace pos {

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

class TableApiImpl final : public TableApi, private remote::RestApi {
public:
    // baseUrl: the interface's own base address (the shared client's).
    TableApiImpl(std::shared_ptr<net::HttpClient> client, std::optional<QString> baseUrl = std::nullopt)
        : RestApi(std::move(client), std::move(baseUrl)) {}
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(TableQuery query) override;
    QCoro::Task<BaseResponse<KioskTableManagement>> getTablesV2(TableQuery query) override;
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override;
    QCoro::Task<BaseResponse<bool>> clearAllTable() override;
    QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) override;
    QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) override;
    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(std::optional<QString> shopId) override;
};

}  // namespace pos
