// A card's serve and complete: the ticket prints also when the card is gone before the reply,
// and only a card that still exists hears the outcome, as a message.
#include "presentation/features/kds/kds_card_actions.h"
#include "generated/s.h"
#include "presentation/features/kds/fake_kds_repository.h"
#include "presentation/features/kds/kds_order_bloc.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct Fixture {
    std::shared_ptr<FakeKdsRepository> repo = std::make_shared<FakeKdsRepository>();
    std::shared_ptr<KdsOrderBloc> bloc = std::make_shared<KdsOrderBloc>(repo);
    std::vector<ServedOrderPrint> printed;
    KdsCardActions actions{bloc, [this](const ServedOrderPrint& t) { printed.push_back(t); }};
    ~Fixture() { bloc->close(); }
};

KdsOrder orderA() {
    KdsOrder o;
    o.id = QStringLiteral("a");
    KdsOrderItem i;
    i.id = QStringLiteral("a1");
    i.qty = 2;
    o.orderItems = std::vector<KdsOrderItem>{i};
    return o;
}

TEST(KdsCardActionsTest, ALateResultStillPrintsAndTouchesNoCardThatHasGone) {
    for (const bool complete : {false, true}) {
        Fixture f;
        f.bloc->emitState(f.bloc->state().copyWith({.orders = std::vector<KdsOrder>{orderA()}}));
        auto& op = complete ? f.repo->completed : f.repo->served;
        const auto gate = op.hold([] { return okReply(json::parse(R"({"id":"a","ticketNumber":3})")); });
        auto card = std::make_unique<QObject>();
        int heard = 0;
        const auto done = [&](std::optional<QString>) { ++heard; };
        if (complete)
            f.actions.completeOrder(orderA(), card.get(), done);
        else
            f.actions.serveItem(QStringLiteral("a1"), card.get(), done);
        card.reset();  // the card scrolled away or its order left the list
        *gate = true;
        ASSERT_TRUE(waitUntil([&] { return f.printed.size() == 1; }));
        EXPECT_EQ(f.printed[0].ticketNumber, 3);
        EXPECT_EQ(heard, 0);
    }
}

TEST(KdsCardActionsTest, ACardThatStillExistsHearsTheMessageAndRefusalsPrintNothing) {
    const S s;
    struct Case {
        std::function<BaseResponse<ServedOrderPrintJson>()> reply;
        std::optional<QString> message;
        size_t printed;
    } cases[] = {
        {[] { return okReply(json::parse(R"({"id":"a"})")); }, std::nullopt, 1},
        {[]() -> BaseResponse<ServedOrderPrintJson> { refuse("order_item_is_served"); }, s.kdsOrderItemIsServed(), 0},
        {[]() -> BaseResponse<ServedOrderPrintJson> { timeOut(); }, s.networkFailed(), 0},
        {[] { return BaseResponse<ServedOrderPrintJson>{}; }, s.networkFailed(), 0},
    };
    for (const auto& c : cases) {
        Fixture f;
        f.bloc->emitState(f.bloc->state().copyWith({.orders = std::vector<KdsOrder>{orderA()}}));
        f.repo->served.then(c.reply);
        QObject card;
        std::optional<std::optional<QString>> heard;
        f.actions.serveItem(QStringLiteral("a1"), &card, [&](std::optional<QString> m) { heard = m; });
        ASSERT_TRUE(waitUntil([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, c.message);
        EXPECT_EQ(f.printed.size(), c.printed);
    }
}

TEST(KdsCardActionsTest, NothingIsSentWithoutIdsOrForAnOrderWithNothingLeftToServe) {
    Fixture f;
    KdsOrder served = orderA();
    (*served.orderItems)[0].deliveryQty = 2;
    KdsOrder noId = orderA();
    noId.id.reset();
    const auto ignored = [](std::optional<QString>) {};
    EXPECT_FALSE(f.actions.completeOrder(served, nullptr, ignored));
    EXPECT_FALSE(f.actions.completeOrder(noId, nullptr, ignored));
    EXPECT_FALSE(f.actions.serveItem(QString(), nullptr, ignored));
    // A served line's tap is sent all the same: the back end answers whether it is served.
    EXPECT_TRUE(f.actions.serveItem(QStringLiteral("a1"), nullptr, ignored));
    ASSERT_TRUE(waitUntil([&] { return f.bloc->runningHandlers() == 0; }));
    EXPECT_EQ(f.repo->calls, QStringList{"servedItem a1"});
}

}  // namespace
