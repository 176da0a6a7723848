#pragma once
// Fakes of the settings back end and of the connectivity edges of the shared state holders.
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/setting/setting_cubit.h"

#include <QStringList>
#include <deque>
#include <exception>
#include <functional>

namespace pos::test {

class FakeAppInteractor final : public AppInteractor {
public:
    QStringList calls;
    BaseResponse<GeneralSetting> general;
    std::exception_ptr generalError;
    BaseResponse<PaymentSetting> payment;
    std::exception_ptr paymentError;
    BaseListResponse<RefundSetting> refund;
    std::exception_ptr refundError;
    bool corvask = false;

    QCoro::Task<BaseResponse<GeneralSetting>> getGeneralSetting() override {
        calls << QStringLiteral("general");
        if (generalError) std::rethrow_exception(generalError);
        co_return std::as_const(general);
    }
    QCoro::Task<BaseResponse<PaymentSetting>> getPaymentSetting() override {
        calls << QStringLiteral("payment");
        if (paymentError) std::rethrow_exception(paymentError);
        co_return std::as_const(payment);
    }
    QCoro::Task<BaseListResponse<RefundSetting>> getRefundSetting() override {
        calls << QStringLiteral("refund");
        if (refundError) std::rethrow_exception(refundError);
        co_return std::as_const(refund);
    }
    QCoro::Task<bool> isCorvask() override {
        calls << QStringLiteral("isCorvask");
        co_return std::as_const(corvask);
    }
};

// A probe whose checks the test answers one by one, in any order.
class FakeReachabilityProbe final : public ReachabilityProbe {
public:
    struct Pending {
        std::shared_ptr<std::optional<ProbeResult>> answer = std::make_shared<std::optional<ProbeResult>>();
        std::shared_ptr<std::function<void()>> wake = std::make_shared<std::function<void()>>();
    };
    // When set, checks answer at once with it.
    std::optional<ProbeResult> immediate;
    std::vector<Pending> pending;
    int probes = 0;

    QCoro::Task<ProbeResult> probe(std::chrono::milliseconds) override {
        ++probes;
        if (immediate) co_return std::as_const(*immediate);
        Pending p;
        pending.push_back(p);
        struct Awaiter {
            Pending p;
            bool await_ready() const { return p.answer->has_value(); }
            void await_suspend(std::coroutine_handle<> h) {
                *p.wake = [h]() { h.resume(); };
            }
            ProbeResult await_resume() const { return **p.answer; }
        };
        Awaiter awaiter{p};
        co_return co_await awaiter;
    }
    // Answers the i-th check.
    void answer(size_t i, ProbeResult r) {
        Pending p = pending.at(i);
        *p.answer = r;
        if (*p.wake) std::exchange(*p.wake, nullptr)();
    }
};

class FakeConnectivityChanges final : public ConnectivityChanges {
public:
    StateStream<QStringList> stream;
    Subscription subscribe(std::function<void(QStringList)> fn) override { return stream.listen(std::move(fn)); }
    void change(QStringList results) { stream.add(results); }
};

}  // namespace pos::test
