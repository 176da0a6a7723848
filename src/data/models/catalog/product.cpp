#include "data/models/catalog/product.h"

#include "common/core/clock.h"
#include "common/core/codec/json_reader.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "data/models/catalog/product_fields.h"
#include "data/models/catalog/product_utils.h"
#include "data/models/catalog/shop.h"

#include <algorithm>
#include <exception>

namespace pos {

// ---- ProductSize ----------------------------------------------------------------------------

ProductSize ProductSize::copyWith(const Patch& p) const {
    ProductSize r = *this;
    if (p.isSelected) r.isSelected = *p.isSelected;
    if (p.linkedProductGroups) r.linkedProductGroups = *p.linkedProductGroups;
    if (p.manualDiscount) r.manualDiscount = *p.manualDiscount;
    return r;
}

ProductSize ProductSize::copyWithNullable(std::optional<DiscountModel> newManualDiscount) const {
    ProductSize r = *this;
    r.manualDiscount = std::move(newManualDiscount);
    return r;
}

POS_JSON_RECORD(ProductSize)

// ---- Product --------------------------------------------------------------------------------

namespace {
QString& boxVersionSlot() {
    static QString version = QStringLiteral("v1");
    return version;
}
}  // namespace

QString Product::boxName() { return QStringLiteral("pos.product.") + boxVersionSlot(); }
void Product::setBoxVersion(const QString& version) { boxVersionSlot() = version; }

Product Product::copyWith(const Patch& p) const {
    Product r = *this;
    if (p.description) r.description = *p.description;
    if (p.isDetail) r.isDetail = *p.isDetail;
    if (p.linkedProductGroups) r.linkedProductGroups = *p.linkedProductGroups;
    if (p.manualDiscount) r.manualDiscount = *p.manualDiscount;
    if (p.metaData) r.metaData = *p.metaData;
    if (p.name) r.name = *p.name;
    if (p.note) r.note = *p.note;
    if (p.orderItemId) r.orderItemId = *p.orderItemId;
    if (p.priceWithoutDiscount) r.priceWithoutDiscount = *p.priceWithoutDiscount;
    if (p.productOptionTypes) r.productOptionTypes = *p.productOptionTypes;
    if (p.productSizes) r.productSizes = *p.productSizes;
    if (p.quantity) r.quantity = *p.quantity;
    if (p.seat) r.seat = *p.seat;
    if (p.tax) r.tax = *p.tax;
    if (p.taxAmount) r.taxAmount = *p.taxAmount;
    if (p.totalPrice) r.totalPrice = *p.totalPrice;
    if (p.uuid) r.uuid = *p.uuid;
    return r;
}

Product Product::copyWithNullable(const NullablePatch& p) const {
    Product r = *this;
    if (p.manualDiscount) r.manualDiscount = *p.manualDiscount;
    if (p.metaData) r.metaData = *p.metaData;
    return r;
}

Product Product::copyWithoutQuantity(std::optional<BillableProductMetadata> newMetaData) const {
    Product r;
    r.id = id;
    r.name = name;
    r.price = price;
    r.photo = photo;
    r.takeawayAllowance = takeawayAllowance;
    r.isTopping = isTopping;
    r.tax = tax;
    r.thumbnail = thumbnail;
    r.applyToppingBySize = applyToppingBySize;
    r.isPriceIncludedTax = isPriceIncludedTax;
    r.productOptionTypes = productOptionTypes;
    r.note = note;
    r.discount = discount;
    r.manualDiscount = manualDiscount;
    r.type = type;
    r.isInventoryTracking = isInventoryTracking;
    r.openingHours = openingHours;
    r.settingPrices = settingPrices;
    r.discounts = discounts;
    r.skuCode = skuCode;
    r.seat = seat;
    r.backgroundColor = backgroundColor;
    r.fixedPrice = fixedPrice;
    r.productSizes.reserve(productSizes.size());
    for (const auto& s : productSizes) {
        std::vector<LinkedProductGroup> groups;
        if (s.linkedProductGroups)
            for (const auto& g : *s.linkedProductGroups) groups.push_back(g.copyWithoutMetadata());
        r.productSizes.push_back(s.copyWith({.linkedProductGroups = std::move(groups)}));
    }
    for (const auto& g : linkedProductGroups) r.linkedProductGroups.push_back(g.copyWithoutMetadata());
    r.quantity = 1;
    r.totalPrice = 0;
    r.priceWithoutDiscount = 0;
    r.taxAmount = 0;
    r.isDetail = false;
    r.isCreateQuickly = false;
    if (newMetaData)
        r.metaData = std::move(newMetaData);
    else
        r.metaData = metaData;
    return r;
}

POS_JSON_RECORD(Product)

// ---- derived values -------------------------------------------------------------------------

namespace {
// Candidates: a non-empty `discounts` list hides `discount` entirely. Where the one in force
// lies, without a copy.
const DiscountModel* discountHeld(const std::vector<DiscountModel>& discounts, const HeapOptional<DiscountModel>& discount) {
    return ProductUtils::discountInForce(discounts, discount ? &*discount : nullptr);
}

std::optional<DiscountModel> discountCopy(const DiscountModel* d) {
    if (!d) return std::nullopt;
    return *d;
}

QStringList idsOf(const HeapOptional<DiscountModel>& discount, const HeapOptional<DiscountModel>& manual) {
    QStringList ids;
    if (discount && discount->id) ids.append(*discount->id);
    if (manual && manual->id) ids.append(*manual->id);
    return ids;
}

double unitTax(double price, double rate, bool priceIncludesTax) {
    return priceIncludesTax ? rate * (price / (100 + rate)) : rate * (price / 100);
}
}  // namespace

namespace ProductSizeExt {
QStringList configureOptions(const ProductSize& s) { return s.sizeDescription.value_or(QString()).split(QLatin1Char('_')); }

std::optional<DiscountModel> validDiscount(const ProductSize& s) { return discountCopy(discountHeld(s.discounts, s.discount)); }

double basePrice(const ProductSize& s) {
    if (s.manualDiscount) return s.manualDiscount->price;
    if (const DiscountModel* d = discountHeld(s.discounts, s.discount)) return d->price;
    return s.price;
}

double getBasePriceWithDynamic(const ProductSize& s, std::span<const ProductSettingPrice> settingPrices) {
    if (s.manualDiscount) return s.manualDiscount->price;
    if (const DiscountModel* d = discountHeld(s.discounts, s.discount)) return d->price;
    if (!settingPrices.empty() && s.id) {
        const DateTime now = appClock().now();
        for (const auto& schedule : settingPrices) {
            if (!ProductUtils::isScheduleInForce(schedule, now)) continue;
            const auto r = ProductUtils::getDynamicPrice(schedule.jsonOpeningHourPrices, s.id);
            if (!r.valid) continue;
            if (r.sizePrice) return *r.sizePrice;
            if (r.price) return *r.price;
        }
    }
    return s.price;
}

double basePriceWithoutManualDiscount(const ProductSize& s) {
    const DiscountModel* d = discountHeld(s.discounts, s.discount);
    return d ? d->price : s.price;
}

bool isDiscount(const ProductSize& s) { return s.manualDiscount.has_value() || discountHeld(s.discounts, s.discount) != nullptr; }

QStringList discountIds(const ProductSize& s) { return idsOf(s.discount, s.manualDiscount); }

double taxAmount(const ProductSize& s, bool priceIncludesTax, double taxRate) {
    return unitTax(basePrice(s), taxRate, priceIncludesTax);
}

double taxAmountWithDynamic(const ProductSize& s, bool priceIncludesTax,
                            std::optional<std::span<const ProductSettingPrice>> settingPrices, double taxRate) {
    if (!settingPrices || settingPrices->empty()) return taxAmount(s, priceIncludesTax, taxRate);
    try {
        return unitTax(getBasePriceWithDynamic(s, *settingPrices), taxRate, priceIncludesTax);
    } catch (const std::exception& e) {
        logger(lcData()).e(QStringLiteral("ProductSizeExt.taxAmountWithDynamic failed"), e);
        return taxAmount(s, priceIncludesTax, taxRate);
    }
}
}  // namespace ProductSizeExt

namespace ProductExt {
bool isBillable(const Product& p) { return p.type == ProductType::billable; }

std::optional<DiscountModel> validDiscount(const Product& p) { return discountCopy(discountHeld(p.discounts, p.discount)); }

std::optional<double> getDynamicPrice(const Product& p) {
    if (p.settingPrices.empty()) return std::nullopt;
    const DateTime now = appClock().now();
    for (const auto& schedule : p.settingPrices) {
        if (!ProductUtils::isScheduleInForce(schedule, now)) continue;
        const auto r = ProductUtils::getDynamicPrice(schedule.jsonOpeningHourPrices);
        if (r.valid && r.price) return r.price;
    }
    return std::nullopt;
}

double basePrice(const Product& p) {
    if (isBillable(p)) return basePriceOfBillable(p);
    if (p.manualDiscount) return p.manualDiscount->price;
    if (const DiscountModel* d = discountHeld(p.discounts, p.discount)) return d->price;
    if (const auto dynamic = getDynamicPrice(p)) return *dynamic;
    return p.price;
}

double basePriceOfBillable(const Product& p) {
    const DateTime now = appClock().now();
    for (const auto& schedule : p.settingPrices) {
        if (!ProductUtils::isScheduleInForce(schedule, now)) continue;
        const auto [valid, price] = ProductUtils::getValidOpeningHour(schedule.jsonOpeningHourPrices);
        if (price) return *price;
    }
    return p.price;
}

double basePriceWithoutManualDiscount(const Product& p) {
    const auto d = validDiscount(p);
    return d ? d->price : p.price;
}

double taxAmountValue(const Product& p, bool priceIncludesTax) {
    const double rate = p.tax.value_or(0);
    const double base = basePrice(p);
    return priceIncludesTax ? base / (100 + rate) * rate : base / 100 * rate;
}

double calBillablePrice(const Product& p, double hourlyRate) {
    if (!isBillable(p)) return hourlyRate;
    std::optional<DateTime> start, end;
    if (p.metaData) {
        start = p.metaData->startTime;
        end = p.metaData->endTime;
    }
    return ProductUtils::calBillablePrice(start, end, p.settingPrices, hourlyRate);
}

double totalPriceAndBillable(const Product& p) { return isBillable(p) ? calBillablePrice(p, p.price) : p.totalPrice; }

double taxAmountAndBillable(const Product& p) {
    if (!isBillable(p)) return p.taxAmount;
    const auto shop = currentShop();
    const bool included = shop ? shop->isPriceIncludedTax : false;
    const double rate = p.tax ? *p.tax : (shop ? shop->tax : 0);
    return unitTax(totalPriceAndBillable(p), rate, included);
}

bool isBillableProcessing(const Product& p) { return isBillable(p) && (!p.metaData || !p.metaData->endTime); }

bool inSaleTime(const Product& p) { return ProductUtils::validateOpeningHour(p.openingHours); }

bool isValidProduct(const Product& p) {
    if (p.visibility == ItemVisibilityEnum::hidden) return false;
    if (p.isTopping.value_or(false)) return false;
    return inSaleTime(p);
}

bool isDiscount(const Product& p) {
    if (isBillable(p)) return false;
    return p.manualDiscount.has_value() || validDiscount(p).has_value();
}

bool hasSelectedDiscount(const Product& p) {
    if (isBillable(p)) return false;
    if (!p.productSizes.empty() && ProductSizeExt::isDiscount(p.productSizes.front())) return true;
    return isDiscount(p);
}

bool cartDiscount(const Product& p) { return !isBillable(p) && p.totalPrice != p.priceWithoutDiscount; }

QStringList discountIds(const Product& p) { return idsOf(p.discount, p.manualDiscount); }

std::optional<std::vector<LinkedProductGroup>> crrLinkedProductGroups(const Product& p) {
    const std::vector<LinkedProductGroup>* groups = currentLinkedProductGroups(p);
    if (!groups) return std::nullopt;
    return *groups;
}

const std::vector<LinkedProductGroup>* currentLinkedProductGroups(const Product& p) {
    if (!p.applyToppingBySize) return &p.linkedProductGroups.get();
    for (const auto& s : p.productSizes)
        if (s.isSelected) return s.linkedProductGroups ? &*s.linkedProductGroups : nullptr;
    return nullptr;
}

QString crrSize(const Product& p) {
    for (const auto& s : p.productSizes)
        if (s.isSelected) return s.size.value_or(QString());
    return {};
}

bool trackingRecipe(const Product& p) {
    if (p.isInventoryTracking) return true;
    if (p.type != ProductType::bundle) return false;
    for (const auto& g : p.linkedProductGroups)
        for (const auto& lp : g.linkedProducts)
            if (lp.isInventoryTracking) return true;
    return false;
}

std::optional<qint64> productPriority(const Product& p, const QString& categoryId) {
    const auto shop = currentShop();
    const std::optional<QString> shopId = shop ? shop->shopId : std::nullopt;
    for (const auto& entry : p.priority) {
        if (entry.channel != ChannelEnum::pos) continue;
        if (entry.categoryId != categoryId) continue;
        if (entry.shopId != shopId) continue;
        return entry.priority;
    }
    return std::nullopt;
}

bool isBaseProduct(const Product& p) {
    if (!p.isDetail) return p.isCreateQuickly;
    return p.productSizes.empty() && p.productOptionTypes.empty() && p.linkedProductGroups.empty();
}

double itemPriceWithoutTax(const Product& p) {
    if (p.productSizes.empty()) return p.price;
    // The lowest size price; the product's own size list keeps its order.
    const auto lowest = std::min_element(p.productSizes.begin(), p.productSizes.end(),
                                         [](const ProductSize& a, const ProductSize& b) { return a.price < b.price; });
    return lowest->price;
}

double itemDiscountPriceWithoutTax(const Product& p) {
    if (p.productSizes.empty()) return basePrice(p);
    double best = ProductSizeExt::getBasePriceWithDynamic(p.productSizes.front(), p.settingPrices);
    for (std::size_t i = 1; i < p.productSizes.size(); ++i)
        best = std::min(best, ProductSizeExt::getBasePriceWithDynamic(p.productSizes[i], p.settingPrices));
    return best;
}

bool validateConfiguration(const Product& p) {
    for (const auto& g : p.productOptionTypes)
        if (!ProductOptionExt::validate(g)) return false;
    const auto groups = crrLinkedProductGroups(p);
    if (!groups) return true;
    const bool combo = p.type == ProductType::bundle;
    for (const auto& g : *groups)
        if (combo ? !LinkedGroupExt::validateCombo(g) : !LinkedGroupExt::validate(g)) return false;
    return true;
}

Product withModifiersOnSizes(const Product& product) {
    if (!product.applyToppingBySize) return product;
    std::vector<LinkedProductGroup> modifiers;
    for (const auto& g : product.linkedProductGroups)
        if (g.type == LinkedProductType::modifiers) modifiers.push_back(g);
    if (modifiers.empty()) return product;
    std::vector<ProductSize> sizes;
    for (const auto& size : product.productSizes) {
        std::vector<LinkedProductGroup> groups = size.linkedProductGroups.value_or(std::vector<LinkedProductGroup>{});
        groups.insert(groups.end(), modifiers.begin(), modifiers.end());
        sizes.push_back(size.copyWith({.linkedProductGroups = groups}));
    }
    return product.copyWith({.productSizes = sizes});
}
}  // namespace ProductExt

}  // namespace pos
