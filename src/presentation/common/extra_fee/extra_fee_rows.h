#pragma once
// An extra fee as the fee sheets list it (a typed QML value, see common/core/gadget_rows.h).
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// `value` is the fee's amount or percentage as text; a `fixed` fee (the cart's sheet) shows ticked
// and takes no tap.
struct ExtraFeeChoice {
    Q_GADGET
    QML_VALUE_TYPE(extraFeeChoice)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString value MEMBER value FINAL)
    Q_PROPERTY(bool chosen MEMBER chosen FINAL)
    Q_PROPERTY(bool fixed MEMBER fixed FINAL)
public:
    QString id;
    QString name;
    QString value;
    bool chosen = false;
    bool fixed = false;
};

}  // namespace pos
