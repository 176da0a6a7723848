#pragma once
// What is printed for an order: the back office's print data of an order and of served items,
// the item labels the printing builds, and receipts rendered by the back office.
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/catalog/app_version.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/extra_fee.h"
#include "data/models/order/order.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class PrintActionTypeEnum { place_order, pay, split_payment, confirm, other };

struct OptionTypePrint {
    std::optional<QString> name;
    std::vector<QString> options;
    bool isHideNameOnBill = false;

    static OptionTypePrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OptionTypePrint&) const = default;
};

struct LinkedProductPrint {
    std::optional<QString> name;
    qint64 qty = 0;
    double price = 0;
    double taxAmount = 0;
    std::vector<OptionTypePrint> optionTypes;

    static LinkedProductPrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LinkedProductPrint&) const = default;
};

struct LinkedProductGroupPrint {
    std::optional<QString> name;
    std::vector<LinkedProductPrint> linkedProducts;

    static LinkedProductGroupPrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const LinkedProductGroupPrint&) const = default;
};

struct OrderItemPrint {
    std::optional<QString> id;
    std::optional<QString> productName;
    std::optional<QString> note;
    std::optional<QString> productSizeName;
    qint64 qty = 1;
    double total = 0;
    double price = 0;
    double taxAmount = 0;
    double originPrice = 0;
    std::optional<QString> categoryId;
    std::optional<QString> productId;
    std::vector<LinkedProductGroupPrint> linkedProductGroups;
    std::vector<OptionTypePrint> optionTypes;
    std::vector<QString> codes;  // not compared
    std::optional<ProductType> productType;
    std::optional<QString> seat;

    OrderItemPrint copyWith(qint64 newQty, std::optional<double> newPrice = std::nullopt,
                            std::optional<double> newTotal = std::nullopt) const;
    static OrderItemPrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderItemPrint& o) const;
};

struct OrderPrint {
    std::optional<QString> id;
    std::optional<qint64> incrementId;
    std::optional<double> grandTotal;
    std::optional<double> taxAmount;
    std::optional<double> subTotal;
    std::optional<double> tipAmount;
    std::optional<double> extraFee;
    std::optional<OrderStatusEnum> status;
    std::optional<qint64> itemQuantity;
    std::optional<PaymentMethodTypeEnum> paymentMethod;
    std::optional<bool> toGo;
    std::optional<QString> tableName;
    std::vector<OrderItemPrint> orderItems;
    std::optional<QString> qrCode;
    std::optional<QString> staticQrLink;
    QString city;
    QString country;
    QString stateName;
    QString orderingAddress;
    QString postalCode;
    QString ward;
    QString district;
    std::optional<CountryEnum> countryCode;
    std::optional<double> totalProceed;
    double totalChange = 0;
    std::optional<double> credit;
    std::optional<DateTime> createdAt;
    std::optional<qint64> ticketNumber;
    std::optional<double> discountAmount;
    std::optional<QString> phoneNumber;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<DateTime> deliveryTime;
    std::vector<qint64> tipOptions;
    std::optional<DateTime> settled;
    std::optional<OrderItemTypeEnum> orderItemType;
    std::vector<OrderTransaction> orderTransactions;
    std::optional<QString> note;
    std::vector<OrderExtraFee> extraFees;
    std::optional<double> taxPercent;

    OrderPrint copyWith(std::vector<OrderItemPrint> newItems) const;
    static OrderPrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderPrint&) const = default;
};

struct ServedOrderPrint {
    std::optional<QString> id;
    std::optional<qint64> incrementId;
    std::optional<bool> toGo;
    std::optional<QString> tableName;
    std::vector<OrderItemPrint> orderItems;
    std::optional<DateTime> createdAt;
    std::optional<qint64> ticketNumber;

    ServedOrderPrint copyWith(std::vector<OrderItemPrint> newItems) const;
    static ServedOrderPrint fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ServedOrderPrint&) const = default;
};

// One item label (written only).
struct OrderItemToPrint {
    std::optional<qint64> incrementId;
    DateTime createdAt;
    OrderItemPrint orderItem;
    qint64 index = 1;
    qint64 itemQuantity = 0;
    bool toGo = false;
    std::optional<qint64> ticketNumber;
    std::optional<QString> tableName;

    json::OJson toJson() const;
    bool operator==(const OrderItemToPrint&) const = default;
};

// A document rendered by the back office as printer data for both paper widths.
struct CustomerReceiptImageRes {
    std::vector<qint64> size80;
    std::vector<qint64> size58;

    static CustomerReceiptImageRes fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const CustomerReceiptImageRes&) const = default;
};

}  // namespace pos
