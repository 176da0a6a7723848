// Handing an order to another employee: the owner is never offered, a failed load shows nothing
// to choose, and only a transfer the back end confirmed counts as done; every error code reaches
// the sheet's message.
#include "generated/s.h"
#include "pos_order_test_support.h"
#include "presentation/features/pos_order/change_owner/change_owner_bloc.h"
#include "presentation/features/pos_order/change_owner/change_owner_view_model.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

ShiftEmployee employee(const char* id, const char* first, const char* last) {
    ShiftEmployee e;
    e.id = QString::fromLatin1(id);
    e.firstname = QString::fromUtf8(first);
    e.lastname = QString::fromUtf8(last);
    return e;
}

BaseListResponse<ShiftEmployee> onShift(std::vector<ShiftEmployee> people) {
    BaseListResponse<ShiftEmployee> r;
    r.data = std::move(people);
    r.isSuccess = true;
    return r;
}

PosOrder ownedBy(const char* owner) {
    PosOrder o = listed(QStringLiteral("o-1"), 21, DateTime::local(2024, 3, 5, 9, 0), OrderStatusEnum::processing);
    o.createdBy = QString::fromLatin1(owner);
    return o;
}

class ChangeOwnerTest : public ::testing::Test {
protected:
    std::shared_ptr<FakePosOrderInteractor> fake = std::make_shared<FakePosOrderInteractor>();
    std::shared_ptr<ChangeOwnerBloc> bloc = std::make_shared<ChangeOwnerBloc>(fake);

    void init(PosOrder o) {
        bloc->add(InitChangeOwnerEvent{std::move(o)});
        ASSERT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
    }
    QString submit(const char* employeeId) {
        QString got = QStringLiteral("<no answer>");
        bloc->add(SubmitChangeOwnerEvent{QString::fromLatin1(employeeId),
                                         [&got](std::optional<QString> e) { got = e.value_or(QStringLiteral("<ok>")); }});
        EXPECT_TRUE(waitUntil([this] { return bloc->runningHandlers() == 0; }));
        return got;
    }
};

TEST_F(ChangeOwnerTest, TheOwnerIsNeverOfferedEvenOnShift) {
    fake->employees.reply(
        onShift({employee("u-2", "Minh", "Trần"), employee("u-1", "Lan", "Nguyễn"), employee("u-3", "Hùng", "")}));
    init(ownedBy("u-1"));
    ASSERT_EQ(bloc->state().status, ChangeOwnerStatus::success);
    ASSERT_EQ(bloc->state().employees.size(), 2u);
    EXPECT_EQ(bloc->state().employees[0].id, QString("u-2"));
    EXPECT_EQ(bloc->state().employees[1].id, QString("u-3"));
    EXPECT_EQ(bloc->state().order->id, QString("o-1"));
}

TEST_F(ChangeOwnerTest, OnlyTheOwnerOnShiftOrAFailedLoadLeavesNothingToChoose) {
    fake->employees.reply(onShift({employee("u-1", "Lan", "Nguyễn")}));
    ChangeOwnerViewModel vm(bloc);
    vm.setOrder(QVariant::fromValue(ownedBy("u-1")));
    ASSERT_TRUE(waitUntil([&] { return !vm.loading(); }));
    EXPECT_TRUE(vm.empty());
    EXPECT_FALSE(vm.canConfirm());
    vm.confirm();
    EXPECT_TRUE(fake->transferRequests.empty());

    fake->employees.then([]() -> BaseListResponse<ShiftEmployee> { refuse("error"); });
    init(ownedBy("u-1"));
    EXPECT_EQ(bloc->state().status, ChangeOwnerStatus::failure);
    EXPECT_TRUE(bloc->state().employees.empty());
}

TEST_F(ChangeOwnerTest, ATransferCountsOnlyWhenTheBackEndConfirmsIt) {
    init(ownedBy("u-1"));
    struct Case {
        const char* what;
        std::function<BaseResponse<json::Json>()> reply;
        QString answer;
    };
    const auto withData = [](std::optional<json::Json> data, bool success = true) {
        return [data, success] {
            BaseResponse<json::Json> r;
            r.data = data;
            r.isSuccess = success;
            return r;
        };
    };
    const std::vector<Case> cases = {
        {"the moved order", withData(json::Json{{"id", "o-1"}, {"createdBy", "u-2"}}), "<ok>"},
        {"true", withData(json::Json(true)), "<ok>"},
        {"false", withData(json::Json(false)), "error"},
        {"no data", withData(std::nullopt), "error"},
        {"an order but no success", withData(json::Json{{"id", "o-1"}}, false), "error"},
        {"the back end's code", []() -> BaseResponse<json::Json> { refuse("employee_not_have_permission_to_transfer_order"); },
         "employee_not_have_permission_to_transfer_order"},
    };
    for (const auto& c : cases) {
        fake->transfers.then(c.reply);
        EXPECT_EQ(submit("u-2"), c.answer) << c.what;
    }
    ASSERT_EQ(fake->transferRequests.size(), cases.size());
    EXPECT_EQ(fake->transferRequests.back().orderId, QString("o-1"));
    EXPECT_EQ(fake->transferRequests.back().employeeId, QString("u-2"));

    // To the owner, or with no order: refused without a request.
    EXPECT_EQ(submit("u-1"), QString("error"));
    auto fresh = std::make_shared<ChangeOwnerBloc>(fake);
    std::swap(bloc, fresh);
    EXPECT_EQ(submit("u-2"), QString("order_not_found"));
    EXPECT_EQ(fake->transferRequests.size(), cases.size());
}

TEST(ChangeOwnerMessages, KnownCodesHaveTheirMessageOthersTheNetworkOne) {
    S::load(QStringLiteral("en_US"));
    EXPECT_EQ(ChangeOwnerViewModel::errorMessage(QStringLiteral("employee_not_have_permission_to_transfer_order")),
              QStringLiteral("Employee not have permission to transfer order!"));
    EXPECT_EQ(ChangeOwnerViewModel::errorMessage(QStringLiteral("no_such_code")),
              QStringLiteral("Something went wrong, please try again!"));
}

}  // namespace
