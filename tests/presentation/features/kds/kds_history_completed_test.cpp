// The completed history's holder and the recall sheet's rules, over the scripted kitchen back
// end: loads keep the list on failure, a clear empties then reloads, a recall sends only the
// chosen quantities, and the sheet's quantities, "All" and the button's label.
#include "fake_kds_repository.h"

#include "generated/s.h"
#include "presentation/features/kds/kds_history_completed_bloc.h"
#include "presentation/features/kds/kds_recall_sheet_model.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace pos;
using namespace pos::test;

namespace {

KdsOrder completed(const char* id, std::vector<std::pair<const char*, qint64>> items) {
    KdsOrder o;
    o.id = QString::fromLatin1(id);
    o.incrementId = 7;
    std::vector<KdsOrderItem> lines;
    for (const auto& [itemId, qty] : items) {
        KdsOrderItem i;
        i.id = QString::fromLatin1(itemId);
        i.productName = QStringLiteral("Phở");
        i.qty = qty;
        i.deliveryQty = qty;
        lines.push_back(i);
    }
    o.orderItems = lines;
    return o;
}

struct History {
    std::shared_ptr<FakeKdsRepository> repo = std::make_shared<FakeKdsRepository>();
    std::shared_ptr<KdsHistoryCompletedBloc> bloc = std::make_shared<KdsHistoryCompletedBloc>(repo);
    ~History() { bloc->close(); }
    void settle() {
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
};

TEST(KdsHistoryCompleted, AFailedLoadKeepsTheOrdersAndAClearEmptiesThenReloads) {
    History h;
    h.repo->history.reply(okReply(std::vector<KdsOrder>{completed("o1", {{"i1", 2}})}));
    h.bloc->add(KdsHistoryCompletedGetOrders{});
    h.settle();
    ASSERT_EQ(h.bloc->state().orders.size(), 1u);
    h.repo->history.then([]() -> BaseResponse<std::vector<KdsOrder>> { throw std::runtime_error("offline"); });
    h.bloc->add(KdsHistoryCompletedGetOrders{});
    h.settle();
    EXPECT_EQ(h.bloc->state().status, KdsHistoryCompletedStatus::failure);
    EXPECT_EQ(h.bloc->state().orders.size(), 1u);

    struct Case {
        std::function<BaseResponse<bool>()> reply;
        std::optional<QString> answer;
        size_t ordersAfter;
    } cases[] = {
        {[] { return okReply(false); }, QStringLiteral("error"), 1u},
        {[]() -> BaseResponse<bool> { throw std::runtime_error("offline"); }, QStringLiteral("offline"), 1u},
        {[] { return okReply(true); }, std::nullopt, 0u},
    };
    for (const Case& c : cases) {
        h.repo->clearHistory.then(c.reply);
        std::vector<std::optional<QString>> answers;
        const int loads = h.repo->count("getHistoryCompletedOrders");
        h.bloc->add(KdsHistoryCompletedClearOrders{[&](std::optional<QString> e) { answers.push_back(e); }});
        h.settle();
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].has_value(), c.answer.has_value());
        if (c.answer) {
            EXPECT_TRUE(answers[0]->contains(*c.answer)) << answers[0]->toStdString();
        }
        EXPECT_EQ(h.bloc->state().orders.size(), c.ordersAfter);
        EXPECT_EQ(h.repo->count("getHistoryCompletedOrders"), loads + (c.answer ? 0 : 1)) << "a reload only after a clear";
    }
}

TEST(KdsHistoryCompleted, TheSheetSendsOnlyTheChosenQuantities) {
    S::load(QStringLiteral("en_US"));
    History h;
    KdsRecallSheetModel sheet;
    sheet.open(completed("o1", {{"i1", 2}, {"i2", 1}, {"i3", 3}}), h.bloc, nullptr);
    EXPECT_TRUE(sheet.allSelected());
    EXPECT_EQ(sheet.recallLabel(), S::current().kdsRecallAllLabel());
    sheet.add(0);  // already at the ordered quantity
    EXPECT_EQ(sheet.request().orderItems[0].qty, 2);
    sheet.subtract(1);
    sheet.subtract(1);  // not below 0
    EXPECT_EQ(sheet.request().orderItems[1].qty, 0);
    EXPECT_FALSE(sheet.allSelected());
    EXPECT_EQ(sheet.recallLabel(), S::current().kdsRecallQtyItems(5));
    sheet.add(1);
    EXPECT_TRUE(sheet.allSelected()) << "every item back at full";
    sheet.setAllSelected(false);
    EXPECT_EQ(sheet.recallLabel(), S::current().kdsRecallAllLabel()) << "all at full still reads Recall all";
    for (int i = 0; i < 3; ++i)
        while (sheet.request().orderItems[size_t(i)].qty > 0) sheet.subtract(i);
    EXPECT_EQ(sheet.recallLabel(), S::current().kdsRecallLabel());
    EXPECT_FALSE(sheet.canRecall());
    sheet.add(2);
    sheet.add(0);

    bool closed = false;
    QObject::connect(&sheet, &KdsRecallSheetModel::closeRequested, [&] { closed = true; });
    sheet.recall();
    sheet.recall();  // dropped while the first runs
    h.settle();
    ASSERT_TRUE(waitUntil([&] { return closed; }));
    ASSERT_EQ(h.repo->recalls.size(), 1u);
    const auto& sent = h.repo->recalls[0].orderItems;
    ASSERT_EQ(sent.size(), 2u) << "the item left at 0 is not sent";
    EXPECT_EQ(sent[0].orderItemId, QStringLiteral("i1"));
    EXPECT_EQ(sent[0].qty, 1);
    EXPECT_EQ(sent[1].orderItemId, QStringLiteral("i3"));
    EXPECT_EQ(sent[1].qty, 1);

    sheet.setAllSelected(true);
    EXPECT_EQ(sheet.request().orderItems[1].qty, 1) << "All restores every item to full";
}

TEST(KdsHistoryCompleted, AnOrderWithoutItemsCannotBeRecalled) {
    History h;
    KdsRecallSheetModel sheet;
    KdsOrder empty;
    empty.id = QStringLiteral("o9");
    sheet.open(empty, h.bloc, nullptr);
    EXPECT_TRUE(sheet.tiles().isEmpty());
    EXPECT_EQ(sheet.recallLabel(), S::current().kdsRecallAllLabel());
    EXPECT_FALSE(sheet.canRecall());
    sheet.recall();
    h.settle();
    EXPECT_TRUE(h.repo->recalls.empty());
}

}  // namespace
