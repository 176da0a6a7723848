// The browser engine stays out of the process until a web view asks for it: set-up before the
// application, the rules, a handler and sign-out's wipe all work without it.
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "presentation/widgets/web_view/web_view_policy.h"
#include "presentation/widgets/web_view/webview_handler.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace pos;

namespace {
bool engineMapped() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains("libQt6WebEngineCore");
}
}  // namespace

// ctest runs each test in a process of its own, so this one sees a process that never had a
// web view.
TEST(WebEngineLoading, NothingOfTheEngineLoadsBeforeAWebViewAsks) {
    ASSERT_FALSE(webEngineLoaded());
    initWebEngine();
    {
        WebviewHandler handler;
        handler.loadUrl(QStringLiteral("https://acme.portal.test/pos/embed/reports/sales"),
                        {{QStringLiteral("Authorization"), QStringLiteral("Bearer tok")}});
        EXPECT_EQ(handler.navigationAction(QUrl(QStringLiteral("https://acme.portal.test/x")), true), WebviewHandler::accept);
        handler.dispose();
    }
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("storage")));
    EXPECT_TRUE(WebViewStorage::clear(folder.path()));  // sign-out with no view ever opened
    PortalWebProfile::forgetLiveData();
    EXPECT_FALSE(webEngineLoaded());
    EXPECT_FALSE(engineMapped());

#ifdef POS_HAS_WEBENGINE
    // The first web view's question loads the module, and with it the engine, once.
    EXPECT_TRUE(webEngineAvailable());
    EXPECT_TRUE(webEngineLoaded());
    EXPECT_TRUE(engineMapped());
    EXPECT_TRUE(webEngineAvailable());
#else
    EXPECT_FALSE(webEngineAvailable());
#endif
}
