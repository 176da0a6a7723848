#include "presentation/common/catalog/product_interactor.h"

#include "common/log/logger.h"
#include "data/repositories/product_repository.h"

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
