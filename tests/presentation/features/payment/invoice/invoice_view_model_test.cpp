// The invoice page: which pages are given the terminal's token, the one extra load after the
// first signed-in page, and nothing without a token or a handler.
#include "presentation/features/payment/invoice/invoice_view_model.h"
#include "presentation/widgets/web_view/webview_handler.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

using namespace pos;
using namespace pos::test;

namespace {

const QString kInvoice = QStringLiteral("https://portal.example.com:8443/tenant/invoices");

TEST(InvoiceToken, OnlyPagesOfTheInvoiceAddressItselfReceiveIt) {
    struct Case {
        const char* page;
        bool receives;
    };
    const Case cases[] = {
        {"https://portal.example.com:8443/tenant/invoices", true},
        {"https://PORTAL.example.com:8443/tenant/invoices/2026?page=2", true},
        {"https://portal.example.com:8443/tenant/invoices#top", true},
        {"https://portal.example.com:8443/tenant/invoices/", true},
        {"https://portal.example.com:8443/tenant//invoices/./2026", true},
        {"https://portal.example.com:8443/tenant/invoices/a/../2026", true},
        {"http://portal.example.com:8443/tenant/invoices", false},  // another scheme
        {"https://portal.example.com/tenant/invoices", false},      // another port
        {"https://evil.example.com:8443/tenant/invoices", false},   // another host
        {"https://portal.example.com.evil.io:8443/tenant/invoices", false},
        {"https://portal.example.com:8443/tenant/login", false},      // outside the path
        {"https://portal.example.com:8443/tenant/invoicesX", false},  // a longer last segment
        {"https://portal.example.com:8443/tenant/invoices-old/2026", false},
        {"https://portal.example.com:8443/tenant/invoices/../login", false},
        {"https://portal.example.com:8443/tenant/invoices/%2e%2e/login", false},
        {"https://portal.example.com:8443/tenant/invoices/..%2flogin", false},
        {"https://portal.example.com:8443/tenant/invoices\\..\\login", false},
        {"https://portal.example.com:8443/tenant/invoices/2026/../../../tenant/login", false},
        {"https://portal.example.com:8443/../tenant/invoices", false},  // above the root
        {"https://portal.example.com:8443/Tenant/Invoices", false},     // paths keep their case
        {"https://portal.example.com:8443/", false},
        {"https://user:pw@portal.example.com:8443/tenant/invoices", false},
        {"not a url", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InvoiceViewModel::mayReceiveToken(QUrl(kInvoice), QUrl(QString::fromLatin1(c.page))), c.receives) << c.page;
}

struct InvoiceRig {
    explicit InvoiceRig(std::optional<QString> token)
        : vm(kInvoice,
             [token]() -> QCoro::Task<std::optional<QString>> {
                 const std::optional<QString> stored = token;
                 co_return stored;
             }),
          scripts(&handler, &WebviewHandler::runJavaScriptRequested),
          loads(&handler, &WebviewHandler::loadRequested) {}
    WebviewHandler handler;
    InvoiceViewModel vm;
    QSignalSpy scripts;
    QSignalSpy loads;
};

TEST(InvoicePage, TheFirstSignedInPageIsLoadedOnceMoreAndForeignPagesGetNothing) {
    InvoiceRig rig(QStringLiteral("tok\"en';</script>"));
    EXPECT_FALSE(rig.vm.ready());
    rig.vm.reload();  // no handler yet: nothing to reload
    rig.vm.start();
    ASSERT_TRUE(waitUntil([&] { return rig.vm.ready(); }));
    rig.vm.onCreateHandler(&rig.handler);

    Q_EMIT rig.handler.pageFinished(QStringLiteral("https://login.example.com/sign-in"));
    EXPECT_EQ(rig.scripts.count(), 0) << "a page elsewhere receives nothing";
    EXPECT_EQ(rig.loads.count(), 0);

    Q_EMIT rig.handler.pageFinished(kInvoice);
    Q_EMIT rig.handler.pageFinished(kInvoice + QStringLiteral("/2026"));
    EXPECT_EQ(rig.loads.count(), 1) << "two finished loads in a row lead to one extra load";
    EXPECT_EQ(rig.loads.at(0).at(0).toUrl(), QUrl(kInvoice));
    ASSERT_EQ(rig.scripts.count(), 2) << "each invoice page is signed in";
    const QString script = rig.scripts.at(0).at(0).toString();
    EXPECT_TRUE(script.contains(QStringLiteral("\"tok\\\"en';</script>\"")))
        << script.toStdString() << " the token goes in as a JSON string";
}

TEST(InvoicePage, WithoutATokenThePageNeverOpensAndAnEmptyOneNeverSignsIn) {
    InvoiceRig none(std::nullopt);
    none.vm.start();
    spin(50);
    EXPECT_FALSE(none.vm.ready()) << "signed out: the progress indicator stays";

    InvoiceRig empty{QString()};
    empty.vm.start();
    ASSERT_TRUE(waitUntil([&] { return empty.vm.ready(); }));
    empty.vm.onCreateHandler(&empty.handler);
    Q_EMIT empty.handler.pageFinished(kInvoice);
    EXPECT_EQ(empty.scripts.count(), 0);
    EXPECT_EQ(empty.loads.count(), 0);
    EXPECT_FALSE(empty.vm.reloadedOnce());
}

}  // namespace
