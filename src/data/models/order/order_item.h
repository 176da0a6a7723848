#pragma once
// One line of an order and what was chosen on it: options and linked products (add-ons,
// modifiers, combo parts). Fields marked "local" exist on the terminal only: they never travel
// in JSON but take part in equality.
#include "data/models/catalog/product_setting_price.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/billable_metadata.h"
#include "data/models/order/discount.h"
#include "data/models/order/record_codec.h"

#include <QString>
#include <algorithm>
#include <optional>
#include <vector>

namespace pos {

struct OrderOption {
    std::optional<QString> id;
    std::optional<QString> name;

    static OrderOption fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderOption&) const = default;
};

struct OrderOptionType {
    std::optional<QString> id;
    std::optional<QString> name;
    std::vector<OrderOption> options;

    static OrderOptionType fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderOptionType&) const = default;
};

struct OrderLinkProduct {
    std::optional<QString> id;
    std::optional<double> price;  // unit price
    std::optional<QString> productId;
    std::optional<QString> productName;
    std::optional<qint64> qty;  // within one unit of the line
    std::optional<QString> name;
    std::optional<QString> linkedProductId;
    std::optional<QString> linkedProductSizeId;
    std::optional<double> taxAmount;  // tax of the chosen quantity
    std::optional<QString> productSizeId;
    std::optional<QString> productSizeName;
    bool isInventoryTracking = false;
    qint64 qtyRefundIngredient = 0;
    std::optional<LinkedProductMetadata> metaData;
    std::optional<double> productTax;  // local: the catalogue's rate in percent
    std::vector<OrderOptionType> optionTypes;

    struct Patch {
        std::optional<double> productTax{};
        std::optional<qint64> qtyRefundIngredient{};
    };
    OrderLinkProduct copyWith(const Patch& p) const;

    static OrderLinkProduct fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderLinkProduct&) const = default;
};

struct OrderLinkedProductGroup {
    std::optional<QString> id;
    std::optional<QString> name;
    std::vector<OrderLinkProduct> linkedProducts;

    // The same group with these linked products.
    OrderLinkedProductGroup copyWith(std::vector<OrderLinkProduct> products) const;

    static OrderLinkedProductGroup fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderLinkedProductGroup&) const = default;
};

struct OrderItem {
    std::optional<QString> id;
    std::optional<QString> orderId;
    std::optional<QString> productId;
    std::optional<QString> productName;
    std::optional<QString> productSizeId;
    std::optional<QString> productSizeName;
    std::optional<qint64> qty;
    std::optional<double> price;  // unit price of the product alone
    std::optional<double> discountAmount;
    std::optional<double> total;
    std::optional<double> taxPercent;
    std::optional<double> taxAmount;
    std::optional<std::vector<OrderOptionType>> optionTypes;
    std::optional<std::vector<OrderLinkedProductGroup>> linkedProductGroups;
    std::optional<qint64> deliveryQty;  // already served
    std::optional<QString> note;
    std::optional<DateTime> deletedAt;  // set once the line is voided
    std::optional<QString> reason;
    std::vector<OrderItemDiscount> discounts;
    qint64 qtyRefunded = 0;
    std::optional<qint64> deleteQty;  // local: marked for removal in the edit under way
    qint64 qtyRefundIngredient = 0;   // local: of that, whose ingredients go back to stock
    bool isInventoryTracking = false;
    std::optional<ProductType> productType;
    std::optional<DateTime> createdAt;
    std::optional<BillableProductMetadata> metaData;
    bool isUpdateMetadata = false;   // local: billed period changed here, differs from the log
    double originPrice = 0;          // hourly base of a time-billed line without a rate
    std::optional<QString> splitId;  // local
    std::vector<ProductSettingPrice> settingPrices;
    std::optional<double> productTax;  // local: the catalogue's rate in percent
    std::optional<QString> seat;

    struct Patch {
        std::optional<qint64> qty{};
        std::optional<qint64> deliveryQty{};
        std::optional<QString> reason{};
        std::optional<double> taxAmount{};
        std::optional<std::vector<OrderLinkedProductGroup>> linkedProductGroups{};
        std::optional<BillableProductMetadata> metaData{};
        std::optional<bool> isUpdateMetadata{};
        std::optional<qint64> deleteQty{};
        std::optional<qint64> qtyRefundIngredient{};
        std::optional<QString> splitId{};
        std::optional<double> productTax{};
    };
    OrderItem copyWith(const Patch& p) const;
    // The units of the line not given back (never below 0).
    qint64 unitsLeft() const { return std::max<qint64>(0, qty.value_or(0) - qtyRefunded); }

    static OrderItem fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderItem&) const = default;
};

}  // namespace pos
