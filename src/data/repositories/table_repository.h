#pragma once
// The tables repository: the Ombrix build reads tables from the v2 path, every other build from
// v1; everything else passes straight through.
#include "common/core/project.h"
#include "data/remote/table_api.h"

namespace pos {

class TableRepository {
public:
    virtual ~TableRepository() = default;
    virtual QCoro::Task<BaseResponse<KioskTableManagement>> getTables(TableQuery query) = 0;
    virtual QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllTable() = 0;
    virtual QCoro::Task<BaseResponse<bool>> solveTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearTable(QString tableId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(std::optional<QString> shopId) = 0;
};

class TableRepositoryImpl final : public TableRepository {
public:
    explicit TableRepositoryImpl(std::shared_ptr<TableApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(TableQuery q) override {
        return Project::isOmbrix() ? api_->getTablesV2(std::move(q)) : api_->getTables(std::move(q));
    }
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override { return api_->getCountTableByStatus(); }
    QCoro::Task<BaseResponse<bool>> clearAllTable() override { return api_->clearAllTable(); }
    QCoro::Task<BaseResponse<bool>> solveTable(QString id) override { return api_->solveTable(std::move(id)); }
    QCoro::Task<BaseResponse<bool>> clearTable(QString id) override { return api_->clearTable(std::move(id)); }
    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(std::optional<QString> shopId) override {
        return api_->getTableGroups(std::move(shopId));
    }

private:
    std::shared_ptr<TableApi> api_;
};

}  // namespace pos
