// The order-history screen's decisions without its view: the pending new order taken before the
// first page, nothing loaded without a shop, the two searches with their own waits, the pull
// marks, the refresh icon, touches ignored while loading, and when closing a detail reloads.
#include "presentation/features/pos_order/history/pos_order_view_model.h"
#include "common/core/async.h"
#include "pos_order_test_support.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/detail/pos_order_detail_bloc.h"
#include "presentation/features/pos_order/history/pos_order_list_model.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "presentation/features/pos_order/pos_order_cubit.h"

#include <gtest/gtest.h>
#include <QTest>

using namespace pos;
using namespace pos::test;

namespace {

class NoOnlineCount final : public NotificationInteractor {
public:
    QCoro::Task<BaseResponse<CountOnlineOrder>> getCountOnlineOrder() override { co_return BaseResponse<CountOnlineOrder>{}; }
};

class PosOrderViewModelTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePosOrderInteractor> fake = std::make_shared<FakePosOrderInteractor>();
    std::shared_ptr<UserCubit> user = std::make_shared<UserCubit>(nullptr, nullptr);
    std::shared_ptr<NotificationCubit> notifications = std::make_shared<NotificationCubit>(std::make_shared<NoOnlineCount>());
    std::shared_ptr<PosOrderDetailBloc> detail = std::make_shared<PosOrderDetailBloc>(fake, nullptr, nullptr);
    std::unique_ptr<PosOrderViewModel> vm;

    void open(bool withShop = true, bool online = false) {
        if (withShop) user->replaceCurrentShop(makeShop(QStringLiteral("shop-1")));
        vm = std::make_unique<PosOrderViewModel>(std::make_shared<PosOrderCubit>(fake, false), detail, user, notifications,
                                                 nullptr);
        vm->setIsOnlineOrder(online);
    }
    bool idle() {
        return waitUntil([this] { return vm->cubit()->state().status != PosOrderStatus::loading; });
    }
    void page(int first, int count, qint64 serverTotal) {
        fake->pages.reply(
            pageOf(run(first, count, DateTime::local(2024, 3, 5, 22, 0).addSecs(-3600 * (first - 1))), serverTotal));
    }
};

TEST_F(PosOrderViewModelTest, APendingNewOrderIsTakenBeforeTheFirstPage) {
    notifications->addNewOrder(QStringLiteral("new-1"));
    open(true, true);
    vm->start();
    ASSERT_TRUE(idle());
    ASSERT_EQ(fake->detailIds.size(), 1u);
    EXPECT_EQ(fake->detailIds[0], QStringLiteral("new-1"));
    EXPECT_FALSE(notifications->state().hasNewOrder) << "reset at once";
    ASSERT_EQ(fake->pageQueries.size(), 1u);
    EXPECT_EQ(fake->pageQueries[0].orderStatus, QStringLiteral("waiting"));
    EXPECT_EQ(fake->pageQueries[0].pageIndex, 1);

    // A later announcement is handed over once per change of the holder's state.
    notifications->addNewOrder(QStringLiteral("new-2"));
    EXPECT_EQ(fake->detailIds.size(), 2u);
    EXPECT_FALSE(notifications->state().hasNewOrder);
}

TEST_F(PosOrderViewModelTest, WithoutAShopNothingLoadsAndTheTypeToggleDoesNothing) {
    open(false);
    vm->start();
    vm->selectType(QStringLiteral("to_go"));
    spin(50);
    EXPECT_TRUE(fake->pageQueries.empty());
    EXPECT_TRUE(vm->showEmpty());
    // The refresh button still asks, with the empty shop id.
    vm->refreshButton();
    ASSERT_TRUE(idle());
    ASSERT_EQ(fake->pageQueries.size(), 1u);
    EXPECT_EQ(fake->pageQueries[0].shopId, QString());
}

TEST_F(PosOrderViewModelTest, EachSearchWaitsItsOwnPauseAndSendsTheLastText) {
    open();
    vm->searchWide(QStringLiteral("T"));
    QTest::qWait(100);
    vm->searchWide(QStringLiteral("T1"));
    QTest::qWait(100);
    vm->searchWide(QStringLiteral("T1 "));
    QTest::qWait(350);
    EXPECT_TRUE(fake->pageQueries.empty()) << "500 ms after the last key";
    ASSERT_TRUE(waitUntil([this] { return fake->pageQueries.size() == 1; }, 1000));
    EXPECT_EQ(fake->pageQueries[0].filter, QStringLiteral("T1 ")) << "as typed";
    ASSERT_TRUE(idle());

    vm->searchSmall(QStringLiteral("  Lan "));
    QTest::qWait(200);
    EXPECT_EQ(fake->pageQueries.size(), 1u);
    ASSERT_TRUE(waitUntil([this] { return fake->pageQueries.size() == 2; }, 1000));
    EXPECT_EQ(fake->pageQueries[1].filter, QStringLiteral("Lan")) << "trimmed";
}

TEST_F(PosOrderViewModelTest, PagingStopsAtTheEndUntilAReload) {
    open();
    page(1, 10, 15);
    vm->start();
    ASSERT_TRUE(idle());
    EXPECT_EQ(vm->orders()->count(), 10);
    page(11, 5, 15);
    vm->pullUp();
    ASSERT_TRUE(waitUntil([this] { return vm->refresher()->footerStatus() == QStringLiteral("noMore"); }));
    EXPECT_EQ(vm->orders()->count(), 15);
    vm->pullUp();
    spin(50);
    EXPECT_EQ(fake->pageQueries.size(), 2u) << "nothing after the last page";

    // A pull-down reloads page 1, marks the refresh and opens paging again.
    page(1, 10, 15);
    vm->pullDown();
    ASSERT_TRUE(waitUntil([this] { return vm->refresher()->headerStatus() == QStringLiteral("completed"); }));
    EXPECT_EQ(fake->pageQueries.back().pageIndex, 1);
    EXPECT_NE(vm->refresher()->footerStatus(), QStringLiteral("noMore"));
    EXPECT_EQ(vm->orders()->count(), 10);

    // A failed page marks the footer failed and keeps the list.
    fake->pages.then([]() -> BaseResponse<PaginationResponse<PosOrder>> { refuse("error"); });
    vm->pullUp();
    ASSERT_TRUE(waitUntil([this] { return vm->refresher()->footerStatus() == QStringLiteral("failed"); }));
    EXPECT_EQ(vm->orders()->count(), 10);
}

// The list's end asks for the next page only with the rows of the latest load laid out: an end
// reached with the rows a reload replaced (a pull-down here) asks for nothing, so a list that
// shrinks from three pages to one under the view does not page on by itself.
TEST_F(PosOrderViewModelTest, TheEndOfRowsAReloadReplacedAsksForNothing) {
    open();
    page(1, 10, 30);
    vm->start();
    ASSERT_TRUE(idle());
    const int first = vm->listGeneration();
    page(11, 10, 30);
    vm->endReached(first);
    ASSERT_TRUE(waitUntil([this] { return vm->orders()->count() == 20; }));
    EXPECT_EQ(vm->listGeneration(), first) << "a further page keeps the rows laid out";

    page(1, 10, 30);
    vm->pullDown();
    ASSERT_TRUE(waitUntil([this] { return vm->refresher()->headerStatus() == QStringLiteral("completed"); }));
    ASSERT_EQ(fake->pageQueries.size(), 3u);
    EXPECT_NE(vm->listGeneration(), first);
    vm->endReached(first);
    spin(50);
    EXPECT_EQ(fake->pageQueries.size(), 3u) << "the end of the replaced rows";
    EXPECT_EQ(vm->orders()->count(), 10);
    EXPECT_NE(vm->refresher()->footerStatus(), QStringLiteral("loading"));

    page(11, 10, 30);
    vm->endReached(vm->listGeneration());
    ASSERT_TRUE(waitUntil([this] { return vm->orders()->count() == 20; }));
    ASSERT_EQ(fake->pageQueries.size(), 4u);
    EXPECT_EQ(fake->pageQueries.back().pageIndex, 2);
}

TEST_F(PosOrderViewModelTest, TheRefreshIconTurnsUntilHalfASecondAfterTheReply) {
    open();
    const auto gate = fake->pages.hold([] { return pageOf({}, 0); });
    vm->refreshButton();
    EXPECT_TRUE(vm->refreshing());
    QTest::qWait(600);
    EXPECT_TRUE(vm->refreshing()) << "no reply yet";
    *gate = true;
    ASSERT_TRUE(idle());
    QTest::qWait(200);
    EXPECT_TRUE(vm->refreshing());
    ASSERT_TRUE(waitUntil([this] { return !vm->refreshing(); }, 1000));
}

TEST_F(PosOrderViewModelTest, WhileLoadingTheFiltersIgnoreTaps) {
    open();
    const auto gate = fake->pages.hold([] { return pageOf({}, 0); });
    vm->start();
    ASSERT_TRUE(vm->loading());
    vm->selectStatus(QStringLiteral("completed"));
    vm->selectType(QStringLiteral("to_go"));
    vm->pickDate(QDate(2024, 3, 5));
    EXPECT_EQ(fake->pageQueries.size(), 1u);
    *gate = true;
    ASSERT_TRUE(idle());
    vm->pickDate(QDate(2024, 3, 5));
    ASSERT_TRUE(idle());
    ASSERT_EQ(fake->pageQueries.size(), 2u);
    EXPECT_TRUE(vm->hasDate());
    EXPECT_EQ(vm->cubit()->state().currentDate, QStringLiteral("2024-03-05 00:00:00.000"));
}

struct CloseCase {
    const char* what;
    QVariant result;
    std::optional<QString> shownId;
    double shownTotal;
    bool reloads;
};

TEST_F(PosOrderViewModelTest, ClosingADetailReloadsOnTrueOrAChangedTotal) {
    open();
    std::vector<PosOrder> listedOrders = run(1, 3, DateTime::local(2024, 3, 5, 22, 0));
    for (auto& o : listedOrders) o.grandTotal = 1000;
    fake->pages.reply(pageOf(listedOrders, 3));
    vm->start();
    ASSERT_TRUE(idle());
    const std::vector<CloseCase> cases = {
        {"a true result", QVariant(true), std::nullopt, 0, true},
        {"dismissed, the holder has no order", QVariant(), std::nullopt, 0, false},
        {"dismissed, same total", QVariant(), QStringLiteral("o1"), 1000, false},
        {"dismissed, another total", QVariant(), QStringLiteral("o1"), 1500, true},
        {"the sheet does not compare ids", QVariant(false), QStringLiteral("o2"), 1500, true},
    };
    for (const auto& c : cases) {
        if (c.shownId) {
            PosOrder shown = listedOrders[0];
            shown.id = c.shownId;
            shown.grandTotal = c.shownTotal;
            detail->add(AddOrderDetailEvent{shown, nullptr});
            ASSERT_TRUE(waitUntil([&] { return detail->state().order && detail->state().order->id == c.shownId; }));
        }
        const size_t before = fake->pageQueries.size();
        fake->pages.reply(pageOf(listedOrders, 3));
        vm->detailSheetClosed(QStringLiteral("o1"), c.result);
        ASSERT_TRUE(idle());
        EXPECT_EQ(fake->pageQueries.size() - before, c.reloads ? 1u : 0u) << c.what;
    }
}

}  // namespace
