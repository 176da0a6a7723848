#include "data/repositories/product_repository.h"

#include "common/core/off_thread.h"

namespace pos {

QCoro::Task<BaseListResponse<Category>> CategoryRepositoryImpl::getCategories(QString shopId) {
    co_return co_await api_->getCategories(shopId);
}

QCoro::Task<BaseListResponse<HomeMenu>> CategoryRepositoryImpl::getMenus(QString shopId) {
    co_return co_await api_->getMenus(shopId);
}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductRepositoryImpl::getProducts(bool forceRefresh) {
    if (!forceRefresh) {
        std::vector<Product> stored = co_await getStoredProducts();
        if (!stored.empty()) {
            BaseResponse<std::vector<Product>> cached;
            cached.data = std::move(stored);
            cached.isSuccess = true;
            co_return cached;
        }
    }
    auto reply = co_await api_->getProducts();
    if (reply.isSuccess && reply.data) {
        if (reply.data->size() >= kSaveOffThreadCount) {
            // Written on a worker (encoding and writing a large catalogue takes many frames); the
            // reply is the worker's alone until the box holds it.
            auto save = [store = dataManager_, &products = *reply.data] { store->saveCatalogue(products); };
            co_await offThread(std::move(save));
        } else {
            dataManager_->saveCatalogue(*reply.data);
        }
    }
    co_return reply;
}

QCoro::Task<std::vector<Product>> ProductRepositoryImpl::getStoredProducts() {
    // A large stored catalogue is decoded on a worker.
    if (dataManager_->storedProductCount() >= kSaveOffThreadCount) {
        auto read = [store = dataManager_] { return store->getProducts(); };
        co_return co_await offThread(std::move(read));
    }
    co_return dataManager_->getProducts();
}

QCoro::Task<std::vector<Product>> ProductRepositoryImpl::pickStoredProducts(DataManager::ProductPick pick) {
    if (dataManager_->storedProductCount() < kSaveOffThreadCount) co_return std::vector<Product>{};
    auto chosen = [store = dataManager_, pick = std::move(pick)] { return store->pickProducts(pick); };
    co_return co_await offThread(std::move(chosen));
}

Product ProductRepositoryImpl::withModifiersOnSizes(const Product& product) { return ProductExt::withModifiersOnSizes(product); }

QCoro::Task<BaseResponse<Product>> ProductRepositoryImpl::getProductById(QString productId, QString shopId) {
    // Looking one product up in the box, and writing it back, walk the whole stored catalogue: for
    // a large one that is done on a worker, so a product's sheet opens without freezing the screen.
    const bool large = dataManager_->storedProductCount() >= kSaveOffThreadCount;
    std::optional<Product> stored;
    if (large) {
        auto find = [store = dataManager_, &productId] { return store->getProduct(productId); };
        stored = co_await offThread(std::move(find));
    } else {
        stored = dataManager_->getProduct(productId);
    }
    if (stored && stored->isDetail) {
        BaseResponse<Product> cached;
        cached.data = std::move(stored);
        cached.isSuccess = true;
        co_return cached;
    }
    auto reply = co_await api_->getProductById(shopId, productId);
    if (reply.data) {
        reply.data = withModifiersOnSizes(*reply.data);
        if (reply.isSuccess) {
            const Product detail = reply.data->copyWith({.isDetail = true});
            if (large) {
                auto update = [store = dataManager_, &detail] { store->updateProduct(detail); };
                co_await offThread(std::move(update));
            } else {
                dataManager_->updateProduct(detail);
            }
        }
    }
    co_return reply;
}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductRepositoryImpl::getProductsByIds(std::vector<QString> ids,
                                                                                        QString shopId) {
    co_return co_await api_->getProductsByIds(shopId, std::move(ids));
}

QCoro::Task<BaseResponse<Product>> ProductRepositoryImpl::createProduct(CreateProductRequest request) {
    json::OJson body = request.toJson();
    co_return co_await api_->createProduct(std::move(body));
}

QCoro::Task<BaseResponse<std::vector<Recipe>>> ProductRepositoryImpl::getProductRecipes(QString productId) {
    co_return co_await api_->getProductRecipes(productId);
}

}  // namespace pos
