#pragma once
// What the ingredient list's card shows of one ingredient, as QML reads it: the title, the
// status, the chips in their order and the actions it offers.
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace pos::inventory {

struct IngredientModel;

// One chip of a card (typed for QML, see common/core/gadget_rows.h); tone is an int(pos::Tone).
struct IngredientCardChip {
    Q_GADGET
    QML_VALUE_TYPE(ingredientCardChip)
    Q_PROPERTY(QString kind MEMBER kind FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
    Q_PROPERTY(bool tappable MEMBER tappable FINAL)
public:
    QString kind;
    QString icon;
    QString text;
    int tone = 0;
    bool tappable = false;
    bool operator==(const IngredientCardChip&) const = default;
};

// One card of the list; `chips` holds IngredientCardChip rows.
struct IngredientCardRow {
    Q_GADGET
    QML_VALUE_TYPE(ingredientCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool active MEMBER active FINAL)
    Q_PROPERTY(bool canDelete MEMBER canDelete FINAL)
    Q_PROPERTY(bool hasSku MEMBER hasSku FINAL)
    Q_PROPERTY(QString sku MEMBER sku FINAL)
    Q_PROPERTY(QString qrTitle MEMBER qrTitle FINAL)
    Q_PROPERTY(QVariantList chips MEMBER chips FINAL)
public:
    QString id;
    QString name;
    bool active = false;
    bool canDelete = false;
    bool hasSku = false;
    QString sku;
    QString qrTitle;
    QVariantList chips;
    bool operator==(const IngredientCardRow&) const = default;
};

namespace IngredientCard {
// A chip's text: at most 16 characters, else its first 16 and "…".
QString chipText(const QString& text);
// An amount in whole currency units in the shop currency ("$12.50", "120 đ").
QString money(double units);
// The card of an ingredient, and the same as a map (C++ readers).
IngredientCardRow row(const IngredientModel& ingredient);
QVariantMap of(const IngredientModel& ingredient);
}  // namespace IngredientCard

}  // namespace pos::inventory
