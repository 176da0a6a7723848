#pragma once
// The catalogue repositories. The product repository keeps the catalogue in the data manager's
// product box: the list is served from the box unless a refresh is forced, a product's detail
// is fetched once and then served from the box.
#include "data/local/manager/data_manager.h"
#include "data/remote/catalog_api.h"

namespace pos {

class CategoryRepository {
public:
    virtual ~CategoryRepository() = default;
    virtual QCoro::Task<BaseListResponse<Category>> getCategories(QString shopId) = 0;
    virtual QCoro::Task<BaseListResponse<HomeMenu>> getMenus(QString shopId) = 0;
};

class CategoryRepositoryImpl final : public CategoryRepository {
public:
    explicit CategoryRepositoryImpl(std::shared_ptr<CategoryApi> api) : api_(std::move(api)) {}
    QCoro::Task<BaseListResponse<Category>> getCategories(QString shopId) override;
    QCoro::Task<BaseListResponse<HomeMenu>> getMenus(QString shopId) override;

private:
    std::shared_ptr<CategoryApi> api_;
};

class ProductRepository {
public:
    virtual ~ProductRepository() = default;
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProducts(bool forceRefresh) = 0;
    // The stored copy alone (empty when none is stored); never asks the back office.
    virtual QCoro::Task<std::vector<Product>> getStoredProducts() = 0;
    // Products of a large stored copy chosen by their names, the others not decoded
    // (DataManager::pickProducts), on a worker; nothing for a copy small enough to read whole
    // at once, or when nothing is stored.
    virtual QCoro::Task<std::vector<Product>> pickStoredProducts(DataManager::ProductPick pick) = 0;
    virtual QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::vector<QString> ids, QString shopId) = 0;
    virtual QCoro::Task<BaseResponse<Product>> createProduct(CreateProductRequest request) = 0;
    virtual QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(QString productId) = 0;
};

class ProductRepositoryImpl final : public ProductRepository {
public:
    ProductRepositoryImpl(std::shared_ptr<ProductApi> api, std::shared_ptr<DataManager> dataManager)
        : api_(std::move(api)), dataManager_(std::move(dataManager)) {}

    // A refresh replaces the cached catalogue only with a successful reply that carries a list:
    // an unsuccessful or empty-handed reply (or a failure) leaves the cache as it was. A list of
    // kSaveOffThreadCount products or more is saved (and a stored one that large read) on a
    // worker thread.
    static constexpr std::size_t kSaveOffThreadCount = 2000;
    QCoro::Task<BaseResponse<std::vector<Product>>> getProducts(bool forceRefresh) override;
    QCoro::Task<std::vector<Product>> getStoredProducts() override;
    QCoro::Task<std::vector<Product>> pickStoredProducts(DataManager::ProductPick pick) override;
    // Served from the box when the stored copy holds the detail; otherwise fetched, stored as
    // detailed, and returned with the server's own success flag and errors.
    QCoro::Task<BaseResponse<Product>> getProductById(QString productId, QString shopId) override;
    QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::vector<QString> ids, QString shopId) override;
    QCoro::Task<BaseResponse<Product>> createProduct(CreateProductRequest request) override;
    QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(QString productId) override;

    // The sizes of a product whose toppings follow the size: each size's own groups followed
    // by the product's modifier groups.
    static Product withModifiersOnSizes(const Product& product);

private:
    std::shared_ptr<ProductApi> api_;
    std::shared_ptr<DataManager> dataManager_;
};

}  // namespace pos
