#include "data/local/manager/data_manager.h"

#include "common/log/logger.h"
#include "data/local/box/box_store.h"
#include "data/models/history/stored_forms.h"

#include <set>

namespace pos {

DataManagerImpl::DataManagerImpl(std::unique_ptr<AppPreferencesImpl> preferences, std::shared_ptr<AppSecure> tokens,
                                 QString boxDirectory)
    : preferences_(std::move(preferences)), tokens_(std::move(tokens)), boxDirectory_(std::move(boxDirectory)) {
    // The lower layers read the signed-in shop's currency, zone and tax mode through these.
    AppPreferencesImpl* prefs = preferences_.get();
    setShopContextProvider([prefs]() { return prefs->shopContext(); });
    setCurrentShopProvider([prefs]() { return prefs->getShop(); });
}

DataManagerImpl::~DataManagerImpl() {
    setShopContextProvider({});
    setCurrentShopProvider({});
}

QCoro::Task<> DataManagerImpl::init() {
    try {
        if (!boxes_) {
            boxes_ = BoxStore::open(boxDirectory_);
            HiveRegistrar::registerAdapters(*boxes_);
        }
        boxes_->openBoxOrRecreate<Product>(Product::boxName());
        for (auto& setup : boxSetups_) setup(*boxes_);
    } catch (const std::exception& e) {
        logger().e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
    co_return;
}

box::Box<Product>* DataManagerImpl::productBox() {
    return boxes_ ? boxes_->box<Product>(Product::boxName()) : nullptr;
}

std::vector<Product> DataManagerImpl::getProducts() {
    auto* b = productBox();
    return b ? b->values() : std::vector<Product>{};
}

std::optional<Product> DataManagerImpl::getProduct(const QString& id) {
    for (auto& p : getProducts())
        if (p.id == id) return p;
    return std::nullopt;
}

void DataManagerImpl::saveProducts(const std::vector<Product>& products) {
    auto* b = productBox();
    if (!b) {
        logger().w(QStringLiteral("[Hive] the product box is not open; the catalogue is not cached"));
        return;
    }
    try {
        b->clear();
        b->addAll(products);
    } catch (const std::exception& e) {
        logger().e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
}

void DataManagerImpl::updateProducts(const std::vector<Product>& products) {
    auto* b = productBox();
    if (!b) return;
    try {
        for (const auto& product : products) {
            const auto stored = b->values();
            bool replaced = false;
            for (int i = 0; i < int(stored.size()); ++i) {
                if (stored[size_t(i)].id == product.id) {
                    b->putAt(i, product);
                    replaced = true;
                    break;
                }
            }
            if (!replaced) b->add(product);
        }
    } catch (const std::exception& e) {
        logger().e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
}

void DataManagerImpl::updateProduct(const Product& product) { updateProducts({product}); }

void DataManagerImpl::deleteProductByIds(const std::vector<QString>& ids) {
    auto* b = productBox();
    if (!b) return;
    const std::set<QString> gone(ids.begin(), ids.end());
    std::vector<Product> keep;
    for (auto& p : b->values())
        if (!p.id || !gone.count(*p.id)) keep.push_back(p);
    saveProducts(keep);
}

}  // namespace pos
