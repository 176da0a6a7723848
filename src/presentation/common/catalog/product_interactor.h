#pragma once
// What the catalogue and product-detail holders ask of the back office and the product cache.
#include "common/network/base_response.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"
#include "data/remote/catalog/create_product_request.h"

#include <QCoroTask>
#include <memory>
#include <vector>

namespace pos {

class ProductRepository;
class CategoryRepository;

class ProductInteractor {
public:
    virtual ~ProductInteractor() = default;
    // From the cache unless forced or the cache is empty; raises on failure.
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProducts(bool force) = 0;
    // The stored copy alone, empty when none is stored; raises on failure.
    virtual QCoro::Task<std::vector<Product>> getStoredProducts() = 0;
    // The first products by name of a large stored copy, `offered` of them sellable now (fewer
    // when the copy has fewer), the others not decoded (CatalogSearchIndex::headByName); in the
    // stored copy's order. Empty for a copy small enough to read whole at once, or when none is
    // stored; raises on failure.
    virtual QCoro::Task<std::vector<Product>> getStoredHead(std::size_t offered) = 0;
    // Never raise: a failure answers an empty, unsuccessful list.
    virtual QCoro::Task<BaseListResponse<Category>> getCategories(QString shopId) = 0;
    virtual QCoro::Task<BaseListResponse<HomeMenu>> getMenus(QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<Product>> createProduct(CreateProductRequest request) = 0;
    virtual QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(QString productId) = 0;
};

class ProductInteractorImpl final : public ProductInteractor {
public:
    ProductInteractorImpl(std::shared_ptr<ProductRepository> products, std::shared_ptr<CategoryRepository> categories);
    QCoro::Task<BaseResponse<std::vector<Product>>> getProducts(bool force) override;
    QCoro::Task<std::vector<Product>> getStoredProducts() override;
    QCoro::Task<std::vector<Product>> getStoredHead(std::size_t offered) override;
    QCoro::Task<BaseListResponse<Category>> getCategories(QString shopId) override;
    QCoro::Task<BaseListResponse<HomeMenu>> getMenus(QString shopId) override;
    QCoro::Task<BaseResponse<Product>> createProduct(CreateProductRequest request) override;
    QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) override;
    QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(QString productId) override;

private:
    std::shared_ptr<ProductRepository> products_;
    std::shared_ptr<CategoryRepository> categories_;
};

}  // namespace pos
