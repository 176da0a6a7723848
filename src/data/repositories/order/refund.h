#pragma once
// What the order history can refund: the refundable transactions (with the amount the user
// chooses per transaction) and the refundable entries (order lines, gift cards, fees, the tip).
#include "common/core/json.h"
#include "data/models/catalog/product_type.h"
#include "data/models/order/order_item.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"
#include "data/models/order/refund_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

class S;

enum class RefundItemEnum { order_item, gift_card, extra_fee, tip };
POS_ENUM_TABLE(RefundItemEnum, kRefundItemStrings,
               {{RefundItemEnum::order_item, "order_item"},
                {RefundItemEnum::gift_card, "gift_card"},
                {RefundItemEnum::extra_fee, "extra_fee"},
                {RefundItemEnum::tip, "tip"}});
QString enumName(RefundItemEnum v);

enum class RefundReasonEnum { returned_goods, accidental_charge, canceled_order, fraudulent_charge };
POS_ENUM_TABLE(RefundReasonEnum, kRefundReasonStrings,
               {{RefundReasonEnum::returned_goods, "returned_goods"},
                {RefundReasonEnum::accidental_charge, "accidental_charge"},
                {RefundReasonEnum::canceled_order, "canceled_order"},
                {RefundReasonEnum::fraudulent_charge, "fraudulent_charge"}});
QString enumName(RefundReasonEnum v);
QString memberName(RefundReasonEnum v);  // "returned_goods": the identifier of a built-in reason
std::vector<RefundReasonEnum> allRefundReasons();

namespace RefundTypeEnumExt {
QString toName(RefundTypeEnum v, const S& s);
}
namespace RefundReasonEnumExt {
// In the current language.
QString toName(RefundReasonEnum v);
}  // namespace RefundReasonEnumExt

struct TransactionToRefund {
    std::optional<QString> id;
    std::optional<OrderTransactionStatus> status;
    double amount = 0;
    std::optional<PaymentMethodTypeEnum> paymentMethod;  // a text naming no method fails the read
    double tip = 0;
    double amountToRefund = 0;  // not in JSON
    std::optional<PaymentProvider> payment;
    std::optional<QString> paymentType;

    TransactionToRefund copyWith(double newAmountToRefund) const;
    static TransactionToRefund fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const TransactionToRefund&) const = default;
};

namespace TransactionRefundEx {
std::optional<PaymentMethodModel> method(const TransactionToRefund& t);
}

struct ItemToRefund {
    std::optional<QString> id;
    std::optional<QString> name;
    std::optional<RefundItemEnum> type;
    std::optional<double> refundPrice;
    std::optional<QString> uuid;      // not in JSON
    bool isSelect = false;            // not in JSON
    bool isRefundIngredient = false;  // not in JSON
    bool isInventoryTracking = false;
    std::optional<ProductType> productType;
    std::vector<OrderLinkedProductGroup> linkedProductGroups;

    struct Patch {
        std::optional<bool> isRefundIngredient{};
        std::optional<bool> isSelect{};
        std::optional<std::vector<OrderLinkedProductGroup>> linkedProductGroups{};
        std::optional<QString> uuid{};
    };
    ItemToRefund copyWith(const Patch& p) const;
    static ItemToRefund fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const ItemToRefund&) const = default;
};

namespace ItemToRefundExt {
bool isItemNotRefundable(const ItemToRefund& i);
QString toName(const ItemToRefund& i, const S& s);
}  // namespace ItemToRefundExt

}  // namespace pos
