#include "presentation/common/catalog/product_interactor.h"

#include "common/core/clock.h"
#include "common/log/logger.h"
#include "data/models/catalog/product_utils.h"
#include "data/repositories/product_repository.h"
#include "presentation/common/catalog/catalog_search_index.h"

namespace pos {

ProductInteractorImpl::ProductInteractorImpl(std::shared_ptr<ProductRepository> products,
                                             std::shared_ptr<CategoryRepository> categories)
    : products_(std::move(products)), categories_(std::move(categories)) {}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductInteractorImpl::getProducts(bool force) {
    co_return co_await products_->getProducts(force);
}

QCoro::Task<std::vector<Product>> ProductInteractorImpl::getStoredProducts() {
    co_return co_await products_->getStoredProducts();
}

QCoro::Task<std::vector<Product>> ProductInteractorImpl::getStoredHead(std::size_t offered) {
    // The shop's time is read here, on the caller's thread; the products are picked on a worker.
    const ProductUtils::ShopTime at = ProductUtils::shopTimeAt(appClock().nowMs());
    auto pick = [offered, at](const std::vector<std::optional<QString>>& names, const DataManager::ProductReader& read) {
        return CatalogSearchIndex::headByName(names, read, offered, at);
    };
    QCoro::Task<std::vector<Product>> picking = products_->pickStoredProducts(std::move(pick));
    std::vector<Product> head = co_await std::move(picking);
    co_return head;
}

QCoro::Task<BaseListResponse<Category>> ProductInteractorImpl::getCategories(QString shopId) {
    try {
        co_return co_await categories_->getCategories(shopId);
    } catch (...) {
        logger().e(QStringLiteral("Reading the categories failed"), std::current_exception());
    }
    BaseListResponse<Category> empty;
    empty.data = std::vector<Category>{};
    co_return empty;
}

QCoro::Task<BaseListResponse<HomeMenu>> ProductInteractorImpl::getMenus(QString shopId) {
    try {
        co_return co_await categories_->getMenus(shopId);
    } catch (...) {
        logger().e(QStringLiteral("Reading the menus failed"), std::current_exception());
    }
    BaseListResponse<HomeMenu> empty;
    empty.data = std::vector<HomeMenu>{};
    co_return empty;
}

QCoro::Task<BaseResponse<Product>> ProductInteractorImpl::createProduct(CreateProductRequest request) {
    co_return co_await products_->createProduct(std::move(request));
}

QCoro::Task<BaseResponse<Product>> ProductInteractorImpl::getProductById(QString productId, QString shopId) {
    co_return co_await products_->getProductById(std::move(productId), std::move(shopId));
}

QCoro::Task<BaseResponse<std::vector<Recipe>>> ProductInteractorImpl::getProductRecipes(QString productId) {
    co_return co_await products_->getProductRecipes(std::move(productId));
}

}  // namespace pos
