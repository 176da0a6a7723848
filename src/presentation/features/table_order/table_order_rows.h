#pragma once
// The table order screen's figures as one typed value for QML (instead of a map of keys).
#include <QtQml/qqmlregistration.h>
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
    QString tax;
    QString taxLabel;  // named as included where the prices hold it
    QString extraFee;
    QString discount;
    QString total;
    QString unpaid;
    QString itemCount;
};

}  // namespace pos
