#include "data/models/catalog/linked_product.h"

#include "common/core/codec/json_reader.h"
#include "data/models/catalog/linked_product_fields.h"
#include "data/models/catalog/name_order.h"
#include "data/models/catalog/product_utils.h"

#include <algorithm>

namespace pos {

std::optional<LinkedProductType> linkedProductTypeFromString(const QString& text) {
    return enumFromString(kLinkedProductTypeNames, text);
}
QString toString(LinkedProductType value) { return QString::fromLatin1(enumToString(kLinkedProductTypeNames, value)); }

LinkedProduct LinkedProduct::copyWith(const Patch& p) const {
    LinkedProduct r = *this;
    if (p.metaData) r.metaData = *p.metaData;
    if (p.productOptionTypes) r.productOptionTypes = *p.productOptionTypes;
    if (p.quantity) r.qty = *p.quantity;
    return r;
}

POS_JSON_RECORD(LinkedProduct)

json::OJson linked_fields::UnknownVisibilityHides::write(const ItemVisibilityEnum& v) { return codec::writeValue(v); }

json::OJson linked_fields::Metadata::write(const HeapOptional<LinkedProductMetadata>& m) {
    if (!m) return nullptr;
    json::OJson o = json::OJson::object();
    o["discountedPrice"] = codec::writeValue(m->discountedPrice);
    return o;
}

bool LinkedProduct::operator==(const LinkedProduct& o) const {
    return id == o.id && productId == o.productId && productSizeId == o.productSizeId && linkedProductId == o.linkedProductId &&
           linkedProductSizeId == o.linkedProductSizeId && name == o.name && price == o.price && tax == o.tax &&
           discount == o.discount && qty == o.qty && isInventoryTracking == o.isInventoryTracking && discounts == o.discounts &&
           metaData == o.metaData && productOptionTypes == o.productOptionTypes;
}

void LinkedProductGroup::sortLinkedProducts() { name_order::sortByName(linkedProducts); }

LinkedProductGroup LinkedProductGroup::copyWith(std::vector<LinkedProduct> products) const {
    LinkedProductGroup r = *this;
    r.linkedProducts = std::move(products);
    r.sortLinkedProducts();
    return r;
}

LinkedProductGroup LinkedProductGroup::copyWithoutMetadata() const {
    std::vector<LinkedProduct> products = linkedProducts;
    for (auto& p : products) p.metaData = LinkedProductMetadata{};
    return copyWith(std::move(products));
}

POS_JSON_RECORD(LinkedProductGroup)

namespace LinkedGroupExt {
bool isModifiers(const LinkedProductGroup& g) { return g.type == LinkedProductType::modifiers; }

bool validate(const LinkedProductGroup& g) {
    if (isModifiers(g)) return true;
    if (!g.required) return true;
    return std::any_of(g.linkedProducts.begin(), g.linkedProducts.end(), [](const LinkedProduct& p) { return p.qty > 0; });
}

bool validateSelection(const LinkedProductGroup& g) {
    if (isModifiers(g)) return true;
    // A combo group without a per-entry cap takes any quantity of one entry.
    if (g.minTopping <= 0) return true;
    return std::none_of(g.linkedProducts.begin(), g.linkedProducts.end(),
                        [&](const LinkedProduct& p) { return p.qty > g.minTopping; });
}

bool validateCombo(const LinkedProductGroup& g) {
    if (isModifiers(g)) return true;
    for (const auto& p : g.linkedProducts) {
        if (p.qty < 1) continue;
        for (const auto& options : p.productOptionTypes)
            if (!ProductOptionExt::validate(options)) return false;
    }
    if (!g.maxTopping) return false;
    if (quantitySelection(g) != *g.maxTopping) return false;
    return validateSelection(g);
}

qint64 quantitySelection(const LinkedProductGroup& g) {
    qint64 sum = 0;
    for (const auto& p : g.linkedProducts) sum += p.qty;
    return sum;
}

namespace {
bool limitReached(const LinkedProductGroup& g, qint64 chosen) {
    if (isModifiers(g) || !g.maxTopping) return false;
    if (*g.maxTopping == 0) return true;
    return chosen >= *g.maxTopping;
}
}  // namespace

bool maxToppingSelection(const LinkedProductGroup& g) {
    const auto chosen =
        std::count_if(g.linkedProducts.begin(), g.linkedProducts.end(), [](const LinkedProduct& p) { return p.qty >= 1; });
    return limitReached(g, chosen);
}

bool maxToppingComboSelection(const LinkedProductGroup& g) { return limitReached(g, quantitySelection(g)); }

std::vector<LinkedProduct> availableLinkedProducts(const LinkedProductGroup& g) {
    std::vector<LinkedProduct> out;
    for (const auto& p : g.linkedProducts)
        if (p.visibility != ItemVisibilityEnum::hidden) out.push_back(p);
    return out;
}

bool shouldShowRequired(const LinkedProductGroup& g) { return !isModifiers(g) && g.required; }

std::optional<qint64> displayMaxTopping(const LinkedProductGroup& g) {
    if (isModifiers(g)) return std::nullopt;
    return g.maxTopping;
}

bool canChangeComboQuantity(const std::vector<LinkedProductGroup>& groups, std::size_t groupIndex, std::size_t entryIndex,
                            qint64 newQty) {
    if (groupIndex >= groups.size() || entryIndex >= groups[groupIndex].linkedProducts.size() || newQty < 0) return false;
    std::vector<LinkedProductGroup> after = groups;
    after[groupIndex].linkedProducts[entryIndex].qty = newQty;
    for (const auto& g : after) {
        if (isModifiers(g)) continue;
        if (!g.maxTopping || quantitySelection(g) > *g.maxTopping || !validateSelection(g)) return false;
    }
    return true;
}
}  // namespace LinkedGroupExt

namespace LinkedProductExt {
namespace {
const DiscountModel* linkedDiscountHeld(const LinkedProduct& p) {
    return ProductUtils::discountInForce(p.discounts, p.discount ? &*p.discount : nullptr);
}
}  // namespace

std::optional<DiscountModel> validDiscount(const LinkedProduct& p) {
    const DiscountModel* d = linkedDiscountHeld(p);
    if (!d) return std::nullopt;
    return *d;
}

bool isDiscount(const LinkedProduct& p) { return linkedDiscountHeld(p) != nullptr; }

double basePrice(const LinkedProduct& p) {
    const DiscountModel* d = linkedDiscountHeld(p);
    return d ? d->price : p.price;
}

double taxAmount(const LinkedProduct& p, bool priceIncludesTax) {
    const double rate = p.tax.value_or(0);
    const double base = basePrice(p);
    return priceIncludesTax ? base / (100 + rate) * rate : base / 100 * rate;
}
}  // namespace LinkedProductExt

}  // namespace pos
