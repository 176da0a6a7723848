#include "presentation/features/cart/cart_lines.h"

#include "common/core/clock.h"
#include "common/utils/money_format.h"
#include "data/models/order/catalog_to_order.h"
#include "generated/s.h"
#include "presentation/widgets/order_sheets/billable_time.h"
#include "presentation/widgets/order_sheets/order_item_parts.h"
#include "ui_core/utils/masked_text.h"

#include <QStringList>

namespace pos::CartLines {

QString details(const Product& line) {
    QStringList parts;
    if (line.type != ProductType::configurable) {
        const QString size = ProductExt::crrSize(line);
        if (!size.isEmpty()) parts << size;
    }
    for (const ProductOptionType& g : line.productOptionTypes)
        for (const ProductOption& o : ProductOptionExt::options(g))
            if (o.isSelected) parts << o.name.value_or(QString());
    if (const auto groups = ProductExt::crrLinkedProductGroups(line))
        for (const LinkedProductGroup& g : *groups)
            for (const LinkedProduct& lp : g.linkedProducts)
                if (lp.qty > 0) parts << QStringLiteral("%1 x%2").arg(lp.name.value_or(QString())).arg(lp.qty);
    return parts.join(QStringLiteral(", "));
}

CartLineRow row(const Product& line, bool hasSeat) {
    const double quantity = double(line.quantity);
    const bool discounted = ProductExt::cartDiscount(line);
    const QString seat = hasSeat && line.seat
                             ? S::current().seat() + QStringLiteral(" #") + QString::number(*line.seat) + QStringLiteral(" ")
                             : QString();
    const QString note = line.note.value_or(QString()).trimmed();
    const BillableTime::Range range{line.metaData ? line.metaData->startTime : std::nullopt,
                                    line.metaData ? line.metaData->endTime : std::nullopt};
    return CartLineRow{
        .uuid = line.uuid.value_or(QString()),
        .name = line.name.value_or(QString()),
        .details = details(line),
        .note = note,
        .quantity = int(line.quantity),
        .quantityText = QString::number(line.quantity) + QStringLiteral("x"),
        .amountText = formatCurrency(ProductExt::totalPriceAndBillable(line) * quantity),
        .beforeDiscountText = discounted ? formatCurrency(line.priceWithoutDiscount * quantity) : QString(),
        .seatText = seat,
        .billable = line.type == ProductType::billable,
        // The parts under the name: no size label for a configurable line.
        .sizeName = line.type == ProductType::configurable ? QString() : ProductExt::crrSize(line),
        .options = OrderItemParts::toVariant(OrderItemParts::options(ProductExt::orderOptionTypes(line))),
        .linkedGroups = OrderItemParts::toVariant(OrderItemParts::linkedGroups(ProductExt::orderLinkedProductGroups(line))),
        // The billed time's fields: the start shows the time the line started, else now.
        .startText = BillableTime::fieldText(BillableTime::shownStart(range, appClock().now())),
        .endText = BillableTime::fieldText(range.end),
        .startValue = BillableTime::shownStart(range, appClock().now()).toQDateTime(),
        .endValue = range.end ? QVariant(range.end->toQDateTime()) : QVariant(),
    };
}

std::optional<Product> stepped(const Product& line, bool subtract) {
    if (line.type == ProductType::billable) return std::nullopt;
    if (subtract && line.quantity < 2) return std::nullopt;
    return line.copyWith({.quantity = line.quantity + (subtract ? -1 : 1)});
}

QString maskedPhone(const QString& digits) {
    return MaskedTextController::applyMask(QString::fromLatin1(MaskedTextController::kPhoneMask), digits);
}

}  // namespace pos::CartLines
