#include "data/local/manager/data_manager.h"

#include "common/log/logger.h"
#include "data/local/box/box_store.h"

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
        if (!boxes_) boxes_ = BoxStore::open(boxDirectory_);
        for (auto& setup : boxSetups_) setup(*boxes_);
    } catch (const std::exception& e) {
        logger().e(QStringLiteral("[Hive] Error: ") + QString::fromUtf8(e.what()));
    }
    co_return;
}

}  // namespace pos
