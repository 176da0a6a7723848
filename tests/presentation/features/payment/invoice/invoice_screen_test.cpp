// The invoice screen on the demo back office's invoice page: the page opens once the stored token
// is read, is signed in through its own local storage and shown once more, the token reaches the
// portal only from a page of the invoice address; without a token only the progress shows.
#include "common/core/async.h"
#include "common/core/service_locator.h"
#include "generated/s.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/support/screen_fit.h"
#include "presentation/support/web_engine.h"
#include "presentation/widgets/web_view/portal_web_profile.h"
#include "shell/config/config.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"
#include "support/screen_check.h"
#include "support/screen_host.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

using namespace pos;
using namespace pos::test;

namespace {

class InvoiceScreens : public ::testing::Test, protected ScreenHost {
protected:
    void SetUp() override {
        ASSERT_TRUE(demo.running());
        qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
        prepareWebEngine();
        await(data.dm->init());
        AppConfig config;
        EnvModel env = EnvModel::compiled();
        env.invoiceUrl = invoiceUrl();
        config.env = env;
        Config::setForTests(config);
        getIt().reset();
        getIt().registerSingleton<DataManager>(data.dm);
    }
    void TearDown() override {
        closeScreenHost();
        getIt().reset();
        Config::resetForTests();
        S::load(QStringLiteral("en_US"));
    }

    QString invoiceUrl() const { return demo.baseUrl() + QStringLiteral("/portal/invoices"); }

    void open(bool small) {
        openScreenHost(small);
        ASSERT_TRUE(ui->loadString(QStringLiteral("import QtQuick\nimport Pos.Features.Payment\nInvoiceScreen {}"),
                                   small ? QSize(375, 900) : QSize(1280, 900)))
            << ui->errors().toStdString();
    }

    int pageLoads() {
        int n = 0;
        for (const auto& r : demo.requests())
            if (r.value("path", std::string()) == "/portal/invoices") ++n;
        return n;
    }

    QTemporaryDir home;
    DemoBackoffice demo;
    TempDataManager data;
};

TEST_F(InvoiceScreens, TheSignedInInvoicePageOnBothCanvasesInThreeLanguages) {
    if (!webEngineAvailable()) GTEST_SKIP() << "no browser engine on this machine";
    const QString token = demo.token(QStringLiteral("user-manager"), QStringLiteral("shop-nyc"));
    await(data.dm->writeAccessToken(token));
    for (const char* lang : {"en_US", "vi_VN", "es"}) {
        S::load(QString::fromLatin1(lang));
        for (const bool small : {false, true}) {
            SCOPED_TRACE(std::string(lang) + (small ? " small" : " desktop"));
            demo.reset();
            open(small);
            ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("webEngineView") != nullptr; }, 8000));
            QQuickItem* view = ui->findVisible("webEngineView");
            // The page's script found the token in its storage and the portal answered with the shop.
            ASSERT_TRUE(ui->waitFor(
                [&] { return view->property("title").toString() == QString::fromUtf8("Invoices: Morning Dew Café – Brooklyn"); },
                15000))
                << view->property("title").toString().toStdString();
            ui->waitFor([] { return false; }, 700);
            EXPECT_EQ(ui->findVisible("invoiceAppBar") != nullptr, true);
            EXPECT_NE(ui->findVisible("invoiceRefresh"), nullptr);
            EXPECT_EQ(pageLoads(), 2) << "the first signed-in page is loaded exactly once more";
            bool sawToken = false;
            for (const auto& r : demo.requests()) {
                EXPECT_EQ(r.value("target", std::string()).find(token.toStdString()), std::string::npos)
                    << "the token never travels in an address";
                if (r.value("path", std::string()) == "/portal/invoices/data")
                    sawToken = sawToken ||
                               r.value("headers", nlohmann::json::object()).dump().find(token.toStdString()) != std::string::npos;
            }
            EXPECT_TRUE(sawToken) << "the page asked for the invoices with the terminal's token";
            ui->screenshot(QStringLiteral("invoice_%1_%2").arg(small ? "small" : "desktop", QString::fromLatin1(lang).left(2)));

            // A reload shows the page again; it is signed in again but not loaded a further time.
            ASSERT_TRUE(ui->click("invoiceRefresh"));
            ASSERT_TRUE(ui->waitFor([&] { return pageLoads() == 3; }, 8000));
            ui->waitFor([] { return false; }, 1000);
            EXPECT_EQ(pageLoads(), 3);
            closeScreenHost();
        }
    }
}

// Signed out: no token, so the page never opens and the progress stays; a stored empty token
// opens the page but never signs it in, so it is not loaded a second time.
TEST_F(InvoiceScreens, WithoutATokenOnlyTheProgressShowsAndAnEmptyOneIsNeverSignedIn) {
    for (const bool small : {false, true}) {
        SCOPED_TRACE(small ? "small" : "desktop");
        demo.reset();
        open(small);
        ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("invoiceLoading") != nullptr; }));
        ui->waitFor([] { return false; }, 500);
        EXPECT_NE(ui->findVisible("invoiceLoading"), nullptr);
        EXPECT_EQ(ui->findVisible("invoiceWebView"), nullptr);
        EXPECT_TRUE(ui->click("invoiceRefresh")) << "a reload without a page does nothing";
        EXPECT_EQ(pageLoads(), 0);
        // Without a token the page never loads: the progress is what shows, drawn where it
        // stands and in a colour that stands out from the white page (the body is empty else, so
        // no picture of it is saved).
        QQuickItem* progress = ui->findVisible("invoiceLoading");
        EXPECT_EQ(placeFault(ui->window(), progress), "");
        const QImage picture = ui->window()->grabWindow();
        const QRect spot = sceneRect(progress).toAlignedRect();
        int drawn = 0;
        for (int y = spot.top(); y <= spot.bottom(); ++y)
            for (int x = spot.left(); x <= spot.right(); ++x) drawn += qGray(picture.pixel(x, y)) < 230 ? 1 : 0;
        EXPECT_GT(drawn, 60) << "the spinner shows on the page";
        closeScreenHost();
    }
    if (!webEngineAvailable()) return;
    await(data.dm->writeAccessToken(QString()));
    demo.reset();
    open(false);
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible("webEngineView") != nullptr; }, 8000));
    QQuickItem* view = ui->findVisible("webEngineView");
    ASSERT_TRUE(ui->waitFor([&] { return pageLoads() >= 1 && !view->property("loading").toBool(); }, 15000));
    ui->waitFor([] { return false; }, 1500);
    EXPECT_EQ(pageLoads(), 1) << "an empty token is never signed in, so never loaded again";
}

}  // namespace
