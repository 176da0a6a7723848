#include "presentation/common/order_edit/order_edit_lines.h"

#include "common/core/rounding.h"
#include "data/models/order/order_item_ext.h"
#include "presentation/common/cart/cart.h"
#include "presentation/common/cart/cart_requests.h"
#include "presentation/common/order_edit/order_state.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <algorithm>
#include <utility>

namespace pos::OrderEditLines {

namespace {

// Marks the catalogue options the line chose; `left` counts down every chosen option found.
std::vector<ProductOptionType> mergeOptions(const std::vector<ProductOptionType>& catalogue,
                                            const std::vector<OrderOptionType>& chosen, bool& matches) {
    if (chosen.empty()) return catalogue;
    qint64 left = 0;
    for (const auto& g : chosen) left += qint64(g.options.size());
    std::vector<ProductOptionType> out;
    out.reserve(catalogue.size());
    for (const auto& g : catalogue) {
        const auto line =
            std::find_if(chosen.begin(), chosen.end(), [&g](const OrderOptionType& c) { return c.id && c.id == g.optionTypeId; });
        if (line == chosen.end()) {
            out.push_back(g);
            continue;
        }
        std::vector<ProductOption> options;
        for (const auto& o : ProductOptionExt::options(g)) {
            const bool picked = std::any_of(line->options.begin(), line->options.end(),
                                            [&o](const OrderOption& c) { return c.id && c.id == o.id; });
            if (picked) --left;
            options.push_back(o.copyWith(picked));
        }
        out.push_back(g.copyWith(std::move(options)));
    }
    matches = left == 0;
    return out;
}

// Sets the linked quantities, metadata and options the line chose on the catalogue's groups.
std::vector<LinkedProductGroup> mergeGroups(const std::vector<LinkedProductGroup>& catalogue,
                                            const std::optional<std::vector<OrderLinkedProductGroup>>& chosen, bool& matches) {
    if (!chosen || chosen->empty()) return catalogue;
    qint64 left = 0;
    for (const auto& g : *chosen) left += qint64(g.linkedProducts.size());
    std::vector<LinkedProductGroup> out;
    out.reserve(catalogue.size());
    for (const auto& g : catalogue) {
        const auto line =
            std::find_if(chosen->begin(), chosen->end(), [&g](const OrderLinkedProductGroup& c) { return c.id && c.id == g.id; });
        if (line == chosen->end()) {
            out.push_back(g);
            continue;
        }
        std::vector<LinkedProduct> products;
        for (const auto& lp : g.linkedProducts) {
            const auto picked = std::find_if(line->linkedProducts.begin(), line->linkedProducts.end(),
                                             [&lp](const OrderLinkProduct& c) { return c.id && c.id == lp.id; });
            if (picked == line->linkedProducts.end()) {
                products.push_back(lp);
                continue;
            }
            --left;
            bool optionsMatch = true;
            LinkedProduct copy =
                lp.copyWith({.productOptionTypes = mergeOptions(lp.productOptionTypes, picked->optionTypes, optionsMatch),
                             .quantity = picked->qty.value_or(0)});
            copy.metaData = picked->metaData;
            products.push_back(std::move(copy));
        }
        out.push_back(g.copyWith(std::move(products)));
    }
    matches = left == 0;
    return out;
}

// The manual discount's price on today's base of the product or its size; never below 0.
std::optional<DiscountModel> manualDiscountOf(const OrderItem& line, const Product& record, const ProductSize* size) {
    const std::optional<OrderItemDiscount> manual = OrderItemEx::manualDiscount(line);
    if (!manual) return std::nullopt;
    const double base =
        size ? ProductSizeExt::basePriceWithoutManualDiscount(*size) : ProductExt::basePriceWithoutManualDiscount(record);
    const double v = manual->discountActionSetting ? manual->discountActionSetting->discountValue.value_or(0) : 0.0;
    const double price =
        manual->discountAction == DiscountAction::fixed_percent ? base - roundHalfAwayFromZero(v * base / 100) : base - v;
    DiscountModel d;
    d.id = manual->id;
    d.price = std::max(0.0, price);
    return d;
}

std::optional<qint64> seatOf(const std::optional<QString>& seat) {
    if (!seat) return std::nullopt;
    bool ok = false;
    const qint64 n = seat->toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

}  // namespace

Converted convert(const OrderItem& line, const Product& record, qint64 quantity, bool included) {
    Converted out;
    Product p = record;
    bool sizesMatch = true, groupsMatch = true, optionsMatch = true;

    const ProductSize* chosenSize = nullptr;
    if (line.productSizeId) {
        for (const auto& s : record.productSizes)
            if (s.id == line.productSizeId) chosenSize = &s;
    }
    const std::optional<DiscountModel> manual = manualDiscountOf(line, record, chosenSize);

    if (!line.productSizeId) {
        sizesMatch = record.productSizes.empty();
    } else {
        sizesMatch = chosenSize != nullptr;
        std::vector<ProductSize> sizes;
        sizes.reserve(record.productSizes.size());
        for (const auto& s : record.productSizes) {
            ProductSize copy = s.copyWith({.isSelected = s.id == line.productSizeId});
            if (copy.isSelected && record.applyToppingBySize)
                copy.linkedProductGroups = mergeGroups(s.linkedProductGroups.value_or(std::vector<LinkedProductGroup>{}),
                                                       line.linkedProductGroups, groupsMatch);
            if (copy.isSelected && manual) copy.manualDiscount = manual;
            sizes.push_back(std::move(copy));
        }
        p.productSizes = std::move(sizes);
    }
    if (!chosenSize || !record.applyToppingBySize) {
        p.linkedProductGroups = mergeGroups(record.linkedProductGroups, line.linkedProductGroups, groupsMatch);
    } else {
        for (const auto& s : p.productSizes)
            if (s.isSelected) p.linkedProductGroups = s.linkedProductGroups.value_or(std::vector<LinkedProductGroup>{});
    }
    p.productOptionTypes =
        mergeOptions(record.productOptionTypes, line.optionTypes.value_or(std::vector<OrderOptionType>{}), optionsMatch);
    if (manual && record.productSizes.empty()) p.manualDiscount = manual;

    p.quantity = quantity;
    p.note = line.note;
    p.orderItemId = line.id;
    p.metaData = line.metaData;
    p.seat = seatOf(line.seat);
    p.uuid.reset();
    Pricing::price(p, included);
    out.product = std::move(p);
    out.matches = sizesMatch && groupsMatch && optionsMatch;
    return out;
}

bool sameLine(const Product& a, const Product& b) {
    if (a.id != b.id) return false;
    // A line without a note and one with an empty note carry the same note.
    Product x = a.copyWithoutQuantity(), y = b.copyWithoutQuantity();
    x.note = x.note.value_or(QString());
    y.note = y.note.value_or(QString());
    return x == y;
}

Product comparisonKey(const Product& added) {
    const ProductSize* size = nullptr;
    for (const auto& s : added.productSizes)
        if (s.isSelected) size = &s;
    BillableProductMetadata m;
    m.discountedPrice = size ? ProductSizeExt::getBasePriceWithDynamic(*size, added.settingPrices) : ProductExt::basePrice(added);
    if (size && size->manualDiscount)
        m.priceApplyManualDiscount = size->manualDiscount->price;
    else if (added.manualDiscount)
        m.priceApplyManualDiscount = added.manualDiscount->price;
    Product key = added;
    key.metaData = m;
    return key;
}

std::vector<Product> lines(const OrderState& s, Form form, bool included) {
    // Every remaining loaded line in its whole-order form: the quantity still on the order.
    std::vector<Product> loaded;
    std::vector<Product> out;
    if (s.order) {
        for (const auto& line : s.order->orderItems) {
            const qint64 remaining = OrderItemEditExt::remainingQty(line);
            if (remaining <= 0) continue;
            const Product* record = OrderStateExt::product(s, line.productId);
            if (!record) continue;
            loaded.push_back(convert(line, *record, remaining, included).product);
            // A changed stay is sent with no quantity of its own: only its times change.
            if (form == Form::changes && line.isUpdateMetadata) out.push_back(convert(line, *record, 0, included).product);
        }
    }
    if (form == Form::wholeOrder) out = loaded;
    for (const auto& added : s.addOrderItems) {
        const Product key = comparisonKey(added);
        const auto same = [&key](const Product& p) { return sameLine(p, key); };
        if (form == Form::wholeOrder) {
            const auto hit = std::find_if(out.begin(), out.end(), same);
            if (hit != out.end()) {
                hit->quantity += added.quantity;
                continue;
            }
            Product p = added;
            p.orderItemId = newUuid();
            if (p.metaData) p.metaData = p.metaData->copyWithoutLog();
            out.push_back(std::move(p));
        } else {
            const auto hit = std::find_if(loaded.begin(), loaded.end(), same);
            Product p = added;
            if (hit != loaded.end())
                p.orderItemId = hit->orderItemId;
            else
                p.orderItemId = newUuid();
            out.push_back(std::move(p));
        }
    }
    return out;
}

std::vector<OrderItemRequest> requests(const OrderState& s, Form form, bool included, bool hasSeat) {
    std::vector<OrderItemRequest> out;
    for (const auto& p : lines(s, form, included)) {
        OrderItemRequest r = CartRequests::orderItem(p, hasSeat);
        r.id = p.orderItemId;
        out.push_back(std::move(r));
    }
    return out;
}

}  // namespace pos::OrderEditLines
