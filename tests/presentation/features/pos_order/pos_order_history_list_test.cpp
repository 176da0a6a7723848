// The order-history list as the screen shows it: what a card says of an order (place, customer,
// counts, status colours), the filter texts and taps, and the flat list model that takes each
// new state as row inserts, removals and changes, never as a reset.
#include "common/utils/scoped_env.h"
#include "generated/s.h"
#include "pos_order_test_support.h"
#include "presentation/features/pos_order/history/pos_order_card.h"
#include "presentation/features/pos_order/history/pos_order_history_rules.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/theme/theme.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

namespace C = PosOrderCard;
namespace HistoryRules = PosOrderHistoryRules;

PosOrder listedOrder(std::optional<bool> toGo, std::optional<QString> table, std::optional<qint64> ticket,
                     std::optional<QString> pcName = std::nullopt) {
    PosOrder o = listed(QStringLiteral("o1"), 7, DateTime::local(2024, 3, 5, 9, 30), OrderStatusEnum::completed, toGo);
    o.tableName = table;
    o.ticketNumber = ticket;
    if (pcName) {
        DrevikExternalOrderData d;
        d.pcName = pcName;
        o.externalData = d;
    }
    return o;
}

struct PlaceCase {
    const char* what;
    PosOrder order;
    bool drevik;
    QString place;
};

TEST(PosOrderCardTest, ThePlaceIsTheTableTheTicketOrThePc) {
    S::load(QStringLiteral("en_US"));
    const std::vector<PlaceCase> cases = {
        {"dine in at a table", listedOrder(false, "T5", std::nullopt), false, "T5"},
        {"to go with a ticket", listedOrder(true, "T5", 12), false, "(Ticket: 12)"},
        {"to go without a ticket", listedOrder(true, std::nullopt, std::nullopt), false, ""},
        {"no service type is dine in", listedOrder(std::nullopt, "T2", 4), false, "T2"},
        {"dine in without a table", listedOrder(false, std::nullopt, 4), false, ""},
        {"the PC of an outside order", listedOrder(true, std::nullopt, 12, "PC-07"), true, "PC-07"},
        {"the table wins over the PC", listedOrder(false, "T9", std::nullopt, "PC-07"), true, "T9"},
        {"the PC counts only in the Drevik edition", listedOrder(true, std::nullopt, 12, "PC-07"), false, "(Ticket: 12)"},
    };
    for (const auto& c : cases) EXPECT_EQ(C::placeText(c.order, c.drevik), c.place) << c.what;
}

TEST(PosOrderCardTest, CustomerCountsAndTheWideCardsRules) {
    S::load(QStringLiteral("en_US"));
    PosOrder o = listedOrder(false, "T1", std::nullopt);
    EXPECT_FALSE(C::hasCustomer(o));
    EXPECT_EQ(C::itemCountText(o), QStringLiteral("0 items"));
    o.itemQuantity = 1;
    EXPECT_EQ(C::itemCountText(o), QStringLiteral("1 item"));
    o.itemQuantity = 4;
    EXPECT_EQ(C::itemCountText(o), QStringLiteral("4 items"));
    o.customerName = QStringLiteral("Hoa");
    o.customerPhone = QStringLiteral("555 123 4567");
    EXPECT_EQ(C::customerPhone(o), QStringLiteral("(555)-123-4567"));
    o.customerPhone = QStringLiteral("+84 90 000 0001");
    EXPECT_EQ(C::customerPhone(o), QStringLiteral("+84 90 000 0001")) << "not ten digits: as stored";
    EXPECT_FALSE(C::showsCustomerWide(o, false)) << "a dine-in customer stays off the wide card";
    EXPECT_TRUE(C::showsCustomerWide(o, true));
    o.toGo = true;
    EXPECT_TRUE(C::showsCustomerWide(o, false));
    EXPECT_EQ(C::wideTimeText(o), QStringLiteral("09:30"));
    EXPECT_EQ(C::numberText(o), QStringLiteral("#7"));
}

TEST(PosOrderCardTest, EachStatusHasItsLabelAndColours) {
    S::load(QStringLiteral("en_US"));
    ScopedShop dollars(Currency::usd);
    struct Case {
        std::optional<OrderStatusEnum> status;
        QString label, face, text;
    };
    const std::vector<Case> cases = {
        {OrderStatusEnum::draft, "", "#F4F5F5", "#22313F"},
        {OrderStatusEnum::confirm, "Confirm", "#EDF9E7", "#48C70C"},
        {OrderStatusEnum::reject, "Reject", "#FDEFE9", "#EE6227"},
        {OrderStatusEnum::processing, "Processing", "#EDF9E7", "#48C70C"},
        {OrderStatusEnum::completed, "Completed", "#EAF7FE", "#2DAFF9"},
        {OrderStatusEnum::canceled, "Canceled", "#FDEFE9", "#EE6227"},
        {OrderStatusEnum::failed, "Failed", "#FDEFE9", "#EE6227"},
        {OrderStatusEnum::waiting, "Waiting", "#FFF9E9", "#FFC226"},
        {OrderStatusEnum::refunded, "Refunded", "#FFF2EB", "#FB7331"},
        {OrderStatusEnum::recalled, "Recalled", "#F4F5F5", "#22313F"},
        {std::nullopt, "", "#F4F5F5", "#22313F"},
    };
    for (const auto& c : cases) {
        const C::StatusTag tag = C::statusTag(c.status);
        EXPECT_EQ(tag.label, c.label);
        // The tag names a tone; the theme gives the colours the card has always shown.
        EXPECT_EQ(Theme::surfaceOf(tag.tone).name().toUpper(), c.face) << c.label.toStdString();
        EXPECT_EQ(Theme::inkOf(tag.tone).name().toUpper(), c.text) << c.label.toStdString();
    }
    PosOrder o = listedOrder(false, "T1", std::nullopt);
    o.grandTotal = 1250;
    EXPECT_EQ(C::totalText(o), QStringLiteral("$12.50"));
}

TEST(PosOrderHistoryRulesTest, DatesTabsAndTaps) {
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(HistoryRules::dateArgument(QDate(2024, 3, 5)), QStringLiteral("2024-03-05 00:00:00.000"));
    {
        ScopedShop dollars(Currency::usd);
        EXPECT_EQ(HistoryRules::dateText(QStringLiteral("2024-03-05 00:00:00.000"), false), QStringLiteral("03/05/2024"));
        EXPECT_EQ(HistoryRules::dateText(std::nullopt, false), QStringLiteral("mm/dd/yyyy"));
        EXPECT_EQ(HistoryRules::dateText(QString(), false), QStringLiteral("mm/dd/yyyy"));
    }
    {
        // The day is written in the screen's order: the month first in English whatever the
        // shop's money, the day first in Vietnamese.
        ScopedShop dong(Currency::vnd);
        EXPECT_EQ(HistoryRules::dateText(QStringLiteral("2024-03-05 00:00:00.000"), true), QStringLiteral("03/05/2024"));
        S::load(QStringLiteral("vi_VN"));
        EXPECT_EQ(HistoryRules::dateText(QStringLiteral("2024-03-05 00:00:00.000"), true), QStringLiteral("05/03/2024"));
        EXPECT_EQ(HistoryRules::dateText(std::nullopt, true), QStringLiteral("dd/mm/yyyy"));
        S::load(QStringLiteral("en_US"));
    }
    using P = PosOrderStatusEnum;
    const std::vector<P> all = {P::all, P::waiting, P::serving, P::completed, P::refunded, P::failed};
    {
        BrandScope brand("ombrix");
        EXPECT_EQ(HistoryRules::offeredStatuses(), all);
    }
    {
        BrandScope brand("vantorel");
        EXPECT_EQ(HistoryRules::offeredStatuses(), std::vector<P>(all.begin() + 1, all.end()));
    }
    EXPECT_EQ(HistoryRules::tappedStatus(P::completed, P::completed, true), P::completed)
        << "a tap on the selected tab reloads it";
    EXPECT_EQ(HistoryRules::tappedStatus(P::completed, P::completed, false), P::all)
        << "without an All tab it switches the filter off";
    EXPECT_EQ(HistoryRules::tappedStatus(P::waiting, P::completed, false), P::waiting);
}

TEST(PullRefreshControllerTest, NoMoreDataHoldsUntilReset) {
    PullRefreshController c;
    EXPECT_TRUE(c.beginLoad());
    EXPECT_FALSE(c.beginLoad()) << "one page at a time";
    c.loadNoData();
    EXPECT_EQ(c.footerStatus(), QStringLiteral("noMore"));
    EXPECT_FALSE(c.beginLoad());
    c.beginRefresh();
    c.refreshFailed();
    EXPECT_EQ(c.headerStatus(), QStringLiteral("failed"));
    EXPECT_FALSE(c.beginLoad()) << "a refresh alone does not clear the mark";
    c.resetNoData();
    EXPECT_TRUE(c.beginLoad());
    c.loadFailed();
    EXPECT_EQ(c.footerStatus(), QStringLiteral("failed"));
    EXPECT_TRUE(c.beginLoad()) << "a failed page may be asked again";
}

// The distance pulled past the edge, from the positions past it seen during one drag.
TEST(PullRefreshControllerTest, APullCountsTheFingersWayAndNotTheListsJumpsBack) {
    struct Case {
        const char* what;
        std::vector<qreal> pastEdge;
        qreal pulled;
    };
    const std::vector<Case> cases = {
        {"a steady pull", {0, 20, 40, 60, 80}, 80},
        {"the list jumps back to the edge twice", {0, 20, 33, 47, 0, 0, 35, 48, 0}, 95},
        {"the finger eases back", {0, 20, 40, 30, 20}, 20},
        {"back into the list", {0, 10, 20, 10, 0, 0}, 0},
        {"within the list", {0, 0, 0}, 0},
    };
    for (const Case& k : cases) {
        PullRefreshController c;
        c.beginPull();
        for (qreal p : k.pastEdge) c.trackPull(p);
        EXPECT_DOUBLE_EQ(c.pulled(), k.pulled) << k.what;
        EXPECT_EQ(c.pulledFar(72), k.pulled >= 72) << k.what;
    }
    PullRefreshController c;
    c.beginPull();
    c.trackPull(90);
    c.beginPull();
    EXPECT_FALSE(c.pulledFar(1)) << "each drag starts from nothing";
}

// The model's rows as (id) in list order.
std::vector<QString> rowIds(const PosOrderListModel& m) {
    std::vector<QString> out;
    for (int r = 0; r < m.rowCount(); ++r) out.push_back(m.data(m.index(r), PosOrderListModel::OrderIdRole).toString());
    return out;
}

// Applies the groups and checks that the model's rows are the groups' orders, reached without a
// reset: rebuilding a list by hand from the signals gives the same rows.
class ListModelTest : public ::testing::Test {
protected:
    LocalZone zone{"Asia/Ho_Chi_Minh"};
    PosOrderListModel model;
    std::vector<QString> mirror;  // rebuilt from the row signals alone
    int resets = 0;
    int inserted = 0;
    int changed = 0;

    void SetUp() override {
        QObject::connect(&model, &QAbstractItemModel::modelReset, [this] { ++resets; });
        QObject::connect(&model, &QAbstractItemModel::rowsInserted, [this](const QModelIndex&, int first, int last) {
            for (int r = first; r <= last; ++r)
                mirror.insert(mirror.begin() + r, model.data(model.index(r), PosOrderListModel::OrderIdRole).toString());
            inserted += last - first + 1;
        });
        QObject::connect(&model, &QAbstractItemModel::rowsRemoved, [this](const QModelIndex&, int first, int last) {
            mirror.erase(mirror.begin() + first, mirror.begin() + last + 1);
        });
        QObject::connect(&model, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& a, const QModelIndex& b) { changed += b.row() - a.row() + 1; });
    }
    void apply(const OrderGroups& g) {
        model.apply(g);
        std::vector<QString> expected;
        for (const auto& group : g.groups())
            for (const auto& o : group.orders()) expected.push_back(o.id.value_or(QString()));
        ASSERT_EQ(rowIds(model), expected);
        ASSERT_EQ(mirror, expected) << "the row signals describe the change";
        EXPECT_EQ(resets, 0);
    }
};

const DateTime kNewest = DateTime::local(2024, 3, 5, 22, 0);

TEST_F(ListModelTest, PagesAddRowsAndTouchOnlyWhatChanged) {
    OrderGroups groups;
    const auto page1 = run(1, 10, kNewest);
    groups = groups.merged(page1);
    apply(groups);
    EXPECT_EQ(inserted, 10);
    EXPECT_EQ(model.data(model.index(0), PosOrderListModel::DayRole).toString(), OrderGroups::dayKey(page1[0].createdAt));

    // The next page: ten more rows, the first ten untouched.
    changed = 0;
    groups = groups.merged(run(11, 10, kNewest.addSecs(-36000)));
    apply(groups);
    EXPECT_EQ(inserted, 20);
    EXPECT_EQ(changed, 0);

    // One order reloaded with a payment: that row changes, nothing is inserted.
    PosOrder paid = groups.groups().front().orders().at(2);
    OrderTransaction t;
    t.id = QStringLiteral("t1");
    t.status = OrderTransactionStatus::succeeded;
    paid.orderTransactions = {t};
    groups = groups.refreshed(paid);
    apply(groups);
    EXPECT_EQ(inserted, 20);
    EXPECT_EQ(changed, 1);

    // An order moved to another day leaves its row and joins that day's group.
    PosOrder moved = groups.groups().front().orders().at(0);
    moved.createdAt = kNewest.addSecs(-30 * 86400);
    groups = groups.refreshed(moved);
    apply(groups);

    // A reload empties the list.
    apply(OrderGroups{});
    EXPECT_EQ(model.count(), 0);
}

TEST_F(ListModelTest, AWaitingOrderIsInsertedWhereItsNumberPutsIt) {
    OrderGroups groups = OrderGroups{}.merged(run(1, 5, kNewest));
    apply(groups);
    groups = groups.merged({listed(QStringLiteral("new"), 99, kNewest.addSecs(-600), OrderStatusEnum::waiting)});
    apply(groups);
    EXPECT_EQ(model.rowOf(QStringLiteral("new")), 0) << "highest number first within its day";
    EXPECT_EQ(inserted, 6);
}

}  // namespace
