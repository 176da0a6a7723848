// The portal pages' navigation and credential rules, without a browser.
#include "presentation/widgets/web_view/web_view_policy.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pos;

namespace {
const WebViewPolicy policy(QUrl(QStringLiteral("https://demo.portal.example.com/report?lang=en")));
}

TEST(WebViewPolicy, TopLevelNavigationsByScheme) {
    struct Case {
        const char* url;
        WebNavigation expected;
    };
    const Case cases[] = {
        {"https://demo.portal.example.com/report", WebNavigation::load},
        {"https://elsewhere.example.org/help", WebNavigation::load},
        {"http://demo.portal.example.com/", WebNavigation::load},
        {"tel:+84900000001", WebNavigation::launchExternal},
        {"mailto:support@example.com", WebNavigation::launchExternal},
        {"file:///etc/passwd", WebNavigation::block},
        {"javascript:alert(1)", WebNavigation::block},
        {"JavaScript:alert(1)", WebNavigation::block},
        {"data:text/html,<script>x</script>", WebNavigation::block},
        {"chrome://settings", WebNavigation::block},
        {"intent://scan/#Intent;end", WebNavigation::block},
        {"sms:12345", WebNavigation::block},
        {"https://", WebNavigation::block},
        {"", WebNavigation::block},
    };
    for (const auto& c : cases) EXPECT_EQ(policy.decide(QUrl(QString::fromLatin1(c.url))), c.expected) << c.url;
}

TEST(WebViewPolicy, TokenOnlyToThePortalOriginOverHttps) {
    struct Case {
        const char* url;
        bool sends;
    };
    const Case cases[] = {
        {"https://demo.portal.example.com/payouts", true},
        {"https://DEMO.portal.example.com:443/x", true},
        {"http://demo.portal.example.com/payouts", false},  // clear text
        {"https://demo.portal.example.com:8443/x", false},  // another port
        {"https://evil.example.com/?next=demo.portal.example.com", false},
        {"https://demo.portal.example.com.evil.com/", false},  // look-alike host
        {"https://user@demo.portal.example.com/", false},      // credentials in the address
        {"tel:123", false},
    };
    const std::optional<QString> token = QStringLiteral("tok");
    for (const auto& c : cases) {
        const auto header = policy.authorizationFor(QUrl(QString::fromLatin1(c.url)), token);
        EXPECT_EQ(header.has_value(), c.sends) << c.url;
        if (header) {
            EXPECT_EQ(*header, QByteArray("Bearer tok"));
        }
    }
    EXPECT_FALSE(policy.authorizationFor(QUrl("https://demo.portal.example.com/"), std::nullopt));
    EXPECT_FALSE(policy.authorizationFor(QUrl("https://demo.portal.example.com/"), QString()));
    // A portal configured over plain http never receives the token.
    const WebViewPolicy plain(QUrl("http://demo.portal.example.com/"));
    EXPECT_FALSE(plain.mayReceiveToken(QUrl("http://demo.portal.example.com/")));
}

TEST(WebViewStorage, ClearDeletesEverythingTheViewStored) {
    QTemporaryDir tmp;
    const QString folder = QDir(tmp.path()).filePath("webview");
    QDir().mkpath(folder + "/Cookies/deep");
    QFile f(folder + "/Cookies/deep/c.db");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("session");
    f.close();
    EXPECT_TRUE(WebViewStorage::clear(folder));
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(WebViewStorage::clear(folder));  // nothing stored: nothing to do
    EXPECT_TRUE(WebViewStorage::folder().endsWith("/webview"));
}
