// The sign-in screens' rules that need no window: error codes to messages, brand codes that may
// go into the portal address, opening cash typed in either currency to cents.
#include "generated/s.h"
#include "presentation/common/user/login_error_type.h"
#include "presentation/features/onboarding/onboarding_view_model.h"
#include "presentation/features/shift_start/start_shift_view_model.h"

#include <gtest/gtest.h>

using namespace pos;

TEST(LoginErrorType, CodesShowTheirMessages) {
    const S& s = S::load(QStringLiteral("en_US"));
    struct Case {
        std::optional<QString> code;
        QString message;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("tenant_not_found"), s.loginTenantError()},
        {QStringLiteral("user_not_found"), s.loginUserError()},
        {QStringLiteral("employee_not_found"), s.loginUserError()},
        {QStringLiteral("empty_employees"), s.loginUserError()},
        {QStringLiteral("role_not_found"), s.loginUserError()},
        {QStringLiteral("user_incorrect_password"), s.loginPasswordError()},
        {QStringLiteral("user_not_manager"), s.userNotManager()},
        {QStringLiteral("ip_not_includes_ip_whitelist"), s.networkNotInWhitelist()},
        {QStringLiteral("error"), s.networkFailed()},
        {QStringLiteral("Connection refused"), s.networkFailed()},
        {QStringLiteral("USER_NOT_FOUND"), s.networkFailed()},
        {std::nullopt, s.networkFailed()},
    };
    for (const auto& c : cases) EXPECT_EQ(loginErrorMessage(c.code), c.message) << c.code.value_or("<none>").toStdString();
    EXPECT_EQ(s.loginTenantError(), "Your brand code not found, please try again!");
    EXPECT_EQ(s.networkFailed(), "Something went wrong, please try again!");
}

TEST(OnboardingRules, BrandCodesAreLettersDigitsAndHyphens) {
    for (const char* ok : {"demo", "Demo-2", "a", "123"}) EXPECT_TRUE(OnboardingViewModel::isValidBrandCode(ok)) << ok;
    for (const char* bad : {"", "de mo", "demo.evil.com", "demo/../x", "demo?x=1", "démo", "demo@host", "demo#"})
        EXPECT_FALSE(OnboardingViewModel::isValidBrandCode(QString::fromUtf8(bad))) << bad;
}

TEST(StartShiftRules, OpeningCashToCents) {
    struct Case {
        const char* text;
        bool dong;
        qint64 cents;
    };
    const Case cases[] = {
        {"12.34", false, 1234},    {"1,234.50", false, 123450},    {"0.29", false, 29}, {"", false, 0}, {"abc", false, 0},
        {"50.000", true, 5000000}, {"1.234.567", true, 123456700}, {"", true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(StartShiftViewModel::openingCashCents(c.text, c.dong), c.cents) << c.text;
}
