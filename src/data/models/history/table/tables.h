#pragma once
// Small records of the floor map, split orders, split payments and the order being edited.
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/customer.h"
#include "data/models/order/order_item.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos {

enum class TableStatusEnum { empty, occupied, booked, done, needHelp, printed };
POS_ENUM_TABLE(TableStatusEnum, kTableStatusStrings,
               {{TableStatusEnum::empty, "empty"},
                {TableStatusEnum::occupied, "occupied"},
                {TableStatusEnum::booked, "booked"},
                {TableStatusEnum::done, "done"},
                {TableStatusEnum::needHelp, "needHelp"},
                {TableStatusEnum::printed, "printed"}});
enum class TableShapeEnum { circle, rectangle };
POS_ENUM_TABLE(TableShapeEnum, kTableShapeStrings,
               {{TableShapeEnum::circle, "circle"}, {TableShapeEnum::rectangle, "rectangle"}});
enum class ServingOrderTab { orders, tables, items };
QString enumName(TableStatusEnum v);
QString enumName(TableShapeEnum v);
QString enumName(ServingOrderTab v);

struct TableInfo {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<qint64> pax;
    std::optional<TableStatusEnum> status;
    bool isHelp = false;
    double ratioX = 0;
    double ratioY = 0;
    double ratioWidth = 0;
    double ratioHeight = 0;
    double rotation = 0;
    bool isVisualize = false;
    std::optional<TableShapeEnum> shape;
    std::optional<DateTime> seatTime;
    bool isPrinted = false;

    TableInfo copyWith(bool newIsHelp) const;
    static TableInfo fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TableInfo&) const = default;
};

struct TableGroup {
    std::optional<QString> id;
    std::optional<QString> name;
    bool isVisualize = false;

    static TableGroup fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TableGroup&) const = default;
};

// One of the new orders an order is split into by items (written only).
struct SplitOrder {
    QString id;  // a fresh UUID
    std::vector<OrderItem> orderItems;

    static SplitOrder create(std::vector<OrderItem> items = {});
    SplitOrder copyWith(std::vector<OrderItem> newItems) const;
    json::OJson toJson() const;
    bool operator==(const SplitOrder&) const = default;
};

// One payer's share of a split payment (written only).
struct SplitPayment {
    QString id;  // a fresh UUID
    double amount = 0;
    std::optional<PaymentMethodModel> paymentMethod;
    double cashAdvance = 0;
    bool isPaid = false;                   // not in JSON
    std::optional<QString> transactionId;  // not in JSON
    std::optional<QString> urlPayment;     // not in JSON

    static SplitPayment create();
    struct Patch {
        std::optional<double> amount{};
        std::optional<double> cashAdvance{};
        std::optional<bool> isPaid{};
        std::optional<PaymentMethodModel> paymentMethod{};
        std::optional<QString> transactionId{};
        std::optional<QString> urlPayment{};
    };
    SplitPayment copyWith(const Patch& p) const;
    json::OJson toJson() const;
    bool operator==(const SplitPayment&) const = default;
};

// Header values of the order being edited (written only).
struct EditOrderMetadata {
    std::optional<bool> toGo;
    std::optional<QString> tableId;
    std::optional<QString> tableName;
    std::optional<qint64> ticketNumber;
    std::optional<Customer> customer;

    struct Patch {
        std::optional<Customer> customer{};
        std::optional<QString> tableId{};
        std::optional<QString> tableName{};
        std::optional<qint64> ticketNumber{};
        std::optional<bool> toGo{};
    };
    // A missing argument keeps the field: this copy never clears one.
    EditOrderMetadata copyWith(const Patch& p) const;
    // The copy that can clear: a given callback's result, absent included, becomes the value.
    EditOrderMetadata copyWithNullable(const std::function<std::optional<qint64>()>& ticketNumber) const;
    json::OJson toJson() const;
    bool operator==(const EditOrderMetadata&) const = default;
};

// An order line reduced to what the edit screen sums (written only).
struct ItemToCalPrice {
    std::optional<QString> id;
    qint64 qty = 0;
    double price = 0;      // of one unit
    double taxAmount = 0;  // of one unit
    ProductType type = ProductType::simple;

    json::OJson toJson() const;
    bool operator==(const ItemToCalPrice&) const = default;
};

struct OrderChangeGateway {
    std::optional<QString> orderId;
    std::optional<qint64> incrementId;
    std::optional<QString> shopId;
    std::vector<QString> orderIds;
    bool isNew = false;

    static OrderChangeGateway fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const OrderChangeGateway&) const = default;
};

}  // namespace pos
