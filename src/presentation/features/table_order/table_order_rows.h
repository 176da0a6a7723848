#pragma once
// The table order screen's figures as one typed value for QML (instead of a map of keys), and
// its rows as typed values (see common/core/gadget_rows.h).
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

namespace pos {

// The selected order's money texts in the shop currency (zero without a selection) and its
// item count ("3 items").
struct TableOrderSummary {
    Q_GADGET
    QML_VALUE_TYPE(tableOrderSummary)
    Q_PROPERTY(QString subTotal MEMBER subTotal FINAL)
    Q_PROPERTY(QString tax MEMBER tax FINAL)
    Q_PROPERTY(QString taxLabel MEMBER taxLabel FINAL)
    Q_PROPERTY(QString extraFee MEMBER extraFee FINAL)
    Q_PROPERTY(QString discount MEMBER discount FINAL)
    Q_PROPERTY(QString total MEMBER total FINAL)
    Q_PROPERTY(QString unpaid MEMBER unpaid FINAL)
    Q_PROPERTY(QString itemCount MEMBER itemCount FINAL)
public:
    QString subTotal;  // the lines' sum as the lines show it (the tax in it where prices hold it)
    QString tax{};
    QString taxLabel;  // named as included where the prices hold it
    QString extraFee{};
    QString discount{};
    QString total{};
    QString unpaid{};
    QString itemCount{};
};

// One row of the order information: icon a Material icon's name; a row with a clock (the seat
// time) counts up from it instead of showing its value.
struct TableOrderInfoRow {
    Q_GADGET
    QML_VALUE_TYPE(tableOrderInfoRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(QString icon MEMBER icon FINAL)
    Q_PROPERTY(bool hasClock MEMBER hasClock FINAL)
    Q_PROPERTY(QDateTime clock MEMBER clock FINAL)
public:
    QString key{};
    QString label{};
    QString value{};
    QString icon{};
    bool hasClock = false;
    QDateTime clock{};
    bool operator==(const TableOrderInfoRow&) const = default;
};

// One order of the table as its number button.
struct TableOrderNumber {
    Q_GADGET
    QML_VALUE_TYPE(tableOrderNumber)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString number MEMBER number FINAL)
    Q_PROPERTY(QString label MEMBER label FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
public:
    QString id{};
    QString number{};
    QString label{};
    bool selected = false;
    bool operator==(const TableOrderNumber&) const = default;
};

// One line of an order the selected one may be merged with: qtyText "x2".
struct MergeCandidateLine {
    Q_GADGET
    QML_VALUE_TYPE(mergeCandidateLine)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString qtyText MEMBER qtyText FINAL)
public:
    QString name{};
    QString amountText{};
    QString qtyText{};
    bool operator==(const MergeCandidateLine&) const = default;
};

// The list type of the MergeCandidateLine values a row holds, as a QML sequence.
struct MergeCandidateLineList {
    Q_GADGET
    QML_FOREIGN(QList<pos::MergeCandidateLine>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(pos::MergeCandidateLine)
};

// One order the selected one may be merged with.
struct MergeCandidate {
    Q_GADGET
    QML_VALUE_TYPE(mergeCandidate)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString numberText MEMBER numberText FINAL)
    Q_PROPERTY(QString totalText MEMBER totalText FINAL)
    Q_PROPERTY(QList<pos::MergeCandidateLine> lines MEMBER lines FINAL)
public:
    QString id{};
    QString numberText{};
    QString totalText{};
    QList<MergeCandidateLine> lines{};
    bool operator==(const MergeCandidate&) const = default;
};

}  // namespace pos
