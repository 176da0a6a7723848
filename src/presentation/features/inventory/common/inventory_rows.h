#pragma once
// Rows several areas of the section hand to QML (typed values, see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QVariant>

namespace pos::inventory {

// One figure of a summary strip: its label, value text, icon and tone (an int(pos::Tone));
// `key` names it for tests where the strip has one.
struct InventoryFigure {
    Q_GADGET
    QML_VALUE_TYPE(inventoryFigure)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
public:
    QString key;
    QString label;
    QString value;
    QString icon;
    int tone = 0;
    bool operator==(const InventoryFigure&) const = default;
};

// One choice of a list of titled options (a chip, a status or type filter, a printer).
struct InventoryChoice {
    Q_GADGET
    QML_VALUE_TYPE(inventoryChoice)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString value;
    QString title;
    bool selected = false;
    bool operator==(const InventoryChoice&) const = default;
};

// One entry of the transaction types' colour legend; tone is an int(pos::Tone).
struct InventoryLegendEntry {
    Q_GADGET
    QML_VALUE_TYPE(inventoryLegendEntry)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(int tone MEMBER tone FINAL)
public:
    QString key;
    QString text;
    int tone = 0;
    bool operator==(const InventoryLegendEntry&) const = default;
};

// One row of the select-option sheet: its title, its value and whether it is the one chosen.
struct SelectOptionRow {
    Q_GADGET
    QML_VALUE_TYPE(selectOptionRow)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QVariant value MEMBER value FINAL)
    Q_PROPERTY(bool isSelected MEMBER isSelected FINAL)
public:
    QString title;
    QVariant value;
    bool isSelected = false;
    bool operator==(const SelectOptionRow&) const = default;
};

}  // namespace pos::inventory
