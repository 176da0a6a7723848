#pragma once
// The cards and rows of the serving screen as typed QML values (see common/core/gadget_rows.h).
// Texts named size, options and linked are rich text.
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace pos {

// One linked product of a line: its text and its options' texts.
struct ServingLinkedRow {
    Q_GADGET
    QML_VALUE_TYPE(servingLinkedRow)
    Q_PROPERTY(QString text MEMBER text FINAL)
    Q_PROPERTY(QStringList options MEMBER options FINAL)
public:
    QString text{};
    QStringList options{};
    bool operator==(const ServingLinkedRow&) const = default;
};

// The list type of the ServingLinkedRow values a row holds, as a QML sequence.
struct ServingLinkedRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ServingLinkedRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ServingLinkedRow)
};

// One line to serve: counter "1/2", served once every unit is; an item card's line names its
// order (orderId, number, sideLines), an order card's and the table sheet's the product (name).
// The details (size, options, linked, note) are empty where there is
// nothing to show.
struct ServingLineRow {
    Q_GADGET
    QML_VALUE_TYPE(servingLineRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString orderId MEMBER orderId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QStringList sideLines MEMBER sideLines FINAL)
    Q_PROPERTY(QString counter MEMBER counter FINAL)
    Q_PROPERTY(bool served MEMBER served FINAL)
    Q_PROPERTY(bool loading MEMBER loading FINAL)
    Q_PROPERTY(QString size MEMBER size FINAL)
    Q_PROPERTY(QStringList options MEMBER options FINAL)
    Q_PROPERTY(QList<pos::ServingLinkedRow> linked MEMBER linked FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(QString wrappedLine MEMBER wrappedLine FINAL)
public:
    QString id{};
    QString orderId{};
    QString name{};
    QString number{};
    QStringList sideLines{};
    QString counter{};
    bool served = false;
    bool loading = false;
    QString size{};
    QStringList options{};
    QList<ServingLinkedRow> linked{};
    QString note{};
    QString wrappedLine{};  // the size and the option groups run on as one text (order cards)
    bool operator==(const ServingLineRow&) const = default;
};

// The list type of the ServingLineRow values a row holds, as a QML sequence.
struct ServingLineRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ServingLineRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ServingLineRow)
};

// One order card.
struct ServingOrderCardRow {
    Q_GADGET
    QML_VALUE_TYPE(servingOrderCardRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QString service MEMBER service FINAL)
    Q_PROPERTY(QString secondLine MEMBER secondLine FINAL)
    Q_PROPERTY(QString time MEMBER time FINAL)
    Q_PROPERTY(QString count MEMBER count FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(bool allServed MEMBER allServed FINAL)
    Q_PROPERTY(bool loading MEMBER loading FINAL)
    Q_PROPERTY(QList<pos::ServingLineRow> rows MEMBER rows FINAL)
public:
    QString id{};
    QString number{};
    QString service{};
    QString secondLine{};
    QString time{};
    QString count{};
    QString note{};
    bool allServed = false;
    bool loading = false;
    QList<ServingLineRow> rows{};
    bool operator==(const ServingOrderCardRow&) const = default;
};

// One table card: served "3/5".
struct ServingTableCardRow {
    Q_GADGET
    QML_VALUE_TYPE(servingTableCardRow)
    Q_PROPERTY(QString tableId MEMBER tableId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString time MEMBER time FINAL)
    Q_PROPERTY(QString count MEMBER count FINAL)
    Q_PROPERTY(bool anyServed MEMBER anyServed FINAL)
    Q_PROPERTY(QString served MEMBER served FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString tableId{};
    QString name{};
    QString time{};
    QString count{};
    bool anyServed = false;
    QString served{};
    bool selected = false;
    bool operator==(const ServingTableCardRow&) const = default;
};

// One order of the table sheet.
struct ServingSheetOrderRow {
    Q_GADGET
    QML_VALUE_TYPE(servingSheetOrderRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QList<pos::ServingLineRow> rows MEMBER rows FINAL)
public:
    QString id{};
    QString number{};
    QList<ServingLineRow> rows{};
    bool operator==(const ServingSheetOrderRow&) const = default;
};

struct ServingSheetOrderRowList {
    Q_GADGET
    QML_FOREIGN(QList<pos::ServingSheetOrderRow>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::ServingSheetOrderRow)
};

// The table sheet: open while it shows (for tableId), present while its table is still listed;
// the rest describes the table and is empty when it is not.
struct ServingTableSheet {
    Q_GADGET
    QML_VALUE_TYPE(servingTableSheet)
    Q_PROPERTY(bool open MEMBER open FINAL)
    Q_PROPERTY(QString tableId MEMBER tableId FINAL)
    Q_PROPERTY(bool present MEMBER present FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString time MEMBER time FINAL)
    Q_PROPERTY(QString count MEMBER count FINAL)
    Q_PROPERTY(bool anyServed MEMBER anyServed FINAL)
    Q_PROPERTY(bool allServed MEMBER allServed FINAL)
    Q_PROPERTY(bool loading MEMBER loading FINAL)
    Q_PROPERTY(QList<pos::ServingSheetOrderRow> orders MEMBER orders FINAL)
public:
    bool open = false;
    QString tableId{};
    bool present = false;
    QString name{};
    QString time{};
    QString count{};
    bool anyServed = false;
    bool allServed = false;
    bool loading = false;
    QList<ServingSheetOrderRow> orders{};
    bool operator==(const ServingTableSheet&) const = default;
};

// One product card of the items tab (its rows one per order).
struct ServingItemCardRow {
    Q_GADGET
    QML_VALUE_TYPE(servingItemCardRow)
    Q_PROPERTY(QString productId MEMBER productId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString count MEMBER count FINAL)
    Q_PROPERTY(bool anyServed MEMBER anyServed FINAL)
    Q_PROPERTY(QList<pos::ServingLineRow> rows MEMBER rows FINAL)
public:
    QString productId{};
    QString name{};
    QString count{};
    bool anyServed = false;
    QList<ServingLineRow> rows{};
    bool operator==(const ServingItemCardRow&) const = default;
};

}  // namespace pos
