#pragma once
// The table operations of the table holders, passed to the table repository as they stand:
// each answers the repository's reply unchanged and lets its failure through.
#include "common/network/base_response.h"
#include "data/models/history/table/tables.h"
#include "data/remote/table/table_records.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class TableRepository;

class TableInteractor {
public:
    virtual ~TableInteractor() = default;
    virtual QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<KioskTableManagement>> getTables(QString shopId, std::optional<QString> tableGroupId,
                                                                      std::optional<QString> filter,
                                                                      std::optional<bool> includeOrderInfo) = 0;
    virtual QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() = 0;
    virtual QCoro::Task<BaseResponse<bool>> clearAllTable() = 0;
};

class TableInteractorImpl final : public TableInteractor {
public:
    explicit TableInteractorImpl(std::shared_ptr<TableRepository> repository);
    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(QString shopId) override;
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(QString shopId, std::optional<QString> tableGroupId,
                                                              std::optional<QString> filter,
                                                              std::optional<bool> includeOrderInfo) override;
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override;
    QCoro::Task<BaseResponse<bool>> clearAllTable() override;

private:
    std::shared_ptr<TableRepository> repository_;
};

namespace TableRecords {
// The repository hands tables and groups on as JSON; these read them into records (a record
// that does not read throws json::ReadError).
std::vector<TableInfo> tables(const std::optional<std::vector<TableInfoJson>>& json);
std::vector<TableGroup> groups(const std::optional<std::vector<TableGroupJson>>& json);
}  // namespace TableRecords

}  // namespace pos
