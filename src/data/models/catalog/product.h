#pragma once
// The catalogue product as the back end sends it and, at the same time, the line being
// configured and sold (quantity, note, chosen size, options, linked products, totals). A size is
// one size of a product or, for a configurable product, one combination of option values.
#include "common/core/codec.h"
#include "common/core/heap_optional.h"
#include "common/core/lazy_list.h"
#include "data/models/catalog/discount_model.h"
#include "data/models/catalog/linked_product.h"
#include "data/models/catalog/opening_hour.h"
#include "data/models/catalog/product_option.h"
#include "data/models/catalog/product_setting_price.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/billable_metadata.h"  // BillableProductMetadata

#include <QString>
#include <optional>
#include <span>
#include <vector>

namespace pos {

struct ProductSize {
    std::optional<QString> id;
    std::optional<QString> productId;
    std::optional<QString> size;
    double price = 0;
    HeapOptional<std::vector<LinkedProductGroup>> linkedProductGroups;  // stays absent when missing
    HeapOptional<DiscountModel> discount;
    std::optional<QString> sizeDescription;  // configurable: option ids joined by "_"
    std::optional<ItemVisibilityEnum> visibility;
    std::vector<DiscountModel> discounts;
    bool isSelected = false;                     // not in JSON
    HeapOptional<DiscountModel> manualDiscount;  // not in JSON

    // Given values replace; absent ones keep (never clears).
    struct Patch {
        std::optional<bool> isSelected{};
        std::optional<std::vector<LinkedProductGroup>> linkedProductGroups{};
        std::optional<DiscountModel> manualDiscount{};
    };
    ProductSize copyWith(const Patch& p) const;
    // The given manual discount, absent included, becomes the new one.
    ProductSize copyWithNullable(std::optional<DiscountModel> newManualDiscount) const;

    static ProductSize fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ProductSize&) const = default;
};

struct Product {
    std::optional<QString> id;
    std::optional<QString> name;
    double price = 0;  // billable: the rate per hour
    std::optional<QString> photo;
    std::optional<ItemVisibilityEnum> visibility;
    HeapOptional<QString> description;
    std::optional<bool> takeawayAllowance;
    std::optional<bool> isTopping;
    std::optional<double> tax;  // percent
    HeapOptional<QString> thumbnail;
    bool applyToppingBySize = false;
    std::optional<bool> isPriceIncludedTax;
    std::vector<ProductSize> productSizes;
    // What a product's sheet and a cart line open: held as read from a catalogue until looked at.
    LazyList<ProductOptionType> productOptionTypes;
    LazyList<LinkedProductGroup> linkedProductGroups;
    qint64 quantity = 1;
    HeapOptional<QString> note;  // not in JSON
    double totalPrice = 0;
    double priceWithoutDiscount = 0;
    double taxAmount = 0;
    HeapOptional<QString> uuid;         // not in JSON
    HeapOptional<QString> orderItemId;  // not in JSON
    HeapOptional<DiscountModel> discount;
    HeapOptional<DiscountModel> manualDiscount;  // not in JSON
    bool isDetail = false;                       // not in JSON
    ProductType type = ProductType::simple;
    bool isCreateQuickly = false;
    HeapOptional<BillableProductMetadata> metaData;  // not in JSON
    bool isInventoryTracking = false;
    SaleHours openingHours;  // empty: always on sale
    PriceSchedules settingPrices;
    std::vector<ProductPriority> priority;
    std::vector<DiscountModel> discounts;
    std::optional<QString> skuCode;
    HeapOptional<qint64> seat;
    HeapOptional<QString> backgroundColor;
    HeapOptional<double> fixedPrice;

    // The box that holds the local catalogue cache: "pos.product." and the box version.
    static QString boxName();
    static void setBoxVersion(const QString& version);

    // Given values replace; absent ones keep (never clears).
    struct Patch {
        std::optional<QString> description{};
        std::optional<bool> isDetail{};
        std::optional<std::vector<LinkedProductGroup>> linkedProductGroups{};
        std::optional<DiscountModel> manualDiscount{};
        std::optional<BillableProductMetadata> metaData{};
        std::optional<QString> name{};
        std::optional<QString> note{};
        std::optional<QString> orderItemId{};
        std::optional<double> priceWithoutDiscount{};
        std::optional<std::vector<ProductOptionType>> productOptionTypes{};
        std::optional<std::vector<ProductSize>> productSizes{};
        std::optional<qint64> quantity{};
        std::optional<qint64> seat{};
        std::optional<double> tax{};
        std::optional<double> taxAmount{};
        std::optional<double> totalPrice{};
        std::optional<QString> uuid{};
    };
    Product copyWith(const Patch& p) const;

    // Each given value, absent included, becomes the new one: how the two are cleared.
    struct NullablePatch {
        std::optional<std::optional<DiscountModel>> manualDiscount{};
        std::optional<std::optional<BillableProductMetadata>> metaData{};
    };
    Product copyWithNullable(const NullablePatch& p) const;

    // A fresh line made from this product: quantity 1, no totals, no identity in a cart,
    // linked products without metadata.
    Product copyWithoutQuantity(std::optional<BillableProductMetadata> newMetaData = std::nullopt) const;

    static Product fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const Product&) const = default;
};

namespace ProductSizeExt {
QStringList configureOptions(const ProductSize& s);
std::optional<DiscountModel> validDiscount(const ProductSize& s);
double basePrice(const ProductSize& s);
double getBasePriceWithDynamic(const ProductSize& s, std::span<const ProductSettingPrice> settingPrices);
double basePriceWithoutManualDiscount(const ProductSize& s);
bool isDiscount(const ProductSize& s);
QStringList discountIds(const ProductSize& s);
double taxAmount(const ProductSize& s, bool priceIncludesTax, double taxRate);
double taxAmountWithDynamic(const ProductSize& s, bool priceIncludesTax,
                            std::optional<std::span<const ProductSettingPrice>> settingPrices, double taxRate);
}  // namespace ProductSizeExt

namespace ProductExt {
bool isBillable(const Product& p);
std::optional<DiscountModel> validDiscount(const Product& p);
std::optional<double> getDynamicPrice(const Product& p);
double basePrice(const Product& p);
double basePriceOfBillable(const Product& p);
double basePriceWithoutManualDiscount(const Product& p);
double taxAmountValue(const Product& p, bool priceIncludesTax);
double calBillablePrice(const Product& p, double hourlyRate);
double totalPriceAndBillable(const Product& p);
double taxAmountAndBillable(const Product& p);
bool isBillableProcessing(const Product& p);
bool inSaleTime(const Product& p);
bool isValidProduct(const Product& p);
bool isDiscount(const Product& p);
bool hasSelectedDiscount(const Product& p);
bool cartDiscount(const Product& p);
QStringList discountIds(const Product& p);
std::optional<std::vector<LinkedProductGroup>> crrLinkedProductGroups(const Product& p);
// The same groups where they lie, without a copy (null when absent).
const std::vector<LinkedProductGroup>* currentLinkedProductGroups(const Product& p);
QString crrSize(const Product& p);
bool trackingRecipe(const Product& p);
std::optional<qint64> productPriority(const Product& p, const QString& categoryId);
bool isBaseProduct(const Product& p);
double itemPriceWithoutTax(const Product& p);
double itemDiscountPriceWithoutTax(const Product& p);
// Whether every option group and linked group of the configured line may be ordered.
bool validateConfiguration(const Product& p);
// The product with, for toppings that follow the size, each size's own groups followed by the
// product's modifier groups (a milk choice made beside any size); any other product unchanged.
Product withModifiersOnSizes(const Product& product);
}  // namespace ProductExt

}  // namespace pos
