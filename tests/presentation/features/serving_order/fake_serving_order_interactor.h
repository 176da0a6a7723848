#pragma once
// A scripted serving back end: every call is recorded with its argument, then answered by the
// next scripted step of its operation (or a default), which may wait on a gate the test opens.
#include "presentation/features/pos_order/fake_pos_order_interactor.h"
#include "presentation/features/serving_order/interactor/serving_order_interactor.h"

#include <QStringList>

namespace pos::test {

class FakeServingOrderInteractor final : public ServingOrderInteractor {
public:
    // Every call in order: "getOrder shop-1", "servedItem i1", "getOrderByIds o1,o2" ...
    QStringList calls;

    Operation<BaseResponse<ServingOrderRes<ServingOrder>>> byOrders{.script = {},
                                                                    .fallback = okReply(ServingOrderRes<ServingOrder>{})};
    Operation<BaseResponse<ServingOrderRes<ServingTable>>> byTables{.script = {},
                                                                    .fallback = okReply(ServingOrderRes<ServingTable>{})};
    Operation<BaseResponse<ServingOrderRes<ServingItemProduct>>> byItems{
        .script = {}, .fallback = okReply(ServingOrderRes<ServingItemProduct>{})};
    Operation<BaseResponse<ServedOrderPrintJson>> served{.script = {}, .fallback = okReply(ticket("t"))};
    Operation<BaseResponse<ServedOrderPrintJson>> servedOrder{.script = {}, .fallback = okReply(ticket("t"))};
    Operation<BaseResponse<std::vector<ServedOrderPrintJson>>> servedTable{
        .script = {}, .fallback = okReply(std::vector<ServedOrderPrintJson>{})};
    Operation<BaseResponse<bool>> clear{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<std::vector<Order>>> byIds{.script = {}, .fallback = okReply(std::vector<Order>{})};

    static ServedOrderPrintJson ticket(const char* id) {
        ServedOrderPrintJson j = ServedOrderPrintJson::object();
        j["id"] = id;
        j["orderItems"] = ServedOrderPrintJson::array();
        return j;
    }

    int count(const QString& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call || c.startsWith(call + QLatin1Char(' '));
        return n;
    }

    QCoro::Task<BaseResponse<ServingOrderRes<ServingOrder>>> getOrder(QString shopId) override {
        calls << QStringLiteral("getOrder ") + shopId;
        return byOrders.play();
    }
    QCoro::Task<BaseResponse<ServingOrderRes<ServingTable>>> getOrderByTable(QString shopId) override {
        calls << QStringLiteral("getOrderByTable ") + shopId;
        return byTables.play();
    }
    QCoro::Task<BaseResponse<ServingOrderRes<ServingItemProduct>>> getOrderByItem(QString shopId) override {
        calls << QStringLiteral("getOrderByItem ") + shopId;
        return byItems.play();
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(std::vector<QString> ids) override {
        calls << QStringLiteral("servedItem ") + QStringList(ids.begin(), ids.end()).join(',');
        return served.play();
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString orderId) override {
        calls << QStringLiteral("servedAllByOrder ") + orderId;
        return servedOrder.play();
    }
    QCoro::Task<BaseResponse<std::vector<ServedOrderPrintJson>>> servedAllByTable(QString tableId) override {
        calls << QStringLiteral("servedAllByTable ") + tableId;
        return servedTable.play();
    }
    QCoro::Task<BaseResponse<bool>> servedAll() override {
        calls << QStringLiteral("servedAll");
        return clear.play();
    }
    QCoro::Task<BaseResponse<std::vector<Order>>> getOrderByIds(std::vector<QString> ids) override {
        calls << QStringLiteral("getOrderByIds ") + QStringList(ids.begin(), ids.end()).join(',');
        return byIds.play();
    }
};

}  // namespace pos::test
