// The online wait of a payment on its own, against a private mosquitto on loopback and a
// scripted back end: a pushed outcome is believed only once the back end confirms it and ends
// the wait once, a payment given up on the screen stays watched and holds back a second one, a
// split share's wait hears only its own share, and a broker lost mid-wait is told and caught up.
#include "../../../../common/mqtt/test_publisher.h"
#include "../../../common/payment/fake_payment_interactor.h"
#include "../../../support/demo_session.h"
#include "common/mqtt/mqtt_client_manager.h"
#include "presentation/common/payment/payment_bloc.h"
#include "presentation/common/payment/split_payment_bloc.h"
#include "presentation/features/payment/online_wait/online_payment_wait_cubit.h"
#include "support/async_test.h"
#include "support/fixture_failure.h"
#include "support/mosquitto_broker.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace pos;
using namespace pos::test;

namespace {

const QString kWaitShop = QStringLiteral("shop-wait");

OrderTransaction heldTransaction(const char* id, OrderTransactionStatus status, const char* lastFour = nullptr) {
    OrderTransaction t;
    t.id = QString::fromLatin1(id);
    t.status = status;
    if (lastFour) t.cardLastFourNumber = QString::fromLatin1(lastFour);
    return t;
}

class OnlinePaymentWaitRoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!MosquittoBroker::available()) return;
        broker = new MosquittoBroker();
        if (!broker->start()) POS_FIXTURE_FAILURE() << broker->log().toStdString();
    }
    static void TearDownTestSuite() {
        delete broker;
        broker = nullptr;
    }
    void SetUp() override {
        if (!MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        ASSERT_NE(broker, nullptr);
        if (!broker->isRunning()) {
            ASSERT_TRUE(broker->start());
        }
        backEnd->order = orderOf(5000);
        OnlinePaymentWaitCubit::Deps d;
        d.payment = payment;
        d.split = split;
        const QString uri = broker->tcpUri();
        d.makeReader = [this, uri] { return readers.open(uri); };
        d.shopId = [] { return kWaitShop; };
        d.announcePaid = [this](double cents) { announced.push_back(cents); };
        wait = std::make_shared<OnlinePaymentWaitCubit>(std::move(d));
        wait->setOrderId(QStringLiteral("order-1"));
        outcomeSub = wait->listenOutcomes([this](const OnlinePaymentOutcome& o) { outcomes.push_back(o); });
    }
    void TearDown() override {
        outcomeSub.cancel();
        seenSub.cancel();
        wait.reset();
        EXPECT_TRUE(readers.allClosed()) << "a payment status connection was never closed";
    }

    bool listening() {
        auto* r = wait->reader();
        return r && r->isConnected() && r->topics().contains(mqttTopic(QStringLiteral("payment_shop"), kWaitShop));
    }
    // The order paid with the method: the payment then waits for the terminal, and the wait
    // listens (and has asked once for what was decided before it listened).
    void payAndListen(PaymentProviderMethod provider = PaymentProviderMethod::finix) {
        payment->add(InitialValue{QStringLiteral("order-1")});
        ASSERT_TRUE(waitUntil([&] { return payment->state().status == PaymentStatus::loadSuccess; }));
        payment->add(SetPaymentMethodEvent{methodOf(PaymentMethodTypeEnum::credit, provider)});
        payment->add(PayEvent{});
        ASSERT_TRUE(waitUntil([&] { return payment->state().status == PaymentStatus::waitOnlineResponse; }));
        startAndListen(false);
    }
    void startAndListen(bool share) {
        const size_t before = backEnd->checkCalls.size();
        wait->start(share);
        ASSERT_TRUE(waitUntil([&] { return listening(); }, 8000)) << broker->log().toStdString();
        ASSERT_TRUE(waitUntil([&] { return backEnd->checkCalls.size() > before; }, 8000)) << "the catch-up check";
        ASSERT_NE(wait->reader(), nullptr) << "the catch-up check found the wait already over";
        // The test hears the wait's connection after the wait itself: what it saw, the wait handled.
        seenSub = wait->reader()->messagesStream().listen([this](const MQTTClientManager::Messages& batch) {
            for (const MqttMessage& m : batch) seen.push_back(m.text());
        });
    }
    void push(const nlohmann::json& payload) {
        TestPublisher(broker->tcpUri()).publish(mqttTopic(QStringLiteral("payment_shop"), kWaitShop),
                                                QByteArray::fromStdString(payload.dump()));
    }
    static nlohmann::json status(const char* txn, const char* status, const char* order = "order-1") {
        return {{"orderId", order}, {"orderTransactionId", txn}, {"status", status}, {"amount", 5000},
                {"cardLastFourNumber", "4242"}, {"failureMessage", "Card declined"}};
    }
    // Pushes `what`, then a marker of another order: once the marker was heard, `what` was
    // handled before it, and what it asked of the back end was answered.
    void pushAndSettle(const nlohmann::json& what) {
        push(what);
        const QString marker = QString::fromStdString(status("txn-marker", "failed", "order-marker").dump());
        TestPublisher(broker->tcpUri()).publish(mqttTopic(QStringLiteral("payment_shop"), kWaitShop), marker.toUtf8());
        ASSERT_TRUE(waitUntil([&] { return seen.contains(marker) && payment->runningHandlers() == 0; }, 8000));
        seen.clear();
    }

    static inline MosquittoBroker* broker = nullptr;
    std::shared_ptr<FakePaymentInteractor> backEnd = std::make_shared<FakePaymentInteractor>();
    std::shared_ptr<PaymentBloc> payment = std::make_shared<PaymentBloc>(backEnd);
    std::shared_ptr<SplitPaymentBloc> split = std::make_shared<SplitPaymentBloc>(backEnd, nullptr);
    std::shared_ptr<OnlinePaymentWaitCubit> wait;
    Subscription outcomeSub;
    std::vector<OnlinePaymentOutcome> outcomes;
    std::vector<double> announced;
    QStringList seen;  // what the wait's connection delivered, as the test heard it
    Subscription seenSub;
    BrokerConnections readers;
};

// What the back end holds when a status of the payment is pushed decides what the wait reports.
TEST_F(OnlinePaymentWaitRoad, APushedStatusEndsTheWaitOnlyAsTheBackEndConfirmsIt) {
    struct Case {
        const char* name;
        const char* pushed;
        std::optional<OrderTransactionStatus> held;  // none: the back end does not answer
        std::optional<OrderTransactionStatus> outcome;
    };
    const Case cases[] = {
        {"a confirmed success", "succeeded", OrderTransactionStatus::succeeded, OrderTransactionStatus::succeeded},
        {"a forged success", "succeeded", OrderTransactionStatus::draft, std::nullopt},
        {"a success the back end cannot confirm", "succeeded", std::nullopt, std::nullopt},
        {"a success the back end knows as declined", "succeeded", OrderTransactionStatus::failed, OrderTransactionStatus::failed},
        {"a failure", "failed", OrderTransactionStatus::draft, OrderTransactionStatus::failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd->transactions.clear();
        outcomes.clear();
        announced.clear();
        payAndListen();
        if (c.held) backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", *c.held, "1111");
        const size_t checks = backEnd->checkCalls.size();
        push(status("txn-1", c.pushed));
        if (c.outcome) {
            ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }, 8000));
            ASSERT_EQ(outcomes.size(), 1u);
            EXPECT_EQ(outcomes[0].status, *c.outcome);
            EXPECT_FALSE(outcomes[0].share);
            EXPECT_EQ(wait->reader(), nullptr) << "the connection closes on the outcome";
        } else {
            ASSERT_TRUE(waitUntil([&] { return backEnd->checkCalls.size() > checks; }, 8000)) << "the success is asked";
            pushAndSettle(status("txn-1", "draft"));
            EXPECT_TRUE(outcomes.empty());
            EXPECT_TRUE(listening()) << "the wait goes on";
        }
        const bool confirmed = c.outcome == OrderTransactionStatus::succeeded;
        EXPECT_EQ(announced, confirmed ? std::vector<double>{5000} : std::vector<double>{});
        if (confirmed) {
            EXPECT_EQ(outcomes[0].lastFour, "1111") << "the card as the back office holds it";
        }
        if (std::string(c.pushed) == "failed") {
            EXPECT_EQ(outcomes[0].failureMessage, "Card declined");
        }
        wait->stop();
        payment->add(ResetPaymentStatusEvent{});
    }
}

TEST_F(OnlinePaymentWaitRoad, OnlyThisPaymentsStatusesAreHeardAndTheEndIsReportedOnce) {
    payAndListen();
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::failed);
    const size_t checks = backEnd->checkCalls.size();
    push(status("txn-1", "succeeded", "order-other"));
    push(status("txn-2", "succeeded"));
    push({{"orderId", "order-1"}, {"orderTransactionId", "txn-1"}});
    pushAndSettle(status("txn-1", "draft"));
    EXPECT_EQ(backEnd->checkCalls.size(), checks) << "no other payment's success is asked of the back end";
    EXPECT_TRUE(outcomes.empty());
    // A push and a check both tell the end: it is reported once.
    push(status("txn-1", "failed"));
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }, 8000));
    wait->check([](std::optional<QString>, bool) {});
    wait->handlePaymentEvent(QString::fromStdString(status("txn-1", "failed").dump()));
    ASSERT_TRUE(waitUntil([&] { return payment->runningHandlers() == 0; }));
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(OnlinePaymentWaitRoad, ACheckAnswersAnErrorAnOpenPaymentOrItsEnd) {
    payAndListen();
    std::vector<std::pair<std::optional<QString>, bool>> answers;
    const auto ask = [&] {
        wait->check([&](std::optional<QString> error, bool open) { answers.emplace_back(error, open); });
        return waitUntil([&] { return payment->runningHandlers() == 0; });
    };
    ASSERT_TRUE(ask());
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::draft);
    ASSERT_TRUE(ask());
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::succeeded);
    ASSERT_TRUE(ask());
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_TRUE(answers[0].first) << "no answer of the back end is an error";
    EXPECT_EQ(answers[1], std::make_pair(std::optional<QString>(), true));
    EXPECT_EQ(answers[2], std::make_pair(std::optional<QString>(), false));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(outcomes[0].status, OrderTransactionStatus::succeeded);
    EXPECT_EQ(wait->reader(), nullptr) << "the connection closes on the outcome";
}

// A QR payment the back end still holds open after the cancel: given up on the screen, it stays
// heard and holds back the next payment until it ended (the cancel is asked again before).
TEST_F(OnlinePaymentWaitRoad, AnAbandonedPaymentStaysWatchedAndHoldsBackTheNextUntilItEnds) {
    payAndListen(PaymentProviderMethod::gpay);
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::draft);
    std::vector<OnlineWaitCancel> cancels;
    ASSERT_TRUE(wait->cancel([&](OnlineWaitCancel how) { cancels.push_back(how); }));
    ASSERT_TRUE(waitUntil([&] { return payment->state().status == PaymentStatus::initial; }));
    EXPECT_EQ(cancels, std::vector<OnlineWaitCancel>{OnlineWaitCancel::givenUp});
    ASSERT_EQ(backEnd->cancelCalls.size(), 1u) << "the back end is asked to cancel it";
    EXPECT_EQ(backEnd->cancelCalls[0].orderTransactionId, "txn-1");
    EXPECT_EQ(wait->state().abandonedTransaction, "txn-1");
    EXPECT_TRUE(listening()) << "a late payment is still heard";

    std::vector<AbandonedCheck> found;
    const auto before = [&] {
        found.clear();
        EXPECT_TRUE(wait->checkAbandoned([&](AbandonedCheck f) { found.push_back(f); }));
        return waitUntil([&] { return !found.empty(); });
    };
    ASSERT_TRUE(before());
    EXPECT_EQ(found, std::vector<AbandonedCheck>{AbandonedCheck::open}) << "still open: no second payment";
    EXPECT_EQ(backEnd->cancelCalls.size(), 2u) << "the cancel is asked again before the next payment";
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::canceled);
    ASSERT_TRUE(before());
    EXPECT_EQ(found, std::vector<AbandonedCheck>{AbandonedCheck::ended});
    EXPECT_EQ(wait->state().abandonedTransaction, "");
    EXPECT_EQ(wait->reader(), nullptr);
    EXPECT_FALSE(wait->checkAbandoned([](AbandonedCheck) {})) << "nothing is kept any more";
    EXPECT_TRUE(outcomes.empty());
}

TEST_F(OnlinePaymentWaitRoad, AnAbandonedPaymentPaidLateIsTheOutcomeAndItsFailureEndsTheWatch) {
    for (const char* late : {"succeeded", "failed"}) {
        SCOPED_TRACE(late);
        outcomes.clear();
        backEnd->transactions.clear();
        payAndListen(PaymentProviderMethod::gpay);
        const QString txn = payment->transactionId().value_or(QString());
        backEnd->transactions[txn] = heldTransaction("", OrderTransactionStatus::draft);
        wait->cancel([](OnlineWaitCancel) {});
        ASSERT_TRUE(waitUntil([&] { return wait->state().abandonedTransaction == txn; }));
        backEnd->transactions[txn] = heldTransaction("", std::string(late) == "succeeded" ? OrderTransactionStatus::succeeded
                                                                                         : OrderTransactionStatus::failed);
        push(status(txn.toLatin1().constData(), late));
        ASSERT_TRUE(waitUntil([&] { return wait->state().abandonedTransaction.isEmpty() && !wait->reader(); }, 8000));
        if (std::string(late) == "succeeded") {
            ASSERT_EQ(outcomes.size(), 1u);
            EXPECT_EQ(outcomes[0].status, OrderTransactionStatus::succeeded);
        } else {
            EXPECT_TRUE(outcomes.empty()) << "the given-up payment ended: nothing to tell";
        }
    }
}

TEST_F(OnlinePaymentWaitRoad, ACancelTheBackEndRefusesIsSettledByTheTransactionsState) {
    struct Case {
        const char* name;
        bool cancels;
        std::optional<OrderTransactionStatus> held;
        OnlineWaitCancel answer;
        bool waitGoesOn;
    };
    const Case cases[] = {
        {"cancelled", true, std::nullopt, OnlineWaitCancel::cancelled, false},
        {"refused, still open", false, OrderTransactionStatus::draft, OnlineWaitCancel::notConfirmed, true},
        {"refused, but cancelled", false, OrderTransactionStatus::canceled, OnlineWaitCancel::givenUp, false},
        {"refused, as it was paid", false, OrderTransactionStatus::succeeded, OnlineWaitCancel::settled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        backEnd->transactions.clear();
        payAndListen();
        if (c.held) backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", *c.held);
        backEnd->cancelScript.push_back({[ok = c.cancels] { return test::ok(ok); }});
        std::vector<OnlineWaitCancel> answers;
        ASSERT_TRUE(wait->cancel([&](OnlineWaitCancel how) { answers.push_back(how); }));
        ASSERT_TRUE(waitUntil([&] { return !answers.empty() && payment->runningHandlers() == 0; }));
        EXPECT_EQ(answers, std::vector<OnlineWaitCancel>{c.answer});
        EXPECT_EQ(listening(), c.waitGoesOn);
        EXPECT_EQ(outcomes.size(), c.answer == OnlineWaitCancel::settled ? 1u : 0u);
        EXPECT_EQ(wait->state().abandonedTransaction, "");
        wait->stop();
        payment->add(ResetPaymentStatusEvent{});
    }
}

// A share paid by card: only its own transaction of the order is heard, and its end closes the
// share's wait (the payment's own wait is not touched).
TEST_F(OnlinePaymentWaitRoad, ASplitSharesWaitHearsOnlyItsShareAndEndsAsAShare) {
    split->add(GetPaymentOrderEvent{QStringLiteral("order-1")});
    ASSERT_TRUE(waitUntil([&] { return split->state().splitPayments.size() == 2; }));
    const QString share = split->state().splitPayments.front().id;
    split->add(SplitUpdatePaymentMethodEvent{methodOf(PaymentMethodTypeEnum::credit, PaymentProviderMethod::finix), share});
    split->add(SplitPayEvent{share, [](std::optional<QString>) {}});
    ASSERT_TRUE(waitUntil([&] { return split->state().paymentStep == SplitPaymentStep::waitOnlineResponse; }));
    const QString txn = split->state().splitPaying->transactionId.value_or(QString());
    ASSERT_FALSE(txn.isEmpty());
    startAndListen(true);
    EXPECT_TRUE(wait->state().share);
    EXPECT_TRUE(wait->waiting());
    backEnd->transactions[txn] = heldTransaction("", OrderTransactionStatus::succeeded, "9999");
    push(status("txn-elsewhere", "succeeded"));
    push(status(txn.toLatin1().constData(), "succeeded", "order-other"));
    push(status(txn.toLatin1().constData(), "succeeded"));
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }, 8000));
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_TRUE(outcomes[0].share);
    EXPECT_EQ(outcomes[0].status, OrderTransactionStatus::succeeded);
    EXPECT_EQ(outcomes[0].lastFour, "9999");
    EXPECT_FALSE(wait->state().share) << "the share's wait is over";
    EXPECT_EQ(wait->reader(), nullptr);
}

TEST_F(OnlinePaymentWaitRoad, ABrokerLostMidWaitIsToldAndItsReturnCatchesUpWithWhatWasDecided) {
    payAndListen();
    EXPECT_FALSE(wait->state().liveUnavailable);
    broker->stop();
    ASSERT_TRUE(waitUntil([&] { return wait->state().liveUnavailable; }, 8000)) << "the lost broker is told";
    // Decided while nobody could hear it: the return asks for it.
    backEnd->transactions[QStringLiteral("txn-1")] = heldTransaction("txn-1", OrderTransactionStatus::succeeded);
    const size_t checks = backEnd->checkCalls.size();
    ASSERT_TRUE(broker->start());
    ASSERT_TRUE(waitUntil([&] { return !outcomes.empty(); }, 15000)) << "the return catches up";
    EXPECT_GT(backEnd->checkCalls.size(), checks);
    EXPECT_EQ(outcomes[0].status, OrderTransactionStatus::succeeded);
    EXPECT_FALSE(wait->state().liveUnavailable);
    EXPECT_TRUE(announced.empty()) << "only a pushed success announces its amount";
}

TEST(OnlinePaymentWait, WithoutAConnectionNothingCanBeHeardAndOnlyTheCheckTells) {
    auto backEnd = std::make_shared<FakePaymentInteractor>();
    backEnd->order = orderOf(5000);
    auto payment = std::make_shared<PaymentBloc>(backEnd);
    OnlinePaymentWaitCubit wait({payment, nullptr, nullptr, [] { return kWaitShop; }, nullptr});
    wait.start(false);
    EXPECT_TRUE(wait.state().liveUnavailable);
    EXPECT_EQ(wait.reader(), nullptr);
    EXPECT_FALSE(wait.waiting()) << "nothing waits before the payment does";
}

}  // namespace
