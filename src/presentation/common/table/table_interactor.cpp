#include "presentation/common/table/table_interactor.h"

#include "data/repositories/table_repository.h"

namespace pos {

TableInteractorImpl::TableInteractorImpl(std::shared_ptr<TableRepository> repository) : repository_(std::move(repository)) {}

QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> TableInteractorImpl::getTableGroups(QString shopId) {
    return repository_->getTableGroups(std::move(shopId));
}

QCoro::Task<BaseResponse<KioskTableManagement>> TableInteractorImpl::getTables(QString shopId,
                                                                               std::optional<QString> tableGroupId,
                                                                               std::optional<QString> filter,
                                                                               std::optional<bool> includeOrderInfo) {
    TableQuery query;
    query.shopId = std::move(shopId);
    query.tableGroupId = std::move(tableGroupId);
    query.filter = std::move(filter);
    query.includeOrderInfo = includeOrderInfo;
    return repository_->getTables(std::move(query));
}

QCoro::Task<BaseResponse<KioskCountTableByStatus>> TableInteractorImpl::getCountTableByStatus() {
    return repository_->getCountTableByStatus();
}

QCoro::Task<BaseResponse<bool>> TableInteractorImpl::clearAllTable() { return repository_->clearAllTable(); }

namespace TableRecords {

namespace {
template <class X>
std::vector<X> readAll(const std::optional<std::vector<json::Json>>& json) {
    std::vector<X> out;
    if (!json) return out;
    out.reserve(json->size());
    for (const auto& j : *json) out.push_back(X::fromJson(j));
    return out;
}
}  // namespace

std::vector<TableInfo> tables(const std::optional<std::vector<TableInfoJson>>& json) { return readAll<TableInfo>(json); }
std::vector<TableGroup> groups(const std::optional<std::vector<TableGroupJson>>& json) { return readAll<TableGroup>(json); }

}  // namespace TableRecords

}  // namespace pos
