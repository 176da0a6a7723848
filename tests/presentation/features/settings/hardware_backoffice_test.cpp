// The hardware pages against the demo back office: a printer profile taken over and its later
// change noticed, the payment terminal chosen with none, one or several listed, and the payout
// page before and after the portal's onboarding.
#include "presentation/common/payment/payment_terminal_cubit.h"
#include "presentation/features/settings/hardware/hardware_view_models.h"
#include "presentation/features/settings/payout/payout_view_model.h"

#include "../../common/printer/printer_store.h"
#include "common/queue/queue_manager.h"
#include "data/remote/app_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/remote_area_fixture.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "fakes/fake_session_repositories.h"
#include "generated/s.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_profile_sync.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <gtest/gtest.h>
#include <utility>

namespace pos {
namespace {

using namespace test;

class HardwareBackOfficeTest : public DemoBackofficeTest {
protected:
    void SetUp() override {
        DemoBackofficeTest::SetUp();
        S::load(QStringLiteral("en_US"));
        client = std::make_shared<net::HttpClient>(
            net::HttpClientOptions{demo->baseUrl(), std::chrono::milliseconds(3000), std::chrono::milliseconds(3000)});
        client->addInterceptor(std::make_shared<BearerToken>(demo->token()));
        app = std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr);
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        queue.disposeAll();
    }
    void control(const nlohmann::json& body) {
        const auto [status, reply] =
            demo->call("POST", QStringLiteral("/__control/printer-setup"), QByteArray::fromStdString(body.dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
    }
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AppRepository> app;
    TempDataManager data;
    QueueManager queue;
};

TEST_F(HardwareBackOfficeTest, ProfileTakenOverThenItsChangeAndRemovalNoticed) {
    auto store = std::make_shared<PrinterStore>();
    auto printers = std::make_shared<PrinterDeviceBloc>(store, nullptr, nullptr, queue);
    auto profiles = std::make_shared<SyncPrinterProfileCubit>(data.dm, app);
    ToastCenter toasts(nullptr);
    // Nothing taken yet: no question to the back office.
    EXPECT_EQ(await(profiles->checkForProfileChanges()).first, ProfileChangeStatus::noChange);

    SyncPrinterProfileViewModel vm(profiles, printers);
    vm.setToasts(&toasts);
    vm.load();
    ASSERT_TRUE(waitUntil([&] { return profiles->state().status == PrinterProfileStatus::success; }));
    ASSERT_EQ(vm.profiles().size(), 2);
    EXPECT_FALSE(vm.canConfirm());

    // A profile without printers is refused after the question.
    vm.choose(QStringLiteral("profile-empty"));
    vm.confirm();
    ASSERT_TRUE(waitUntil([] { return DialogCenter::instance().top() != nullptr; }));
    EXPECT_EQ(DialogCenter::instance().top()->message(), S::current().syncPrinterConfirm());
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(waitUntil([&] { return !toasts.toasts().isEmpty(); }));
    EXPECT_EQ(toasts.toasts().last().toMap().value("message").toString(), S::current().printerProfileInvalid());
    EXPECT_TRUE(store->printers.empty());

    int closes = 0;
    QObject::connect(&vm, &SyncPrinterProfileViewModel::closeRequested, [&] { ++closes; });
    vm.choose(QStringLiteral("profile-bar"));
    vm.confirm();
    ASSERT_TRUE(waitUntil([] { return DialogCenter::instance().top() != nullptr; }));
    DialogCenter::instance().top()->confirm();
    ASSERT_TRUE(waitUntil([&] { return closes == 1 && profiles->state().selectedProfile.has_value(); }));
    ASSERT_EQ(store->printers.size(), 2u);
    EXPECT_EQ(store->printers[1].name, QStringLiteral("Bếp"));
    EXPECT_EQ(printers->state().devices.size(), 2u);
    EXPECT_EQ(await(profiles->checkForProfileChanges()).first, ProfileChangeStatus::noChange);

    // The taken profile is kept: a holder made later knows it.
    SyncPrinterProfileCubit later(data.dm, app);
    ASSERT_TRUE(later.state().selectedProfile.has_value());
    EXPECT_EQ(later.state().selectedProfile->id, QStringLiteral("profile-bar"));
    EXPECT_EQ(await(later.checkForProfileChanges()).first, ProfileChangeStatus::noChange);

    // Two printers swapped on the back office is a change, and it comes with the new profile.
    nlohmann::json changed = nlohmann::json::parse(profiles->state().selectedProfile->toJson().dump());
    std::swap(changed["printers"][0], changed["printers"][1]);
    control({{"shopId", "shop-hcm"}, {"printerProfiles", nlohmann::json::array({changed})}});
    const auto [status, newProfile] = await(profiles->checkForProfileChanges());
    EXPECT_EQ(status, ProfileChangeStatus::changeDetected);
    ASSERT_TRUE(newProfile.has_value());
    EXPECT_EQ(newProfile->printers.front().name, QStringLiteral("Bếp"));
    // The home's offer: "later" keeps the old printers and asks again; "sync" takes the new ones.
    QStringList asked;
    int synced = 0;
    bool answer = false;
    const auto ask = [&](QString oldName) -> QCoro::Task<bool> {
        asked << oldName;
        co_return std::as_const(answer);
    };
    await(offerChangedProfile(profiles, printers, ask, [&] { ++synced; }));
    EXPECT_EQ(asked, QStringList{QStringLiteral("Quầy bar")});
    EXPECT_EQ(store->printers.front().name, QStringLiteral("Thu ngân"));
    answer = true;
    await(offerChangedProfile(profiles, printers, ask, [&] { ++synced; }));
    ASSERT_TRUE(waitUntil([&] { return synced == 1; }));
    EXPECT_EQ(asked.size(), 2);
    EXPECT_EQ(store->printers.front().name, QStringLiteral("Bếp"));
    EXPECT_EQ(await(profiles->checkForProfileChanges()).first, ProfileChangeStatus::noChange);
    await(offerChangedProfile(profiles, printers, ask, [&] { ++synced; }));
    EXPECT_EQ(asked.size(), 2);  // nothing changed: nothing asked

    // Removed on the back office: a change without a profile to take.
    control({{"shopId", "shop-hcm"}, {"printerProfiles", nlohmann::json::array()}});
    const auto removed = await(profiles->checkForProfileChanges());
    EXPECT_EQ(removed.first, ProfileChangeStatus::changeDetected);
    EXPECT_FALSE(removed.second.has_value());
    // A failing back office is no change.
    demo->fault({{"path", "/api/v1/kiosk/management/printer-profiles"}, {"status", 500}});
    EXPECT_EQ(await(profiles->checkForProfileChanges()).first, ProfileChangeStatus::noChange);
}

TEST(PrinterProfileRulesTest, BuiltInPrinterMarkedAndLeftOutOfTheComparison) {
    PrinterProfile p;
    p.id = QStringLiteral("p");
    POSPrinterDevice builtIn = POSPrinterDevice::create();
    builtIn.type = ConnectionType::sunmi_internal;
    p.printers = {builtIn, POSPrinterDevice::create()};
    const PrinterProfile marked = PrinterProfileRules::marked(p, false);
    EXPECT_FALSE(marked.printers[0].isSupportDevice);
    EXPECT_TRUE(marked.printers[1].isSupportDevice);
    EXPECT_TRUE(PrinterProfileRules::marked(p, true).printers[0].isSupportDevice);
    // The stored form has no mark; a reloaded profile must not count as changed for it.
    EXPECT_TRUE(PrinterProfileRules::sameConfiguration(p, marked));
    PrinterProfile renamed = p;
    renamed.name = QStringLiteral("Bar");
    EXPECT_FALSE(PrinterProfileRules::sameConfiguration(p, renamed));
}

// ---- payment terminals ------------------------------------------------------------------------

class PaymentTerminalBackOfficeTest : public HardwareBackOfficeTest {
protected:
    void SetUp() override {
        HardwareBackOfficeTest::SetUp();
        PaymentInteractorImpl::Repositories r;
        r.payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        interactor = std::make_shared<PaymentInteractorImpl>(r);
        cubit = std::make_shared<PaymentTerminalCubit>(interactor);
    }
    void listed(const nlohmann::json& terminals) {
        demo->clearFaults();
        demo->fault({{"path", "/api/v1/kiosk/management/payment/terminals"},
                     {"body", {{"data", terminals}, {"errors", nullptr}, {"isSuccess", true}}}});
    }
    std::shared_ptr<PaymentInteractorImpl> interactor;
    std::shared_ptr<PaymentTerminalCubit> cubit;
};

TEST_F(PaymentTerminalBackOfficeTest, ChosenByItselfOnlyWhenThereIsExactlyOne) {
    // None listed: nothing chosen, nothing to ask.
    listed(nlohmann::json::array());
    await(cubit->getPaymentTerminals());
    EXPECT_FALSE(cubit->state().selectedTerminalId.has_value());
    EXPECT_FALSE(cubit->needsChoice());

    // Several (the demo shop's own two): the cashier chooses; nothing is stored meanwhile.
    demo->clearFaults();
    await(cubit->getPaymentTerminals());
    ASSERT_EQ(cubit->state().list.size(), 2u);
    EXPECT_FALSE(cubit->state().selectedTerminalId.has_value());
    EXPECT_FALSE(data.dm->getTerminal().has_value());
    EXPECT_TRUE(cubit->needsChoice());
    PaymentTerminalViewModel page(cubit);
    EXPECT_TRUE(page.needsChoice());
    EXPECT_FALSE(page.showSave());
    page.choose(QStringLiteral("FX-1002"));
    ASSERT_TRUE(page.showSave());
    page.save();
    EXPECT_EQ(data.dm->getTerminal(), QStringLiteral("FX-1002"));
    EXPECT_FALSE(page.showSave());
    EXPECT_FALSE(page.needsChoice());
    page.choose(QStringLiteral("FX-1002"));  // the saved one: nothing to save
    EXPECT_FALSE(page.showSave());
    // A kept terminal that is still listed stays, though it is not the first.
    await(cubit->getPaymentTerminals());
    EXPECT_EQ(cubit->state().selectedTerminalId, QStringLiteral("FX-1002"));

    // The kept terminal is gone and two others are listed: forgotten, and the cashier is asked.
    listed({{{"name", "A"}, {"serialNumber", "SN-A"}}, {{"name", "B"}, {"serialNumber", "SN-B"}}});
    await(cubit->getPaymentTerminals());
    EXPECT_FALSE(cubit->state().selectedTerminalId.has_value());
    EXPECT_FALSE(data.dm->getTerminal().has_value());
    EXPECT_TRUE(cubit->needsChoice());

    // Exactly one: taken and kept.
    listed({{{"name", "Only"}, {"serialNumber", "SN-1"}}});
    await(cubit->getPaymentTerminals());
    EXPECT_EQ(cubit->state().selectedTerminalId, QStringLiteral("SN-1"));
    EXPECT_EQ(data.dm->getTerminal(), QStringLiteral("SN-1"));
    EXPECT_EQ(page.rows().size(), 1);
    EXPECT_EQ(page.rows().front().toMap().value("sn").toString(), QStringLiteral("SN: SN-1"));

    // Sign-out empties the state, the kept choice stays on the device.
    cubit->clear();
    EXPECT_TRUE(cubit->state().list.empty());
    EXPECT_FALSE(cubit->state().selectedTerminalId.has_value());
    EXPECT_EQ(data.dm->getTerminal(), QStringLiteral("SN-1"));
}

// ---- payout -------------------------------------------------------------------------------------

TEST(PayoutRulesTest, SuccessReadFromTheParsedPortalAddress) {
    const QString portal = QStringLiteral("https://demo.portal.test/pos/employee/payouts");
    const std::vector<std::pair<QString, bool>> cases{
        {"https://demo.portal.test/pos/employee/payouts?status=success", true},
        {"https://DEMO.portal.test/pos/employee/payouts?x=1&status=success", true},
        {"https://demo.portal.test/pos/employee/payouts?status=failed", false},
        {"https://demo.portal.test/pos/employee/payouts", false},
        {"https://demo.portal.test/pos/employee/payouts?next=status=success", false},
        {"https://demo.portal.test/pos/employee/payouts#status=success", false},
        {"https://evil.test/pos/employee/payouts?status=success", false},
        {"https://evil.test/?u=https://demo.portal.test/pos/employee/payouts?status=success", false},
        {"http://demo.portal.test/pos/employee/payouts?status=success", false},
        {"https://demo.portal.test:8443/pos/employee/payouts?status=success", false},
        {"https://demo.portal.test/other?status=success", false},
        {"https://demo.portal.test.evil.test/pos/employee/payouts?status=success", false},
    };
    for (const auto& [address, ok] : cases)
        EXPECT_EQ(PayoutRules::isOnboardingSuccess(address, portal), ok) << address.toStdString();
    EXPECT_FALSE(PayoutRules::isOnboardingSuccess(QStringLiteral("https://demo.portal.test/pos/employee/payouts?status=success"),
                                                  QString()));
}

TEST_F(HardwareBackOfficeTest, PayoutFormUntilTheAccountExistsThenTheAccount) {
    auto auth = std::make_shared<FakeAuthRepository>();
    auth->token = demo->token();
    auth->cache = UserCache{QStringLiteral("demo"), {}};
    auto user = std::make_shared<UserCubit>(auth, std::make_shared<FakeShiftRepository>());
    PortalAddressOptions o;
    const QString base = demo->baseUrl();
    o.portalWebUrl = [base] { return base; };
    auto portal = std::make_shared<PortalAddressHolder>(user, auth, o);
    ToastCenter toasts(nullptr);
    PayoutViewModel vm(app, portal, auth);
    vm.setToasts(&toasts);

    vm.start();
    ASSERT_TRUE(waitUntil([&] { return vm.status() == "failure"; }));  // no account yet
    EXPECT_FALSE(vm.hasPayout());
    vm.startForm();
    ASSERT_TRUE(waitUntil([&] { return !vm.formUrl().isEmpty(); }));
    EXPECT_EQ(vm.formUrl(), base + QStringLiteral("/pos/employee/payouts"));
    EXPECT_EQ(vm.headers().value("Authorization").toString(), QStringLiteral("Bearer ") + *auth->token);
    // The portal's form itself answers for the signed-in employee.
    const auto [status, page] = demo->call("GET", QStringLiteral("/pos/employee/payouts"));
    EXPECT_EQ(status, 401);

    // Addresses inside the form that are not its success change nothing.
    vm.onNavigated(base + QStringLiteral("/pos/employee/payouts?step=2"));
    vm.onNavigated(QStringLiteral("https://elsewhere.test/pos/employee/payouts?status=success"));
    spin(200);
    EXPECT_TRUE(toasts.toasts().isEmpty());
    EXPECT_EQ(vm.status(), "failure");

    // The form was sent: the back office has the account and the page says so, then shows it.
    control({{"userId", "user-manager"},
             {"payout",
              {{"id", "po-1"},
               {"merchantId", "MER-1"},
               {"status", "VERIFIED"},
               {"paymentInstruments",
                nlohmann::json::array(
                    {{{"name", "Visa"}, {"enabled", true}, {"lastFour", "4242"}, {"instrumentType", "PAYMENT_CARD"}},
                     {{"name", "VCB"}, {"bankCode", "970436"}, {"maskedAccountNumber", "****3344"}}})}}}});
    vm.onNavigated(base + QStringLiteral("/pos/employee/payouts?status=success"));
    ASSERT_TRUE(waitUntil([&] { return vm.hasPayout(); }));
    ASSERT_FALSE(toasts.toasts().isEmpty());
    EXPECT_EQ(toasts.toasts().last().toMap().value("message").toString(), S::current().createPayoutSuccessfully());
    const QVariantList cards = vm.cards();
    ASSERT_EQ(cards.size(), 2);
    const auto labels = [](const QVariant& card) {
        QStringList out;
        for (const QVariant& r : card.toMap().value("lines").toList())
            out << r.toMap().value("label").toString() + "=" + r.toMap().value("value").toString();
        return out;
    };
    EXPECT_EQ(labels(cards[0]),
              (QStringList{"Merchant ID=MER-1", "Name=Visa", "Verified=VERIFIED", "Last 4 digits=4242", "Status=Active"}));
    EXPECT_EQ(labels(cards[1]), (QStringList{"Merchant ID=MER-1", "Name=VCB", "Verified=VERIFIED", "Bank code=970436",
                                             "Account=****3344", "Status=Inactive"}));

    // A failed reload keeps the account shown.
    demo->fault({{"path", "/api/v1/kiosk/management/employee/payouts"}, {"status", 500}});
    vm.start();
    ASSERT_TRUE(waitUntil([&] { return vm.status() == "failure"; }));
    EXPECT_TRUE(vm.hasPayout());
}

}  // namespace
}  // namespace pos
