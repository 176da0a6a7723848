#include "presentation/widgets/order_lines/order_line_rows.h"

#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_item_ext.h"
#include "generated/s.h"

#include <QStringList>
#include <algorithm>

namespace pos::OrderLineRows {

namespace {
QString lineOptionsText(const std::vector<OrderOptionType>& types) {
    QStringList out;
    for (const OrderOptionType& t : types) {
        QStringList names;
        for (const OrderOption& opt : t.options) names << opt.name.value_or(QString());
        out << t.name.value_or(QString()) + QStringLiteral(": ") + names.join(QStringLiteral(", "));
    }
    return out.join(QStringLiteral(" · "));
}
}  // namespace

QVariantList rows(const std::vector<OrderItem>& lines) {
    const S& s = S::current();
    QVariantList out;
    for (const OrderItem& line : lines) {
        const bool voided = line.deletedAt.has_value();
        QString name = line.productName.value_or(QString());
        if (line.productSizeName && !line.productSizeName->isEmpty())
            name += QStringLiteral(" (") + *line.productSizeName + QStringLiteral(")");
        const bool showLinkedPrices = line.productType != ProductType::bundle;
        QStringList linked;
        for (const OrderLinkedProductGroup& g : line.linkedProductGroups.value_or(std::vector<OrderLinkedProductGroup>{}))
            for (const OrderLinkProduct& p : g.linkedProducts) {
                QString row = QStringLiteral("- ") + OrderLinkProductExt::getName(p) + QStringLiteral(" x") +
                              QString::number(p.qty.value_or(0));
                if (showLinkedPrices) row += QStringLiteral("  ") + formatCurrency(OrderLinkProductExt::totalPrice(p));
                if (!p.optionTypes.empty()) row += QStringLiteral("\n    ") + lineOptionsText(p.optionTypes);
                linked << row;
            }
        QString billable;
        if (line.productType == ProductType::billable && line.metaData) {
            const auto at = [](const std::optional<DateTime>& t) {
                return t ? DateTimeUtils::shownTime(*t, ShownParts::dateTime) : QStringLiteral("--:--");
            };
            billable = s.fromTo(at(line.metaData->startTime), at(line.metaData->endTime));
        }
        QString note = line.note.value_or(QString()).trimmed();
        if (voided && line.reason && !line.reason->isEmpty())
            note += (note.isEmpty() ? QString() : QStringLiteral("\n")) + s.reason() + QStringLiteral(": ") + *line.reason;
        const QString seat = line.seat.value_or(QString()).trimmed();
        out.push_back(rowValue(OrderLineRow{
            .id = line.id.value_or(QString()),
            .name = name,
            // What is left of the line once its refunds are taken off (a voided line keeps none).
            .quantityText = QStringLiteral("x") + QString::number(line.unitsLeft()),
            .sizeText = QString(),
            .optionsText = lineOptionsText(line.optionTypes.value_or(std::vector<OrderOptionType>{})),
            .linkedText = linked.join(QStringLiteral("\n")),
            .billableText = billable,
            .note = note,
            .amountText = formatCurrency(OrderItemEx::itemPrice(line)),
            .seat = seat.isEmpty() ? QString() : s.seat() + QStringLiteral(" #") + seat,
            .voided = voided,
        }));
    }
    return out;
}

}  // namespace pos::OrderLineRows
