#pragma once
// The categories of the catalogue as a category list draws them: by priority, then name, each a
// CategoryChip; and the name of the chosen one. Shared by the homes and the small-device
// add-items screen of an order.
#include "data/models/catalog/category.h"

#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

namespace pos {

struct ProductState;

// One category of a list (a typed QML value, see common/core/gadget_rows.h).
struct CategoryChip {
    Q_GADGET
    QML_VALUE_TYPE(categoryChip)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool unavailable MEMBER unavailable FINAL)
public:
    QString id{};
    QString name{};
    bool selected = false;
    bool unavailable = false;
    bool operator==(const CategoryChip&) const = default;
};

// The list type of the CategoryChip values a row holds, as a QML sequence.
struct CategoryChipList {
    Q_GADGET
    QML_FOREIGN(QList<pos::CategoryChip>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::CategoryChip)
};

namespace CategoryChips {
// One category as a list draws it, and as a QML value.
CategoryChip chipRow(const Category& c, const ProductState& s);
QVariant chip(const Category& c, const ProductState& s);
QVariantList chips(const ProductState& s);
// The chosen category's name; the empty text when none is chosen.
QString chosenName(const ProductState& s);
// The category of that id, none when it is unknown or unavailable (a tap on it does nothing).
std::optional<Category> choosable(const ProductState& s, const QString& id);
}  // namespace CategoryChips

}  // namespace pos
