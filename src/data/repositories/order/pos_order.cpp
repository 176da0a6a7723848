#include "data/repositories/order/pos_order.h"

#include "common/core/project.h"
#include "common/utils/phone_utils.h"
#include "data/models/history/history_json.h"
#include "data/models/order/order_session.h"
#include "generated/s.h"

#include <algorithm>

namespace pos {

using hjson::Json;
using hjson::OJson;

QString toString(PosOrderStatusEnum v) { return hjson::enumText(kPosOrderStatusStrings, v); }
QString toString(PosOrderTypeEnum v) { return hjson::enumText(kPosOrderTypeStrings, v); }
QString enumName(PosOrderStatusEnum v) { return QStringLiteral("PosOrderStatusEnum.") + toString(v); }
QString enumName(PosOrderTypeEnum v) { return QStringLiteral("PosOrderTypeEnum.") + toString(v); }

std::vector<PosOrderStatusEnum> PosOrderStatusEnumExt::availableStatus() {
    std::vector<PosOrderStatusEnum> all = {PosOrderStatusEnum::all,      PosOrderStatusEnum::waiting,
                                           PosOrderStatusEnum::serving,  PosOrderStatusEnum::completed,
                                           PosOrderStatusEnum::refunded, PosOrderStatusEnum::failed};
    if (Project::isVantorel()) all.erase(all.begin());
    return all;
}

QString PosOrderStatusEnumExt::toName(PosOrderStatusEnum v, const S& s) {
    switch (v) {
    case PosOrderStatusEnum::all: return s.all();
    case PosOrderStatusEnum::waiting: return s.posOrderStatusWaiting();
    case PosOrderStatusEnum::serving: return s.posOrderStatusServing();
    case PosOrderStatusEnum::completed: return s.posOrderStatusCompleted();
    case PosOrderStatusEnum::refunded: return s.posOrderStatusRefunded();
    case PosOrderStatusEnum::failed: return s.posOrderStatusFailed();
    }
    return {};
}

QString PosOrderTypeEnumExt::toName(PosOrderTypeEnum v, const S& s) {
    switch (v) {
    case PosOrderTypeEnum::all: return s.all();
    case PosOrderTypeEnum::dine_in: return s.dineIn();
    case PosOrderTypeEnum::to_go: return s.toGo();
    }
    return {};
}

PosOrder PosOrder::copyWith(const Patch& p) const {
    PosOrder c = *this;
    hjson::patch(c.orderTransactions, p.orderTransactions);
    hjson::patch(c.status, p.status);
    return c;
}

PosOrder PosOrder::fromJson(const Json& j) {
    json::requireObject(j);
    PosOrder o;
    o.id = json::optString(j, "id");
    o.tableName = json::optString(j, "tableName");
    o.createdAt = json::optDateTime(j, "createdAt");
    o.toGo = json::optBool(j, "toGo");
    o.incrementId = json::optInt(j, "incrementId");
    o.itemCount = json::optInt(j, "itemCount");
    o.itemQuantity = json::optInt(j, "itemQuantity");
    o.grandTotal = json::optDouble(j, "grandTotal");
    o.taxAmount = json::optDouble(j, "taxAmount");
    o.extraFee = json::optDouble(j, "extraFee");
    o.discountAmount = json::optDouble(j, "discountAmount");
    o.tipAmount = json::optDouble(j, "tipAmount");
    o.orderItems = hjson::records<OrderItem>(j, "orderItems");
    o.subTotal = json::optDouble(j, "subTotal");
    o.ticketNumber = json::optInt(j, "ticketNumber");
    o.orderTransactions = hjson::records<OrderTransaction>(j, "orderTransactions");
    o.status = hjson::lenientEnum(j, "status", EnumInfo<OrderStatusEnum>::strings);
    o.pax = json::optInt(j, "pax").value_or(1);
    o.reason = json::optString(j, "reason");
    o.customerName = json::optString(j, "customerName");
    o.customerPhone = json::optString(j, "customerPhone");
    o.deliveryTime = json::optDateTime(j, "deliveryTime");
    o.paymentMethod = hjson::lenientEnum(j, "paymentMethod", EnumInfo<PaymentMethodTypeEnum>::strings);
    o.employeeLastName = json::optString(j, "employeeLastName");
    o.employeeFirstName = json::optString(j, "employeeFirstName");
    o.giftCardGroups = hjson::records<GiftCardGroup>(j, "giftCardGroups");
    o.orderItemType = hjson::lenientEnum(j, "orderItemType", EnumInfo<OrderItemTypeEnum>::strings);
    o.giftCardAmount = json::optDouble(j, "giftCardAmount");
    o.guestEmail = json::optString(j, "guestEmail");
    o.note = json::optString(j, "note");
    o.tenantId = json::optString(j, "tenantId");
    o.externalData = hjson::optRecord<DrevikExternalOrderData>(j, "externalData");
    o.canRefundPartial = json::optBool(j, "canRefundPartial").value_or(true);
    o.canRefundTotal = json::optBool(j, "canRefundTotal").value_or(true);
    o.coupon = hjson::optRecord<Coupon>(j, "coupon");
    o.numberOfPrinted = json::optInt(j, "numberOfPrinted").value_or(0);
    o.createdBy = json::optString(j, "createdBy");
    return o;
}

OJson PosOrder::toJson() const {
    OJson o = OJson::object();
    o["id"] = json::str(id);
    o["tableName"] = json::str(tableName);
    o["createdAt"] = json::dateTime(createdAt);
    o["toGo"] = json::opt(toGo);
    o["incrementId"] = json::opt(incrementId);
    o["itemCount"] = json::opt(itemCount);
    o["itemQuantity"] = json::opt(itemQuantity);
    o["grandTotal"] = hjson::amount(grandTotal);
    o["taxAmount"] = hjson::amount(taxAmount);
    o["extraFee"] = hjson::amount(extraFee);
    o["discountAmount"] = hjson::amount(discountAmount);
    o["tipAmount"] = hjson::amount(tipAmount);
    o["orderItems"] = hjson::recordsJson(orderItems);
    o["subTotal"] = hjson::amount(subTotal);
    o["ticketNumber"] = json::opt(ticketNumber);
    o["orderTransactions"] = hjson::recordsJson(orderTransactions);
    o["status"] = hjson::enumJson(EnumInfo<OrderStatusEnum>::strings, status);
    o["pax"] = pax;
    o["reason"] = json::str(reason);
    o["customerName"] = json::str(customerName);
    o["customerPhone"] = json::str(customerPhone);
    o["deliveryTime"] = json::dateTime(deliveryTime);
    o["paymentMethod"] = hjson::enumJson(EnumInfo<PaymentMethodTypeEnum>::strings, paymentMethod);
    o["employeeLastName"] = json::str(employeeLastName);
    o["employeeFirstName"] = json::str(employeeFirstName);
    o["giftCardGroups"] = hjson::recordsJson(giftCardGroups);
    o["orderItemType"] = hjson::enumJson(EnumInfo<OrderItemTypeEnum>::strings, orderItemType);
    o["giftCardAmount"] = hjson::amount(giftCardAmount);
    o["guestEmail"] = json::str(guestEmail);
    o["note"] = json::str(note);
    o["tenantId"] = json::str(tenantId);
    o["externalData"] = hjson::recordJson(externalData);
    o["canRefundPartial"] = canRefundPartial;
    o["canRefundTotal"] = canRefundTotal;
    o["coupon"] = hjson::recordJson(coupon);
    o["numberOfPrinted"] = numberOfPrinted;
    o["createdBy"] = json::str(createdBy);
    return o;
}

namespace PosOrderExt {
namespace {
using St = OrderTransactionStatus;
bool statusIn(const std::optional<OrderStatusEnum>& s, std::initializer_list<OrderStatusEnum> set) {
    return s && std::find(set.begin(), set.end(), *s) != set.end();
}
bool openForService(const PosOrder& o) { return statusIn(o.status, {OrderStatusEnum::confirm, OrderStatusEnum::processing}); }
bool notGiftCardOrder(const PosOrder& o) { return o.orderItemType != OrderItemTypeEnum::gift_card; }
double num(const std::optional<double>& v) { return v.value_or(0); }
}  // namespace

std::vector<OrderTransaction> paidTransactions(const PosOrder& o) {
    std::vector<OrderTransaction> out;
    for (const auto& t : o.orderTransactions)
        if (t.status == St::succeeded && num(t.amount) > 0) out.push_back(t);
    return out;
}

std::vector<OrderTransaction> validTransactions(const PosOrder& o) {
    std::vector<OrderTransaction> out;
    for (const auto& t : o.orderTransactions)
        if (t.status == St::succeeded || t.status == St::refunded || t.status == St::adjusted || t.status == St::recalled)
            out.push_back(t);
    return out;
}

std::vector<OrderItem> remainItems(const PosOrder& o) {
    std::vector<OrderItem> out;
    for (const auto& i : o.orderItems)
        if (!i.deletedAt && i.unitsLeft() > 0) out.push_back(i);
    return out;
}

double unpaidAmount(const PosOrder& o) {
    double paid = 0;
    for (const auto& t : paidTransactions(o)) paid += num(t.amount) - num(t.tip);
    const double rest = num(o.grandTotal) - paid;
    return rest > 0 ? rest : 0;
}

bool isPaid(const PosOrder& o) { return unpaidAmount(o) < num(o.grandTotal); }

double grandTotalMinusRefunds(const PosOrder& o) { return num(o.grandTotal) - refundedAmount(o); }

double refundedAmount(const PosOrder& o) {
    double refunded = 0;
    for (const auto& t : o.orderTransactions)
        if (t.status == St::refunded) refunded += num(t.amount) - num(t.tip);
    return refunded;
}

double paidBeforeRefunds(const PosOrder& o) {
    double paid = 0;
    for (const auto& t : paidTransactions(o)) paid += num(t.amount) - num(t.tip);
    return std::max(paid, refundedAmount(o));
}

std::vector<std::pair<PaymentMethodModel, double>> refundTransactions(const PosOrder& o) {
    std::vector<std::pair<PaymentMethodModel, double>> out;
    for (const auto& t : o.orderTransactions) {
        if (t.status != St::refunded) continue;
        const auto m = OrderTransactionExt::method(t);
        if (!m) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == *m; });
        if (it == out.end())
            out.emplace_back(*m, num(t.amount));
        else
            it->second += num(t.amount);
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const auto& e) { return e.second <= 0; }), out.end());
    return out;
}

std::pair<double, double> cashPayment(const PosOrder& o) {
    if (o.status != OrderStatusEnum::completed) return {0, 0};
    double received = 0, change = 0;
    for (const auto& t : o.orderTransactions) {
        if (t.paymentMethod != PaymentMethodTypeEnum::cash || t.status != St::succeeded) continue;
        const double handed = std::max(num(t.proceeds), num(t.amount));
        received += handed;
        change += handed - num(t.amount);
    }
    return {received, change};
}

QString serverName(const PosOrder& o) {
    return (o.employeeFirstName.value_or(QString()) + QLatin1Char(' ') + o.employeeLastName.value_or(QString())).trimmed();
}

QString customerInfo(const PosOrder& o) {
    QString out = o.customerName.value_or(QString());
    if (o.customerName && o.customerPhone && !o.customerName->trimmed().isEmpty() && !o.customerPhone->trimmed().isEmpty())
        out += QStringLiteral(" - ");
    if (o.customerPhone) out += formatUSPhoneNumber(*o.customerPhone);
    return out;
}

bool hasTip(const PosOrder& o) {
    return std::any_of(o.orderTransactions.begin(), o.orderTransactions.end(),
                       [](const auto& t) { return t.status == St::succeeded && num(t.tip) > 0; });
}

bool hasTransactions(const PosOrder& o) {
    return std::any_of(o.orderTransactions.begin(), o.orderTransactions.end(), [](const auto& t) {
        return t.status == St::succeeded || t.status == St::refunded || t.status == St::recalled;
    });
}

bool hasBillableOrGiftCard(const PosOrder& o) {
    return std::any_of(o.orderItems.begin(), o.orderItems.end(), [](const auto& i) {
        return i.productType == ProductType::billable || i.productType == ProductType::gift_card;
    });
}

bool canAction(const PosOrder& o) {
    const OrderSession session = orderSession();
    if (session.user && UserExt::isKioskManager(*session.user)) return true;
    if (!session.currentShop || !session.currentShop->setting.getOrderByEmployee) return true;
    const std::optional<QString> userId = session.user ? session.user->id : std::nullopt;
    return o.createdBy == userId;
}

bool canPay(const PosOrder& o) { return canAction(o) && openForService(o); }

bool canEdit(const PosOrder& o) { return canAction(o) && notGiftCardOrder(o) && openForService(o) && !isPaid(o); }

bool canCancel(const PosOrder& o) {
    if (!canAction(o) || !notGiftCardOrder(o) || isPaid(o)) return false;
    if (statusIn(o.status, {OrderStatusEnum::draft, OrderStatusEnum::confirm})) return true;
    return std::all_of(o.orderItems.begin(), o.orderItems.end(), [](const auto& i) {
        return i.productType == ProductType::billable || i.productType == ProductType::gift_card;
    });
}

bool canPrint(const PosOrder& o) {
    return !(o.orderItemType == OrderItemTypeEnum::gift_card && o.status != OrderStatusEnum::completed);
}

bool canRefund(const PosOrder& o) { return canAction(o) && o.canRefundTotal && o.paymentMethod != PaymentMethodTypeEnum::deduct; }

bool canSplit(const PosOrder& o) {
    if (!canAction(o) || !notGiftCardOrder(o) || isPaid(o) || !openForService(o)) return false;
    qint64 qty = 0;
    for (const auto& i : remainItems(o)) qty += i.qty.value_or(0);
    return qty > 1;
}

bool canRecall(const PosOrder& o) {
    if (!Project::isVantorel() || !canAction(o) || o.status != OrderStatusEnum::completed || !notGiftCardOrder(o)) return false;
    const OrderTransaction* only = nullptr;
    int count = 0;
    for (const auto& t : o.orderTransactions) {
        if (t.transactionType != TransactionTypeEnum::payment) continue;
        if (t.status == St::succeeded || t.status == St::refunded || t.status == St::recalled) {
            only = &t;
            ++count;
        }
    }
    return count == 1 && OrderTransactionExt::isRecallValid(*only);
}

bool canRecallPayment(const PosOrder& o) {
    if (!Project::isVantorel() || !canAction(o) || o.status != OrderStatusEnum::completed || !notGiftCardOrder(o)) return false;
    return std::all_of(o.orderTransactions.begin(), o.orderTransactions.end(), [](const auto& t) {
        return t.transactionType != TransactionTypeEnum::payment || OrderTransactionExt::isRecallPaymentValid(t);
    });
}

bool canAdjustTip(const PosOrder& o) {
    if (!canAction(o) || !statusIn(o.status, {OrderStatusEnum::completed, OrderStatusEnum::confirm, OrderStatusEnum::processing}))
        return false;
    return std::none_of(o.orderTransactions.begin(), o.orderTransactions.end(), [](const auto& t) {
        return t.status == St::refunded && ((t.refund && t.refund->type == RefundTypeEnum::amount) || num(t.tip) > 0);
    });
}

bool canChangeOwner(const PosOrder& o) {
    if (!openForService(o) || isPaid(o)) return false;
    const OrderSession session = orderSession();
    const std::optional<QString> userId = session.user ? session.user->id : std::nullopt;
    if (o.createdBy == userId) return true;
    return session.user && UserExt::isKioskManager(*session.user);
}

}  // namespace PosOrderExt

}  // namespace pos
