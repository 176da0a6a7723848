#pragma once
// How the catalogue is arranged for selling (categories, home-menu tiles, their display order)
// and what a product is made of (recipes), plus the kinds of realtime catalogue events.
#include "common/core/json.h"
#include "data/models/catalog/product_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class CategoryType { defaultType, group };
POS_ENUM_TABLE(CategoryType, kCategoryTypeNames,
               {
                   {CategoryType::defaultType, "default"},
                   {CategoryType::group, "group"},
               });
std::optional<CategoryType> categoryTypeFromString(const QString& text);
QString toString(CategoryType value);

enum class CatalogTypeEnum { product, category };
POS_ENUM_TABLE(CatalogTypeEnum, kCatalogTypeNames,
               {
                   {CatalogTypeEnum::product, "product"},
                   {CatalogTypeEnum::category, "category"},
               });
std::optional<CatalogTypeEnum> catalogTypeFromString(const QString& text);
QString toString(CatalogTypeEnum value);

enum class CatalogActionEnum { create, update, delete_ };
POS_ENUM_TABLE(CatalogActionEnum, kCatalogActionNames,
               {
                   {CatalogActionEnum::create, "create"},
                   {CatalogActionEnum::update, "update"},
                   {CatalogActionEnum::delete_, "delete"},
               });
std::optional<CatalogActionEnum> catalogActionFromString(const QString& text);
QString toString(CatalogActionEnum value);

struct CategoryPriority {
    std::optional<QString> shopId;
    std::optional<ChannelEnum> channel;  // an unknown text reads as absent
    std::optional<qint64> priority;

    static CategoryPriority fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CategoryPriority&) const = default;
};

struct Category {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<ItemVisibilityEnum> visibility;  // an unknown text reads as absent
    std::vector<QString> itemIds;
    CategoryType type = CategoryType::defaultType;
    std::vector<CategoryPriority> jsonPriority;
    std::optional<QString> imageUrl;
    std::optional<QString> backgroundColor;

    Category copyWith(std::vector<QString> newItemIds) const;

    static Category fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Category&) const = default;
};

namespace CategoryExt {
// Priority of the first entry on the pos channel for the current shop; absent when none.
std::optional<qint64> priority(const Category& c);
// Offered: visible or unavailable (hidden and no visibility are dropped).
bool isOffered(const Category& c);
}  // namespace CategoryExt

struct HomeMenu {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> imageUrl;
    std::optional<QString> backgroundColor;
    qint64 priority = 0;
    std::vector<QString> categoryIds;
    std::optional<ItemVisibilityEnum> visibility;  // an unknown text reads as absent

    static HomeMenu fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const HomeMenu&) const = default;
};

struct RecipeIngredient {
    std::optional<QString> id;
    std::optional<QString> qty;  // shown as it comes
    std::optional<QString> ingredientName;
    std::optional<QString> measureUnitCode;
    std::optional<QString> measureUnitCodeName;

    static RecipeIngredient fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const RecipeIngredient&) const = default;
};

struct Recipe {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<QString> productId;
    std::optional<QString> productSizeId;
    std::optional<QString> linkedProductId;
    std::optional<bool> isIngredient;
    std::optional<std::vector<RecipeIngredient>> recipeIngredients;  // stays absent when missing

    Recipe copyWith(std::optional<QString> newName) const;

    static Recipe fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Recipe&) const = default;
};

}  // namespace pos
