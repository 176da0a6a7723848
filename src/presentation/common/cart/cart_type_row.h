#pragma once
// One service kind a cart or a placed order may take, as a typed QML value (see
// common/core/gadget_rows.h): the cart's header and the order edit's header show the same row.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace pos {

// key "dineIn" or "toGo"; a kind the shop allows but the order may not change to is disabled.
struct CartTypeRow {
    Q_GADGET
    QML_VALUE_TYPE(cartTypeRow)
    Q_PROPERTY(QString key MEMBER key FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool disabled MEMBER disabled FINAL)
public:
    QString key{};
    QString title{};
    bool selected = false;
    bool disabled = false;
    bool operator==(const CartTypeRow&) const = default;
};

}  // namespace pos
