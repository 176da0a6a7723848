#include "data/local/manager/data_manager.h"

#include "common/core/off_thread.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/local/box/box_store.h"
#include "data/models/catalog/catalog_stored_forms.h"
#include "data/models/history/stored_forms.h"

#include <QStandardPaths>
#include <set>

namespace pos {

namespace {

// The data manager whose preferences the lower layers read: the one opened last. An earlier one
// that closes after it leaves the providers to it.
const DataManagerImpl*& providingManager() {
    static const DataManagerImpl* manager = nullptr;
    return manager;
}

}  // namespace

DataManagerImpl::DataManagerImpl(std::unique_ptr<AppPreferencesImpl> preferences, std::shared_ptr<AppSecure> tokens,
                                 QString boxDirectory)
    : preferences_(std::move(preferences)), tokens_(std::move(tokens)), boxDirectory_(std::move(boxDirectory)) {
    // The lower layers read the signed-in shop's currency, zone and tax mode through these.
    AppPreferencesImpl* prefs = preferences_.get();
    setShopContextProvider([prefs]() { return prefs->shopContext(); });
    setCurrentShopProvider([prefs]() { return prefs->getShop(); });
    providingManager() = this;
}

DataManagerImpl::~DataManagerImpl() {
    if (providingManager() != this) return;
    providingManager() = nullptr;
    setShopContextProvider({});
    setCurrentShopProvider({});
}

QString DataManagerImpl::defaultBoxDirectory() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void DataManagerImpl::fail(const QString& message, std::exception_ptr error) {
    logger(lcStore()).e(message + describeException(error));
    if (reportFailure_) {
        try {
            reportFailure_(error);
        } catch (...) {
            // The reporting must never stop the start-up.
        }
    }
}

QCoro::Task<> DataManagerImpl::init() {
    // The opening reads every box file whole (a large catalogue's takes a tenth of a second and
    // more): on a worker, so that the start window stays live meanwhile. The store travels with
    // the job and comes back: until then every box operation acts as on an absent box.
    std::unique_ptr<BoxStore> store;
    {
        const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
        store = std::move(boxes_);
    }
    auto opening = [this, store = std::move(store)]() mutable {
        openBoxes(store);
        return std::move(store);
    };
    std::unique_ptr<BoxStore> opened = co_await offThread(std::move(opening));
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    boxes_ = std::move(opened);
}

void DataManagerImpl::openBoxes(std::unique_ptr<BoxStore>& boxes) {
    try {
        if (!boxes) {
            const QString directory = boxDirectory_.isEmpty() ? defaultBoxDirectory() : boxDirectory_;
            if (directory.isEmpty()) throw box::BoxError("there is no application-support folder for the box store");
            auto store = BoxStore::open(directory);
            HiveRegistrar::registerAdapters(*store);
            boxes = std::move(store);
        }
    } catch (...) {
        fail(QStringLiteral("[Hive] Error: "), std::current_exception());
        return;
    }
    // Set before the names are first used: another version names another, new box.
    Product::setBoxVersion(QStringLiteral("v1"));
    POSPrinterDevice::setBoxVersion(QStringLiteral("v1"));
    // Each box opens on its own: one that cannot be opened (a full disk, a folder or lock file
    // that cannot be written, a box held by another process) is logged and reported, and the
    // others still open; the session goes on without that one box.
    // A damaged box is recreated empty; one held open by another process is left alone (its
    // owner is still using it).
    const auto openEach = [this](const std::function<void()>& opening) {
        try {
            opening();
        } catch (...) {
            fail(QStringLiteral("[Hive] Error: "), std::current_exception());
        }
    };
    BoxStore& store = *boxes;
    // The catalogue is only ever read whole into the screens' state, which holds it: the box
    // keeps no second copy. Its opening only walks the records' shape (a damaged or cut-short
    // record still makes the box recreated here); the records are decoded when the catalogue is
    // read from the box, on a worker when it is large.
    openEach([&store] { store.openBoxOrRecreate<Product>(Product::boxName(), box::Residence::disk, box::OpeningCheck::shape); });
    // A printer record that does not read is left out alone, and printers whose box cannot be
    // written (a full disk, a read-only folder) are still read; saving them then fails aloud.
    openEach([this, &store] {
        auto& printers = store.openBoxOrRecreate<POSPrinterDevice>(POSPrinterDevice::boxName(), box::Residence::memory,
                                                                   box::OpeningCheck::decodeKeepingReadable,
                                                                   box::WhenUnwritable::readOnly);
        if (printers.isReadOnly())
            fail(QStringLiteral("[Hive] Error: "),
                 std::make_exception_ptr(box::BoxError("the printer box is open to read only: its lock file cannot be written")));
    });
    for (auto& setup : boxSetups_) openEach([&store, &setup] { setup(store); });
}

box::Box<Product>* DataManagerImpl::productBox() { return boxes_ ? boxes_->box<Product>(Product::boxName()) : nullptr; }

box::Box<POSPrinterDevice>* DataManagerImpl::printerBox() {
    return boxes_ ? boxes_->box<POSPrinterDevice>(POSPrinterDevice::boxName()) : nullptr;
}

std::vector<Product> DataManagerImpl::getProducts() {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    if (!b) return {};
    try {
        std::vector<Product> all = b->values();
        rememberPositions(all);
        return all;
    } catch (const std::exception& e) {
        productPositions_.clear();  // a box that no longer reads whole is not looked into by place
        // As when the box could not be opened: the catalogue is loaded from the server.
        logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

std::size_t DataManagerImpl::storedProductCount() {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    return b ? std::size_t(b->length()) : 0;
}

void DataManagerImpl::rememberPositions(const std::vector<Product>& products) {
    productPositions_.clear();
    productPositions_.reserve(qsizetype(products.size()));
    for (int i = 0; i < int(products.size()); ++i)
        if (products[std::size_t(i)].id) productPositions_.insert(*products[std::size_t(i)].id, i);
}

std::optional<Product> DataManagerImpl::getProduct(const QString& id) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    if (auto* b = productBox()) {
        const auto at = productPositions_.constFind(id);
        if (at != productPositions_.constEnd()) {
            try {
                std::optional<Product> found = b->getAt(*at);
                if (found && found->id == id) return found;
            } catch (const std::exception&) {
                // Read whole below, which reports what is wrong with the box.
            }
        }
    }
    for (auto& p : getProducts())
        if (p.id == id) return p;
    return std::nullopt;
}

void DataManagerImpl::saveProducts(const std::vector<Product>& products) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    if (!b) {
        logger(lcStore()).w(QStringLiteral("[Hive] the product box is not open; the catalogue is not cached"));
        return;
    }
    try {
        // Written aside and swapped in: a write that fails half-way keeps the previous catalogue.
        b->replaceAll(products);
        rememberPositions(products);
    } catch (const std::exception& e) {
        logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
}

void DataManagerImpl::saveCatalogue(std::vector<Product>& products) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    if (productBox()) holdGroupsStored(products, boxes_->registry());
    saveProducts(products);
}

void DataManagerImpl::updateProducts(const std::vector<Product>& products) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    if (!b) return;
    try {
        // Read once: a replacement keeps its place and an addition goes last, as in the box.
        auto stored = b->values();
        for (const auto& product : products) {
            bool replaced = false;
            for (int i = 0; i < int(stored.size()); ++i) {
                if (stored[size_t(i)].id == product.id) {
                    b->putAt(i, product);
                    stored[size_t(i)] = product;
                    replaced = true;
                    break;
                }
            }
            if (!replaced) {
                b->add(product);
                stored.push_back(product);
            }
        }
        rememberPositions(stored);
    } catch (const std::exception& e) {
        logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
}

void DataManagerImpl::updateProduct(const Product& product) { updateProducts({product}); }

void DataManagerImpl::deleteProductByIds(const std::vector<QString>& ids) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    if (!b) return;
    const std::set<QString> gone(ids.begin(), ids.end());
    std::vector<Product> keep;
    try {
        for (auto& p : b->values())
            if (!p.id || !gone.count(*p.id)) keep.push_back(std::move(p));
    } catch (const std::exception& e) {
        // Nothing is written: what could not be read is not to be replaced by a part of it.
        logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
        return;
    }
    saveProducts(keep);
}

std::vector<Product> DataManager::pickProducts(const ProductPick& pick) {
    const std::vector<Product> all = getProducts();
    std::vector<std::optional<QString>> names;
    names.reserve(all.size());
    for (const Product& p : all) names.push_back(p.name);
    const ProductReader read = [&all](const std::vector<std::uint32_t>& positions) {
        std::vector<Product> out;
        out.reserve(positions.size());
        for (const std::uint32_t at : positions) out.push_back(all.at(at));
        return out;
    };
    return pick(names, read);
}

std::vector<Product> DataManagerImpl::pickProducts(const ProductPick& pick) {
    const std::lock_guard<std::recursive_mutex> productBoxTurn(productBoxMutex_);
    auto* b = productBox();
    if (!b) return {};
    try {
        const std::vector<box::Value> stored = b->fieldOfEach(kProductNameField);
        std::vector<std::optional<QString>> names;
        names.reserve(stored.size());
        for (const box::Value& name : stored)
            names.push_back(name.isNull() ? std::nullopt : std::optional<QString>(name.toText()));
        const ProductReader read = [b](const std::vector<std::uint32_t>& positions) { return b->valuesAt(positions); };
        return pick(names, read);
    } catch (const std::exception& e) {
        logger(lcStore()).e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

// ---- Printers ----

std::vector<POSPrinterDevice> DataManagerImpl::getPrinters() {
    auto* b = printerBox();
    return b ? b->values() : std::vector<POSPrinterDevice>{};
}

void DataManagerImpl::savePrinters(const std::vector<POSPrinterDevice>& printers) {
    auto* b = printerBox();
    if (!b) {
        logger(lcStore()).w(QStringLiteral("[Hive] the printer box is not open; the printers are not kept"));
        return;
    }
    try {
        // Written aside and swapped in: a write that fails half-way keeps the previous printers.
        b->replaceAll(printers);
    } catch (...) {
        // The printer screens tell the cashier what was not kept.
        fail(QStringLiteral("[Hive] Error: "), std::current_exception());
        throw;
    }
}

void DataManagerImpl::updatePrinter(const POSPrinterDevice& printer) {
    auto* b = printerBox();
    if (!b) {
        logger(lcStore()).w(QStringLiteral("[Hive] the printer box is not open; the printer is not kept"));
        return;
    }
    try {
        const auto stored = b->values();
        for (int i = 0; i < int(stored.size()); ++i) {
            if (stored[size_t(i)].id == printer.id) {
                b->putAt(i, printer);
                return;
            }
        }
        b->add(printer);
    } catch (...) {
        fail(QStringLiteral("[Hive] Error: "), std::current_exception());
        throw;
    }
}

void DataManagerImpl::deletePrinter(const QString& id) {
    auto* b = printerBox();
    if (!b) return;
    try {
        const auto stored = b->values();
        for (int i = 0; i < int(stored.size()); ++i) {
            if (stored[size_t(i)].id == id) {
                b->deleteAt(i);
                return;
            }
        }
    } catch (...) {
        fail(QStringLiteral("[Hive] Error: "), std::current_exception());
        throw;
    }
}

}  // namespace pos
