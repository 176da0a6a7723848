// The moves of the table-order and split-order holders against the demo back office's scripted
// faults: a cancel, a merge, a move or a split whose reply is lost, cut, unreadable or a 5xx is
// read back from the back office before the screen is told anything, is done there once, and is
// never sent again while the back office cannot tell what became of it.
#include "common/core/async.h"
#include "data/repositories/order/order_api.h"
#include "data/remote/order_api_support.h"
#include "data/remote/table_api.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/features/table_order/split_order_cubit.h"
#include "presentation/features/table_order/table_order_cubit.h"
#include "presentation/features/table_order/table_order_interactor.h"
#include "support/async_test.h"
#include "support/money_faults.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <stdexcept>

using namespace pos;
using namespace pos::test;

namespace {

using Callback = std::function<void(std::optional<QString>)>;

class TableMoveOutcomes : public DemoApiTest {
protected:
    void SetUp() override {
        DemoApiTest::SetUp();
        client = signedInClient(std::chrono::milliseconds(3000), std::chrono::milliseconds(kMoneyReceiveMs));
        orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), nullptr);
        interactor = std::make_shared<TableOrderInteractorImpl>(
            orders, std::make_shared<TableRepositoryImpl>(std::make_shared<TableApiImpl>(client)));
    }

    // One move as its screen makes it through its holder: the back office's call, the read that
    // tells what became of it, and whether the back office holds it done (once).
    struct Move {
        const char* method;
        std::string path;
        std::string readPath;
        std::function<QCoro::Task<>(Callback)> start;
        std::function<bool()> held;
    };
    // A kind of move; `open` seeds the tables afresh and opens the holder on them.
    struct Kind {
        const char* name;
        std::function<Move()> open;
    };

    void seed(const char* tableId) {
        const auto [status, body] = demo.call("POST", "/__control/tables/orders", QByteArray(R"({"tableId": ")") + tableId + R"("})");
        ASSERT_EQ(status, 200) << body.toStdString();
    }
    Order held(const QString& orderId) { return *await(orders->getOrderById(orderId)).data; }
    std::vector<Order> atTable(const char* tableId) {
        return await(orders->getOrderByTable(QString::fromLatin1(tableId))).data.value_or(std::vector<Order>{});
    }
    static bool holdsLines(const Order& order, const std::vector<QString>& lines) {
        return std::all_of(lines.begin(), lines.end(), [&order](const QString& line) {
            return std::any_of(order.orderItems.begin(), order.orderItems.end(), [&line](const OrderItem& i) { return i.id == line; });
        });
    }
    // The holder of table 3 as the table-order screen opens it, its first order selected.
    std::shared_ptr<TableOrderCubit> openTable() {
        auto cubit = std::make_shared<TableOrderCubit>(interactor);
        TableInfo t;
        t.id = QStringLiteral("tbl-hcm-3");
        cubit->setTable(t);
        await(cubit->getOrders(*t.id));
        EXPECT_TRUE(waitUntil([&] { return cubit->state().orderStatus == OrderDetailStatus::success && cubit->state().order; }));
        return cubit;
    }

    std::vector<Kind> tableMoves() {
        return {
            {"cancel of the selected order",
             [this] {
                 demo.reset();
                 seed("tbl-hcm-3");
                 auto cubit = openTable();
                 const QString order = cubit->state().order->id.value_or(QString());
                 return Move{"PUT", "/api/v1/kiosk/order/cancel", "/api/v1/kiosk/orders/" + order.toStdString(),
                             [cubit](Callback cb) { return cubit->cancelOrder(std::nullopt, cb, QStringLiteral("guest left")); },
                             [this, order] { return held(order).status == OrderStatusEnum::canceled; }};
             }},
            {"merge of table 2 into table 3",
             [this] {
                 demo.reset();
                 seed("tbl-hcm-3");
                 seed("tbl-hcm-2");
                 auto cubit = openTable();
                 return Move{"PUT", "/api/v1/kiosk/merge-table", "/api/v1/kiosk/orders-table/tbl-hcm-2",
                             [cubit](Callback cb) { return cubit->mergeTable(QStringLiteral("tbl-hcm-2"), cb); },
                             [this] { return atTable("tbl-hcm-2").empty() && atTable("tbl-hcm-3").size() == 6; }};
             }},
            {"merge of another order into the selected one",
             [this] {
                 demo.reset();
                 seed("tbl-hcm-3");
                 auto cubit = openTable();
                 const QString target = cubit->state().order->id.value_or(QString());
                 const Order* other = nullptr;
                 for (const auto& o : cubit->state().orders)
                     if (o.id != target) other = &o;
                 const QString from = other->id.value_or(QString());
                 std::vector<QString> lines;
                 for (const auto& line : held(from).orderItems) lines.push_back(line.id.value_or(QString()));
                 const std::size_t before = held(target).orderItems.size();
                 return Move{"PUT", "/api/v1/kiosk/merge-order", "/api/v1/kiosk/orders/" + target.toStdString(),
                             [cubit, from](Callback cb) { return cubit->mergeOrder(from, cb); },
                             [this, target, from, lines, before] {
                                 const Order into = held(target);
                                 return holdsLines(into, lines) && into.orderItems.size() == before + lines.size() &&
                                        held(from).status == OrderStatusEnum::canceled;
                             }};
             }},
            {"move of the selected order to table 4",
             [this] {
                 demo.reset();
                 seed("tbl-hcm-3");
                 auto cubit = openTable();
                 const QString order = cubit->state().order->id.value_or(QString());
                 return Move{"PUT", "/api/v1/kiosk/move-order", "/api/v1/kiosk/orders/" + order.toStdString(),
                             [cubit](Callback cb) { return cubit->moveOrder(QStringLiteral("tbl-hcm-4"), cb); },
                             [this, order] { return held(order).tableId == QStringLiteral("tbl-hcm-4"); }};
             }},
        };
    }

    std::vector<Kind> splitMoves() {
        return {
            {"split of one unit into a new order",
             [this] {
                 demo.reset();
                 seed("tbl-hcm-3");
                 const QString id = QStringLiteral("tbl-hcm-3-dine");
                 auto split = std::make_shared<SplitOrderCubit>(interactor);
                 split->initSplitOrder(held(id));
                 // One unit of Phở (3 ordered, 1 refunded: two left) goes to the second split order.
                 const auto& units = split->state().splitOrders[0].orderItems;
                 const auto pho = std::find_if(units.begin(), units.end(),
                                               [](const OrderItem& u) { return u.productName == QStringLiteral("Phở bò"); });
                 if (pho == units.end()) throw std::runtime_error("the seeded order has no Phở left to split");
                 const QString line = pho->id.value_or(QString());
                 const std::size_t linesBefore = held(id).orderItems.size();
                 split->onSelectOrderItem(*pho->splitId, split->state().splitOrders[0].id);
                 split->onMovedOrderItems(split->state().splitOrders[1].id);
                 qint64 qtyBefore = 0;
                 for (const auto& l : held(id).orderItems)
                     if (l.id == line) qtyBefore = l.qty.value_or(0);
                 return Move{"PUT", "/api/v1/kiosk/split-order", "/api/v1/kiosk/orders/" + id.toStdString(),
                             [split](Callback cb) { return split->splitOrder(cb); },
                             [this, id, line, qtyBefore, linesBefore] {
                                 qint64 qty = 0;
                                 for (const auto& l : held(id).orderItems)
                                     if (l.id == line) qty = l.qty.value_or(0);
                                 // One new order beside the table's three, the unit gone from the order once.
                                 return atTable("tbl-hcm-3").size() == 4 && qty == qtyBefore - 1 &&
                                        held(id).orderItems.size() == linesBefore;
                             }};
             }},
        };
    }

    static QString tap(const Move& m) {
        QString got = QStringLiteral("<no callback>");
        await(m.start([&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); }));
        return got;
    }

    // Each fault of the table, and the refusals: what the back office holds, what the screen is
    // told, whether the back office was read, and the second tap where it was not done.
    void eachFaultOf(const std::vector<Kind>& kinds) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            for (const MoveFault& f : faultsAndRefusals()) {
                SCOPED_TRACE(f.fault.name);
                const Move m = kind.open();
                ASSERT_FALSE(m.held());
                nlohmann::json extra = f.fault.fault;
                faultOnce(m.method, m.path.c_str(), extra);
                const int readsBefore = count("GET", m.readPath);
                const QString seen = tap(m);
                const int reads = count("GET", m.readPath) - readsBefore;
                ASSERT_EQ(m.held(), f.fault.done) << "what the back office holds";
                if (f.fault.done)
                    EXPECT_EQ(seen, QStringLiteral("<ok>")) << "read back: shown as done";
                else
                    EXPECT_EQ(seen, f.refused ? QStringLiteral("refused") : QStringLiteral("change_not_saved"));
                EXPECT_EQ(reads > 0, !f.refused) << "read back only where the reply did not tell";
                if (!f.fault.done) {
                    // The cashier tries again: now it is done, once.
                    EXPECT_EQ(tap(m), QStringLiteral("<ok>"));
                }
                EXPECT_TRUE(m.held()) << "done once";
                EXPECT_EQ(count(m.method, m.path), f.fault.done ? 1 : 2) << "sent once, or again where it was not done";
            }
        }
    }

    // While the back office cannot be read after a reply that did not tell, the screen is told
    // the outcome is unsure and nothing is sent; a later try reads first, shows a move done as
    // done without sending it, and sends only one the read shows not done.
    void readsFirstOf(const std::vector<Kind>& kinds) {
        struct Case {
            const char* name;
            bool done;       // the back office did the move before its reply was lost
            int unreadable;  // reads that fail after the lost reply
        };
        const Case cases[] = {
            {"done, one read fails", true, 1},
            {"done, two reads fail", true, 2},
            {"not done, one read fails", false, 1},
        };
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(kind.name);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.name);
                const Move m = kind.open();
                // The reply is held until the move has left, so that only the reads after it fail.
                nlohmann::json lost = {{"status", 504}, {"hold", true}};
                if (!c.done) lost["refuse"] = true;
                faultOnce(m.method, m.path.c_str(), lost);
                QString got = QStringLiteral("<no callback>");
                spawn(m.start([&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); }));
                ASSERT_TRUE(waitUntil([&] { return count(m.method, m.path) == 1; }, 15000));
                demo.fault({{"method", "GET"}, {"path", m.readPath}, {"status", 503}, {"times", c.unreadable}});
                ASSERT_EQ(demo.release(), 1);
                ASSERT_TRUE(waitUntil([&got] { return got != QStringLiteral("<no callback>"); }, 15000));
                EXPECT_EQ(got, QStringLiteral("change_state_unknown")) << "the first try";
                for (int t = 1; t < c.unreadable; ++t)
                    EXPECT_EQ(tap(m), QStringLiteral("change_state_unknown")) << "try " << t + 1;
                EXPECT_EQ(count(m.method, m.path), 1) << "never sent blindly";
                EXPECT_EQ(tap(m), QStringLiteral("<ok>")) << "once the back office reads";
                EXPECT_TRUE(m.held()) << "done once";
                EXPECT_EQ(count(m.method, m.path), c.done ? 1 : 2);
            }
        }
    }

    std::shared_ptr<OrderRepositoryImpl> orders;
    std::shared_ptr<TableOrderInteractorImpl> interactor;
};

TEST_F(TableMoveOutcomes, TableOrderMovesWhoseReplyIsLostOrUnreadableAreDoneOnceAndShownAsTheBackOfficeHoldsThem) {
    eachFaultOf(tableMoves());
}

TEST_F(TableMoveOutcomes, TableOrderMovesReadTheBackOfficeBeforeAnythingIsSentAgain) { readsFirstOf(tableMoves()); }

TEST_F(TableMoveOutcomes, ASplitOrderWhoseReplyIsLostOrUnreadableIsSplitOnceAndShownAsTheBackOfficeHoldsIt) {
    eachFaultOf(splitMoves());
}

TEST_F(TableMoveOutcomes, ASplitOrderReadsTheOrderBeforeItIsSentAgain) { readsFirstOf(splitMoves()); }

}  // namespace
