// The data manager's boxes on a failing disk: a 192 KiB file system of its own that fills up, a
// box folder that turns read-only, a lock file left behind that cannot be written. Whatever stops
// the product box, the printer box still opens (and the other way round), each failure is
// reported, and nothing stored is lost.
#include "data/local/box/box_store.h"
#include "data/local/box/frame.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/small_disk_run.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace pos;

namespace {

constexpr const char* kBoxDiskVariable = "POS_BOX_DISK_DIR";
const QByteArray kLeftLockContent("{\"isolated\":false}");

QByteArray boxDiskRead(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the file system of `dir` until a write fails; answers the filler's path.
QString fillBoxDisk(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("filler"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (f.write(block) == block.size()) {}
    return path;
}

Product boxDiskProduct(const char* id, const char* name) {
    Product p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    return p;
}

POSPrinterDevice boxDiskPrinter(const char* id, const char* name) {
    POSPrinterDevice d;
    d.id = QString::fromLatin1(id);
    d.name = QString::fromUtf8(name);
    d.ip = QStringLiteral("192.168.1.50");
    d.port = 9100;
    d.billTypes = {BillType::customer_receipt};
    return d;
}

struct BoxDiskManager {
    std::unique_ptr<DataManagerImpl> dm;
    int reported = 0;
    int setupsRun = 0;
};

std::unique_ptr<BoxDiskManager> boxDiskManager(const QString& prefsDir, const QString& boxDir) {
    auto made = std::make_unique<BoxDiskManager>();
    auto prefs = std::make_unique<AppPreferencesImpl>(std::shared_ptr<PreferenceStore>(safeSharedPreferences(prefsDir)));
    auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), &prefs->store());
    made->dm = std::make_unique<DataManagerImpl>(std::move(prefs), std::move(tokens), boxDir);
    BoxDiskManager* raw = made.get();
    made->dm->setFailureReporter([raw](std::exception_ptr) { ++raw->reported; });
    made->dm->addBoxSetup([raw](BoxStore&) { ++raw->setupsRun; });
    return made;
}

// What stops a box, and which box it stops.
enum class BoxDiskFault { diskFull, readOnlyFolder, unwritableLeftLock };

struct BoxDiskCase {
    const char* name;
    BoxDiskFault fault;
    bool productBoxFails;      // else the printer box fails
    bool otherLockLeftBehind;  // the box that still opens kept a lock file from a run that crashed
};

void boxDiskCases(const QString& root) {
    const QString productBox = QStringLiteral("pos.product.v1");
    const QString printerBox = QStringLiteral("pos.printer_device.v1");
    const std::vector<Product> products{boxDiskProduct("p-1", "Bạc xỉu"), boxDiskProduct("p-2", "Cà phê đen")};
    const std::vector<POSPrinterDevice> printers{boxDiskPrinter("pr-1", "Bếp"), boxDiskPrinter("pr-2", "Quầy bar")};
    const POSPrinterDevice added = boxDiskPrinter("pr-3", "Tem");
    const Product addedProduct = boxDiskProduct("p-3", "Trà đào");

    const BoxDiskCase cases[] = {
        {"disk full at the product box", BoxDiskFault::diskFull, true, true},
        {"read-only folder at the product box", BoxDiskFault::readOnlyFolder, true, true},
        {"read-only folder at the printer box", BoxDiskFault::readOnlyFolder, false, true},
        {"disk full at the printer box", BoxDiskFault::diskFull, false, true},
        {"left lock of the product box that cannot be written", BoxDiskFault::unwritableLeftLock, true, false},
        {"left lock of the printer box that cannot be written", BoxDiskFault::unwritableLeftLock, false, false},
    };
    int n = 0;
    for (const BoxDiskCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = QDir(root).filePath(QStringLiteral("case-%1").arg(++n));
        const QString prefsDir = folder + QStringLiteral("/prefs");
        const QString boxDir = folder + QStringLiteral("/boxes");
        {
            auto first = boxDiskManager(prefsDir, boxDir);
            test::await(first->dm->init());
            first->dm->saveProducts(products);
            first->dm->savePrinters(printers);
        }
        const QString failing = c.productBoxFails ? productBox : printerBox;
        const QString opening = c.productBoxFails ? printerBox : productBox;
        const box::BoxFiles failingFiles = box::BoxFiles::of(boxDir, failing);
        const box::BoxFiles openingFiles = box::BoxFiles::of(boxDir, opening);
        const QByteArray failingBefore = boxDiskRead(failingFiles.content);
        ASSERT_FALSE(failingBefore.isEmpty());
        ASSERT_FALSE(QFile::exists(failingFiles.lock)) << "a box closed cleanly leaves no lock file";

        if (c.otherLockLeftBehind) {
            QFile left(openingFiles.lock);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            ASSERT_EQ(left.write(kLeftLockContent), kLeftLockContent.size());
        }
        QString filler;
        switch (c.fault) {
        case BoxDiskFault::diskFull: filler = fillBoxDisk(root); break;
        case BoxDiskFault::readOnlyFolder:
            ASSERT_TRUE(QFile::setPermissions(boxDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            break;
        case BoxDiskFault::unwritableLeftLock: {
            QFile left(failingFiles.lock);
            ASSERT_TRUE(left.open(QIODevice::WriteOnly));
            left.write(kLeftLockContent);
            left.close();
            ASSERT_TRUE(QFile::setPermissions(failingFiles.lock, QFileDevice::ReadOwner));
            break;
        }
        }

        auto dm = boxDiskManager(prefsDir, boxDir);
        {
            test::LogCapture log;
            test::await(dm->dm->init());  // completes and raises nothing
            EXPECT_TRUE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
            EXPECT_FALSE(log.contains(QStringLiteral("Failed to open box"))) << "nothing is recreated";
        }
        EXPECT_EQ(dm->reported, 1) << "the one failure is reported";
        EXPECT_EQ(dm->setupsRun, 1) << "the other boxes' openings still run";
        ASSERT_NE(dm->dm->boxStore(), nullptr);
        EXPECT_TRUE(dm->dm->boxStore()->isBoxOpen(opening)) << "the other box opens on its own";
        if (c.productBoxFails) {
            EXPECT_FALSE(dm->dm->boxStore()->isBoxOpen(failing));
            EXPECT_EQ(dm->dm->getPrinters(), printers) << "the session has its printers";
            EXPECT_TRUE(dm->dm->getProducts().empty());
        } else {
            // The printers are read all the same; what would change them fails aloud.
            ASSERT_TRUE(dm->dm->boxStore()->isBoxOpen(failing));
            EXPECT_TRUE(dm->dm->boxStore()->box<POSPrinterDevice>(failing)->isReadOnly());
            EXPECT_EQ(dm->dm->getProducts(), products) << "the session has its cached catalogue";
            EXPECT_EQ(dm->dm->getPrinters(), printers) << "the session has its printers";
            EXPECT_THROW(dm->dm->updatePrinter(added), box::BoxError);
        }
        EXPECT_EQ(boxDiskRead(failingFiles.content), failingBefore) << "what the failing box holds stays";

        // The condition ends: the open box takes writes at once, and the next start opens both.
        switch (c.fault) {
        case BoxDiskFault::diskFull: ASSERT_TRUE(QFile::remove(filler)); break;
        case BoxDiskFault::readOnlyFolder:
            ASSERT_TRUE(QFile::setPermissions(boxDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            break;
        case BoxDiskFault::unwritableLeftLock:
            ASSERT_TRUE(QFile::setPermissions(failingFiles.lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
            break;
        }
        if (c.productBoxFails)
            dm->dm->updatePrinter(added);
        else
            dm->dm->updateProduct(addedProduct);
        dm.reset();
        auto later = boxDiskManager(prefsDir, boxDir);
        test::await(later->dm->init());
        EXPECT_EQ(later->reported, 0);
        std::vector<POSPrinterDevice> printersAfter = printers;
        std::vector<Product> productsAfter = products;
        if (c.productBoxFails)
            printersAfter.push_back(added);
        else
            productsAfter.push_back(addedProduct);
        EXPECT_EQ(later->dm->getPrinters(), printersAfter);
        EXPECT_EQ(later->dm->getProducts(), productsAfter);
    }

    // Nothing at all can be written: both boxes fail, each is reported, start-up still finishes.
    const QString folder = QDir(root).filePath(QStringLiteral("case-all"));
    const QString boxDir = folder + QStringLiteral("/boxes");
    {
        auto first = boxDiskManager(folder + QStringLiteral("/prefs"), boxDir);
        test::await(first->dm->init());
        first->dm->savePrinters(printers);
    }
    const QString filler = fillBoxDisk(root);
    auto dm = boxDiskManager(folder + QStringLiteral("/prefs"), boxDir);
    test::await(dm->dm->init());
    EXPECT_EQ(dm->reported, 2);
    EXPECT_EQ(dm->setupsRun, 1);
    EXPECT_FALSE(dm->dm->boxStore()->isBoxOpen(productBox));
    EXPECT_EQ(dm->dm->getPrinters(), printers) << "the printers are read from a box that cannot be written";
    EXPECT_THROW(dm->dm->savePrinters({}), box::BoxError);
    dm.reset();
    QFile::remove(filler);
    auto later = boxDiskManager(folder + QStringLiteral("/prefs"), boxDir);
    test::await(later->dm->init());
    EXPECT_EQ(later->dm->getPrinters(), printers);
}

TEST(DataManagerOnASmallDisk, EachBoxOpensOnItsOwnAndAFailureLosesNothing) {
    const QByteArray inside = qgetenv(kBoxDiskVariable);
    if (!inside.isEmpty()) {
        boxDiskCases(QString::fromLocal8Bit(inside));
        return;
    }
    const test::SmallDiskRun run = test::runOnSmallDisk(kBoxDiskVariable, QStringLiteral("DataManagerOnASmallDisk.*"));
    if (run.unavailable) GTEST_SKIP() << "no private mount namespace here: " << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
}

}  // namespace
