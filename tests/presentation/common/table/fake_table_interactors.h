#pragma once
// Scripted table back ends for the table holders: every call is recorded, then answered by the
// next scripted step of its operation (or a default), which may wait on a gate the test opens.
#include "presentation/common/table/table_interactor.h"
#include "presentation/features/pos_order/fake_pos_order_interactor.h"
#include "presentation/features/table_order/table_order_interactor.h"

#include <QStringList>
#include <vector>

namespace pos::test {

inline json::Json tableJson(const char* id, const char* name, const char* status = "empty") {
    return json::Json{{"id", id}, {"name", name}, {"status", status}};
}
inline json::Json groupJson(const char* id, const char* name) { return json::Json{{"id", id}, {"name", name}}; }

inline TableInfo tableInfo(const char* id, const char* name, const char* status = "empty") {
    return TableInfo::fromJson(tableJson(id, name, status));
}
inline TableGroup tableGroup(const char* id, const char* name) { return TableGroup::fromJson(groupJson(id, name)); }

inline BaseResponse<KioskTableManagement> tablesReply(std::vector<json::Json> tables, std::optional<qint64> free = {},
                                                      std::optional<qint64> occupied = {}, std::optional<qint64> booked = {},
                                                      std::optional<qint64> done = {}) {
    KioskTableManagement m;
    m.tables = std::move(tables);
    m.freeTables = free;
    m.occupiedTables = occupied;
    m.bookedTables = booked;
    m.doneTables = done;
    return okReply(m);
}

inline BaseResponse<bool> boolReply(std::optional<bool> data, bool success = true) {
    BaseResponse<bool> r;
    r.data = data;
    r.isSuccess = success;
    return r;
}

struct TablesCall {
    QString shopId;
    std::optional<QString> groupId;
    std::optional<QString> filter;
    std::optional<bool> includeOrderInfo;
};

class FakeTableInteractor final : public TableInteractor {
public:
    std::vector<QString> groupCalls;
    std::vector<TablesCall> tableCalls;
    Operation<BaseResponse<std::vector<TableGroupJson>>> groups;
    // Per group id; a group without a script answers an empty reply.
    std::map<QString, Operation<BaseResponse<KioskTableManagement>>> tables;
    Operation<BaseResponse<KioskCountTableByStatus>> counts;
    Operation<BaseResponse<bool>> clears;

    QCoro::Task<BaseResponse<std::vector<TableGroupJson>>> getTableGroups(QString shopId) override {
        groupCalls.push_back(shopId);
        return groups.play();
    }
    QCoro::Task<BaseResponse<KioskTableManagement>> getTables(QString shopId, std::optional<QString> groupId,
                                                              std::optional<QString> filter,
                                                              std::optional<bool> includeOrderInfo) override {
        tableCalls.push_back({shopId, groupId, filter, includeOrderInfo});
        return tables[groupId.value_or(QString())].play();
    }
    QCoro::Task<BaseResponse<KioskCountTableByStatus>> getCountTableByStatus() override { return counts.play(); }
    QCoro::Task<BaseResponse<bool>> clearAllTable() override { return clears.play(); }
};

class FakeTableOrderInteractor final : public TableOrderInteractor {
public:
    std::vector<QString> calls;  // "name:argument" in call order
    std::vector<MergeTableRequest> mergeTables;
    std::vector<MergeOrderRequest> mergeOrders;
    std::vector<MoveOrderRequest> moves;
    std::vector<CancelOrderRequest> cancels;
    std::vector<SplitOrderRequest> splits;
    Operation<BaseResponse<std::vector<Order>>> orderLists;
    Operation<BaseResponse<Order>> orders;
    Operation<BaseResponse<bool>> solves, clears, tableMerges, orderMerges, orderMoves, orderCancels, orderSplits;

    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByTable(QString id) override {
        calls.push_back("list:" + id);
        return orderLists.play();
    }
    QCoro::Task<BaseResponse<Order>> getOrderById(QString id) override {
        calls.push_back("order:" + id);
        return orders.play();
    }
    QCoro::Task<BaseResponse<bool>> solveTable(QString id) override {
        calls.push_back("solve:" + id);
        return solves.play();
    }
    QCoro::Task<BaseResponse<bool>> clearTable(QString id) override {
        calls.push_back("clear:" + id);
        return clears.play();
    }
    QCoro::Task<BaseResponse<bool>> mergeTable(MergeTableRequest r) override {
        calls.push_back(QStringLiteral("mergeTable"));
        mergeTables.push_back(r);
        return tableMerges.play();
    }
    QCoro::Task<BaseResponse<bool>> mergeOrder(MergeOrderRequest r) override {
        calls.push_back(QStringLiteral("mergeOrder"));
        mergeOrders.push_back(r);
        return orderMerges.play();
    }
    QCoro::Task<BaseResponse<bool>> moveOrder(MoveOrderRequest r) override {
        calls.push_back(QStringLiteral("moveOrder"));
        moves.push_back(r);
        return orderMoves.play();
    }
    QCoro::Task<BaseResponse<bool>> cancelOrder(CancelOrderRequest r) override {
        calls.push_back(QStringLiteral("cancelOrder"));
        cancels.push_back(r);
        return orderCancels.play();
    }
    QCoro::Task<BaseResponse<bool>> splitOrder(SplitOrderRequest r) override {
        calls.push_back(QStringLiteral("splitOrder"));
        splits.push_back(r);
        return orderSplits.play();
    }
};

}  // namespace pos::test
