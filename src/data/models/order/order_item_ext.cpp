#include "data/models/order/order_item_ext.h"

#include "common/core/shop_context.h"
#include "data/models/catalog/product_utils.h"
#include "data/models/catalog/shop.h"

namespace pos {

namespace {

bool pricesIncludeTax() { return shopContext().priceIncludedTax; }

template <class F>
double sumLinked(const OrderItem& item, F&& value) {
    double total = 0;
    if (!item.linkedProductGroups) return total;
    for (const auto& group : *item.linkedProductGroups) {
        double groupSum = 0;
        for (const auto& product : group.linkedProducts) groupSum += value(product);
        total += groupSum;
    }
    return total;
}

// The price of the time spent on a time-billed line.
double billablePrice(const OrderItem& item) {
    const auto& meta = item.metaData;
    double rate = (meta && meta->price) ? *meta->price : item.originPrice;
    if (item.productType != ProductType::billable) return rate;

    static const std::vector<TimeRange> kNoRanges;
    const auto& ranges = (meta && meta->log) ? meta->log->productSettingPrices : kNoRanges;
    if (ranges.size() == 1 && !item.isUpdateMetadata && ranges.front().price) rate = *ranges.front().price;

    const std::vector<ProductSettingPrice>* schedules = &item.settingPrices;
    if (!item.isUpdateMetadata && meta && meta->log) schedules = &meta->log->setting;

    return ProductUtils::calBillablePrice(meta ? meta->startTime : std::nullopt, meta ? meta->endTime : std::nullopt, *schedules,
                                          rate);
}

}  // namespace

namespace OrderItemEx {

double groupTotal(const OrderItem& item) {
    return sumLinked(item, [](const OrderLinkProduct& p) { return p.price.value_or(0) * double(p.qty.value_or(0)); });
}

double groupTotalTaxAmount(const OrderItem& item) {
    return sumLinked(item, [](const OrderLinkProduct& p) { return p.taxAmount.value_or(0); });
}

double totalPrice(const OrderItem& item) {
    const double price = item.price.value_or(0);
    if (pricesIncludeTax()) return (price + item.taxAmount.value_or(0)) + groupTotal(item);
    return price + groupTotal(item);
}

double itemPrice(const OrderItem& item) {
    const double price = item.price.value_or(0);
    if (pricesIncludeTax()) return (price + item.taxAmount.value_or(0)) - groupTotalTaxAmount(item);
    return price;
}

double totalPriceAndBillable(const OrderItem& item) {
    return item.productType == ProductType::billable ? billablePrice(item) : totalPrice(item);
}

double calculateGroupTax(const OrderItem& item, std::optional<bool> included, double rate) {
    const bool inclusive = included.value_or(false);
    return sumLinked(item, [&](const OrderLinkProduct& p) {
        const double r = p.productTax.value_or(rate);
        const double base = p.price.value_or(0) * double(p.qty.value_or(0));
        return inclusive ? base / (100 + r) * r : base / 100 * r;
    });
}

double taxAmountAndBillable(const OrderItem& item) {
    const std::optional<Shop> shop = currentShop();
    const bool included = shop ? shop->isPriceIncludedTax : false;
    const double rate = item.productTax ? *item.productTax : (shop ? shop->tax : 0.0);
    double base = item.price.value_or(0);
    const double groupTax = calculateGroupTax(item, included, rate);
    if (item.productType == ProductType::billable) base = billablePrice(item);
    return included ? base / (100 + rate) * rate + groupTax : base / 100 * rate + groupTax;
}

std::optional<OrderItemDiscount> manualDiscount(const OrderItem& item) {
    for (const auto& d : item.discounts)
        if (d.discountType == DiscountType::kiosk) return d;
    return std::nullopt;
}

bool isBillableProcessing(const OrderItem& item) {
    return item.productType == ProductType::billable && !(item.metaData && item.metaData->endTime);
}

bool isInventoryTrackingCombo(const OrderItem& item) {
    if (!item.isInventoryTracking || item.productType != ProductType::bundle || !item.linkedProductGroups) return false;
    for (const auto& group : *item.linkedProductGroups)
        for (const auto& p : group.linkedProducts)
            if (p.isInventoryTracking) return true;
    return false;
}

std::vector<OrderLinkedProductGroup> linkedProductGroupWithoutQtyRefund(const OrderItem& item) {
    std::vector<OrderLinkedProductGroup> out;
    if (!item.linkedProductGroups) return out;
    out.reserve(item.linkedProductGroups->size());
    for (const auto& group : *item.linkedProductGroups) {
        std::vector<OrderLinkProduct> products;
        products.reserve(group.linkedProducts.size());
        OrderLinkProduct::Patch noReturn;
        noReturn.qtyRefundIngredient = 0;
        for (const auto& p : group.linkedProducts) products.push_back(p.copyWith(noReturn));
        out.push_back(group.copyWith(std::move(products)));
    }
    return out;
}

}  // namespace OrderItemEx

namespace OrderLinkProductExt {

double totalPrice(const OrderLinkProduct& product) {
    const double price = product.price.value_or(0);
    if (!pricesIncludeTax()) return price;
    const qint64 qty = product.qty.value_or(0);
    if (qty <= 0) return price;
    return price + product.taxAmount.value_or(0) / double(qty);
}

QString getName(const OrderLinkProduct& product) {
    QString name = product.name ? *product.name : product.productName.value_or(QString());
    if (product.productSizeName && !product.productSizeName->isEmpty()) name += QLatin1Char(' ') + *product.productSizeName;
    return name.trimmed();
}

}  // namespace OrderLinkProductExt

}  // namespace pos
