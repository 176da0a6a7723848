#pragma once
// The actions behind the inventory section's sliding rows, as the kit's typed rows: each row
// names its actions by what the row allows, and the colours come from the theme. An action the
// record does not allow stays in its place, dimmed; the row's handler ignores its tap.
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QList>
#include <QObject>

namespace pos::inventory {

class InventorySlideActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // A master-data card (warehouse, vendor, unit): delete, where `shown` (a deletable card on a
    // small device); nothing otherwise.
    Q_INVOKABLE static QList<pos::SlideAction> masterData(bool shown);
    // An ingredient card on a small device: print (with a SKU) and delete (when it may go);
    // nothing where not `shown`.
    Q_INVOKABLE static QList<pos::SlideAction> ingredient(bool shown, bool hasSku, bool canDelete);
    // An audit: edit, balance and delete, each dimmed where the audit does not allow it.
    Q_INVOKABLE static QList<pos::SlideAction> audit(bool canModify, bool canBalance, bool canDelete);
    // A lost-goods report: balance and delete.
    Q_INVOKABLE static QList<pos::SlideAction> lostGoods();
    // A counted ingredient of an audit or a loss: delete.
    Q_INVOKABLE static QList<pos::SlideAction> countedRow();
    // A line of a stock request being edited: delete.
    Q_INVOKABLE static QList<pos::SlideAction> requestLine();
};

}  // namespace pos::inventory
