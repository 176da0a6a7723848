#pragma once
// What the kitchen display's screens read as one typed value each (instead of a map of keys).
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace pos {

// The order of the action drawer; `present` is false without a selection.
struct KdsSelectedOrder {
    Q_GADGET
    QML_VALUE_TYPE(kdsSelectedOrder)
    Q_PROPERTY(bool present MEMBER present FINAL)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(bool canForward MEMBER canForward FINAL)
    Q_PROPERTY(bool canHold MEMBER canHold FINAL)
    Q_PROPERTY(QString priorityLabel MEMBER priorityLabel FINAL)
public:
    bool present = false;
    QString id;
    bool canForward = false;
    bool canHold = false;
    QString priorityLabel;
};

// A held order's sheet: its title, until when it is held, a text per line.
struct KdsHeldDetail {
    Q_GADGET
    QML_VALUE_TYPE(kdsHeldDetail)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString until MEMBER until FINAL)
    Q_PROPERTY(QStringList lines MEMBER lines FINAL)
public:
    QString id;
    QString title;
    QString until;
    QStringList lines;
};

// The saved transition times, each as "HH:mm:ss".
struct KdsTransitionTimes {
    Q_GADGET
    QML_VALUE_TYPE(kdsTransitionTimes)
    Q_PROPERTY(QString toGoYellow MEMBER toGoYellow FINAL)
    Q_PROPERTY(QString toGoRed MEMBER toGoRed FINAL)
    Q_PROPERTY(QString dineInYellow MEMBER dineInYellow FINAL)
    Q_PROPERTY(QString dineInRed MEMBER dineInRed FINAL)
public:
    QString toGoYellow;
    QString toGoRed;
    QString dineInYellow;
    QString dineInRed;
};

// One product of the items summary, its quantity as "x3".
struct KdsSummaryLine {
    Q_GADGET
    QML_VALUE_TYPE(kdsSummaryLine)
    Q_PROPERTY(QString qty MEMBER qty FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
public:
    QString qty;
    QString name;
};

// One page of the settings menu.
struct KdsSettingPage {
    Q_GADGET
    QML_VALUE_TYPE(kdsSettingPage)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
public:
    QString id;
    QString title;
    QString icon;
    bool operator==(const KdsSettingPage&) const = default;
};

// The list type of the settings menu's pages, as a QML sequence.
struct KdsSettingPageList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KdsSettingPage>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KdsSettingPage)
};

// One category or product of the filter, shown or not.
struct KdsFilterSwitch {
    Q_GADGET
    QML_VALUE_TYPE(kdsFilterSwitch)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool on MEMBER on FINAL)
public:
    QString id;
    QString name;
    bool on = false;
    bool operator==(const KdsFilterSwitch&) const = default;
};

// The list type of the filter's switches, as a QML sequence.
struct KdsFilterSwitchList {
    Q_GADGET
    QML_FOREIGN(QList<pos::KdsFilterSwitch>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::KdsFilterSwitch)
};

// A part of a line under its product: a size, an option type's choices, a linked product.
struct KdsItemOption {
    Q_GADGET
    QML_VALUE_TYPE(kdsItemOption)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
public:
    QString label;
    QString value;
    bool operator==(const KdsItemOption&) const = default;
};

// A line of an order card: "delivered/ordered", the product, its options (KdsItemOption rows) and
// note.
struct KdsItemLine {
    Q_GADGET
    QML_VALUE_TYPE(kdsItemLine)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString counts MEMBER counts FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(bool served MEMBER served FINAL)
    Q_PROPERTY(QVariantList options MEMBER options FINAL)
    Q_PROPERTY(QString note MEMBER note FINAL)
public:
    QString id;
    QString counts;
    QString name;
    bool served = false;
    QVariantList options;
    QString note;
    bool operator==(const KdsItemLine&) const = default;
};

// A line the recall sheet can send back, with the quantity to recall.
struct KdsRecallTile {
    Q_GADGET
    QML_VALUE_TYPE(kdsRecallTile)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(int qty MEMBER qty FINAL)
public:
    QString id;
    QString label;
    int qty = 0;
    bool operator==(const KdsRecallTile&) const = default;
};

}  // namespace pos
