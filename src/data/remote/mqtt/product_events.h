#pragma once
// Pushed on "product_shop": catalogue changes.
#include "common/core/json.h"
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"
#include "data/models/catalog/product_error.h"
#include "data/models/catalog/product_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

struct PublishProductData {
    std::vector<ChannelEnum> channels;  // a text that names no channel fails the message
    std::optional<QString> categoryId;
    std::optional<CatalogActionEnum> action;
    std::vector<Product> products;
    std::optional<ItemVisibilityEnum> visibility;
    std::optional<QString> name;
    std::optional<qint64> priority;
    std::vector<QString> productIds;
    std::vector<CategoryPriority> jsonPriority;
    static PublishProductData fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductData&) const = default;
};

struct PublishProductRes {
    std::optional<CatalogTypeEnum> catalogType;
    std::optional<PublishProductData> data;
    static PublishProductRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductRes&) const = default;
};

struct PublishProductEvent {
    std::optional<ProductEventEnum> event;
    std::optional<PublishProductRes> result;
    static PublishProductEvent fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PublishProductEvent&) const = default;
};

}  // namespace pos
