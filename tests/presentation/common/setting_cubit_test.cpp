// The settings holder: loads, the currency and tax flag kept in step with the store, the
// payment-method getters and the LAN deduct service check.
#include "presentation/common/setting/setting_cubit.h"

#include "common/core/project.h"
#include "data/remote/corvask_api.h"
#include "fakes/fake_session_repositories.h"
#include "fakes/fake_shared_state.h"
#include "fakes/log_capture.h"
#include "shared_state_test_support.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

using namespace pos;
using namespace pos::test;

namespace {

PaymentMethodModel method(std::optional<PaymentMethodTypeEnum> type, bool active = true, std::optional<QString> name = {},
                          std::optional<QString> provider = {}) {
    PaymentMethodModel m;
    m.type = type;
    m.isActive = active;
    m.name = name;
    if (provider) {
        PaymentProvider p;
        p.method = provider;
        m.provider = p;
    }
    return m;
}

PaymentSetting paymentSetting(std::vector<PaymentMethodModel> methods) {
    PaymentSetting s;
    s.id = QStringLiteral("ps-1");
    s.tipOptions = {10, 15};
    s.methods = std::move(methods);
    return s;
}

class SettingCubitTest : public ::testing::Test {
protected:
    void SetUp() override {
        CorvaskApi::resetForTests();
        interactor = std::make_shared<FakeAppInteractor>();
        cubit = std::make_shared<SettingCubit>(interactor, data.dm, options);
    }
    void TearDown() override {
        Project::resetOverride();
        CorvaskApi::resetForTests();
    }
    void remake() { cubit = std::make_shared<SettingCubit>(interactor, data.dm, options); }

    TempDataManager data;
    SettingCubitOptions options;
    std::shared_ptr<FakeAppInteractor> interactor;
    std::shared_ptr<SettingCubit> cubit;
};

TEST_F(SettingCubitTest, StartsFromTheStoredCurrency) {
    data.dm->saveCurrency(Currency::vnd);
    remake();
    EXPECT_EQ(cubit->state().currency, Currency::vnd);
    EXPECT_EQ(cubit->state().version, QStringLiteral("1.0.0"));
    EXPECT_TRUE(cubit->tipOptions().empty());
}

struct GeneralCase {
    const char* name;
    std::function<void(FakeAppInteractor&)> script;
    Currency stateCurrency;
    Currency storedCurrency;
};

class GeneralTable : public SettingCubitTest, public ::testing::WithParamInterface<GeneralCase> {};

TEST_P(GeneralTable, StateAndStoreAgreeOnTheCurrency) {
    data.dm->saveCurrency(Currency::vnd);
    remake();
    GetParam().script(*interactor);
    await(cubit->getGeneralSetting());
    EXPECT_EQ(cubit->state().currency, GetParam().stateCurrency);
    EXPECT_EQ(data.dm->getCurrency(), GetParam().storedCurrency);
    EXPECT_EQ(cubit->state().currency, data.dm->getCurrency());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralTable,
    ::testing::Values(GeneralCase{"new_currency",
                                  [](FakeAppInteractor& i) {
                                      GeneralSetting g;
                                      g.currency = Currency::usd;
                                      i.general.data = g;
                                  },
                                  Currency::usd, Currency::usd},
                      GeneralCase{"no_currency", [](FakeAppInteractor& i) { i.general.data = GeneralSetting{}; }, Currency::vnd,
                                  Currency::vnd},
                      GeneralCase{"no_data", [](FakeAppInteractor&) {}, Currency::vnd, Currency::vnd},
                      GeneralCase{"failure", [](FakeAppInteractor& i) { i.generalError = httpFailure(500, std::nullopt); },
                                  Currency::vnd, Currency::vnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingCubitTest, TaxFlagFollowsTheStoredShopAndWarnsWhenThePreferenceDisagreed) {
    Shop shop = makeShop("shop-1");
    shop.isPriceIncludedTax = true;
    data.dm->saveShop(shop);
    data.dm->savePriceIncludedTax(false);
    LogCapture logs;
    await(cubit->getSetting());
    EXPECT_TRUE(cubit->state().isPriceIncludedTax);
    EXPECT_TRUE(data.dm->getPriceIncludedTax());
    EXPECT_TRUE(logs.contains(QStringLiteral("disagreed")));
    EXPECT_EQ(interactor->calls, (QStringList{"general", "payment", "refund"}));
}

TEST_F(SettingCubitTest, TaxFlagWithoutAShopReadsThePreference) {
    data.dm->savePriceIncludedTax(true);
    cubit->getIncludedTax();
    EXPECT_TRUE(cubit->state().isPriceIncludedTax);
    cubit->updateIncludedTax(false);
    EXPECT_FALSE(cubit->state().isPriceIncludedTax);
    EXPECT_FALSE(data.dm->getPriceIncludedTax());
}

TEST_F(SettingCubitTest, FailingLoadersLeaveTheStateAsItWas) {
    interactor->payment.data = paymentSetting({method(PaymentMethodTypeEnum::cash)});
    interactor->refund.data = std::vector<RefundSetting>{RefundSetting{QStringLiteral("r1"), QStringLiteral("Broken")}};
    await(cubit->getSetting());
    const SettingState before = cubit->state();
    interactor->paymentError = httpFailure(500, std::nullopt);
    interactor->refundError = httpFailure(500, std::nullopt);
    interactor->generalError = httpFailure(500, std::nullopt);
    await(cubit->getSetting());
    EXPECT_EQ(cubit->state(), before);
    // A payment reply without data also keeps what was there.
    interactor->paymentError = nullptr;
    interactor->payment.data.reset();
    await(cubit->getPaymentSetting());
    EXPECT_EQ(cubit->state().paymentSetting, before.paymentSetting);
}

TEST_F(SettingCubitTest, VersionReaderFailureKeepsTheDefaultVersion) {
    options.versionReader = []() -> QCoro::Task<QString> {
        throw std::runtime_error("no version resource");
        co_return QString();
    };
    options.deviceReader = []() -> QCoro::Task<std::pair<QString, QString>> {
        co_return std::make_pair(QString("Till"), QString("uuid-1"));
    };
    remake();
    await(cubit->init());
    EXPECT_EQ(cubit->version(), QStringLiteral("1.0.0"));
    EXPECT_EQ(data.dm->getDeviceInfo().uuid, QStringLiteral("uuid-1"));
    options.versionReader = []() -> QCoro::Task<QString> { co_return QStringLiteral("2.3.4.56"); };
    remake();
    await(cubit->init());
    EXPECT_EQ(cubit->version(), QStringLiteral("2.3.4.56"));
}

TEST_F(SettingCubitTest, DeductMethodsAreStoredInactive) {
    auto deduct = method(PaymentMethodTypeEnum::deduct, true, QStringLiteral("Staff card"));
    deduct.ip = QStringLiteral("192.168.1.20");
    interactor->payment.data = paymentSetting({method(PaymentMethodTypeEnum::cash), deduct});
    await(cubit->getPaymentSetting());
    EXPECT_EQ(cubit->paymentMethods().size(), 1u);
    EXPECT_TRUE(SettingStateX::isCashOnly(cubit->state()));
    ASSERT_EQ(cubit->allPaymentMethods().size(), 2u);
    EXPECT_FALSE(cubit->allPaymentMethods()[1].isActive);
    const auto found = cubit->getPaymentModel(std::nullopt, PaymentMethodTypeEnum::deduct);
    ASSERT_TRUE(found);
    EXPECT_FALSE(found->isActive);
    EXPECT_EQ(cubit->paymentProviderName(deduct), QStringLiteral("Staff card"));
}

struct LanCase {
    const char* name;
    const char* brand;
    std::optional<QString> ip;
    bool answers;
    bool expectCall;
    bool expectCorvask;
    QString expectUrl;
};

class LanTable : public SettingCubitTest, public ::testing::WithParamInterface<LanCase> {};

TEST_P(LanTable, DeductServiceCheck) {
    const LanCase& c = GetParam();
    Project::overrideForTests(QString::fromLatin1(c.brand));
    interactor->corvask = c.answers;
    auto deduct = method(PaymentMethodTypeEnum::deduct);
    deduct.ip = c.ip;
    deduct.key = QStringLiteral("k");
    interactor->payment.data = paymentSetting({deduct});
    await(cubit->getPaymentSetting());
    waitUntil([&] { return interactor->calls.contains("isCorvask"); }, c.expectCall ? 2000 : 50);
    EXPECT_EQ(interactor->calls.contains("isCorvask"), c.expectCall);
    EXPECT_EQ(cubit->isCorvaskDevice(), c.expectCorvask);
    EXPECT_EQ(CorvaskApi::corvaskUrl(), c.expectUrl);
}

INSTANTIATE_TEST_SUITE_P(Cases, LanTable,
                         ::testing::Values(LanCase{"drevik_answers", "drevik", QStringLiteral("192.168.1.20"), true, true, true,
                                                   "http://192.168.1.20:18099"},
                                           LanCase{"drevik_silent", "drevik", QStringLiteral("192.168.1.20"), false, true, false,
                                                   "http://192.168.1.20:18099"},
                                           LanCase{"other_brand", "vantorel", QStringLiteral("192.168.1.20"), true, false, false,
                                                   "http://192.168.1.20:18099"},
                                           LanCase{"no_ip", "drevik", std::nullopt, true, false, false, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingCubitTest, OmbrixOrdersCreditCashTerminalThenByName) {
    interactor->payment.data = paymentSetting({
        method(PaymentMethodTypeEnum::custom, true, QStringLiteral("zeta")),
        method(PaymentMethodTypeEnum::cash),
        method(PaymentMethodTypeEnum::custom, true, QStringLiteral("Alpha")),
        method(PaymentMethodTypeEnum::traditional_terminal),
        method(PaymentMethodTypeEnum::credit, true, {}, QStringLiteral("finix")),
        method(std::nullopt, true, QStringLiteral("unknown type")),
        method(PaymentMethodTypeEnum::gift_card, false),
    });
    await(cubit->getPaymentSetting());
    auto types = [](const std::vector<PaymentMethodModel>& ms) {
        QStringList out;
        for (const auto& m : ms)
            out << (m.name ? *m.name
                           : QString::fromLatin1(enumToString(EnumInfo<PaymentMethodTypeEnum>::strings, *m.type).data()));
        return out;
    };
    Project::overrideForTests(QStringLiteral("ombrix"));
    EXPECT_EQ(types(cubit->paymentMethods()), (QStringList{"credit", "cash", "traditional_terminal", "Alpha", "zeta"}));
    Project::overrideForTests(QStringLiteral("vantorel"));
    EXPECT_EQ(types(cubit->paymentMethods()), (QStringList{"zeta", "cash", "Alpha", "traditional_terminal", "credit"}));
    EXPECT_TRUE(cubit->hasPaymentCash());
    EXPECT_TRUE(cubit->hasPaymentCredit());
    EXPECT_EQ(cubit->paymentMethodCanBatchClose().size(), 1u);
    EXPECT_EQ(cubit->allPaymentMethods().size(), 7u);
    EXPECT_EQ(cubit->tipOptions(), (std::vector<qint64>{10, 15}));
}

struct CashOnlyCase {
    const char* name;
    std::vector<PaymentMethodModel> methods;
    bool cashOnly;
};

class CashOnlyTable : public SettingCubitTest, public ::testing::WithParamInterface<CashOnlyCase> {};

TEST_P(CashOnlyTable, IsCashOnly) {
    SettingState s;
    s.paymentSetting = paymentSetting(GetParam().methods);
    EXPECT_EQ(SettingStateX::isCashOnly(s), GetParam().cashOnly);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CashOnlyTable,
    ::testing::Values(
        CashOnlyCase{"none", {}, false}, CashOnlyCase{"inactive_only", {method(PaymentMethodTypeEnum::cash, false)}, false},
        CashOnlyCase{"one_cash", {method(PaymentMethodTypeEnum::cash)}, true},
        CashOnlyCase{"cash_and_credit", {method(PaymentMethodTypeEnum::cash), method(PaymentMethodTypeEnum::credit)}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingCubitTest, EmployeePayoutFollowsTheFirstFinixMethod) {
    auto finix = method(PaymentMethodTypeEnum::credit, true, {}, QStringLiteral("finix"));
    finix.isTipDistribution = true;
    interactor->payment.data = paymentSetting({method(PaymentMethodTypeEnum::credit, true, {}, QStringLiteral("other")), finix});
    await(cubit->getPaymentSetting());
    EXPECT_TRUE(cubit->hasEmployeePayout());
    PaymentProvider p;
    p.method = QStringLiteral("finix");
    EXPECT_TRUE(cubit->getPaymentModel(p, PaymentMethodTypeEnum::credit)->isTipDistribution);
}

}  // namespace
