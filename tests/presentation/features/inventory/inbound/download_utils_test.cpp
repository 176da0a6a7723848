// Report downloads against the demo inventory service: what is saved where, what is refused,
// what a broken download leaves behind (nothing), and the dialog and toasts that announce it.
#include "presentation/features/inventory/inbound/download_utils.h"

#include "common/core/async.h"
#include "generated/s.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/shell_services.h"
#include "support/async_test.h"
#include "data/remote/inventory/demo_inventory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace pos::inventory {
namespace {

struct NameCase {
    const char* url;
    std::optional<QString> name;
};

TEST(DownloadFileName, TheLastSegmentOfAnHttpAddressWithTheReportExtensionsOnly) {
    const NameCase cases[] = {
        {"http://127.0.0.1/files/reports/abc.xlsx", QStringLiteral("abc.xlsx")},
        {"https://example.test/abc.csv?token=1&x=2#top", QStringLiteral("abc.csv")},
        {"http://example.test/r/Report_2024-01.PDF", QStringLiteral("Report_2024-01.PDF")},
        {"http://example.test/r/old.xls", QStringLiteral("old.xls")},
        {"abc.xlsx", std::nullopt},                                   // no address at all
        {"ftp://example.test/abc.xlsx", std::nullopt},                // not http(s)
        {"file:///tmp/abc.xlsx", std::nullopt},
        {"http://example.test/files/..%2F..%2Fevil.xlsx", std::nullopt},  // an encoded folder climb
        {"http://example.test/files/a%5Cb.xlsx", std::nullopt},      // a backslash
        {"http://example.test/files/my%20report.xlsx", std::nullopt},
        {"http://example.test/files/evil.exe", std::nullopt},        // a program
        {"http://example.test/files/abc.xlsx.sh", std::nullopt},
        {"http://example.test/files/abc", std::nullopt},             // no extension
        {"http://example.test/files/.xlsx", std::nullopt},           // a hidden file
        {"http://example.test/files/", std::nullopt},                // no name
        {"http://example.test", std::nullopt},
    };
    for (const NameCase& c : cases) EXPECT_EQ(DownloadUtils::fileNameOf(QString::fromLatin1(c.url)), c.name) << c.url;
}

class DownloadUtilsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { demo = new test::DemoInventory(); }
    static void TearDownTestSuite() {
        delete demo;
        demo = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(demo->running());
        demo->reset();
        S::load(QStringLiteral("en"));
        ASSERT_TRUE(folder.isValid());
        DownloadUtils::setSaveFolder(folder.path());
        DownloadUtils::setFileOpener([this](const QUrl& url) {
            opened.push_back(url);
            return true;
        });
        DialogCenter::instance().dismissAll();
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        DownloadUtils::setSaveFolder({});
        DownloadUtils::setFileOpener({});
    }

    QString fileUrl(const QString& name) const {
        QUrl url(demo->endpoint());
        url.setPath(QStringLiteral("/files/reports/") + name);
        return url.toString();
    }
    QStringList savedFiles() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
    QByteArray bodyOf(const QString& path) const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Starts one download, waits for its dialog or its toast.
    bool download(const QString& url) {
        spawn(DownloadUtils::downloadFileFromUrl(&toasts, url));
        return test::waitUntil([&] { return DialogCenter::instance().top() != nullptr || toasts.count() > 0; }, 15000);
    }
    // Starts one download that must fail; the message of its toast (none when a dialog came).
    QString failureOf(const QString& url) {
        ToastCenter own(nullptr);
        spawn(DownloadUtils::downloadFileFromUrl(&own, url));
        if (!test::waitUntil([&] { return DialogCenter::instance().top() != nullptr || own.count() > 0; }, 15000)) return {};
        const QVariantList all = own.toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value(QStringLiteral("message")).toString();
    }
    QString lastToastMessage() const {
        const QVariantList all = toasts.toasts();
        return all.isEmpty() ? QString() : all.last().toMap().value(QStringLiteral("message")).toString();
    }

    static inline test::DemoInventory* demo = nullptr;
    QTemporaryDir folder;
    ToastCenter toasts{nullptr};
    std::vector<QUrl> opened;
};

TEST_F(DownloadUtilsTest, AReportIsSavedUnderItsNameWithoutTheInventoryHeadersAndOpensOnAsk) {
    ASSERT_TRUE(download(fileUrl(QStringLiteral("abc.xlsx"))));
    DialogEntry* dialog = DialogCenter::instance().top();
    ASSERT_NE(dialog, nullptr) << lastToastMessage().toStdString();
    EXPECT_EQ(dialog->title(), S::current().downloadComplete());
    EXPECT_EQ(dialog->message(), QStringLiteral("File abc.xlsx has been saved."));
    EXPECT_EQ(dialog->confirmText(), S::current().openFile());
    EXPECT_EQ(dialog->backText(), S::current().close());
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("abc.xlsx")});
    const QByteArray body = bodyOf(folder.filePath(QStringLiteral("abc.xlsx")));
    EXPECT_TRUE(body.startsWith("code,ingredient,requested,actual\nabc,"));
    EXPECT_GT(body.size(), 20000) << "the whole body, written as it came";

    const nlohmann::json fetched = demo->lastRequest();
    EXPECT_EQ(fetched.value("path", ""), "/files/reports/abc.xlsx");
    EXPECT_FALSE(fetched["headers"].contains("authorization"));
    EXPECT_FALSE(fetched["headers"].contains("x-tenant-id"));

    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("abc.xlsx")))});
}

TEST_F(DownloadUtilsTest, CloseOpensNothingAndANameAtTheAddressRootIsSavedToo) {
    QUrl url(demo->endpoint());
    url.setPath(QStringLiteral("/files/reports/RQ-0001.csv"));
    url.setQuery(QStringLiteral("sig=abc"));
    ASSERT_TRUE(download(url.toString()));
    DialogEntry* dialog = DialogCenter::instance().top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), QStringLiteral("File RQ-0001.csv has been saved."));
    dialog->back();
    test::spin(50);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(savedFiles(), QStringList{QStringLiteral("RQ-0001.csv")});
}

TEST_F(DownloadUtilsTest, AFileAlreadyThereIsKeptAndTheNewOneTakesASuffix) {
    {
        QFile older(folder.filePath(QStringLiteral("abc.xlsx")));
        ASSERT_TRUE(older.open(QIODevice::WriteOnly));
        older.write("older");
    }
    ASSERT_TRUE(download(fileUrl(QStringLiteral("abc.xlsx"))));
    DialogEntry* dialog = DialogCenter::instance().top();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->message(), QStringLiteral("File abc-1.xlsx has been saved."));
    EXPECT_EQ(bodyOf(folder.filePath(QStringLiteral("abc.xlsx"))), QByteArray("older"));
    EXPECT_TRUE(bodyOf(folder.filePath(QStringLiteral("abc-1.xlsx"))).startsWith("code,"));
    dialog->confirm();
    ASSERT_TRUE(test::waitUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("abc-1.xlsx")))});
}

TEST_F(DownloadUtilsTest, ABrokenDownloadLeavesNoFileAndSaysDownloadFailed) {
    struct Fault {
        const char* what;
        nlohmann::json fault;
    };
    const Fault faults[] = {
        {"dropped halfway through the body", {{"operationName", "reportFile"}, {"kind", "truncate"}, {"times", 1}}},
        {"no file there", {{"operationName", "reportFile"}, {"kind", "status"}, {"status", 404}, {"times", 1}}},
        {"the server failing", {{"operationName", "reportFile"}, {"kind", "status"}, {"status", 500}, {"times", 1}}},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        demo->fault(f.fault);
        EXPECT_EQ(failureOf(fileUrl(QStringLiteral("abc.xlsx"))), S::current().downloadFailed());
        EXPECT_EQ(DialogCenter::instance().top(), nullptr);
        EXPECT_TRUE(savedFiles().isEmpty()) << savedFiles().join(u',').toStdString();
    }
}

TEST_F(DownloadUtilsTest, RefusedAddressesFetchNothingAndLeaveNothing) {
    const QString refused[] = {
        fileUrl(QStringLiteral("report.exe")),
        fileUrl(QStringLiteral("..%2F..%2Fevil.xlsx")),
        fileUrl(QStringLiteral("abc")),
        QStringLiteral("abc.xlsx"),
        QStringLiteral("file:///etc/passwd.csv"),
    };
    const size_t requestsBefore = demo->requests().size();
    for (const QString& url : refused) {
        SCOPED_TRACE(url.toStdString());
        EXPECT_EQ(failureOf(url), S::current().downloadFailed());
    }
    EXPECT_EQ(demo->requests().size(), requestsBefore);
    EXPECT_TRUE(savedFiles().isEmpty());
    EXPECT_EQ(DialogCenter::instance().top(), nullptr);
}

TEST_F(DownloadUtilsTest, AnAddressNobodyAnswersLeavesNothing) {
    // Port 1 of loopback: nothing listens there.
    EXPECT_EQ(failureOf(QStringLiteral("http://127.0.0.1:1/files/reports/abc.xlsx")), S::current().downloadFailed());
    EXPECT_TRUE(savedFiles().isEmpty());
}

}  // namespace
}  // namespace pos::inventory
