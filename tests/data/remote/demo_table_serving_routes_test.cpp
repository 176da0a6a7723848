// The demo back office's floor-map and serving routes, driven through the terminal's table and
// serving interfaces over HTTP.
#include "common/network/network_error.h"
#include "data/models/history/printing/print_payloads.h"
#include "data/models/history/table/tables.h"
#include "data/remote/serving_order_api.h"
#include "data/repositories/table_repository.h"
#include "remote_area_fixture.h"

#include <map>

namespace pos {
namespace {

using Json = nlohmann::json;

class DemoFloorRoutes : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        test::DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        token = demo->token();
        client = clientFor(token);
        tables = std::make_unique<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client));
        serving = std::make_unique<ServingOrderRepositoryImpl>(std::make_shared<ServingOrderApiImpl>(client));
    }
    static std::shared_ptr<net::HttpClient> clientFor(const QString& t) {
        auto c = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
        if (!t.isEmpty()) c->addInterceptor(std::make_shared<test::BearerToken>(t));
        return c;
    }
    template <class T>
    static std::string failureCode(QCoro::Task<T>&& task, int* status = nullptr) {
        try {
            test::run(std::move(task));
        } catch (const net::HttpClientFailure& f) {
            if (status) *status = f.statusCode().value_or(0);
            return NetworkError::fromFailure(f).error.value_or(QStringLiteral("<none>")).toStdString();
        }
        return "<no failure>";
    }
    std::map<QString, TableInfo> floor(TableQuery q = {}) {
        const auto reply = test::run(tables->getTables(std::move(q)));
        std::map<QString, TableInfo> out;
        EXPECT_TRUE(reply.data && reply.data->tables);
        if (reply.data && reply.data->tables)
            for (const auto& j : *reply.data->tables) {
                const TableInfo t = TableInfo::fromJson(j);
                out[t.id.value_or(QString())] = t;
            }
        return out;
    }
    // Places an order through the order routes (the terminal's order client is not under test).
    void placeOrderOn(const char* tableId, const char* tableName) {
        auto orders = clientFor(token);
        net::HttpRequest r;
        r.method = QStringLiteral("POST");
        r.path = QStringLiteral("/api/v1/kiosk/orders/place-order");
        r.body = Json{
            {"tableId", tableId},
            {"tableName", tableName},
            {"orderItems", Json::array({{{"productId", "p-cafe"}, {"productName", "Cà phê sữa"}, {"qty", 2}, {"price", 3500}}})}};
        const Json reply = test::run(orders->sendForObject(std::move(r)));
        ASSERT_TRUE(reply.value("isSuccess", false)) << reply.dump();
    }

    QString token;
    std::shared_ptr<net::HttpClient> client;
    std::unique_ptr<TableRepository> tables;
    std::unique_ptr<ServingOrderRepository> serving;
};

TEST_F(DemoFloorRoutes, TablesGroupsAndCounts) {
    const auto all = test::run(tables->getTables({QStringLiteral("shop-hcm"), std::nullopt, std::nullopt, false}));
    ASSERT_TRUE(all.data && all.data->tables);
    EXPECT_EQ(all.data->tables->size(), 7u);
    EXPECT_EQ(all.data->freeTables, 5);
    EXPECT_EQ(all.data->bookedTables, 1);
    EXPECT_EQ(all.data->doneTables, 1);
    EXPECT_EQ(all.data->occupiedTables, 0);

    const auto groups = test::run(tables->getTableGroups(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(groups.data);
    ASSERT_EQ(groups.data->size(), 2u);
    const QString terrace = TableGroup::fromJson(groups.data->at(1)).id.value_or(QString());
    const auto terraceTables = floor({QStringLiteral("shop-hcm"), terrace, std::nullopt, std::nullopt});
    EXPECT_EQ(terraceTables.size(), 3u);
    EXPECT_TRUE(terraceTables.count(QStringLiteral("tbl-hcm-5")));
    const auto found = floor({std::nullopt, std::nullopt, QStringLiteral("t7"), std::nullopt});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->second.pax, 8);

    // An open order seats its table; the counts follow.
    placeOrderOn("tbl-hcm-1", "T1");
    const auto seated = floor();
    EXPECT_EQ(seated.at(QStringLiteral("tbl-hcm-1")).status, TableStatusEnum::occupied);
    EXPECT_TRUE(seated.at(QStringLiteral("tbl-hcm-1")).seatTime);
    const auto counts = test::run(tables->getCountTableByStatus());
    ASSERT_TRUE(counts.data);
    EXPECT_EQ(*counts.data, (KioskCountTableByStatus{4, 1, 1, 1}));
}

TEST_F(DemoFloorRoutes, HelpRequestsAndClearing) {
    EXPECT_TRUE(floor().at(QStringLiteral("tbl-hcm-5")).isHelp);
    EXPECT_EQ(test::run(tables->solveTable(QStringLiteral("tbl-hcm-5"))).data, true);
    EXPECT_FALSE(floor().at(QStringLiteral("tbl-hcm-5")).isHelp);
    EXPECT_EQ(test::run(tables->solveTable(QStringLiteral("tbl-hcm-5"))).data, false) << "nothing left to solve";
    EXPECT_EQ(failureCode(tables->solveTable(QStringLiteral("tbl-none"))), "table_not_found");

    EXPECT_TRUE(test::run(tables->clearTable(QStringLiteral("tbl-hcm-6"))).isSuccess);
    EXPECT_EQ(floor().at(QStringLiteral("tbl-hcm-6")).status, TableStatusEnum::empty);
    EXPECT_EQ(failureCode(tables->clearTable(QStringLiteral("tbl-none"))), "table_not_found");
    EXPECT_EQ(test::run(tables->clearAllTable()).data, true);
    EXPECT_EQ(*test::run(tables->getCountTableByStatus()).data, (KioskCountTableByStatus{7, 0, 0, 0}));

    demo->reset();
    EXPECT_EQ(floor().at(QStringLiteral("tbl-hcm-4")).status, TableStatusEnum::booked) << "reset restores the fixture";
}

TEST_F(DemoFloorRoutes, RefusalsCarryACode) {
    int status = 0;
    TableRepositoryImpl anonymous(std::make_shared<TableApiImpl>(clientFor({})));
    EXPECT_EQ(failureCode(anonymous.getTables({}), &status), "unauthorized");
    EXPECT_EQ(status, 401);
    ServingOrderRepositoryImpl anonymousServing(std::make_shared<ServingOrderApiImpl>(clientFor({})));
    EXPECT_EQ(failureCode(anonymousServing.getOrder(QStringLiteral("shop-hcm")), &status), "unauthorized");
    EXPECT_EQ(status, 401);

    // The cashier works at one shop only.
    auto cashier = clientFor(demo->token(QStringLiteral("user-cashier"), QStringLiteral("shop-hcm")));
    TableRepositoryImpl cashierTables(std::make_shared<TableApiImpl>(cashier));
    EXPECT_EQ(
        failureCode(cashierTables.getTables({QStringLiteral("shop-nyc"), std::nullopt, std::nullopt, std::nullopt}), &status),
        "shop_not_allowed");
    EXPECT_EQ(status, 403);
    ServingOrderRepositoryImpl cashierServing(std::make_shared<ServingOrderApiImpl>(cashier));
    EXPECT_EQ(failureCode(cashierServing.getOrder(QStringLiteral("shop-nyc"))), "shop_not_allowed");

    const auto [badStatus, badBody] = demo->call("GET", QStringLiteral("/api/v1/kiosk/management/tables?includeOrderInfo=maybe"));
    EXPECT_EQ(badStatus, 401) << "the token is checked before the query";
    EXPECT_EQ(failureCode(serving->servedItem({})), "order_item_ids_required");
    EXPECT_EQ(failureCode(serving->servedItem({QStringLiteral("srv-none")})), "order_item_not_found");
    EXPECT_EQ(failureCode(serving->servedItem({QStringLiteral("srv-i1"), QStringLiteral("srv-i3")})),
              "order_items_of_several_orders");
    EXPECT_EQ(failureCode(serving->servedAllByOrder(QStringLiteral("srv-none"))), "order_not_found");
}

// The serving views over the shop's kitchen orders: the kitchen's own five (kds-o1 at T1 with
// two Phở bò and a Trà đá, kds-o2 to go with a Bánh mì, kds-o3 at T4 with a Cơm tấm, kds-o4 to go
// with two Cà phê sữa, kds-o5 held at T2 with a Bún chả: 8 units) and the three of the serving
// fixture (srv-hcm-1 at T2 with two Phở bò and one Trà đá of two left, srv-hcm-2 at T3 with a
// Phở bò, srv-hcm-3 to go with three Bánh mì: 7 units).
TEST_F(DemoFloorRoutes, ServingViewsAndServedChanges) {
    const auto byOrders = test::run(serving->getOrder(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(byOrders.data && byOrders.data->data);
    EXPECT_EQ(byOrders.data->data->size(), 5u + 3u);
    EXPECT_EQ(byOrders.data->unservedItems, 8 + 7);
    for (const auto& o : *byOrders.data->data) EXPECT_TRUE(ServingOrderExt::isServing(o)) << o.id->toStdString();

    const auto byTables = test::run(serving->getOrderByTable(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(byTables.data && byTables.data->data);
    EXPECT_EQ(byTables.data->data->size(), 4u) << "T1, T4, T2 and T3; the to-go orders sit at no table";
    for (const auto& t : *byTables.data->data) EXPECT_TRUE(ServingTableExt::isValid(t));

    const auto byItems = test::run(serving->getOrderByItem(QStringLiteral("shop-hcm")));
    ASSERT_TRUE(byItems.data && byItems.data->data);
    const auto pho = std::find_if(byItems.data->data->begin(), byItems.data->data->end(),
                                  [](const ServingItemProduct& p) { return p.productId == QStringLiteral("p-pho"); });
    ASSERT_NE(pho, byItems.data->data->end());
    EXPECT_EQ(pho->orders->size(), 3u) << "kds-o1, srv-hcm-1 and srv-hcm-2";

    const auto ticket = test::run(serving->servedItem({QStringLiteral("srv-i1")}));
    ASSERT_TRUE(ticket.data);
    EXPECT_EQ((*ticket.data)["orderId"], "srv-hcm-1");
    EXPECT_EQ((*ticket.data)["items"].size(), 1u);
    // One unit a serve, and the ticket in the after-serving form.
    const ServedOrderPrint print = ServedOrderPrint::fromJson(*ticket.data);
    EXPECT_EQ(print.id, QStringLiteral("srv-hcm-1"));
    ASSERT_EQ(print.orderItems.size(), 1u);
    EXPECT_EQ(print.orderItems[0].qty, 1);
    EXPECT_EQ(test::run(serving->getOrder(QStringLiteral("shop-hcm"))).data->unservedItems, 15 - 1);

    const auto tableTickets = test::run(serving->servedAllByTable(QStringLiteral("tbl-hcm-3")));
    ASSERT_TRUE(tableTickets.data);
    ASSERT_EQ(tableTickets.data->size(), 1u);
    EXPECT_EQ(tableTickets.data->front()["orderId"], "srv-hcm-2");
    EXPECT_TRUE(test::run(serving->servedAllByTable(QStringLiteral("tbl-hcm-3"))).data->empty()) << "nothing left there";
    EXPECT_EQ((*test::run(serving->servedAllByOrder(QStringLiteral("srv-hcm-3"))).data)["items"].size(), 1u);

    // A newly placed order joins the list (14 - 1 at T3 - 3 to go + 2 new); serving the shop
    // empties it.
    placeOrderOn("tbl-hcm-7", "T7");
    const auto withNew = test::run(serving->getOrder(QStringLiteral("shop-hcm")));
    EXPECT_EQ(withNew.data->unservedItems, 14 - 1 - 3 + 2);
    EXPECT_EQ(withNew.data->data->size(), 5u + 1u + 1u);
    EXPECT_EQ(test::run(serving->servedAll()).data, true);
    const auto none = test::run(serving->getOrder(QStringLiteral("shop-hcm")));
    EXPECT_EQ(none.data->unservedItems, 0);
    EXPECT_TRUE(none.data->data->empty());
}

}  // namespace
}  // namespace pos
