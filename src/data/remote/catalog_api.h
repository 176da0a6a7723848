#pragma once
// The catalogue endpoints: categories and home menus, the product list, one product in detail,
// products by ids, quick creation of a product and a product's recipes.
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"
#include "data/remote/catalog/create_product_request.h"
#include "data/remote/rest_call.h"

namespace pos {

class CategoryApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseListResponse<Category>> getCategories(std::optional<QString> shopId,
                                                                  std::optional<std::vector<QString>> channels = std::nullopt,
                                                                  std::optional<QString> filter = std::nullopt);
    virtual QCoro::Task<BaseListResponse<HomeMenu>> getMenus(std::optional<QString> shopId);
};

class ProductApi : public remote::RestApi {
public:
    using RestApi::RestApi;
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProducts();
    virtual QCoro::Task<BaseResponse<Product>> getProductById(std::optional<QString> shopId, std::optional<QString> id);
    virtual QCoro::Task<BaseResponse<std::vector<Product>>> getProductsByIds(std::optional<QString> shopId,
                                                                             std::vector<QString> ids);
    virtual QCoro::Task<BaseResponse<Product>> createProduct(json::OJson body);
    virtual QCoro::Task<BaseResponse<std::vector<Recipe>>> getProductRecipes(std::optional<QString> id);
};

}  // namespace pos
