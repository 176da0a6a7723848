// The web view's rules without a browser: which frames may go where, which requests carry the
// credentials the owner gave, and what the handler does with each navigation.
#include "presentation/widgets/web_view/web_credential_gate.h"
#include "presentation/widgets/web_view/web_view_policy.h"
#include "presentation/widgets/web_view/webview_handler.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <memory>

using namespace pos;

namespace {
const QUrl portal(QStringLiteral("https://acme.portal.test/pos/embed/reports/sales?lang=en"));
const QVariantMap bearer{{QStringLiteral("Authorization"), QStringLiteral("Bearer tok")}};
}  // namespace

TEST(WebViewPolicyFrames, SubFramesShowContentButNeverLaunchOrOpenLocalFiles) {
    const WebViewPolicy p(portal);
    struct Case {
        const char* url;
        WebNavigation main, sub;
    };
    const Case cases[] = {
        {"https://acme.portal.test/x", WebNavigation::load, WebNavigation::load},
        {"https://ads.example.com/frame", WebNavigation::load, WebNavigation::load},
        {"about:blank", WebNavigation::block, WebNavigation::load},
        {"data:text/html,hi", WebNavigation::block, WebNavigation::load},
        {"tel:+84900000001", WebNavigation::launchExternal, WebNavigation::block},
        {"MAILTO:a@b.c", WebNavigation::launchExternal, WebNavigation::block},
        {"file:///etc/passwd", WebNavigation::block, WebNavigation::block},
        {"javascript:alert(1)", WebNavigation::block, WebNavigation::block},
        {"chrome://gpu", WebNavigation::block, WebNavigation::block},
        {"CHROME://settings", WebNavigation::block, WebNavigation::block},
        {"ms-settings:network", WebNavigation::block, WebNavigation::block},
    };
    for (const auto& c : cases) {
        const QUrl url(QString::fromLatin1(c.url));
        EXPECT_EQ(p.decide(url, true), c.main) << c.url;
        EXPECT_EQ(p.decide(url, false), c.sub) << c.url;
    }
}

TEST(WebViewPolicyCredentials, OnlyPortalOriginRequestsStartedByTheTerminalOrThePortal) {
    const WebViewPolicy p(portal);
    struct Case {
        const char* request;
        const char* initiator;
        bool attach;
    };
    const Case cases[] = {
        {"https://acme.portal.test/pos/embed/reports/sales", "", true},            // the terminal's own load
        {"https://acme.portal.test/api/sales", "https://acme.portal.test", true},  // the portal's own call
        {"https://ACME.Portal.TEST/api", "https://acme.portal.test", true},        // host case is not a new origin
        {"https://acme.portal.test:443/api", "https://acme.portal.test:443", true},
        {"https://acme.portal.test/api", "https://evil.example.com", false},       // a foreign page posts to the portal
        {"https://acme.portal.test/api", "null", false},                           // opaque (sandboxed) origin
        {"https://acme.portal.test/api", "http://acme.portal.test", false},        // portal host in clear text
        {"https://acme.portal.test/api", "https://acme.portal.test:8443", false},  // portal host, other port
        {"http://acme.portal.test/api", "", false},                                // clear text
        {"https://acme.portal.test:8443/api", "", false},                          // other port
        {"https://other.portal.test/api", "", false},                              // another tenant
        {"https://acme.portal.test.evil.com/", "", false},                         // look-alike suffix
        {"https://evil.com/acme.portal.test", "", false},
        {"https://acme.portal.test@evil.com/", "", false},  // user-info trick: host is evil.com
        {"https://user:pw@acme.portal.test/", "", false},   // user-info in the address
        {"wss://acme.portal.test/socket", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(p.mayAttachCredentials(QUrl(QString::fromLatin1(c.request)), QUrl(QString::fromLatin1(c.initiator))), c.attach)
            << c.request << " from " << c.initiator;
}

// A portal on this machine (the demo's) may take the token over plain http: the request never
// leaves the loopback. Anything that could reach a network still needs https.
TEST(WebViewPolicyCredentials, PlainHttpOnlyBetweenLoopbackPortalAndLoopbackRequest) {
    struct Case {
        const char* portal;
        const char* request;
        bool sends;
    };
    const Case cases[] = {
        {"http://demo.localhost:18080/pos/embed/reports/sales", "http://demo.localhost:18080/x", true},
        {"http://DEMO.LOCALHOST:18080/", "http://demo.localhost:18080/x", true},
        {"http://127.0.0.1:18080/", "http://127.0.0.1:18080/x", true},
        {"http://[::1]:18080/", "http://[::1]:18080/x", true},
        {"http://localhost/", "http://localhost:80/x", true},
        {"http://demo.localhost:18080/", "http://demo.localhost:9999/x", false},           // another port
        {"http://demo.localhost:18080/", "http://other.localhost:18080/x", false},         // another tenant
        {"http://demo.localhost:18080/", "http://demo.localhost.evil.com:18080/", false},  // look-alike
        {"http://demo.localhost:18080/", "https://demo.localhost:18080/x", false},         // scheme differs
        {"http://demo.localhost:18080/", "http://user@demo.localhost:18080/x", false},
        {"http://localhost.evil.com/", "http://localhost.evil.com/x", false},  // not loopback
        {"http://10.0.0.5:18080/", "http://10.0.0.5:18080/x", false},          // the LAN is a network
        {"http://acme.portal.test/", "http://acme.portal.test/x", false},
        {"https://demo.localhost:18443/", "https://demo.localhost:18443/x", true},
    };
    for (const auto& c : cases) {
        const WebViewPolicy p(QUrl(QString::fromLatin1(c.portal)));
        EXPECT_EQ(p.mayReceiveToken(QUrl(QString::fromLatin1(c.request))), c.sends) << c.portal << " -> " << c.request;
        EXPECT_EQ(p.mayAttachCredentials(QUrl(QString::fromLatin1(c.request)), QUrl()), c.sends) << c.request;
    }
    // A foreign page still cannot make the view send them to the loopback portal.
    const WebViewPolicy local(QUrl(QStringLiteral("http://demo.localhost:18080/")));
    EXPECT_FALSE(local.mayAttachCredentials(QUrl(QStringLiteral("http://demo.localhost:18080/api")),
                                            QUrl(QStringLiteral("https://evil.example.com"))));
}

TEST(WebViewCredentialGate, HeadersGoOnlyWhereTheirGrantAllows) {
    WebCredentialGate gate;
    int a = 0, b = 0;
    gate.grant(&a, portal, bearer);
    gate.grant(&b, QUrl("https://billing.example.com/invoice/1"),
               {{QStringLiteral("Authorization"), QStringLiteral("Bearer inv")}});

    const HeaderList toPortal = gate.headersFor(QUrl("https://acme.portal.test/api"), QUrl());
    ASSERT_EQ(toPortal.size(), 1);
    EXPECT_EQ(toPortal[0].first, QByteArray("Authorization"));
    EXPECT_EQ(toPortal[0].second, QByteArray("Bearer tok"));
    const HeaderList toBilling = gate.headersFor(QUrl("https://billing.example.com/x"), QUrl());
    ASSERT_EQ(toBilling.size(), 1);
    EXPECT_EQ(toBilling[0].second, QByteArray("Bearer inv"));
    EXPECT_TRUE(gate.headersFor(QUrl("https://cdn.example.net/app.js"), QUrl()).isEmpty());

    gate.revoke(&a);
    EXPECT_TRUE(gate.headersFor(QUrl("https://acme.portal.test/api"), QUrl()).isEmpty());
    // A new grant replaces the old one of the same owner.
    gate.grant(&b, portal, bearer);
    EXPECT_TRUE(gate.headersFor(QUrl("https://billing.example.com/x"), QUrl()).isEmpty());
    EXPECT_EQ(gate.headersFor(QUrl("https://acme.portal.test/api"), QUrl()).size(), 1);
    gate.revoke(&b);
    EXPECT_TRUE(gate.isEmpty());
}

TEST(WebViewCredentialGate, HeadersThatCouldSplitTheRequestAreDropped) {
    WebCredentialGate gate;
    int owner = 0;
    gate.grant(&owner, portal,
               {{QStringLiteral("Authorization"), QStringLiteral("Bearer tok\r\nX-Evil: 1")},
                {QStringLiteral("X-Bad\nName"), QStringLiteral("v")},
                {QStringLiteral("Accept-Language"), QStringLiteral("vi")}});
    const HeaderList h = gate.headersFor(QUrl("https://acme.portal.test/"), QUrl());
    ASSERT_EQ(h.size(), 1);
    EXPECT_EQ(h[0].first, QByteArray("Accept-Language"));
    gate.grant(&owner, portal, {});
    EXPECT_TRUE(gate.isEmpty());  // nothing to send: no grant kept
}

class WebViewHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WebviewHandler::setExternalLauncher([this](const QUrl& u) { launched.push_back(u); });
    }
    void TearDown() override { WebviewHandler::setExternalLauncher({}); }
    std::vector<QUrl> launched;
};

TEST_F(WebViewHandlerTest, NavigationsAreAcceptedLaunchedOrRefused) {
    WebviewHandler h;
    h.loadUrl(portal.toString(), bearer);
    QSignalSpy blocked(&h, &WebviewHandler::navigationBlocked);
    struct Case {
        const char* url;
        bool mainFrame;
        int action;
        bool launches;
    };
    const Case cases[] = {
        {"https://acme.portal.test/next", true, WebviewHandler::accept, false},
        {"https://help.example.com/", true, WebviewHandler::accept, false},
        {"tel:+84900000001", true, WebviewHandler::ignore, true},  // the system dials; the page stays
        {"mailto:x@example.com", true, WebviewHandler::ignore, true},
        {"tel:+84900000001", false, WebviewHandler::ignore, false},  // not from an embedded frame
        {"file:///etc/hosts", true, WebviewHandler::ignore, false},
        {"javascript:alert(1)", true, WebviewHandler::ignore, false},
        {"data:text/html,x", true, WebviewHandler::ignore, false},
        {"chrome://settings", true, WebviewHandler::ignore, false},
        {"sms:123", true, WebviewHandler::ignore, false},
    };
    int expectedBlocks = 0;
    for (const auto& c : cases) {
        const size_t before = launched.size();
        EXPECT_EQ(h.navigationAction(QUrl(QString::fromLatin1(c.url)), c.mainFrame), c.action) << c.url;
        EXPECT_EQ(launched.size() - before, c.launches ? 1u : 0u) << c.url;
        if (c.action == WebviewHandler::ignore && !c.launches) ++expectedBlocks;
    }
    EXPECT_EQ(blocked.count(), expectedBlocks);
}

TEST_F(WebViewHandlerTest, LoadGrantsTheHeadersToTheAddressOriginAndDisposeRevokes) {
    auto& gate = WebCredentialGate::instance();
    const QUrl api("https://acme.portal.test/api");
    {
        WebviewHandler h;
        QSignalSpy loads(&h, &WebviewHandler::loadRequested);
        QSignalSpy reloads(&h, &WebviewHandler::reloadRequested);
        h.loadUrl(portal.toString(), bearer);
        ASSERT_EQ(loads.count(), 1);
        // The address the view loads is the owner's, with no credential added to it.
        EXPECT_EQ(loads.at(0).at(0).toUrl(), portal);
        EXPECT_EQ(gate.headersFor(api, QUrl()).size(), 1);
        EXPECT_TRUE(gate.headersFor(QUrl("https://elsewhere.test/"), QUrl()).isEmpty());
        h.reload();
        EXPECT_EQ(reloads.count(), 1);

        h.dispose();
        EXPECT_TRUE(h.disposed());
        EXPECT_TRUE(gate.headersFor(api, QUrl()).isEmpty());
        h.reload();
        h.loadUrl(portal.toString(), bearer);
        EXPECT_EQ(reloads.count(), 1);
        EXPECT_EQ(loads.count(), 1);
        EXPECT_EQ(h.navigationAction(QUrl("https://acme.portal.test/"), true), WebviewHandler::ignore);
        EXPECT_TRUE(gate.headersFor(api, QUrl()).isEmpty());
    }
    {
        auto h = std::make_unique<WebviewHandler>();
        h->loadUrl(portal.toString(), bearer);
        EXPECT_EQ(gate.headersFor(api, QUrl()).size(), 1);
        h.reset();  // a view destroyed without dispose takes its grant along
        EXPECT_TRUE(gate.headersFor(api, QUrl()).isEmpty());
    }
}

TEST_F(WebViewHandlerTest, ReportsAddressChangesOnceAndFinishedPages) {
    WebviewHandler h;
    QSignalSpy urls(&h, &WebviewHandler::urlChanged);
    QSignalSpy finished(&h, &WebviewHandler::pageFinished);
    h.viewUrlChanged(QUrl("https://acme.portal.test/a"));
    h.viewUrlChanged(QUrl("https://acme.portal.test/a"));
    h.viewUrlChanged(QUrl("https://acme.portal.test/b"));
    h.viewLoadFinished(QUrl("https://acme.portal.test/b"));
    EXPECT_EQ(urls.count(), 2);
    EXPECT_EQ(h.currentUrl(), QString("https://acme.portal.test/b"));
    ASSERT_EQ(finished.count(), 1);
    EXPECT_EQ(finished.at(0).at(0).toString(), QString("https://acme.portal.test/b"));
}
