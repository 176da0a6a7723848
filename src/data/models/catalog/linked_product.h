#pragma once
// Linked product groups offer other catalogue products with a product or one of its sizes:
// add-ons, modifiers, or the parts of a combo. Each entry is a LinkedProduct with its own
// price, tax, discounts and option groups, and the quantity the cashier chose.
#include "common/core/codec.h"
#include "common/core/heap_optional.h"
#include "data/models/catalog/discount_model.h"
#include "data/models/catalog/product_option.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/billable_metadata.h"  // LinkedProductMetadata

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class LinkedProductType { addons, modifiers };
POS_ENUM_TABLE(LinkedProductType, kLinkedProductTypeNames,
               {
                   {LinkedProductType::addons, "addons"},
                   {LinkedProductType::modifiers, "modifiers"},
               });
std::optional<LinkedProductType> linkedProductTypeFromString(const QString& text);
QString toString(LinkedProductType value);
inline LinkedProductType linkedProductTypeFromIndex(int index) {
    return index == 1 ? LinkedProductType::modifiers : LinkedProductType::addons;
}
inline int toIndex(LinkedProductType v) { return static_cast<int>(v); }

struct LinkedProduct {
    std::optional<QString> id;
    std::optional<QString> productId;
    HeapOptional<QString> productSizeId;
    std::optional<QString> linkedProductId;  // the catalogue product the entry stands for
    HeapOptional<QString> linkedProductSizeId;
    std::optional<QString> name;
    double price = 0;
    std::optional<double> tax;  // percent
    HeapOptional<DiscountModel> discount;
    ItemVisibilityEnum visibility = ItemVisibilityEnum::visible;  // unknown text reads as hidden
    qint64 qty = 0;                                               // 0: not chosen
    bool isInventoryTracking = false;
    std::vector<DiscountModel> discounts;
    HeapOptional<LinkedProductMetadata> metaData;
    std::vector<ProductOptionType> productOptionTypes;

    struct Patch {
        std::optional<LinkedProductMetadata> metaData{};
        std::optional<std::vector<ProductOptionType>> productOptionTypes{};
        std::optional<qint64> quantity{};
    };
    LinkedProduct copyWith(const Patch& p) const;

    static LinkedProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    // Two entries that differ only in visibility are equal.
    bool operator==(const LinkedProduct& o) const;
};

struct LinkedProductGroup {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> maxTopping;  // add-ons: most entries; combo: exact total quantity
    bool required = false;
    std::vector<LinkedProduct> linkedProducts;
    qint64 minTopping = 0;  // combo: most quantity of one entry; 0 means no per-entry limit
    LinkedProductType type = LinkedProductType::addons;

    // Puts the entries in display order; every way of making a group calls it.
    void sortLinkedProducts();

    LinkedProductGroup copyWith(std::vector<LinkedProduct> products) const;
    // Every entry's metadata replaced by an empty one (a fresh line starts without it).
    LinkedProductGroup copyWithoutMetadata() const;

    static LinkedProductGroup fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LinkedProductGroup&) const = default;
};

namespace LinkedGroupExt {
bool isModifiers(const LinkedProductGroup& g);
bool validate(const LinkedProductGroup& g);
bool validateCombo(const LinkedProductGroup& g);
bool validateSelection(const LinkedProductGroup& g);
qint64 quantitySelection(const LinkedProductGroup& g);
bool maxToppingSelection(const LinkedProductGroup& g);
bool maxToppingComboSelection(const LinkedProductGroup& g);
std::vector<LinkedProduct> availableLinkedProducts(const LinkedProductGroup& g);
bool shouldShowRequired(const LinkedProductGroup& g);
std::optional<qint64> displayMaxTopping(const LinkedProductGroup& g);
// Whether a combo entry's quantity may change to `newQty`: afterwards every group that is not
// a modifiers group still has a limit, stays within it and keeps the per-entry cap.
bool canChangeComboQuantity(const std::vector<LinkedProductGroup>& groups, std::size_t groupIndex, std::size_t entryIndex,
                            qint64 newQty);
}  // namespace LinkedGroupExt

namespace LinkedProductExt {
std::optional<DiscountModel> validDiscount(const LinkedProduct& p);
bool isDiscount(const LinkedProduct& p);
double basePrice(const LinkedProduct& p);
double taxAmount(const LinkedProduct& p, bool priceIncludesTax);
}  // namespace LinkedProductExt

}  // namespace pos
