#include "presentation/features/pos_order/history/pos_order_card.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/pos_order/pos_order_rows.h"
#include "common/core/clock.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "common/utils/phone_utils.h"
#include "generated/s.h"
#include "presentation/features/pos_order/history/order_status_title.h"

#include <QVariantMap>

namespace pos::PosOrderCard {

bool isToGo(const PosOrder& o) { return o.toGo.value_or(false); }

QString numberText(const PosOrder& o) {
    return QStringLiteral("#") + (o.incrementId ? QString::number(*o.incrementId) : QString());
}

QString placeText(const PosOrder& o, bool drevik) {
    QString text;
    if (drevik && o.externalData) {
        text = o.externalData->pcName.value_or(QString());
    } else if (isToGo(o) && o.ticketNumber) {
        text = QStringLiteral("(") + S::current().ticketNumber(QVariant::fromValue(*o.ticketNumber)) + QStringLiteral(")");
    }
    if (!isToGo(o) && o.tableName) text = *o.tableName;
    return text;
}

QString customerName(const PosOrder& o) { return o.customerName.value_or(QString()); }

QString customerPhone(const PosOrder& o) { return formatUSPhoneNumber(o.customerPhone.value_or(QString())); }

bool hasCustomer(const PosOrder& o) {
    return !(o.customerName.value_or(QString()) + o.customerPhone.value_or(QString())).isEmpty();
}

bool showsCustomerWide(const PosOrder& o, bool drevik) { return hasCustomer(o) && (isToGo(o) || drevik); }

QString itemCountText(const PosOrder& o) { return S::current().countItem(int(o.itemQuantity.value_or(0))); }

namespace {
DateTime createdOrNow(const PosOrder& o) { return o.createdAt.value_or(appClock().now()); }
}  // namespace

QString wideTimeText(const PosOrder& o) { return DateTimeUtils::shownTime(createdOrNow(o), ShownParts::time); }

QString smallTimeText(const PosOrder& o) { return DateTimeUtils::shownTime(createdOrNow(o), ShownParts::dateTime); }

StatusTag statusTag(const std::optional<OrderStatusEnum>& status) {
    if (!status) return {QString(), Tone::Neutral};
    const QString label = OrderStatusEnumExt::toPosTitle(*status);
    switch (*status) {
    case OrderStatusEnum::confirm:
    case OrderStatusEnum::processing: return {label, Tone::Success};
    case OrderStatusEnum::reject:
    case OrderStatusEnum::canceled:
    case OrderStatusEnum::failed: return {label, Tone::Warning};
    case OrderStatusEnum::completed: return {label, Tone::Info};
    case OrderStatusEnum::waiting: return {label, Tone::Caution};
    case OrderStatusEnum::refunded: return {label, Tone::Brand};
    case OrderStatusEnum::draft:
    case OrderStatusEnum::recalled: break;
    }
    return {label, Tone::Neutral};
}

QString totalText(const PosOrder& o) { return formatCurrency(o.grandTotal.value_or(0)); }

StatusTag statusTag(const PosOrder& o) {
    if (o.status != OrderStatusEnum::completed || PosOrderExt::refundedAmount(o) <= 0) return statusTag(o.status);
    StatusTag tag = statusTag(std::optional<OrderStatusEnum>(OrderStatusEnum::refunded));
    tag.label = S::current().posOrderStatusPartlyRefunded();
    return tag;
}

QString refundText(const PosOrder& o) {
    const double refunded = PosOrderExt::refundedAmount(o);
    if (refunded <= 0) return {};
    const double paid = PosOrderExt::paidBeforeRefunds(o);
    return S::current().orderPaidRefundedKept(formatCurrency(paid), formatCurrency(refunded), formatCurrency(paid - refunded));
}

QVariantList lineRows(const PosOrder& o) {
    QVariantList out;
    for (const OrderItem& line : PosOrderExt::remainItems(o)) {
        out.push_back(rowValue(OrderCardLine{.name = line.productName.value_or(QString()),
                                             .quantityText = QStringLiteral("x") + QString::number(line.qty.value_or(0)),
                                             .amountText = formatCurrency(line.total.value_or(0))}));
    }
    return out;
}

QString noteText(const PosOrder& o) { return o.note.value_or(QString()).trimmed(); }

}  // namespace pos::PosOrderCard
