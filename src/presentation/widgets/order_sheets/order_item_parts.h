#pragma once
// What an order line shows under its name of what was chosen with it: its option types and
// linked groups (each a grey name and its choices), its note, and the stock a removal of combo
// parts sends back.
#include "data/models/order/order_item.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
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
// For the views: OrderItemPart values (order_sheet_rows.h), escaped for styled text.
QVariantList toVariant(const std::vector<Part>& parts);

// Only the stock-tracked linked products, in groups that keep at least one.
std::vector<OrderLinkedProductGroup> tracked(const std::vector<OrderLinkedProductGroup>& groups);
// The groups with one product's returned quantity set to q, at most its quantity times the units
// removed; nothing for a negative q.
std::optional<std::vector<OrderLinkedProductGroup>> returnStock(const std::vector<OrderLinkedProductGroup>& groups,
                                                                const QString& groupId, const QString& productId, qint64 q,
                                                                qint64 multiplier);

// The one-per-line form. Option types: OrderItemPart values with detail " (a), (b)" (escaped, as
// `toVariant`). Linked products of every group (the groups' names are not shown): OrderLinkedRow
// values with their options in the one-per-line form.
QVariantList verticalOptions(const std::vector<OrderOptionType>& types);
QVariantList linkedRows(const std::vector<OrderLinkedProductGroup>& groups);
// The stock-tracked products a removal can return, by group: [{groupId, name, products: [{id,
// name, qty}]}], qty being the returned quantity held now.
QVariantList returnRows(const std::vector<OrderLinkedProductGroup>& groups);

}  // namespace pos::OrderItemParts

namespace pos {

// The return-stock choice of a removal: the tracked combo parts with the quantity going back to
// stock, at most the part's quantity times the units removed (`multiplier`). The owner sets the
// groups and reads them back after `groupsChanged`.
class ReturnStockModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int multiplier READ multiplier WRITE setMultiplier NOTIFY changed FINAL)
    // [{groupId, name, products: [{id, name, qty}]}]; empty: nothing is shown.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
public:
    explicit ReturnStockModel(QObject* parent = nullptr);
    void setGroups(std::vector<OrderLinkedProductGroup> groups);
    const std::vector<OrderLinkedProductGroup>& groups() const { return groups_; }
    int multiplier() const { return multiplier_; }
    void setMultiplier(int m);
    QVariantList rows() const;
    // A stepper's new value; a negative one is ignored.
    Q_INVOKABLE void change(const QString& groupId, const QString& productId, int quantity);

Q_SIGNALS:
    void changed();
    void groupsChanged();

private:
    std::vector<OrderLinkedProductGroup> groups_;
    int multiplier_ = 1;
};

}  // namespace pos
