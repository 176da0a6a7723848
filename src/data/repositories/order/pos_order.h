#pragma once
// An order as the order history lists and shows it, with the amounts derived from its
// transactions and the rules that decide which actions the order detail offers.
#include "common/core/date_time.h"
#include "common/core/json.h"
#include "data/models/order/customer.h"
#include "data/models/order/discount.h"
#include "data/models/order/order.h"
#include "data/models/order/order_item.h"
#include "data/models/order/order_transaction.h"
#include "data/models/order/payment_method.h"

#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace pos {

class S;

enum class PosOrderStatusEnum { all, waiting, serving, completed, refunded, failed };
POS_ENUM_TABLE(PosOrderStatusEnum, kPosOrderStatusStrings,
               {{PosOrderStatusEnum::all, "all"},
                {PosOrderStatusEnum::waiting, "waiting"},
                {PosOrderStatusEnum::serving, "serving"},
                {PosOrderStatusEnum::completed, "completed"},
                {PosOrderStatusEnum::refunded, "refunded"},
                {PosOrderStatusEnum::failed, "failed"}});
enum class PosOrderTypeEnum { all, dine_in, to_go };
POS_ENUM_TABLE(PosOrderTypeEnum, kPosOrderTypeStrings,
               {{PosOrderTypeEnum::all, "all"}, {PosOrderTypeEnum::dine_in, "dine_in"}, {PosOrderTypeEnum::to_go, "to_go"}});
QString toString(PosOrderStatusEnum v);
QString toString(PosOrderTypeEnum v);
QString enumName(PosOrderStatusEnum v);
QString enumName(PosOrderTypeEnum v);

namespace PosOrderStatusEnumExt {
std::vector<PosOrderStatusEnum> availableStatus();
QString toName(PosOrderStatusEnum v, const S& s);
}  // namespace PosOrderStatusEnumExt
namespace PosOrderTypeEnumExt {
QString toName(PosOrderTypeEnum v, const S& s);
}

struct PosOrder {
    std::optional<QString> id;
    std::optional<QString> tableName;
    std::optional<DateTime> createdAt;
    std::optional<bool> toGo;
    std::optional<qint64> incrementId;
    std::optional<qint64> itemCount;
    std::optional<qint64> itemQuantity;
    std::optional<double> grandTotal;
    std::optional<double> taxAmount;
    std::optional<double> extraFee;
    std::optional<double> discountAmount;
    std::optional<double> tipAmount;
    std::vector<OrderItem> orderItems;
    std::optional<double> subTotal;
    std::optional<qint64> ticketNumber;
    std::vector<OrderTransaction> orderTransactions;
    std::optional<OrderStatusEnum> status;
    qint64 pax = 1;
    std::optional<QString> reason;
    std::optional<QString> customerName;
    std::optional<QString> customerPhone;
    std::optional<DateTime> deliveryTime;
    std::optional<PaymentMethodTypeEnum> paymentMethod;
    std::optional<QString> employeeLastName;
    std::optional<QString> employeeFirstName;
    std::vector<GiftCardGroup> giftCardGroups;
    std::optional<OrderItemTypeEnum> orderItemType;
    std::optional<double> giftCardAmount;
    std::optional<QString> guestEmail;
    std::optional<QString> note;
    std::optional<QString> tenantId;
    std::optional<DrevikExternalOrderData> externalData;
    bool canRefundPartial = true;
    bool canRefundTotal = true;
    std::optional<Coupon> coupon;
    qint64 numberOfPrinted = 0;
    std::optional<QString> createdBy;

    struct Patch {
        std::optional<std::vector<OrderTransaction>> orderTransactions{};
        std::optional<OrderStatusEnum> status{};
    };
    PosOrder copyWith(const Patch& p) const;
    static PosOrder fromJson(const json::Json& j);
    json::OJson toJson() const;
    bool operator==(const PosOrder&) const = default;
};

// Derived values, computed on every call. canAction and canChangeOwner read the signed-in
// session (orderSession()); canRecall and canRecallPayment the brand.
namespace PosOrderExt {
std::vector<OrderTransaction> paidTransactions(const PosOrder& o);
std::vector<OrderTransaction> validTransactions(const PosOrder& o);
std::vector<OrderItem> remainItems(const PosOrder& o);
double unpaidAmount(const PosOrder& o);
bool isPaid(const PosOrder& o);
double grandTotalMinusRefunds(const PosOrder& o);
// What was refunded (tips left out), and what was paid before any refund (at least what was
// refunded of it).
double refundedAmount(const PosOrder& o);
double paidBeforeRefunds(const PosOrder& o);
std::vector<std::pair<PaymentMethodModel, double>> refundTransactions(const PosOrder& o);
std::pair<double, double> cashPayment(const PosOrder& o);  // (received, change)
QString serverName(const PosOrder& o);
QString customerInfo(const PosOrder& o);
bool hasTip(const PosOrder& o);
bool hasTransactions(const PosOrder& o);
bool hasBillableOrGiftCard(const PosOrder& o);
bool canAction(const PosOrder& o);
bool canPay(const PosOrder& o);
bool canEdit(const PosOrder& o);
bool canCancel(const PosOrder& o);
bool canPrint(const PosOrder& o);
bool canRefund(const PosOrder& o);
bool canSplit(const PosOrder& o);
bool canRecall(const PosOrder& o);
bool canRecallPayment(const PosOrder& o);
bool canAdjustTip(const PosOrder& o);
bool canChangeOwner(const PosOrder& o);
}  // namespace PosOrderExt

}  // namespace pos
