#pragma once
// A detail holder over the scripted back end, with helpers that add an event and wait for its
// callback.
#include "data/local/prefs/preference_store.h"
#include "pos_order_test_support.h"
#include "presentation/features/pos_order/detail/deduct_charge_memory.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace pos::test {

class DetailTest : public ::testing::Test {
public:
    QTemporaryDir dir;
    std::shared_ptr<PreferenceStore> prefs{PreferenceStore::load(dir.path())};
    std::shared_ptr<DeductChargeMemory> charges = std::make_shared<DeductChargeMemory>(prefs);
    std::shared_ptr<FakePosOrderInteractor> fake = std::make_shared<FakePosOrderInteractor>();
    std::shared_ptr<FakeQuickPayments> quick = std::make_shared<FakeQuickPayments>();
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    std::shared_ptr<PosOrderDetailBloc> bloc = make();

    std::shared_ptr<PosOrderDetailBloc> make() { return std::make_shared<PosOrderDetailBloc>(fake, quick, printer, charges); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000));
    }
    void show(std::optional<PosOrder> order) {
        bloc->add(AddOrderDetailEvent{std::move(order), {}});
        settle();
    }
    // Adds an event whose callback takes one optional text; answers what it got (absent: success),
    // or "<no callback>" when it was not called.
    template <class E>
    QString ask(E event) {
        QString got = QStringLiteral("<no callback>");
        event.callback = [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); };
        bloc->add(std::move(event));
        settle();
        return got;
    }
    const PosOrder& shown() const { return *bloc->state().order; }
};

inline PosOrder detailOrder(const char* id, PaymentMethodTypeEnum method = PaymentMethodTypeEnum::credit) {
    PosOrder o;
    o.id = QString::fromLatin1(id);
    o.incrementId = 42;
    o.grandTotal = 12345;
    o.status = OrderStatusEnum::waiting;
    o.paymentMethod = method;
    DrevikExternalOrderData ext;
    ext.username = QStringLiteral("guest7");
    ext.pcName = QStringLiteral("PC-07");
    ext.ipPC = QStringLiteral("10.0.0.7");
    ext.tenantId = QStringLiteral("tenant-1");
    o.externalData = ext;
    return o;
}

inline BaseResponse<CorvaskDeductRes> deductAnswer(bool ok, std::optional<QString> message = std::nullopt) {
    BaseResponse<CorvaskDeductRes> r;
    CorvaskDeductRes res;
    res.status = ok ? QStringLiteral("1") : QStringLiteral("0");
    res.message = message;
    r.data = res;
    r.isSuccess = ok;
    return r;
}

inline BaseResponse<PlaceOrderRes> paymentAnswer(bool result) {
    PlaceOrderRes res;
    res.result = result;
    return okReply(res);
}

inline BaseResponse<ConfirmOrderRes> confirmAnswer(bool ok, std::optional<OrderStatusEnum> status) {
    BaseResponse<ConfirmOrderRes> r;
    ConfirmOrderRes res;
    res.orderStatus = status;
    r.data = res;
    r.isSuccess = ok;
    return r;
}

}  // namespace pos::test
