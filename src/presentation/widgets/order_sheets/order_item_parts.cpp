#include "presentation/widgets/order_sheets/order_item_parts.h"

#include "common/core/gadget_rows.h"
#include "presentation/widgets/order_sheets/order_sheet_rows.h"
#include "common/utils/money_format.h"
#include "data/models/order/order_item_ext.h"

#include <QVariantMap>
#include <algorithm>

namespace pos::OrderItemParts {

std::vector<Part> options(const std::vector<OrderOptionType>& types) {
    std::vector<Part> out;
    for (const OrderOptionType& t : types) {
        QStringList chosen;
        for (const OrderOption& o : t.options) chosen << QStringLiteral(" (%1)").arg(o.name.value_or(QString()));
        out.push_back({t.name.value_or(QString()), chosen.join(QLatin1Char(','))});
    }
    return out;
}

std::vector<Part> linkedGroups(const std::vector<OrderLinkedProductGroup>& groups) {
    std::vector<Part> out;
    for (const OrderLinkedProductGroup& g : groups) {
        if (g.linkedProducts.empty()) continue;
        QStringList items;
        for (const OrderLinkProduct& p : g.linkedProducts)
            items << QStringLiteral(" %1 (x%2)").arg(OrderLinkProductExt::getName(p)).arg(p.qty.value_or(0));
        out.push_back({g.name.value_or(QString()), items.join(QLatin1Char(','))});
    }
    return out;
}

QString note(const std::optional<QString>& text) { return text ? text->trimmed() : QString(); }

QVariantList toVariant(const std::vector<Part>& parts) {
    QVariantList out;
    // The view draws them as styled text: names from the catalogue must not read as markup.
    for (const Part& p : parts) out << rowValue(OrderItemPart{.name = p.name.toHtmlEscaped(), .detail = p.detail.toHtmlEscaped()});
    return out;
}

std::vector<OrderLinkedProductGroup> tracked(const std::vector<OrderLinkedProductGroup>& groups) {
    std::vector<OrderLinkedProductGroup> out;
    for (OrderLinkedProductGroup g : groups) {
        std::erase_if(g.linkedProducts, [](const OrderLinkProduct& p) { return !p.isInventoryTracking; });
        if (!g.linkedProducts.empty()) out.push_back(std::move(g));
    }
    return out;
}

std::optional<std::vector<OrderLinkedProductGroup>> returnStock(const std::vector<OrderLinkedProductGroup>& groups,
                                                                const QString& groupId, const QString& productId, qint64 q,
                                                                qint64 multiplier) {
    if (q < 0) return std::nullopt;
    std::vector<OrderLinkedProductGroup> out = groups;
    for (OrderLinkedProductGroup& g : out) {
        if (g.id.value_or(QString()) != groupId) continue;
        for (OrderLinkProduct& p : g.linkedProducts)
            if (p.id.value_or(QString()) == productId) p.qtyRefundIngredient = std::min(q, p.qty.value_or(0) * multiplier);
    }
    return out;
}

namespace {

QList<OrderItemPart> verticalParts(const std::vector<OrderOptionType>& types) {
    QList<OrderItemPart> out;
    for (const OrderOptionType& t : types) {
        QStringList chosen;
        for (const OrderOption& o : t.options) chosen << QStringLiteral(" (%1)").arg(o.name.value_or(QString()));
        out << OrderItemPart{.name = t.name.value_or(QString()).toHtmlEscaped(), .detail = chosen.join(QLatin1Char(',')).toHtmlEscaped()};
    }
    return out;
}

}  // namespace

QVariantList verticalOptions(const std::vector<OrderOptionType>& types) {
    QVariantList out;
    for (const OrderItemPart& part : verticalParts(types)) out << rowValue(part);
    return out;
}

QVariantList linkedRows(const std::vector<OrderLinkedProductGroup>& groups) {
    QVariantList out;
    gadget_rows::registerMapConversion<OrderItemPart>();
    for (const OrderLinkedProductGroup& g : groups)
        for (const OrderLinkProduct& p : g.linkedProducts)
            out << rowValue(OrderLinkedRow{.id = p.id.value_or(QString()),
                                           .name = OrderLinkProductExt::getName(p),
                                           .qtyText = QStringLiteral("x%1").arg(p.qty.value_or(0)),
                                           .priceText = formatCurrency(OrderLinkProductExt::totalPrice(p)),
                                           .options = verticalParts(p.optionTypes)});
    return out;
}

QVariantList returnRows(const std::vector<OrderLinkedProductGroup>& groups) {
    QVariantList out;
    gadget_rows::registerMapConversion<ReturnStockProduct>();
    for (const OrderLinkedProductGroup& g : tracked(groups)) {
        QList<ReturnStockProduct> products;
        for (const OrderLinkProduct& p : g.linkedProducts)
            products << ReturnStockProduct{.id = p.id.value_or(QString()),
                                           .name = OrderLinkProductExt::getName(p),
                                           .qty = int(p.qtyRefundIngredient)};
        out << rowValue(ReturnStockGroup{.groupId = g.id.value_or(QString()), .name = g.name.value_or(QString()), .products = products});
    }
    return out;
}

}  // namespace pos::OrderItemParts

namespace pos {

ReturnStockModel::ReturnStockModel(QObject* parent) : QObject(parent) {}

void ReturnStockModel::setGroups(std::vector<OrderLinkedProductGroup> groups) {
    groups_ = std::move(groups);
    Q_EMIT changed();
}

void ReturnStockModel::setMultiplier(int m) {
    if (multiplier_ == m) return;
    multiplier_ = m;
    Q_EMIT changed();
}

QVariantList ReturnStockModel::rows() const { return OrderItemParts::returnRows(groups_); }

void ReturnStockModel::change(const QString& groupId, const QString& productId, int quantity) {
    auto next = OrderItemParts::returnStock(groups_, groupId, productId, quantity, multiplier_);
    if (!next) return;
    groups_ = std::move(*next);
    Q_EMIT changed();
    Q_EMIT groupsChanged();
}

}  // namespace pos
