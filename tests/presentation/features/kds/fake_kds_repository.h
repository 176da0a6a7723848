#pragma once
// A scripted kitchen back end: every call is recorded with its argument, then answered by the
// next scripted step of its operation (or a default), which may wait on a gate the test opens.
#include "data/repositories/kds_repository.h"
#include "presentation/features/pos_order/fake_pos_order_interactor.h"

#include <QStringList>

namespace pos::test {

class FakeKdsRepository final : public KdsRepository {
public:
    // Every call in order: "getOrders", "servedItem i1", "getOrdersByIds o1,o2" ...
    QStringList calls;
    std::vector<KdsPriorityRequest> priorities;
    std::vector<KdsPositionOrderRequest> positions;
    std::vector<KdsHoldOrderRequest> holds;
    std::vector<KdsUpdateShopSettingRequest> settingSaves;
    std::vector<KdsRecallOrderRequest> recalls;

    Operation<BaseResponse<std::vector<KdsOrder>>> orders{.script = {}, .fallback = okReply(std::vector<KdsOrder>{})};
    Operation<BaseResponse<std::vector<KdsOrder>>> byIds{.script = {}, .fallback = okReply(std::vector<KdsOrder>{})};
    Operation<BaseResponse<KdsSummary>> summary{.script = {}, .fallback = okReply(KdsSummary{})};
    Operation<BaseResponse<bool>> hold{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<bool>> release{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<KdsPriorityRes>> priority{.script = {}, .fallback = okReply(KdsPriorityRes{})};
    Operation<BaseResponse<bool>> position{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<ServedOrderPrintJson>> served{.script = {}, .fallback = okReply(ServedOrderPrintJson::object())};
    Operation<BaseResponse<ServedOrderPrintJson>> completed{.script = {}, .fallback = okReply(ServedOrderPrintJson::object())};
    Operation<BaseResponse<bool>> servedAllOrders{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<std::vector<KdsShopSetting>>> settings{.script = {},
                                                                  .fallback = okReply(std::vector<KdsShopSetting>{})};
    Operation<BaseResponse<KdsShopSetting>> saveSetting;
    Operation<BaseResponse<std::vector<KdsOrder>>> history{.script = {}, .fallback = okReply(std::vector<KdsOrder>{})};
    Operation<BaseResponse<bool>> clearHistory{.script = {}, .fallback = okReply(true)};
    Operation<BaseResponse<bool>> recall{.script = {}, .fallback = okReply(true)};

    // Calls of that operation ("servedItem"), or that exact call ("servedItem a1").
    int count(const QString& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call || c.startsWith(call + QLatin1Char(' '));
        return n;
    }

    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrders() override {
        calls << QStringLiteral("getOrders");
        return orders.play();
    }
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getOrdersByIds(KdsOrderByIdRequest r) override {
        calls << QStringLiteral("getOrdersByIds ") + QStringList(r.orderIds.begin(), r.orderIds.end()).join(',');
        return byIds.play();
    }
    QCoro::Task<BaseResponse<KdsSummary>> getSummaryItems() override {
        calls << QStringLiteral("getSummaryItems");
        return summary.play();
    }
    QCoro::Task<BaseResponse<std::vector<KdsOrder>>> getHistoryCompletedOrders() override {
        calls << QStringLiteral("getHistoryCompletedOrders");
        return history.play();
    }
    QCoro::Task<BaseResponse<bool>> clearAllHistoryCompletedOrders() override {
        calls << QStringLiteral("clearAllHistoryCompletedOrders");
        return clearHistory.play();
    }
    QCoro::Task<BaseResponse<bool>> recallOrder(KdsRecallOrderRequest r) override {
        calls << QStringLiteral("recallOrder");
        recalls.push_back(r);
        return recall.play();
    }
    QCoro::Task<BaseResponse<bool>> holdOrder(KdsHoldOrderRequest r) override {
        calls << QStringLiteral("holdOrder ") + r.orderId.value_or(QString());
        holds.push_back(r);
        return hold.play();
    }
    QCoro::Task<BaseResponse<bool>> releaseHeldOrder(KdsReleaseOrderRequest r) override {
        calls << QStringLiteral("releaseHeldOrder ") + r.orderId.value_or(QString());
        return release.play();
    }
    QCoro::Task<BaseResponse<KdsPriorityRes>> setPriority(KdsPriorityRequest r) override {
        calls << QStringLiteral("setPriority ") + r.orderId.value_or(QString());
        priorities.push_back(r);
        return priority.play();
    }
    QCoro::Task<BaseResponse<bool>> setOrderPosition(KdsPositionOrderRequest r) override {
        calls << QStringLiteral("setOrderPosition ") + r.orderId.value_or(QString());
        positions.push_back(r);
        return position.play();
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedItem(QString id) override {
        calls << QStringLiteral("servedItem ") + id;
        return served.play();
    }
    QCoro::Task<BaseResponse<ServedOrderPrintJson>> servedAllByOrder(QString id) override {
        calls << QStringLiteral("servedAllByOrder ") + id;
        return completed.play();
    }
    QCoro::Task<BaseResponse<bool>> servedAll() override {
        calls << QStringLiteral("servedAll");
        return servedAllOrders.play();
    }
    QCoro::Task<BaseResponse<std::vector<KdsShopSetting>>> getShopSetting() override {
        calls << QStringLiteral("getShopSetting");
        return settings.play();
    }
    QCoro::Task<BaseResponse<KdsShopSetting>> updateShopSetting(KdsUpdateShopSettingRequest r) override {
        calls << QStringLiteral("updateShopSetting");
        settingSaves.push_back(r);
        return saveSetting.play();
    }
};

}  // namespace pos::test
