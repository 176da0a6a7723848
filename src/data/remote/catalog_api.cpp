#include "data/remote/catalog_api.h"

namespace pos {

using remote::q;

namespace {
remote::RestCall get(const char* path, std::vector<net::QueryEntry> query) {
    remote::RestCall c;
    c.path = QString::fromLatin1(path);
    c.query = std::move(query);
    return c;
}
net::QueryEntry entry(const char* key, std::optional<net::QueryValue> value) {
    return {QString::fromLatin1(key), std::move(value)};
}
template <class X>
auto listReply() {
    return [](const json::Json& j) { return BaseListResponse<X>::fromJson(j, decode::record<X>()); };
}
template <class X>
auto recordReply() {
    return [](const json::Json& j) { return BaseResponse<X>::fromJson(j, decode::record<X>()); };
}
template <class X>
auto recordsReply() {
    return [](const json::Json& j) { return BaseResponse<std::vector<X>>::fromJson(j, decode::listOf<X>()); };
}
}  // namespace

QCoro::Task<BaseListResponse<Category>> CategoryApi::getCategories(std::optional<QString> shopId,
                                                                   std::optional<std::vector<QString>> channels,
                                                                   std::optional<QString> filter) {
    return fetch<BaseListResponse<Category>>(
        get("/api/v1/kiosk/catalog/categories",
            {entry("shopId", q(shopId)), entry("channels[]", q(channels)), entry("filter", q(filter))}),
        listReply<Category>());
}

QCoro::Task<BaseListResponse<HomeMenu>> CategoryApi::getMenus(std::optional<QString> shopId) {
    return fetch<BaseListResponse<HomeMenu>>(get("/api/v1/kiosk/catalog/menus", {entry("shopId", q(shopId))}),
                                             listReply<HomeMenu>());
}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductApi::getProducts() {
    return fetch<BaseResponse<std::vector<Product>>>(
        get("/api/v1/kiosk/catalog/products", {entry("isVerifyProduct", q(false))}), recordsReply<Product>());
}

QCoro::Task<BaseResponse<Product>> ProductApi::getProductById(std::optional<QString> shopId, std::optional<QString> id) {
    return fetch<BaseResponse<Product>>(
        get("/api/v1/kiosk/catalog/product", {entry("shopId", q(shopId)), entry("id", q(id))}), recordReply<Product>());
}

QCoro::Task<BaseResponse<std::vector<Product>>> ProductApi::getProductsByIds(std::optional<QString> shopId,
                                                                             std::vector<QString> ids) {
    return fetch<BaseResponse<std::vector<Product>>>(
        get("/api/v1/kiosk/catalog/products-by-ids", {entry("shopId", q(shopId)), entry("ids[]", q(ids))}),
        recordsReply<Product>());
}

QCoro::Task<BaseResponse<Product>> ProductApi::createProduct(json::Json body) {
    remote::RestCall c;
    c.method = QStringLiteral("POST");
    c.path = QStringLiteral("/api/v1/kiosk/catalog/products");
    c.body = std::move(body);
    return fetch<BaseResponse<Product>>(std::move(c), recordReply<Product>());
}

QCoro::Task<BaseResponse<std::vector<Recipe>>> ProductApi::getProductRecipes(std::optional<QString> id) {
    return fetch<BaseResponse<std::vector<Recipe>>>(
        get("/api/v1/kiosk/catalog/product/get-detail-recipes", {entry("id", q(id))}), recordsReply<Recipe>());
}

}  // namespace pos
