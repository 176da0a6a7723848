// The holders beside the signed-in user: the pushed allowed-address list and the portal pages'
// addresses.
#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/common/user/user_cubit.h"

#include "fakes/fake_session_repositories.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

class AddressHoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        auth = std::make_shared<FakeAuthRepository>();
        shift = std::make_shared<FakeShiftRepository>();
        cubit = std::make_shared<UserCubit>(auth, shift);
        cubit->setDelegate(std::make_shared<RecordingDelegate>());
        PortalAddressOptions o;
        o.portalWebUrl = [] { return QStringLiteral("https://{tenant}.portal.test"); };
        o.languageCode = [] { return QStringLiteral("vi"); };
        portal = std::make_shared<PortalAddressHolder>(cubit, auth, o);
        addressList = std::make_shared<AddressListHolder>(cubit, auth);
        sub = cubit->listen([this](const UserState& s) { states.push_back(s); });
    }

    // Signs in fully with shop-1 (first and second step).
    void signIn(const UserInfo& user = makeUser(QStringLiteral("u1"))) {
        auth->loginReply.data = std::vector<Shop>{makeShop(QStringLiteral("shop-1"), UserRole::manager)};
        await(cubit->login(QStringLiteral("demo"), QStringLiteral("0900"), QStringLiteral("1234")));
        auth->selectShopReply.data = LoginRes{QStringLiteral("tok"), user};
        await(cubit->selectShop(makeShop(QStringLiteral("shop-1"), UserRole::manager)));
    }

    std::shared_ptr<FakeAuthRepository> auth;
    std::shared_ptr<FakeShiftRepository> shift;
    std::shared_ptr<UserCubit> cubit;
    std::shared_ptr<PortalAddressHolder> portal;
    std::shared_ptr<AddressListHolder> addressList;
    std::vector<UserState> states;
    Subscription sub;
};

TEST_F(AddressHoldersTest, WhiteListChangeBeforeAShopDoesNothing) {
    bool called = false;
    await(addressList->updateIPWhiteList({{"1.2.3.4"}, true}, [&] { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_TRUE(states.empty());
}

TEST_F(AddressHoldersTest, WhiteListChangeUpdatesAndStoresTheShop) {
    signIn();
    bool called = false;
    await(addressList->updateIPWhiteList({{"1.2.3.4"}, true}, [&] { called = true; }));
    EXPECT_TRUE(called);
    EXPECT_TRUE(cubit->state().currentShop->setting.isCheckIpWhitelist);
    EXPECT_EQ(auth->shop->setting.ipWhitelist, (std::vector<std::optional<QString>>{QStringLiteral("1.2.3.4")}));
}

struct PortalCase {
    const char* name;
    std::vector<UserPermissionEnum> rights;
    std::optional<QString> brand;
    std::optional<QString> token;
    QString report;
    QString payout;
};

class PortalTable : public AddressHoldersTest, public ::testing::WithParamInterface<PortalCase> {};

TEST_P(PortalTable, AddressesCarryNoToken) {
    const PortalCase& c = GetParam();
    signIn(makeUser("u1", c.rights));
    auth->token = c.token;
    auth->cache = UserCache{c.brand, {}};
    EXPECT_EQ(await(portal->getReportUrl()), c.report);
    EXPECT_EQ(await(portal->getOnboardPayoutUrl()), c.payout);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PortalTable,
    ::testing::Values(
        PortalCase{"all_present",
                   {UserPermissionEnum::pos_report_list},
                   QStringLiteral("acme"),
                   QStringLiteral("secret"),
                   "https://acme.portal.test/pos/embed/reports/sales?lang=vi",
                   "https://acme.portal.test/pos/employee/payouts"},
        PortalCase{"no_right",
                   {},
                   QStringLiteral("acme"),
                   QStringLiteral("secret"),
                   "",
                   "https://acme.portal.test/pos/employee/payouts"},
        PortalCase{"no_brand", {UserPermissionEnum::pos_report_list}, std::nullopt, QStringLiteral("secret"), "", ""},
        PortalCase{"no_token", {UserPermissionEnum::pos_report_list}, QStringLiteral("acme"), std::nullopt, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
