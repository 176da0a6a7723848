// The data manager's box store at start-up: both boxes opened in the given folder, damaged and
// locked boxes (each box opens on its own), and the printer list across runs.
#include "common/core/codec/ondemand_reader.h"
#include "common/core/json.h"
#include "data/box_store/file_size_limit.h"
#include "data/local/box/box_store.h"
#include "data/local/box/file_lock.h"
#include "data/local/box/frame.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/models/catalog/product_fields.h"
#include "fakes/log_capture.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

using namespace pos;

namespace {

const QString kProductBox = QStringLiteral("pos.product.v1");
const QString kPrinterBox = QStringLiteral("pos.printer_device.v1");

Product product(const char* id, const char* name) {
    Product p;
    p.id = QString::fromLatin1(id);
    p.name = QString::fromUtf8(name);
    return p;
}

POSPrinterDevice printer(const char* id, const char* name, const char* ip) {
    POSPrinterDevice d;
    d.id = QString::fromLatin1(id);
    d.name = QString::fromUtf8(name);
    d.ip = QString::fromLatin1(ip);
    d.port = 9100;
    d.billTypes = {BillType::customer_receipt, BillType::shift_receipt};
    d.paperSize = DevicePaperSize::mm80;
    return d;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One frame whose value names a record type that nothing registered (id 200), under `key`.
QByteArray frameOfUnknownType(quint32 key = 0) {
    QByteArray f;
    auto u32 = [&f](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        f.append(b, 4);
    };
    u32(14);         // length: 4 + key (1 + 4) + type byte + checksum
    f.append('\0');  // integer key
    u32(key);
    f.append(char(32 + 200));
    u32(box::crc32Of(f.constData(), f.size()));
    return f;
}

class DataManagerBoxesTest : public ::testing::Test {
protected:
    std::unique_ptr<DataManagerImpl> makeManager() {
        auto prefs =
            std::make_unique<AppPreferencesImpl>(std::shared_ptr<PreferenceStore>(safeSharedPreferences(prefsDir.path())));
        auto tokens = std::make_shared<WebLocalImpl>(std::make_shared<MemoryCredentialBackend>(), &prefs->store());
        auto dm = std::make_unique<DataManagerImpl>(std::move(prefs), std::move(tokens), boxDir.path());
        dm->setFailureReporter([this](std::exception_ptr) { ++reported; });
        return dm;
    }
    box::BoxFiles files(const QString& name) const { return box::BoxFiles::of(boxDir.path(), name); }

    QTemporaryDir prefsDir;
    QTemporaryDir boxDir;
    int reported = 0;
};

TEST_F(DataManagerBoxesTest, InitOpensBothBoxesInTheGivenFolder) {
    // Another version name in force before start-up must not decide the box names.
    Product::setBoxVersion(QStringLiteral("v0"));
    POSPrinterDevice::setBoxVersion(QStringLiteral("v0"));
    auto dm = makeManager();
    EXPECT_EQ(dm->boxStore(), nullptr) << "no box store before init";
    test::LogCapture log;
    test::await(dm->init());

    ASSERT_NE(dm->boxStore(), nullptr);
    EXPECT_EQ(dm->boxStore()->directory(), boxDir.path());
    EXPECT_EQ(Product::boxName(), kProductBox);
    EXPECT_EQ(POSPrinterDevice::boxName(), kPrinterBox);
    EXPECT_TRUE(dm->boxStore()->isBoxOpen(kProductBox));
    EXPECT_TRUE(dm->boxStore()->isBoxOpen(kPrinterBox));
    for (const QString& name : {kProductBox, kPrinterBox}) {
        EXPECT_TRUE(QFile::exists(files(name).content)) << name.toStdString();
        EXPECT_EQ(readFile(files(name).lock), QByteArray("{\"isolated\":false}")) << name.toStdString();
    }
    EXPECT_FALSE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
    EXPECT_EQ(reported, 0);
    // Every stored type is registered: a product with nested records round-trips.
    Product p = product("p-1", "Cà phê sữa");
    p.productSizes.push_back(ProductSize{});
    p.productSizes.back().id = QStringLiteral("s-1");
    dm->saveProducts({p});
    EXPECT_EQ(dm->getProducts(), std::vector<Product>{p});
    EXPECT_TRUE(dm->getPrinters().empty());
}

// A catalogue saved as the caller's own is written as saveProducts writes it, and its products
// then hold the groups they kept as the reply's text as stored bytes, unbuilt.
TEST_F(DataManagerBoxesTest, ASavedCatalogueHoldsItsGroupsAsStored) {
    auto dm = makeManager();
    test::await(dm->init());
    const char* text = R"({"id":"p-1","linkedProductGroups":[{"id":"g","linkedProducts":[{"id":"l","name":"Shot"}]}]})";
    std::vector<Product> catalogue{codec::readOnDemand<Product>(text)};
    const auto* asRead = catalogue[0].linkedProductGroups.source();
    ASSERT_NE(asRead, nullptr);
    dm->saveCatalogue(catalogue);
    EXPECT_NE(catalogue[0].linkedProductGroups.source(), asRead);
    EXPECT_FALSE(catalogue[0].linkedProductGroups.isDecoded());
    const std::vector<Product> tree{Product::fromJson(json::parse(std::string_view(text)))};
    EXPECT_EQ(catalogue, tree);
    EXPECT_EQ(dm->getProducts(), tree);
}

// A large catalogue read back whole is read part by part on workers, each part sharing the texts
// that repeat among its products and the blocks of their stored groups: every product comes back
// as it was saved, its groups too.
TEST_F(DataManagerBoxesTest, ALargeStoredCatalogueReadsBackAsSaved) {
    std::vector<Product> saved;
    for (int i = 0; i < 2500; ++i) {
        const std::string text = R"({"id":"p-)" + std::to_string(i) + R"(","name":"Tea )" + std::to_string(i % 7) +
                                 R"(","visibility":"visible","productSizes":[{"id":"s-)" + std::to_string(i) +
                                 R"(","size":"M","price":)" + std::to_string(1000 + i) +
                                 R"(}],"linkedProductGroups":[{"id":"g","name":"Toppings","linkedProducts":[{"id":"l-)" +
                                 std::to_string(i) + R"(","name":"Shot","price":150}]}]})";
        saved.push_back(Product::fromJson(json::parse(std::string_view(text))));
    }
    {
        auto dm = makeManager();
        test::await(dm->init());
        std::vector<Product> catalogue = saved;
        dm->saveCatalogue(catalogue);
    }
    auto dm = makeManager();
    test::await(dm->init());
    const std::vector<Product> read = dm->getProducts();
    ASSERT_EQ(read.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        ASSERT_EQ(read[i], saved[i]) << i;
        ASSERT_EQ(read[i].linkedProductGroups.get(), saved[i].linkedProductGroups.get()) << i;
    }
}

// Stored products are picked by their names without the others being decoded: the names come in
// the box's order (an absent one absent), on workers for a large box, and the products at the
// positions asked come back as saved, in the order asked; after updates and deletes the names
// follow the box. A box that is not open picks nothing.
TEST_F(DataManagerBoxesTest, StoredProductsArePickedByTheirNames) {
    std::vector<Product> saved;
    for (int i = 0; i < 2500; ++i) {
        Product p = product(("p-" + std::to_string(i)).c_str(), ("Tea " + std::to_string(i % 7)).c_str());
        p.price = 1000 + i;
        p.productSizes.push_back(ProductSize{});
        p.productSizes.back().id = QStringLiteral("s-%1").arg(i);
        if (i == 11) p.name.reset();
        saved.push_back(std::move(p));
    }
    auto dm = makeManager();
    const auto pickAt = [&dm](std::vector<std::uint32_t> positions, std::vector<std::optional<QString>>& names) {
        return dm->pickProducts([&](const std::vector<std::optional<QString>>& stored, const DataManager::ProductReader& read) {
            names = stored;
            return read(positions);
        });
    };
    std::vector<std::optional<QString>> names{QStringLiteral("left over")};
    EXPECT_TRUE(pickAt({0}, names).empty()) << "no box before init";
    test::await(dm->init());
    dm->saveProducts(saved);

    const std::vector<Product> picked = pickAt({2400, 3, 11, 7}, names);
    ASSERT_EQ(names.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) ASSERT_EQ(names[i], saved[i].name) << i;
    EXPECT_EQ(picked, (std::vector<Product>{saved[2400], saved[3], saved[11], saved[7]}));

    Product renamed = saved[5].copyWith({.name = QStringLiteral("Renamed")});
    dm->updateProducts({renamed, product("p-new", "Newest")});
    dm->deleteProductByIds({QStringLiteral("p-0")});
    const std::vector<Product> afterChanges = pickAt({4, 2499}, names);
    ASSERT_EQ(names.size(), saved.size());  // one added, one deleted
    EXPECT_EQ(names[4], QStringLiteral("Renamed"));
    EXPECT_EQ(names.back(), QStringLiteral("Newest"));
    EXPECT_EQ(afterChanges, (std::vector<Product>{renamed, product("p-new", "Newest")}));

    test::LogCapture log;
    EXPECT_TRUE(pickAt({2500}, names).empty()) << "a position past the box";
    EXPECT_TRUE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
}

TEST_F(DataManagerBoxesTest, ADamagedBoxIsLoggedAndRecreatedEmpty) {
    {
        QFile f(files(kProductBox).content);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(frameOfUnknownType());
    }
    auto dm = makeManager();
    test::LogCapture log;
    test::await(dm->init());

    EXPECT_TRUE(log.contains(QStringLiteral("Failed to open box 'pos.product.v1'"))) << log.all().toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("[Hive] Error: "))) << "the second opening succeeded";
    ASSERT_NE(dm->boxStore(), nullptr);
    EXPECT_TRUE(dm->boxStore()->isBoxOpen(kProductBox));
    EXPECT_TRUE(dm->boxStore()->isBoxOpen(kPrinterBox)) << "start-up went on to the printer box";
    EXPECT_TRUE(dm->getProducts().empty());
    EXPECT_EQ(QFile(files(kProductBox).content).size(), 0) << "the damaged content is gone";
    // The recreated box works.
    dm->updateProduct(product("p-2", "Trà đào"));
    EXPECT_EQ(dm->getProducts().size(), 1u);
}

TEST_F(DataManagerBoxesTest, ABoxHeldByAnotherProcessIsLeftAloneAndStartUpGoesOn) {
    {
        auto first = makeManager();
        test::await(first->init());
        first->saveProducts({product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen")});
    }
    const QByteArray before = readFile(files(kProductBox).content);
    ASSERT_FALSE(before.isEmpty());

    // Another terminal process holds the product box open.
    box::FileLock other;
    bool heldElsewhere = false;
    ASSERT_TRUE(other.acquire(files(kProductBox).lock, QByteArray("{\"isolated\":false}"), heldElsewhere));

    auto dm = makeManager();
    test::LogCapture log;
    test::await(dm->init());  // completes and raises nothing

    EXPECT_EQ(log.count(LogLevel::Error), 1) << log.all().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("another process"))) << log.all().toStdString();
    EXPECT_EQ(reported, 1) << "the failure is reported once";
    EXPECT_FALSE(dm->boxStore()->isBoxOpen(kProductBox));
    EXPECT_TRUE(dm->boxStore()->isBoxOpen(kPrinterBox)) << "the printer box opens on its own";
    // Without the product box its reads are empty and its writes are dropped; the printers are kept.
    EXPECT_TRUE(dm->getProducts().empty());
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-1")), std::nullopt);
    dm->saveProducts({product("p-9", "lost")});
    dm->updatePrinter(printer("pr-1", "Bar", "10.0.0.5"));
    EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{printer("pr-1", "Bar", "10.0.0.5")}));
    // Nothing of the other holder's box was deleted or touched.
    EXPECT_EQ(readFile(files(kProductBox).content), before);

    other.release();
    dm.reset();
    auto later = makeManager();
    test::await(later->init());
    const auto products = later->getProducts();
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].id, QStringLiteral("p-1"));
    EXPECT_EQ(products[1].id, QStringLiteral("p-2"));
}

TEST_F(DataManagerBoxesTest, PrintersSurviveReopening) {
    const POSPrinterDevice kitchen = printer("pr-1", "Bếp", "192.168.1.50");
    const POSPrinterDevice bar = printer("pr-2", "Quầy bar", "192.168.1.51");
    POSPrinterDevice kitchenMoved = kitchen;
    kitchenMoved.ip = QStringLiteral("192.168.1.60");
    kitchenMoved.billTypes = {BillType::food_service_counter_receipt};
    const POSPrinterDevice label = printer("pr-3", "Tem", "192.168.1.52");
    {
        auto dm = makeManager();
        // Before init nothing is kept.
        dm->updatePrinter(kitchen);
        EXPECT_TRUE(dm->getPrinters().empty());

        test::await(dm->init());
        dm->updatePrinter(kitchen);
        dm->updatePrinter(bar);
        dm->updatePrinter(kitchenMoved);  // same id: replaced in place, order kept
        EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{kitchenMoved, bar}));
        dm->deletePrinter(QStringLiteral("no-such-printer"));
        EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{kitchenMoved, bar}));
        dm->updatePrinter(label);
        dm->deletePrinter(QStringLiteral("pr-2"));
        EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{kitchenMoved, label}));
    }
    {
        auto dm = makeManager();
        test::await(dm->init());
        EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{kitchenMoved, label}));
        dm->savePrinters({bar, kitchen});
        EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{bar, kitchen}));
    }
    auto dm = makeManager();
    test::await(dm->init());
    EXPECT_EQ(dm->getPrinters(), (std::vector<POSPrinterDevice>{bar, kitchen}));
    EXPECT_TRUE(dm->getProducts().empty()) << "the printers live in their own box";
}

TEST_F(DataManagerBoxesTest, ASaveThatFailsHalfWayKeepsThePreviousSetAlsoAfterReopening) {
    const std::vector<POSPrinterDevice> printers{printer("pr-1", "Bếp", "192.168.1.50"),
                                                 printer("pr-2", "Quầy bar", "192.168.1.51")};
    const std::vector<Product> products{product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen")};
    std::vector<POSPrinterDevice> morePrinters;
    std::vector<Product> moreProducts;
    for (int i = 0; i < 30; ++i) {
        const QByteArray id = "n-" + QByteArray::number(i);
        morePrinters.push_back(printer(id.constData(), "Máy in mới có tên rất dài để lấp đầy ổ đĩa", "10.0.0.9"));
        moreProducts.push_back(product(id.constData(), "Sản phẩm mới có tên rất dài để lấp đầy ổ đĩa"));
    }
    {
        auto dm = makeManager();
        test::await(dm->init());
        dm->savePrinters(printers);
        dm->saveProducts(products);
        const qint64 largest = std::max(QFile(files(kPrinterBox).content).size(), QFile(files(kProductBox).content).size());
        test::LogCapture log;
        {
            // The disk fills up part of the way into each new list.
            box::test::FileSizeLimit full(rlim_t(largest + 100));
            ASSERT_TRUE(full.active());
            EXPECT_THROW(dm->savePrinters(morePrinters), box::BoxError) << "the printer screens hear it";
            dm->saveProducts(moreProducts);
        }
        EXPECT_EQ(log.count(LogLevel::Error), 2) << log.all().toStdString();
        EXPECT_EQ(reported, 1) << "a printer that is not kept is reported";
        EXPECT_EQ(dm->getPrinters(), printers);
        EXPECT_EQ(dm->getProducts(), products);
    }
    auto dm = makeManager();
    test::await(dm->init());
    EXPECT_EQ(dm->getPrinters(), printers);
    EXPECT_EQ(dm->getProducts(), products);
    // With room on the disk the new lists replace the old ones whole.
    dm->savePrinters(morePrinters);
    dm->saveProducts(moreProducts);
    auto again = makeManager();
    dm.reset();
    test::await(again->init());
    EXPECT_EQ(again->getPrinters(), morePrinters);
    EXPECT_EQ(again->getProducts(), moreProducts);
}

TEST_F(DataManagerBoxesTest, ProductUpdatesReplaceByIdInPlaceAddTheRestLastAndDeletesKeepTheOrder) {
    auto dm = makeManager();
    test::await(dm->init());
    dm->saveProducts({product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen"), product("p-3", "Trà đào")});
    dm->updateProducts(
        {product("p-2", "Cà phê sữa"), product("p-4", "Sinh tố"), product("p-4", "Sinh tố bơ"), product("p-1", "Bạc xỉu nóng")});
    const std::vector<Product> updated{product("p-1", "Bạc xỉu nóng"), product("p-2", "Cà phê sữa"), product("p-3", "Trà đào"),
                                       product("p-4", "Sinh tố bơ")};
    EXPECT_EQ(dm->getProducts(), updated);
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-3")), product("p-3", "Trà đào"));
    dm->deleteProductByIds({QStringLiteral("p-1"), QStringLiteral("p-3"), QStringLiteral("p-9")});
    const std::vector<Product> left{product("p-2", "Cà phê sữa"), product("p-4", "Sinh tố bơ")};
    EXPECT_EQ(dm->getProducts(), left);
    dm.reset();
    auto again = makeManager();
    test::await(again->init());
    EXPECT_EQ(again->getProducts(), left);
}

// A product's sheet finds the stored product where it stands, also after updates that replace,
// add and delete move the others.
TEST_F(DataManagerBoxesTest, AStoredProductIsFoundByItsIdAfterSavesUpdatesAndDeletes) {
    auto dm = makeManager();
    test::await(dm->init());
    dm->saveProducts({product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen"), product("p-3", "Trà đào")});
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-2")), product("p-2", "Cà phê đen"));
    dm->updateProducts({product("p-2", "Cà phê sữa"), product("p-4", "Sinh tố")});
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-2")), product("p-2", "Cà phê sữa"));
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-4")), product("p-4", "Sinh tố"));
    dm->deleteProductByIds({QStringLiteral("p-1")});
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-1")), std::nullopt);
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-3")), product("p-3", "Trà đào"));
    EXPECT_EQ(dm->getProduct(QStringLiteral("p-4")), product("p-4", "Sinh tố"));
    dm.reset();
    auto again = makeManager();  // nothing remembered yet: found by reading the box
    test::await(again->init());
    EXPECT_EQ(again->getProduct(QStringLiteral("p-4")), product("p-4", "Sinh tố"));
    EXPECT_EQ(again->getProduct(QStringLiteral("p-2")), product("p-2", "Cà phê sữa"));
}

// The catalogue cache reads its records from its file; a file changed underneath while the
// terminal runs is an error that writes nothing over what is there.
TEST_F(DataManagerBoxesTest, ACatalogueThatNoLongerReadsIsLoggedAndNothingIsWrittenOverIt) {
    auto dm = makeManager();
    test::await(dm->init());
    dm->saveProducts({product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen")});
    QByteArray damaged = readFile(files(kProductBox).content);
    ASSERT_GT(damaged.size(), 40);
    damaged[damaged.size() - 10] = char(damaged[damaged.size() - 10] ^ 0x20);
    {
        QFile f(files(kProductBox).content);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_EQ(f.write(damaged), damaged.size());
    }
    test::LogCapture log;
    EXPECT_TRUE(dm->getProducts().empty());
    EXPECT_FALSE(dm->getProduct(QStringLiteral("p-1")).has_value());
    dm->deleteProductByIds({QStringLiteral("p-1")});
    dm->updateProducts({product("p-3", "Trà đào")});
    EXPECT_EQ(log.count(LogLevel::Error), 4) << log.all().toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
    EXPECT_EQ(readFile(files(kProductBox).content), damaged);
}

TEST_F(DataManagerBoxesTest, AnOpeningThatFailsOnTheDiskIsReportedAndTheFilesStay) {
    struct Case {
        const char* name;
        bool lockIsAFolder;  // else: the disk is full (nothing more can be written)
    };
    for (const Case c : {Case{"lock file cannot be written", true}, Case{"disk full", false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        boxDir.swap(folder);
        {
            auto first = makeManager();
            test::await(first->init());
            first->saveProducts({product("p-1", "Bạc xỉu"), product("p-2", "Cà phê đen")});
        }
        const QByteArray before = readFile(files(kProductBox).content);
        ASSERT_FALSE(before.isEmpty());
        reported = 0;
        auto dm = makeManager();
        test::LogCapture log;
        {
            std::optional<box::test::FileSizeLimit> full;
            if (c.lockIsAFolder) {
                ASSERT_TRUE(QDir().mkdir(files(kProductBox).lock));
            } else {
                full.emplace(rlim_t(0));
                ASSERT_TRUE(full->active());
            }
            test::await(dm->init());  // completes and raises nothing
        }
        EXPECT_TRUE(log.contains(QStringLiteral("[Hive] Error: "))) << log.all().toStdString();
        EXPECT_FALSE(log.contains(QStringLiteral("Failed to open box"))) << "nothing is recreated";
        // A lock of its own that cannot be taken stops the product box alone; on a full disk no box
        // can take its lock, and each failure is reported: the printer box is then open to read only.
        EXPECT_EQ(reported, c.lockIsAFolder ? 1 : 2);
        EXPECT_FALSE(dm->boxStore()->isBoxOpen(kProductBox));
        ASSERT_TRUE(dm->boxStore()->isBoxOpen(kPrinterBox));
        EXPECT_EQ(dm->boxStore()->box<POSPrinterDevice>(kPrinterBox)->isReadOnly(), !c.lockIsAFolder);
        EXPECT_EQ(readFile(files(kProductBox).content), before) << "the cached catalogue stays";
        dm.reset();

        if (c.lockIsAFolder) {
            ASSERT_TRUE(QDir().rmdir(files(kProductBox).lock));
        }
        auto later = makeManager();
        test::await(later->init());
        EXPECT_EQ(later->getProducts().size(), 2u);
    }
}

// A printer record that does not read (its frame whole, its value of no known kind) is left out
// alone: the other printers stay, the file is not recreated, and the next printer is kept.
TEST_F(DataManagerBoxesTest, APrinterRecordThatDoesNotReadIsLeftOutAndTheOthersKept) {
    const std::vector<POSPrinterDevice> printers{printer("pr-1", "Bếp", "192.168.1.50"), printer("pr-2", "Quầy bar", "192.168.1.51"),
                                                 printer("pr-3", "Tem", "192.168.1.52")};
    {
        auto dm = makeManager();
        test::await(dm->init());
        dm->savePrinters(printers);
    }
    struct Case {
        const char* name;
        quint32 key;  // of the record that does not read
        std::vector<POSPrinterDevice> kept;
    };
    const std::vector<Case> cases = {
        {"a new record", 3, printers},
        {"a later version of the second printer", 1, printers},  // the version before it stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(files(kPrinterBox).content);
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write(frameOfUnknownType(c.key));
        }
        const QByteArray stored = readFile(files(kPrinterBox).content);
        reported = 0;
        auto dm = makeManager();
        test::LogCapture log;
        test::await(dm->init());
        EXPECT_FALSE(log.contains(QStringLiteral("Failed to open box"))) << "the box is not recreated";
        EXPECT_TRUE(log.contains(QStringLiteral("do not read; they are left out"))) << log.all().toStdString();
        EXPECT_EQ(reported, 0);
        EXPECT_EQ(dm->getPrinters(), c.kept);
        EXPECT_EQ(readFile(files(kPrinterBox).content), stored) << "the file stays as it is until it is next written";
    }
    // A printer added now is kept beside them, also after reopening.
    const POSPrinterDevice added = printer("pr-4", "Quầy 2", "192.168.1.53");
    {
        auto dm = makeManager();
        test::await(dm->init());
        dm->updatePrinter(added);
    }
    auto dm = makeManager();
    test::await(dm->init());
    std::vector<POSPrinterDevice> all = printers;
    all.push_back(added);
    EXPECT_EQ(dm->getPrinters(), all);
}

// The printers' box cannot write its lock file: the printers are read all the same, and a save
// fails aloud and changes nothing.
TEST_F(DataManagerBoxesTest, PrintersWhoseBoxCannotBeWrittenAreStillReadAndSavesFailAloud) {
    const std::vector<POSPrinterDevice> printers{printer("pr-1", "Bếp", "192.168.1.50"), printer("pr-2", "Quầy bar", "192.168.1.51")};
    struct Case {
        const char* name;
        bool lockIsAFolder;  // else: the disk is full
    };
    for (const Case c : {Case{"lock file cannot be made", true}, Case{"disk full", false}}) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        boxDir.swap(folder);
        {
            auto first = makeManager();
            test::await(first->init());
            first->savePrinters(printers);
        }
        const QByteArray before = readFile(files(kPrinterBox).content);
        reported = 0;
        auto dm = makeManager();
        {
            std::optional<box::test::FileSizeLimit> full;
            if (c.lockIsAFolder) {
                ASSERT_TRUE(QDir().mkdir(files(kPrinterBox).lock));
            } else {
                full.emplace(rlim_t(0));
                ASSERT_TRUE(full->active());
            }
            test::await(dm->init());
        }
        EXPECT_GE(reported, 1) << "the box that cannot be written is reported";
        EXPECT_EQ(dm->getPrinters(), printers) << "the printers are read";
        try {
            dm->updatePrinter(printer("pr-3", "Tem", "192.168.1.52"));
            ADD_FAILURE() << "a save of a box that cannot be written succeeded";
        } catch (const box::BoxError& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("cannot be written"))) << e.what();
        }
        EXPECT_THROW(dm->savePrinters({}), box::BoxError);
        EXPECT_THROW(dm->deletePrinter(QStringLiteral("pr-1")), box::BoxError);
        EXPECT_EQ(dm->getPrinters(), printers);
        dm.reset();
        EXPECT_EQ(readFile(files(kPrinterBox).content), before) << "nothing was written";
        if (c.lockIsAFolder) {
            ASSERT_TRUE(QDir().rmdir(files(kPrinterBox).lock));
        }
        auto later = makeManager();
        test::await(later->init());
        EXPECT_EQ(later->getPrinters(), printers);
        EXPECT_FALSE(later->boxStore()->box<POSPrinterDevice>(kPrinterBox)->isReadOnly());
    }
}

}  // namespace
