#pragma once
// The rows of the edit of a placed order as typed QML values (see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

namespace pos {

// One placed line, kept or removed: quantityText "2x" (what is kept, or what is removed),
// seatText empty without a seat, reason the void reason of a removed one. A time-billed line
// carries its billed time's fields (endValue undefined while it runs).
struct OrderEditLineRow {
    Q_GADGET
    QML_VALUE_TYPE(orderEditLineRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString details MEMBER details FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(QString seatText MEMBER seatText FINAL)
    Q_PROPERTY(QString quantityText MEMBER quantityText FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(bool removed MEMBER removed FINAL)
    Q_PROPERTY(QString reason MEMBER reason FINAL)
    Q_PROPERTY(bool billable MEMBER billable FINAL)
    Q_PROPERTY(bool canDuplicate MEMBER canDuplicate FINAL)
    Q_PROPERTY(bool timeEditable MEMBER timeEditable FINAL)
    Q_PROPERTY(QString startText MEMBER startText FINAL)
    Q_PROPERTY(QString endText MEMBER endText FINAL)
    Q_PROPERTY(QDateTime startValue MEMBER startValue FINAL)
    Q_PROPERTY(QVariant endValue MEMBER endValue FINAL)
public:
    QString id{};
    QString name{};
    QString details{};
    QString note{};
    QString seatText{};
    QString quantityText{};
    QString amountText{};
    bool removed = false;
    QString reason{};
    bool billable = false;
    bool canDuplicate = false;
    bool timeEditable = false;
    QString startText{};
    QString endText{};
    QDateTime startValue{};
    QVariant endValue{};
    bool operator==(const OrderEditLineRow&) const = default;
};

// One line added in this edit, not yet placed.
struct OrderAddedLineRow {
    Q_GADGET
    QML_VALUE_TYPE(orderAddedLineRow)
    Q_PROPERTY(QString uuid MEMBER uuid FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString details MEMBER details FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
    Q_PROPERTY(QString quantityText MEMBER quantityText FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(bool billable MEMBER billable FINAL)
public:
    QString uuid{};
    QString name{};
    QString details{};
    QString note{};
    QString quantityText{};
    QString amountText{};
    bool billable = false;
    bool operator==(const OrderAddedLineRow&) const = default;
};

// One product of the add-items grid: inCart the quantity of it already added in this edit.
struct OrderAddProductTile {
    Q_GADGET
    QML_VALUE_TYPE(orderAddProductTile)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(QString thumbnail MEMBER thumbnail FINAL)
    Q_PROPERTY(bool unavailable MEMBER unavailable FINAL)
    Q_PROPERTY(int inCart MEMBER inCart FINAL)
public:
    QString id{};
    QString name{};
    QString priceText{};
    QString thumbnail{};
    bool unavailable = false;
    int inCart = 0;
    bool operator==(const OrderAddProductTile&) const = default;
};

// One tracked linked product of a removed line whose stock may go back: group and index its
// place in the line's linked groups, value the quantity going back.
struct ReturnStockRow {
    Q_GADGET
    QML_VALUE_TYPE(returnStockRow)
    Q_PROPERTY(int group MEMBER group FINAL)
    Q_PROPERTY(int index MEMBER index FINAL)
    Q_PROPERTY(QString groupName MEMBER groupName FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(int value MEMBER value FINAL)
public:
    int group = 0;
    int index = 0;
    QString groupName{};
    QString name{};
    int value = 0;
    bool operator==(const ReturnStockRow&) const = default;
};

// One void reason of the remove sheet.
struct VoidReasonRow {
    Q_GADGET
    QML_VALUE_TYPE(voidReasonRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString key{};
    QString title{};
    bool selected = false;
    bool operator==(const VoidReasonRow&) const = default;
};

}  // namespace pos
