#include "data/remote/catalog_api.h"

#include "data/models/catalog/product_fields.h"
#include "data/remote/stream_envelope.h"

namespace pos {

using remote::q;

using remote::rest;

namespace {
net::QueryEntry entry(const char* key, std::optional<net::QueryValue> value) {
    return {QString::fromLatin1(key), std::move(value)};
}
}  // namespace

QCoro::Task<BaseListResponse<Category>> CategoryApi::getCategories(std::optional<QString> shopId,
                                                                   std::optional<std::vector<QString>> channels,
                                                                   std::optional<QString> filter) {
    return callList<Category>(rest("GET", "/api/v1/kiosk/catalog/categories",
                                   {entry("shopId", q(shopId)), entry("channels[]", q(channels)), entry("filter", q(filter))}),
                              decode::record<Category>());
}

QCoro::Task<BaseListResponse<HomeMenu>> CategoryApi::getMenus(std::optional<QString> shopId) {
    return callList<HomeMenu>(rest("GET", "/api/v1/kiosk/catalog/menus", {entry("shopId", q(shopId))}),
                              decode::record<HomeMenu>());
}

// The whole catalogue (tens of megabytes in large shops): read straight from the bytes.
QCoro::Task<BaseResponse<std::vector<Product>>> ProductApi::getProducts() {
    return streamList<Product>(rest("GET", "/api/v1/kiosk/catalog/products", {entry("isVerifyProduct", q(false))}));
}

QCoro::Task<BaseResponse<Product>> ProductApi::getProductById(std::optional<QString> shopId, std::optional<QString> id) {
    return call<Product>(rest("GET", "/api/v1/kiosk/catalog/product", {entry("shopId", q(shopId)), entry("id", q(id))}),
                         decode::record<Product>());
}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductApi::getProductsByIds(std::optional<QString> shopId,
                                                                             std::vector<QString> ids) {
    return call<std::vector<Product>>(
        rest("GET", "/api/v1/kiosk/catalog/products-by-ids", {entry("shopId", q(shopId)), entry("ids[]", q(ids))}),
        decode::listOf<Product>());
}

QCoro::Task<BaseResponse<Product>> ProductApi::createProduct(json::OJson body) {
    return call<Product>(rest("POST", "/api/v1/kiosk/catalog/products", {}, std::move(body)), decode::record<Product>());
}

QCoro::Task<BaseResponse<std::vector<Recipe>>> ProductApi::getProductRecipes(std::optional<QString> id) {
    return call<std::vector<Recipe>>(rest("GET", "/api/v1/kiosk/catalog/product/get-detail-recipes", {entry("id", q(id))}),
                                     decode::listOf<Recipe>());
}

}  // namespace pos
