// What each message of the shop's order topic does on the serving screen, without a broker.
#include "common/core/json.h"
#include "presentation/features/serving_order/bloc/serving_order_bloc.h"
#include "presentation/features/serving_order/fake_serving_order_interactor.h"
#include "presentation/features/serving_order/serving_order_event_handler.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

struct ServingOrderEventsFixture {
    std::shared_ptr<FakeServingOrderInteractor> api = std::make_shared<FakeServingOrderInteractor>();
    std::shared_ptr<ServingOrderBloc> bloc = std::make_shared<ServingOrderBloc>(api);
    QStringList sounds;
    ServingOrderEventHandler handler{{bloc, [this](QString id) { sounds << id; }, QStringLiteral("shop-1")}};

    ~ServingOrderEventsFixture() { bloc->close(); }
    void settle() {
        EXPECT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
};

}  // namespace

TEST(ServingOrderEventsTest, WhatEachEventDoes) {
    struct Case {
        const char* payload;
        ServingOrderTab shown;
        QStringList requests;
        QStringList sounds;
    } cases[] = {
        // Two ids and an order id: one sync of the two ids.
        {R"({"event":"item_change","data":{"orderIds":["o-1","o-2"],"orderId":"o-3"}})",
         ServingOrderTab::orders,
         {"getOrderByIds o-1,o-2"},
         {}},
        {R"({"event":"item_change","data":{"orderIds":[],"orderId":"o-1"}})", ServingOrderTab::orders, {"getOrderByIds o-1"}, {}},
        {R"({"event":"item_change","data":{}})", ServingOrderTab::orders, {}, {}},
        {R"({"event":"item_change"})", ServingOrderTab::orders, {}, {}},
        // A new order sounds, also when it names nothing to refetch.
        {R"({"event":"item_change","data":{"isNew":true,"orderId":"o-9","orderIds":["o-9"]}})",
         ServingOrderTab::orders,
         {"getOrderByIds o-9"},
         {"o-9"}},
        {R"({"event":"item_change","data":{"isNew":true}})", ServingOrderTab::orders, {}, {""}},
        {R"({"event":"served_all","data":{}})", ServingOrderTab::tables, {"getOrderByTable shop-1"}, {}},
        {R"({"event":"served_all"})", ServingOrderTab::items, {"getOrderByItem shop-1"}, {}},
        {R"({"event":"kds_item_change","data":{"orderIds":["o-1"]}})", ServingOrderTab::orders, {}, {}},
        {R"({"event":"waiting","data":{"count":2}})", ServingOrderTab::orders, {}, {}},
        {R"({"event":"hold","data":{"orderId":"o-1"}})", ServingOrderTab::orders, {}, {}},
        {R"({"event":"setting"})", ServingOrderTab::orders, {}, {}},
        {R"({"event":"no_such_event","data":{"orderIds":["o-1"]}})", ServingOrderTab::orders, {}, {}},
        // Wrong shapes are dropped.
        {R"({"event":"item_change","data":{"orderIds":"o-1"}})", ServingOrderTab::orders, {}, {}},
        {R"([1,2])", ServingOrderTab::orders, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        ServingOrderEventsFixture f;
        f.bloc->emitState(f.bloc->state().copyWith({.currentTab = c.shown}));
        f.handler.onOrderTopicMessage(json::parse(QByteArray(c.payload)));
        f.settle();
        EXPECT_EQ(f.api->calls, c.requests);
        EXPECT_EQ(f.sounds, c.sounds);
    }
}

TEST(ServingOrderEventsTest, AReconnectionReloadsTheShownTabOnce) {
    ServingOrderEventsFixture f;
    f.bloc->emitState(f.bloc->state().copyWith({.currentTab = ServingOrderTab::items}));
    f.handler.onOrderTopicResumed();
    f.settle();
    EXPECT_EQ(f.api->calls, QStringList({"getOrderByItem shop-1"}));
}

TEST(ServingOrderEventsTest, NothingReachesAClosedHolder) {
    ServingOrderEventsFixture f;
    f.bloc->close();
    f.handler.onOrderTopicMessage(json::parse(QByteArray(R"({"event":"item_change","data":{"orderIds":["o-1"]}})")));
    f.handler.onOrderTopicResumed();
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.api->calls.isEmpty());
}
