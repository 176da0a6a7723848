#pragma once
// A scripted cart back end: each call is recorded, then answered by the next scripted step (or
// a default), which may wait on a gate the test opens.
#include "common/network/http_client.h"
#include "data/remote/reply_failure.h"
#include "presentation/common/cart/cart_interactor.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "support/scripted_failures.h"

#include <QCoroTimer>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace pos::test {

template <class T>
struct Step {
    std::function<BaseResponse<T>()> answer;
    std::shared_ptr<bool> gate{};  // answered once *gate is true
};

template <class T>
BaseResponse<T> ok(T value) {
    BaseResponse<T> r;
    r.data = std::move(value);
    r.isSuccess = true;
    return r;
}

template <class T, class Req>
QCoro::Task<BaseResponse<T>> play(std::deque<Step<T>>* script, std::vector<Req>* log, Req request, BaseResponse<T> fallback) {
    log->push_back(std::move(request));
    if (script->empty()) co_return fallback;
    Step<T> step = script->front();
    script->pop_front();
    while (step.gate && !*step.gate) co_await QCoro::sleepFor(std::chrono::milliseconds(2));
    co_return step.answer();
}

[[noreturn]] inline void refuseWithBody(json::Json body) {
    net::HttpResponse response;
    response.statusCode = 400;
    response.body = body;
    response.rawBody = QByteArray::fromStdString(body.dump());
    throw net::HttpClientFailure(net::FailureKind::badResponse, QStringLiteral("bad request"), std::move(response));
}

inline PlaceOrderRes placed(const char* orderId) {
    PlaceOrderRes r;
    r.result = true;
    r.orderId = QString::fromLatin1(orderId);
    return r;
}

// The lookup that finds `placed` alone, made after the placement left, or nothing.
inline PlacementLookup lookupOf(const std::optional<QString>& placed) {
    PlacementLookup lookup;
    if (placed) lookup.candidates.push_back({.orderId = *placed, .madeAfterSent = true});
    return lookup;
}

class FakeCartInteractor final : public CartInteractor {
public:
    std::optional<Shop> shop;
    std::vector<PlaceOrderRequest> placeCalls;
    std::deque<Step<PlaceOrderRes>> placeScript;
    std::vector<ApplyDiscountRequest> applyCalls;
    std::deque<Step<ApplyDiscountRes>> applyScript;
    std::vector<CheckUniqueTicketRequest> ticketCalls;
    std::deque<Step<bool>> ticketScript;
    std::vector<QString> couponCalls;
    std::deque<Step<Coupon>> couponScript;
    std::vector<CreateDiscountItemRequest> itemCalls;
    std::deque<Step<DiscountItemRes>> itemScript;
    std::vector<int> feeCalls;
    std::deque<Step<std::vector<ExtraFee>>> feeScript;

    std::optional<Shop> getShop() override { return shop; }
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest r) override {
        return play(&placeScript, &placeCalls, std::move(r), ok(placed("order-1")));
    }
    QCoro::Task<BaseResponse<bool>> checkUniqueTicket(CheckUniqueTicketRequest r) override {
        return play(&ticketScript, &ticketCalls, std::move(r), ok(true));
    }
    QCoro::Task<BaseResponse<ApplyDiscountRes>> applyDiscount(ApplyDiscountRequest r) override {
        return play(&applyScript, &applyCalls, std::move(r), ok(ApplyDiscountRes{}));
    }
    QCoro::Task<BaseResponse<Coupon>> getCoupon(QString code) override {
        return play(&couponScript, &couponCalls, std::move(code), BaseResponse<Coupon>{});
    }
    QCoro::Task<BaseResponse<DiscountItemRes>> createDiscountItem(CreateDiscountItemRequest r) override {
        return play(&itemScript, &itemCalls, std::move(r), BaseResponse<DiscountItemRes>{});
    }
    QCoro::Task<BaseResponse<std::vector<ExtraFee>>> getExtraFees() override {
        return play(&feeScript, &feeCalls, 0, ok(std::vector<ExtraFee>{}));
    }
    // The lookup after a placement whose outcome is unknown: what `placedAfterLoss` says (an
    // order id, none, or a failure when it throws; by default the back office cannot be asked),
    // or, when set, the orders `lookupAfterLoss` shows.
    std::vector<PlaceOrderRequest> lookupCalls;
    std::function<std::optional<QString>()> placedAfterLoss = []() -> std::optional<QString> {
        throw std::runtime_error("the order history could not be read");
    };
    std::function<PlacementLookup()> lookupAfterLoss{};
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest r, DateTime, std::vector<QString>) override {
        lookupCalls.push_back(std::move(r));
        co_return lookupAfterLoss ? lookupAfterLoss() : lookupOf(placedAfterLoss());
    }
};

class FakeDiscountInteractor final : public DiscountInteractor {
public:
    std::vector<QString> getCalls;
    std::deque<Step<std::vector<Discount>>> getScript;
    std::vector<CreateDiscountRequest> createCalls;
    std::deque<Step<Discount>> createScript;
    std::vector<QString> deleteCalls;
    std::deque<Step<bool>> deleteScript;

    QCoro::Task<BaseResponse<std::vector<Discount>>> getDiscounts(QString shopId, std::optional<QString> filter) override {
        return play(&getScript, &getCalls, shopId + QLatin1Char('|') + filter.value_or(QString()), ok(std::vector<Discount>{}));
    }
    QCoro::Task<BaseResponse<Discount>> createDiscount(CreateDiscountRequest r) override {
        return play(&createScript, &createCalls, std::move(r), BaseResponse<Discount>{});
    }
    QCoro::Task<BaseResponse<bool>> deleteDiscount(QString id) override {
        return play(&deleteScript, &deleteCalls, std::move(id), ok(true));
    }
};

class FakeGCCartInteractor final : public GCCartInteractor {
public:
    std::optional<Shop> shop;
    std::vector<PlaceOrderRequest> placeCalls;
    std::deque<Step<PlaceOrderRes>> placeScript;
    std::optional<Shop> getShop() override { return shop; }
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest r) override {
        return play(&placeScript, &placeCalls, std::move(r), ok(placed("gc-order-1")));
    }
    // The lookup after a placement whose outcome is unknown, as for the cart's fake.
    std::vector<PlaceOrderRequest> lookupCalls;
    std::function<std::optional<QString>()> placedAfterLoss = []() -> std::optional<QString> {
        throw std::runtime_error("the order history could not be read");
    };
    std::function<PlacementLookup()> lookupAfterLoss{};
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest r, DateTime, std::vector<QString>) override {
        lookupCalls.push_back(std::move(r));
        co_return lookupAfterLoss ? lookupAfterLoss() : lookupOf(placedAfterLoss());
    }
};

}  // namespace pos::test
