// The table holders against the demo back office: the groups and tables of a shop, and a
// table with several orders (partly served, refunded and voided lines; a paid and a gift-card
// order) cleared, merged with another table, an order moved, cancelled and split, each read
// back from the back office.
#include "data/repositories/order/order_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/remote/table_api.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_interactor.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_interactor.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class TableBackOfficeTest : public DemoBackofficeTest {
protected:
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<TableRepositoryImpl> tables;
    std::shared_ptr<TableOrderInteractorImpl> interactor;
    std::shared_ptr<TableOrderCubit> cubit;

    void SetUp() override {
        DemoBackofficeTest::SetUp();
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        tables = std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client));
        interactor = std::make_shared<TableOrderInteractorImpl>(orders, tables);
        cubit = std::make_shared<TableOrderCubit>(interactor);
    }
    void seed(const char* tableId) {
        const auto [status, body] =
            demo->call("POST", "/__control/tables/orders", QByteArray(R"({"tableId": ")") + tableId + R"("})");
        ASSERT_EQ(status, 200) << body.toStdString();
    }
    void open(const char* tableId) {
        TableInfo t;
        t.id = QString::fromLatin1(tableId);
        cubit->setTable(t);
        await(cubit->getOrders(t.id.value()));
        ASSERT_EQ(cubit->state().status, TableOrderStatus::success);
        if (!cubit->state().orders.empty()) {
            ASSERT_TRUE(
                waitUntil([this] { return cubit->state().orderStatus == OrderDetailStatus::success && cubit->state().order; }));
        }
    }
    std::vector<QString> atTable(const char* tableId) {
        std::vector<QString> ids;
        const auto reply = await(orders->getOrderByTable(QString::fromLatin1(tableId)));
        for (const auto& o : reply.data.value_or(std::vector<Order>{})) ids.push_back(o.id.value_or(QString()));
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    template <class F>
    QString act(F start) {
        QString got = QStringLiteral("<no callback>");
        await(start([&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); }));
        return got;
    }
};

TEST_F(TableBackOfficeTest, TheShopsGroupsAndTheTablesOfEachGroupLoad) {
    auto holder = std::make_shared<TableCubit>(std::make_shared<TableInteractorImpl>(tables),
                                               [] { return std::optional<QString>(QStringLiteral("shop-hcm")); });
    await(holder->getTableGroups(QStringLiteral("shop-hcm")));
    ASSERT_EQ(holder->state().status, TableGroupStatus::success);
    ASSERT_EQ(holder->state().tableGroups.size(), 2u);
    EXPECT_EQ(holder->state().tableGroup->id, "grp-hcm-hall");
    ASSERT_TRUE(waitUntil([&] { return holder->state().tableGroupMap.size() == 2; }));
    EXPECT_EQ(holder->state().tableGroupMap.find("grp-hcm-hall")->size(), 4u);
    EXPECT_EQ(holder->state().tableGroupMap.find("grp-hcm-terrace")->size(), 3u);
}

TEST_F(TableBackOfficeTest, ATablesOrdersAreMergedMovedCancelledAndClearedAsReadBack) {
    seed("tbl-hcm-3");
    seed("tbl-hcm-2");
    open("tbl-hcm-3");
    EXPECT_EQ(cubit->state().orders.size(), 3u);

    // The orders of table 2 come over to table 3.
    EXPECT_EQ(act([&](auto cb) { return cubit->mergeTable(QStringLiteral("tbl-hcm-2"), cb); }), "<ok>");
    EXPECT_TRUE(cubit->state().isUpdated);
    EXPECT_TRUE(atTable("tbl-hcm-2").empty());
    EXPECT_EQ(atTable("tbl-hcm-3"), (std::vector<QString>{"tbl-hcm-2-dine", "tbl-hcm-2-gift", "tbl-hcm-2-paid", "tbl-hcm-3-dine",
                                                          "tbl-hcm-3-gift", "tbl-hcm-3-paid"}));
    ASSERT_TRUE(waitUntil([&] { return cubit->state().orders.size() == 6 && cubit->state().order; }));

    // Move the selected order to table 4, then cancel the next selected one.
    const QString moved = *cubit->state().order->id;
    EXPECT_EQ(act([&](auto cb) { return cubit->moveOrder(QStringLiteral("tbl-hcm-4"), cb); }), "<ok>");
    EXPECT_EQ(atTable("tbl-hcm-4"), std::vector<QString>{moved});
    ASSERT_TRUE(waitUntil([&] { return cubit->state().orders.size() == 5 && cubit->state().order; }));
    const QString cancelled = *cubit->state().order->id;
    EXPECT_NE(cancelled, moved);
    EXPECT_EQ(act([&](auto cb) { return cubit->cancelOrder(std::nullopt, cb, QStringLiteral("left")); }), "<ok>");
    const auto left = atTable("tbl-hcm-3");
    EXPECT_EQ(left.size(), 4u);
    EXPECT_EQ(std::count(left.begin(), left.end(), cancelled), 0);
    EXPECT_EQ(await(orders->getOrderById(cancelled)).data->status, OrderStatusEnum::canceled);

    // Merging an order into the selected one and the checks that never reach the back end.
    open("tbl-hcm-3");
    const QString target = *cubit->state().order->id;
    QString other;
    for (const auto& id : cubit->orderIds())
        if (id != target) other = id;
    EXPECT_EQ(act([&](auto cb) { return cubit->mergeOrder(other, cb); }), "<ok>");
    EXPECT_EQ(atTable("tbl-hcm-3").size(), 3u);
    // The merge reloads the table; the checks below need its selected order back.
    ASSERT_TRUE(waitUntil([&] {
        return cubit->state().orders.size() == 3 && cubit->state().orderStatus == OrderDetailStatus::success &&
               cubit->state().order;
    }));
    EXPECT_EQ(act([&](auto cb) { return cubit->mergeOrder(target, cb); }), "order_duplicate");
    EXPECT_EQ(act([&](auto cb) { return cubit->moveOrder(QStringLiteral("tbl-hcm-3"), cb); }), "table_duplicate");
    EXPECT_EQ(act([&](auto cb) { return cubit->mergeOrder(QStringLiteral("no-such-order"), cb); }), "order_not_found");

    // Table 5 asks for help in the demo; clearing frees its marks, its orders stay.
    TableInfo five;
    five.id = QStringLiteral("tbl-hcm-5");
    cubit->setTable(five);
    EXPECT_EQ(act([&](auto cb) { return cubit->clearTable(cb); }), "<ok>");
    TableQuery q;
    q.shopId = QStringLiteral("shop-hcm");
    q.tableGroupId = QStringLiteral("grp-hcm-terrace");
    const auto terrace = TableRecords::tables(await(tables->getTables(q)).data->tables);
    const auto it = std::find_if(terrace.begin(), terrace.end(), [](const TableInfo& t) { return t.id == "tbl-hcm-5"; });
    ASSERT_NE(it, terrace.end());
    EXPECT_FALSE(it->isHelp);
    EXPECT_EQ(it->status, TableStatusEnum::empty);
}

TEST_F(TableBackOfficeTest, SplittingMovesOnlyRemainingUnitsIntoANewOrder) {
    seed("tbl-hcm-3");
    const Order order = *await(orders->getOrderById(QStringLiteral("tbl-hcm-3-dine"))).data;
    auto split = std::make_shared<SplitOrderCubit>(interactor);
    split->initSplitOrder(order);
    // Phở: 3 ordered, 1 refunded, 2 served: two units; Trà đá: two; the voided flan none.
    const auto& units = split->state().splitOrders[0].orderItems;
    ASSERT_EQ(units.size(), 4u);
    QString pho, tea;
    for (const auto& u : units) (u.productName == QStringLiteral("Phở bò") ? pho : tea) = *u.id;
    // One Phở and one Trà đá go to the new order.
    for (const QString& id : {pho, tea}) {
        const auto& first = split->state().splitOrders[0];
        const auto unit =
            std::find_if(first.orderItems.begin(), first.orderItems.end(), [&](const OrderItem& u) { return u.id == id; });
        split->onSelectOrderItem(*unit->splitId, first.id);
    }
    split->onMovedOrderItems(split->state().splitOrders[1].id);
    EXPECT_EQ(act([&](auto cb) { return split->splitOrder(cb); }), "<ok>");

    const auto ids = atTable("tbl-hcm-3");
    ASSERT_EQ(ids.size(), 4u);
    QString created;
    for (const auto& id : ids)
        if (!id.startsWith(QStringLiteral("tbl-hcm-3-"))) created = id;
    ASSERT_FALSE(created.isEmpty());
    const Order fresh = *await(orders->getOrderById(created)).data;
    std::map<QString, std::pair<qint64, qint64>> lines;  // name -> qty, served
    for (const auto& l : fresh.orderItems) lines[*l.productName] = {l.qty.value_or(0), l.deliveryQty.value_or(0)};
    EXPECT_EQ(lines, (std::map<QString, std::pair<qint64, qint64>>{{"Phở bò", {1, 1}}, {"Trà đá", {1, 0}}}));
    const Order rest = *await(orders->getOrderById(QStringLiteral("tbl-hcm-3-dine"))).data;
    for (const auto& l : rest.orderItems)
        if (l.id == pho) {
            EXPECT_EQ(l.qty.value_or(0) - l.qtyRefunded, 1);  // one left to bill, the refunded one stays refunded
        }
}

}  // namespace
