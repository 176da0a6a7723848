#pragma once
// The rows of the product sheet's pickers as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>

namespace pos {

// One size chip: its price, and the price before a discount (empty without one).
struct ProductSizeChip {
    Q_GADGET
    QML_VALUE_TYPE(productSizeChip)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id{};
    QString name{};
    QString priceText{};
    QString oldPriceText{};
    bool selected = false;
    bool operator==(const ProductSizeChip&) const = default;
};

// One option of an option group: disabled when it may not be chosen now.
struct ProductOptionChip {
    Q_GADGET
    QML_VALUE_TYPE(productOptionChip)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
public:
    QString id{};
    QString name{};
    bool selected = false;
    bool disabled = false;
    bool operator==(const ProductOptionChip&) const = default;
};

// The list type of the ProductOptionChip values a row holds, as a QML sequence.
struct ProductOptionChipList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ProductOptionChip>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ProductOptionChip)
};

// One option group: hint the multi-choice hint (empty for a single choice), required for a
// single choice, options its chips.
struct ProductOptionGroupRow {
    Q_GADGET
    QML_VALUE_TYPE(productOptionGroupRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString hint MEMBER hint FINAL)
    Q_PROPERTY(bool required MEMBER required FINAL)
    Q_PROPERTY(QList<pos::ProductOptionChip> options MEMBER options FINAL)
public:
    QString id{};
    QString title{};
    QString hint{};
    bool required = false;
    QList<ProductOptionChip> options{};
    bool operator==(const ProductOptionGroupRow&) const = default;
};

// The list type of the ProductOptionGroupRow values a row holds, as a QML sequence.
struct ProductOptionGroupRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ProductOptionGroupRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ProductOptionGroupRow)
};

// One item a linked group offers: qty the chosen count (0: not chosen), options a chosen combo
// item's own option groups.
struct LinkedItemCard {
    Q_GADGET
    QML_VALUE_TYPE(linkedItemCard)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(QString oldPriceText MEMBER oldPriceText FINAL)
    Q_PROPERTY(int qty MEMBER qty FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
    Q_PROPERTY(QList<pos::ProductOptionGroupRow> options MEMBER options FINAL)
public:
    QString id{};
    QString name{};
    QString priceText{};
    QString oldPriceText{};
    int qty = 0;
    bool disabled = false;
    QList<ProductOptionGroupRow> options{};
    bool operator==(const LinkedItemCard&) const = default;
};

// The list type of the LinkedItemCard values a row holds, as a QML sequence.
struct LinkedItemCardList {
    Q_GADGET
    QML_FOREIGN(QList<pos::LinkedItemCard>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::LinkedItemCard)
};

// One linked group (add-ons, modifiers or a combo's group): hint its limit, panelRequired and
// panelHint what the expandable panel shows, items its items.
struct LinkedGroupRow {
    Q_GADGET
    QML_VALUE_TYPE(linkedGroupRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString hint MEMBER hint FINAL)
    Q_PROPERTY(bool required MEMBER required FINAL)
    Q_PROPERTY(bool modifiers MEMBER modifiers FINAL)
    Q_PROPERTY(bool panelRequired MEMBER panelRequired FINAL)
    Q_PROPERTY(QString panelHint MEMBER panelHint FINAL)
    Q_PROPERTY(QList<pos::LinkedItemCard> items MEMBER items FINAL)
public:
    QString id{};
    QString title{};
    QString hint{};
    bool required = false;
    bool modifiers = false;
    bool panelRequired = false;
    QString panelHint{};
    QList<LinkedItemCard> items{};
    bool operator==(const LinkedGroupRow&) const = default;
};

// One tab of the sheet's modifier tabs: key "modifier" or "addOns".
struct ModifierTabRow {
    Q_GADGET
    QML_VALUE_TYPE(modifierTabRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
public:
    QString key{};
    QString title{};
    bool operator==(const ModifierTabRow&) const = default;
};

}  // namespace pos
