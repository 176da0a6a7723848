#pragma once
// What an order line shows under its name of what was chosen with it: its option types and
// linked groups (each a grey name and its choices), its note, and the stock a removal of combo
// parts sends back.
#include "data/models/order/order_item.h"

#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos::OrderItemParts {

struct Part {
    QString name;    // shown grey
    QString detail;  // the choices, in the normal colour
    bool operator==(const Part&) const = default;
};
// "Sugar" " (50%), (Less ice)": one part per option type; none for an empty list.
std::vector<Part> options(const std::vector<OrderOptionType>& types);
// "Toppings" " Cheese (x2), Bacon (x1)": one part per group that has linked products.
std::vector<Part> linkedGroups(const std::vector<OrderLinkedProductGroup>& groups);
// The trimmed note; empty for none or blanks only.
QString note(const std::optional<QString>& text);
// For the views: [{name, detail}], escaped for styled text.
QVariantList toVariant(const std::vector<Part>& parts);

// Only the stock-tracked linked products, in groups that keep at least one.
std::vector<OrderLinkedProductGroup> tracked(const std::vector<OrderLinkedProductGroup>& groups);
// The groups with one product's returned quantity set to q, at most its quantity times the units
// removed; nothing for a negative q.
std::optional<std::vector<OrderLinkedProductGroup>> returnStock(const std::vector<OrderLinkedProductGroup>& groups,
                                                                 const QString& groupId, const QString& productId,
                                                                 qint64 q, qint64 multiplier);

}  // namespace pos::OrderItemParts
