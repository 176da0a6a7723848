#include "data/models/catalog/category.h"

#include "data/models/catalog/json_enum.h"
#include "data/models/catalog/shop.h"

namespace pos {

std::optional<CategoryType> categoryTypeFromString(const QString& text) { return enumFromString(kCategoryTypeNames, text); }
QString toString(CategoryType value) { return QString::fromLatin1(enumToString(kCategoryTypeNames, value)); }
std::optional<CatalogTypeEnum> catalogTypeFromString(const QString& text) { return enumFromString(kCatalogTypeNames, text); }
QString toString(CatalogTypeEnum value) { return QString::fromLatin1(enumToString(kCatalogTypeNames, value)); }
std::optional<CatalogActionEnum> catalogActionFromString(const QString& text) {
    return enumFromString(kCatalogActionNames, text);
}
QString toString(CatalogActionEnum value) { return QString::fromLatin1(enumToString(kCatalogActionNames, value)); }

namespace {
std::vector<QString> textList(const json::Json& j, std::string_view key) {
    return json::list(j, key, json::stringElement<json::Json>);
}
}  // namespace

CategoryPriority CategoryPriority::fromJson(const json::Json& j) {
    json::requireObject(j, "CategoryPriority");
    CategoryPriority r;
    r.shopId = json::optString(j, "shopId");
    r.channel = json::optEnum(j, "channel", kChannelNames);
    r.priority = json::optInt(j, "priority");
    return r;
}

json::OJson CategoryPriority::toJson() const {
    json::OJson o = json::OJson::object();
    o["shopId"] = json::str(shopId);
    o["channel"] = json::enumValue(kChannelNames, channel);
    o["priority"] = json::opt(priority);
    return o;
}

Category Category::copyWith(std::vector<QString> newItemIds) const {
    Category r = *this;
    r.itemIds = std::move(newItemIds);
    return r;
}

Category Category::fromJson(const json::Json& j) {
    json::requireObject(j, "Category");
    Category r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.visibility = json::optEnum(j, "visibility", kItemVisibilityNames);
    r.itemIds = textList(j, "itemIds");
    r.type = json::enumOr(j, "type", kCategoryTypeNames, CategoryType::defaultType);
    r.jsonPriority = json::recordList<CategoryPriority>(j, "jsonPriority");
    r.imageUrl = json::optString(j, "imageUrl");
    r.backgroundColor = json::optString(j, "backgroundColor");
    return r;
}

json::OJson Category::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["visibility"] = json::enumValue(kItemVisibilityNames, visibility);
    o["itemIds"] = json::stringList(itemIds);
    o["type"] = json::enumValue(kCategoryTypeNames, type);
    o["jsonPriority"] = json::records(jsonPriority);
    o["imageUrl"] = json::str(imageUrl);
    o["backgroundColor"] = json::str(backgroundColor);
    return o;
}

namespace CategoryExt {
std::optional<qint64> priority(const Category& c) {
    const auto shop = currentShop();
    const std::optional<QString> shopId = shop ? shop->shopId : std::nullopt;
    for (const auto& e : c.jsonPriority)
        if (e.channel == ChannelEnum::pos && e.shopId == shopId) return e.priority;
    return std::nullopt;
}

bool isOffered(const Category& c) {
    return c.visibility == ItemVisibilityEnum::visible || c.visibility == ItemVisibilityEnum::unavailable;
}
}  // namespace CategoryExt

HomeMenu HomeMenu::fromJson(const json::Json& j) {
    json::requireObject(j, "HomeMenu");
    HomeMenu r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.imageUrl = json::optString(j, "imageUrl");
    r.backgroundColor = json::optString(j, "backgroundColor");
    r.priority = json::optInt(j, "priority").value_or(0);
    r.categoryIds = textList(j, "categoryIds");
    r.visibility = json::optEnum(j, "visibility", kItemVisibilityNames);
    return r;
}

json::OJson HomeMenu::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["imageUrl"] = json::str(imageUrl);
    o["backgroundColor"] = json::str(backgroundColor);
    o["priority"] = priority;
    o["categoryIds"] = json::stringList(categoryIds);
    o["visibility"] = json::enumValue(kItemVisibilityNames, visibility);
    return o;
}

RecipeIngredient RecipeIngredient::fromJson(const json::Json& j) {
    json::requireObject(j, "RecipeIngredient");
    RecipeIngredient r;
    r.id = json::optString(j, "id");
    r.qty = json::optString(j, "qty");
    r.ingredientName = json::optString(j, "ingredientName");
    r.measureUnitCode = json::optString(j, "measureUnitCode");
    r.measureUnitCodeName = json::optString(j, "measureUnitCodeName");
    return r;
}

json::OJson RecipeIngredient::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["qty"] = json::str(qty);
    o["ingredientName"] = json::str(ingredientName);
    o["measureUnitCode"] = json::str(measureUnitCode);
    o["measureUnitCodeName"] = json::str(measureUnitCodeName);
    return o;
}

Recipe Recipe::copyWith(std::optional<QString> newName) const {
    Recipe r = *this;
    r.name = std::move(newName);
    return r;
}

Recipe Recipe::fromJson(const json::Json& j) {
    json::requireObject(j, "Recipe");
    Recipe r;
    r.id = json::optString(j, "id");
    r.name = json::optString(j, "name");
    r.productId = json::optString(j, "productId");
    r.productSizeId = json::optString(j, "productSizeId");
    r.linkedProductId = json::optString(j, "linkedProductId");
    r.isIngredient = json::optBool(j, "isIngredient");
    r.recipeIngredients = json::optRecordList<RecipeIngredient>(j, "recipeIngredients");
    return r;
}

json::OJson Recipe::toJson() const {
    json::OJson o = json::OJson::object();
    o["id"] = json::str(id);
    o["name"] = json::str(name);
    o["productId"] = json::str(productId);
    o["productSizeId"] = json::str(productSizeId);
    o["linkedProductId"] = json::str(linkedProductId);
    o["isIngredient"] = json::opt(isIngredient);
    o["recipeIngredients"] = json::records(recipeIngredients);
    return o;
}

}  // namespace pos
