// The order history against the demo back office: the seeded history paged and filtered as the
// list asks for it (per brand), and a whole-order, by-items, by-amount and cash refund sent and
// read back, with what is left to refund honoured and a refund without a reply never resent.
#include "data/remote/corvask_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "fakes/fake_deduct_service.h"
#include "pos_order_detail_test_support.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

namespace X = PosOrderDetailStateExt;

class PosOrderBackOfficeTest : public DemoBackofficeTest {
protected:
    LocalZone zone{"Asia/Ho_Chi_Minh"};
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<PosOrderInteractorImpl> interactor;
    std::shared_ptr<RecordingPrinter> printer = std::make_shared<RecordingPrinter>();
    std::shared_ptr<PosOrderDetailBloc> bloc;

    void SetUp() override {
        DemoBackofficeTest::SetUp();
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        interactor = std::make_shared<PosOrderInteractorImpl>(
            orders, std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr),
            std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
        bloc = std::make_shared<PosOrderDetailBloc>(interactor, nullptr, printer);
    }
    void seed() {
        const auto [status, body] = demo->call("POST", "/__control/orders/history", R"({"utcOffsetMinutes": 420})");
        ASSERT_EQ(status, 200) << body.toStdString();
    }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }, 10000));
    }
    template <class E>
    QString ask(E event) {
        QString got = QStringLiteral("<no callback>");
        event.callback = [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); };
        bloc->add(std::move(event));
        settle();
        return got;
    }
    QString submit() {
        QString got = QStringLiteral("<no callback>");
        bloc->add(RefundEvent{QStringLiteral("returned_goods"), [&got](std::optional<QString> e, std::optional<RefundRes>) {
                                  got = e.value_or(QStringLiteral("<ok>"));
                              }});
        EXPECT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 10000));
        settle();
        return got;
    }
    void open(const char* id) {
        bloc->add(PosGetOrderEvent{QString::fromLatin1(id)});
        settle();
        ASSERT_TRUE(bloc->state().order) << id;
    }
    PosOrder read(const char* id) { return *await(orders->getPosOrderDetail(QString::fromLatin1(id))).data; }
    int count(const char* path) {
        int n = 0;
        for (const auto& r : demo->requests()) n += r["path"] == path;
        return n;
    }
    std::string lastTarget(const char* path) {
        std::string out;
        for (const auto& r : demo->requests())
            if (r["path"] == path) out = r["target"];
        return out;
    }
};

struct ListCase {
    const char* brand;
    PosOrderCubit::LoadArgs args;
    size_t orders;
    bool reachMax;  // the first page holds everything that matches
    std::vector<std::string> queryHas;
    std::vector<std::string> queryLacks;
};

TEST_F(PosOrderBackOfficeTest, TheHistoryPagesAndFiltersAsTheListAsks) {
    seed();
    seed();  // twenty orders: two full pages
    const std::string today = QDate::currentDate().toString(Qt::ISODate).toStdString();
    const std::vector<ListCase> cases = {
        {"vantorel",
         {.pageIndex = 1},
         10,
         false,
         {"orderStatus=all", "pageSize=10", "pageIndex=1", "shopId=shop-hcm"},
         {"isMyOrder", "type=", "date="}},
        {"ombrix", {.isMyOrder = true, .pageIndex = 1}, 10, false, {"isMyOrder=true"}, {}},
        {"ombrix",
         {.isMyOrder = false, .orderStatus = PosOrderStatusEnum::completed, .pageIndex = 1},
         10,
         true,
         {"orderStatus=completed", "isMyOrder=false"},
         {}},
        {"vantorel",
         {.orderStatus = PosOrderStatusEnum::all, .pageIndex = 1, .type = PosOrderTypeEnum::to_go},
         8,
         true,
         {"type=to_go"},
         {"isMyOrder"}},
        {"vantorel",
         {.date = QString::fromStdString(today),
          .orderStatus = PosOrderStatusEnum::all,
          .pageIndex = 1,
          .type = PosOrderTypeEnum::all},
         6,
         true,
         {"date="},
         {"type="}},
        {"vantorel",
         {.date = "", .orderStatus = PosOrderStatusEnum::failed, .pageIndex = 1},
         4,
         true,
         {"orderStatus=failed"},
         {"date="}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.brand) + " " + c.queryHas.front());
        BrandScope brand(c.brand);
        auto cubit = std::make_shared<PosOrderCubit>(interactor, false);
        await(cubit->onGetPosOrders(QStringLiteral("shop-hcm"), c.args));
        EXPECT_EQ(cubit->state().status, PosOrderStatus::success);
        EXPECT_EQ(size_t(cubit->state().mapOrders.orderCount()), c.orders);
        EXPECT_EQ(cubit->state().hasReachMax, c.reachMax);
        const std::string target = lastTarget("/api/v1/kiosk/pos/orders");
        for (const auto& s : c.queryHas) EXPECT_NE(target.find(s), std::string::npos) << target;
        for (const auto& s : c.queryLacks) EXPECT_EQ(target.find(s), std::string::npos) << target;
    }
    // Today's local midnight in Ho Chi Minh City goes out as 17:00 UTC of the day before.
    BrandScope brand("vantorel");
    auto cubit = std::make_shared<PosOrderCubit>(interactor, false);
    await(cubit->onGetPosOrders(QStringLiteral("shop-hcm"), {.date = "2024-03-05", .pageIndex = 1}));
    EXPECT_NE(lastTarget("/api/v1/kiosk/pos/orders").find("date=2024-03-04T17%3A00%3A00.000Z"), std::string::npos)
        << lastTarget("/api/v1/kiosk/pos/orders");

    // All of it, page by page, to the end, newest day first.
    cubit = std::make_shared<PosOrderCubit>(interactor, false);
    await(cubit->onGetPosOrders(QStringLiteral("shop-hcm"), {.pageIndex = 1}));
    EXPECT_FALSE(cubit->state().hasReachMax);
    await(cubit->onGetPosOrders(QStringLiteral("shop-hcm")));
    EXPECT_TRUE(cubit->state().hasReachMax);
    EXPECT_EQ(cubit->total(), 20);
    const auto& groups = cubit->state().mapOrders.groups();
    ASSERT_EQ(groups.size(), 4u) << "four local days";
    EXPECT_EQ(groups[0].day.toStdString(), today + "T00:00:00.000");
    for (const auto& g : groups)
        for (size_t i = 1; i < g.orders().size(); ++i) EXPECT_GT(*g.orders()[i - 1].incrementId, *g.orders()[i].incrementId);
}

// A whole order refunded, paid in cash and by a card with a tip: the refund is a transaction of
// its own beside the payment it went back to, with its record (its type as sent, from that payment) and
// the tip it gave back, so that nothing is left of the order's total.
TEST_F(PosOrderBackOfficeTest, AWholeOrderRefundIsSentAndReadBack) {
    struct Case {
        const char* id;
        double paid, tip;
    };
    for (const Case& c : {Case{"hist-3", dong(93'000), 0}, Case{"hist-4", dong(93'000), dong(3'000)}}) {
        SCOPED_TRACE(c.id);
        demo->reset();
        seed();
        open(c.id);
        ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("user-manager"), true, {}}), "<ok>");
        EXPECT_EQ(bloc->state().refundAmount, c.paid);
        EXPECT_TRUE(X::isRefundAll(bloc->state()));
        EXPECT_EQ(submit(), "<ok>");
        EXPECT_EQ(count("/api/v2/kiosk/orders/refund"), 1);
        const PosOrder back = read(c.id);
        EXPECT_EQ(back.status, OrderStatusEnum::refunded);
        ASSERT_EQ(back.orderTransactions.size(), 2u);
        const OrderTransaction& payment = back.orderTransactions.at(0);
        const OrderTransaction& refunded = back.orderTransactions.at(1);
        EXPECT_EQ(payment.status, OrderTransactionStatus::succeeded);
        EXPECT_EQ(refunded.status, OrderTransactionStatus::refunded);
        EXPECT_EQ(refunded.amount, c.paid);
        EXPECT_EQ(refunded.tip.value_or(0), c.tip);
        ASSERT_TRUE(refunded.refund);
        std::string sentType;
        for (const auto& r : demo->requests())
            if (r["path"] == "/api/v2/kiosk/orders/refund")
                sentType =
                    nlohmann::json::parse(r.value("body", std::string("{}")), nullptr, false).value("refundType", std::string());
        ASSERT_FALSE(sentType.empty());
        EXPECT_EQ(refunded.refund->type, refundTypeFromString(QString::fromStdString(sentType))) << "the type it was sent as";
        EXPECT_EQ(refunded.refund->parentId, payment.id);
        EXPECT_EQ(PosOrderExt::grandTotalMinusRefunds(back), 0);
    }
}

TEST_F(PosOrderBackOfficeTest, ARefundByItemsGoesBackToTheChosenPayment) {
    seed();
    open("hist-5");  // two Bánh mì and a Trà đào, paid 50 000 đ cash and 65 000 đ card
    ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("user-manager"), false, {}}), "<ok>");
    ASSERT_EQ(bloc->state().refundItems.size(), 3u);
    ItemToRefund first = bloc->state().refundItems[0];
    first.isSelect = true;
    bloc->add(UpdateItemRefundEvent{first});
    const auto cashTxn = bloc->state().refundTransactions.at(0);
    bloc->add(UpdateRefundTransactionEvent{cashTxn.copyWith(dong(35'000))});
    settle();
    EXPECT_EQ(submit(), "<ok>");
    const PosOrder back = read("hist-5");
    EXPECT_EQ(back.orderItems.at(0).qtyRefunded, 1);
    const auto left = await(orders->getTransactionToRefund("hist-5"));
    EXPECT_EQ(left.data->remainAmount, dong(115'000 - 35'000));
    EXPECT_EQ(left.data->data.at(0).amount, dong(15'000)) << "what is left of the cash payment";
}

TEST_F(PosOrderBackOfficeTest, ARefundByAmountAndACashRefundAfterAnEarlierPartialRefund) {
    seed();
    open("hist-4");  // one card payment of 93 000 đ with a tip of 3 000 đ
    ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("user-manager"), false, {}}), "<ok>");
    bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
    bloc->add(UpdateRefundAmountEvent{dong(10'000)});
    settle();
    EXPECT_EQ(submit(), "<ok>");
    EXPECT_EQ(await(orders->getTransactionToRefund("hist-4")).data->remainAmount, dong(83'000));

    open("hist-6");  // card 87 000 đ of which 29 000 đ were refunded before
    ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("user-manager"), false, {}}), "<ok>");
    EXPECT_EQ(bloc->state().maxRefundAmount, dong(58'000));
    EXPECT_EQ(bloc->state().refundTransactions.at(0).amount, dong(58'000));
    bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
    bloc->add(UpdateRefundAmountEvent{dong(60'000)});
    settle();
    EXPECT_EQ(submit(), "refund_amount_invalid") << "never more than is left";
    bloc->add(UpdateRefundAmountEvent{dong(20'000)});
    bloc->add(ToggleRefundCashEvent{true});
    settle();
    EXPECT_EQ(submit(), "<ok>");
    EXPECT_EQ(count("/api/v1/kiosk/orders/refund-items-by-cash"), 1);
    const auto left = await(orders->getTransactionToRefund("hist-6"));
    EXPECT_EQ(left.data->remainAmount, dong(38'000));
}

TEST_F(PosOrderBackOfficeTest, ARefundThatLostItsReplyIsNeverResent) {
    seed();
    open("hist-4");
    ASSERT_EQ(ask(InitRefundEvent{QStringLiteral("user-manager"), false, {}}), "<ok>");
    bloc->add(UpdateRefundTypeEvent{RefundTypeEnum::amount});
    bloc->add(UpdateRefundAmountEvent{dong(10'000)});
    settle();
    demo->fault({{"path", "/api/v2/kiosk/orders/refund-items"}, {"drop", true}, {"times", 1}});
    EXPECT_EQ(submit(), "<ok>") << "done, as what is left to refund shows";
    settle();
    EXPECT_FALSE(bloc->refundNeedsPreparation());
    EXPECT_EQ(count("/api/v2/kiosk/orders/refund-items"), 1);
    EXPECT_EQ(bloc->state().approvedById, QStringLiteral("user-manager"));
    EXPECT_EQ(bloc->state().maxRefundAmount, dong(83'000)) << "prepared again from what the back office recorded";
}

// The LAN deduct service charges; the back office then fails to record the payment. The order
// is remembered as charged: the next try records the payment without a second charge.
TEST_F(PosOrderBackOfficeTest, AChargeWhosePaymentWasNotRecordedIsNeverChargedAgain) {
    FakeDeductService lan;
    CorvaskApi::resetForTests();
    CorvaskApi::setCorvaskUrl(QStringLiteral("127.0.0.1"), lan.port());
    CorvaskApi::setCorvaskKey(QStringLiteral("shop-key"));
    QTemporaryDir dir;
    auto charges = std::make_shared<DeductChargeMemory>(std::shared_ptr<PreferenceStore>(PreferenceStore::load(dir.path())));
    auto lanOrders = std::make_shared<OrderRepositoryImpl>(
        std::make_shared<OrderApi>(client),
        std::make_shared<CorvaskApiImpl>(CorvaskClientOptions{std::chrono::milliseconds(3000)}));
    auto lanInteractor = std::make_shared<PosOrderInteractorImpl>(
        lanOrders, std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), nullptr),
        std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client)));
    bloc = std::make_shared<PosOrderDetailBloc>(lanInteractor, nullptr, printer, charges);
    seed();
    // A paid order shown as a deduct order: the back office refuses a second payment of it.
    PosOrder order = read("hist-3");
    order.paymentMethod = PaymentMethodTypeEnum::deduct;
    bloc->add(AddOrderDetailEvent{order, {}});
    settle();

    EXPECT_EQ(ask(DeductOrderEvent{true, {}}), "order_already_paid") << "the refusal as the back office gives it";
    ASSERT_EQ(lan.received.size(), 1u);
    EXPECT_EQ(lan.received[0].formValue("m"), "1");
    EXPECT_EQ(lan.received[0].formValue("orderid"), QString::number(*order.incrementId));
    EXPECT_TRUE(charges->isCharged("hist-3"));

    // Once the earlier payment is handed back, the next try records the charge it already made.
    std::optional<QString> recalled = QStringLiteral("<no callback>");
    bloc->add(RecallPaymentEvent{[&](std::optional<QString> e, std::optional<std::vector<QString>>) { recalled = e; },
                                 QStringLiteral("user-manager")});
    settle();
    ASSERT_EQ(recalled, std::nullopt);
    EXPECT_EQ(ask(DeductOrderEvent{true, {}}), "<ok>");
    EXPECT_EQ(lan.received.size(), 1u) << "charged once";
    EXPECT_FALSE(charges->isCharged("hist-3"));
    const PosOrder back = read("hist-3");
    ASSERT_FALSE(back.orderTransactions.empty());
    EXPECT_EQ(back.orderTransactions.back().paymentMethod, PaymentMethodTypeEnum::deduct);
    EXPECT_EQ(back.status, OrderStatusEnum::completed);
    CorvaskApi::resetForTests();
}

}  // namespace
