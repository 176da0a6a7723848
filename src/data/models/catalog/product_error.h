#pragma once
// Catalogue problems named by the back end when it refuses an order or payment call, turned
// into a message that names the products; and the kinds of realtime product messages.
#include "common/core/json.h"

#include <QString>
#include <optional>
#include <utility>

namespace pos {

enum class ProductError {
    products_expired,
    product_expired,
    out_of_stock,
    order_contain_product_disable,
    billable_products_invalid_start_time,
    product_has_changed,
    order_contain_billable_items,
    unknown,
};
POS_ENUM_TABLE(ProductError, kProductErrorNames,
               {
                   {ProductError::products_expired, "products_expired"},
                   {ProductError::product_expired, "product_expired"},
                   {ProductError::out_of_stock, "out_of_stock"},
                   {ProductError::order_contain_product_disable, "order_contain_product_disable"},
                   {ProductError::billable_products_invalid_start_time, "billable_products_invalid_start_time"},
                   {ProductError::product_has_changed, "product_has_changed"},
                   {ProductError::order_contain_billable_items, "order_contain_billable_items"},
                   {ProductError::unknown, "unknown"},
               });
std::optional<ProductError> productErrorFromString(const QString& text);
QString toString(ProductError value);
QString enumName(ProductError value);  // "ProductError.out_of_stock"

namespace ProductErrorExt {
// The member named by the payload's "key" and its message for the payload's product names
// (each distinct "productName" of "items", first occurrences in order). A payload that is not
// an object gives (no message, unknown). Reads the current language of the message catalogue.
std::pair<std::optional<QString>, ProductError> checkError(const std::optional<json::Json>& payload);
QString message(ProductError error, const QStringList& productNames);
}  // namespace ProductErrorExt

enum class ProductEventEnum { change_product, delete_product, delete_category };
POS_ENUM_TABLE(ProductEventEnum, kProductEventNames,
               {
                   {ProductEventEnum::change_product, "change_product"},
                   {ProductEventEnum::delete_product, "delete_product"},
                   {ProductEventEnum::delete_category, "delete_category"},
               });
std::optional<ProductEventEnum> productEventFromString(const QString& text);
QString toString(ProductEventEnum value);
QString enumName(ProductEventEnum value);  // "ProductEventEnum.change_product"

}  // namespace pos
