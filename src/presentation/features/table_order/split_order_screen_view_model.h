#pragma once
// The split-order screen "/splitOrder" (tablets and small devices): the order's units laid out in
// split orders, units selected by tap, the drop zones of the other split orders that take the
// selection, adding and deleting split orders, and saving after a confirmation. A saved split
// closes the screen with true; leaving without saving sends nothing. A second tap on Save while
// the split is sent is dropped.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace pos {

class SplitOrderCubit;
struct SplitOrderState;

// The split orders as QML sees them (typed values, see common/core/gadget_rows.h).
// One unit of a split order: taken while `selected`, takeable while `enabled`.
struct SplitUnitRow {
    Q_GADGET
    QML_VALUE_TYPE(splitUnitRow)
    Q_PROPERTY(QString splitId MEMBER splitId FINAL)
    Q_PROPERTY(QString name MEMBER name FINAL)
    Q_PROPERTY(QString priceText MEMBER priceText FINAL)
    Q_PROPERTY(bool selected MEMBER selected FINAL)
    Q_PROPERTY(bool enabled MEMBER enabled FINAL)
public:
    QString splitId;
    QString name;
    QString priceText;
    bool selected = false;
    bool enabled = false;
};

// One split order; `units` holds its SplitUnitRow values, `dropZone` is set while units of
// another split order are selected.
struct SplitOrderRow {
    Q_GADGET
    QML_VALUE_TYPE(splitOrderRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString title MEMBER title FINAL)
    Q_PROPERTY(bool isFirst MEMBER isFirst FINAL)
    Q_PROPERTY(bool canDelete MEMBER canDelete FINAL)
    Q_PROPERTY(bool dropZone MEMBER dropZone FINAL)
    Q_PROPERTY(QVariantList units MEMBER units FINAL)
public:
    QString id;
    QString title;
    bool isFirst = false;
    bool canDelete = false;
    bool dropZone = false;
    QVariantList units;
};

class SplitOrderScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // SplitOrderRow values.
    Q_PROPERTY(QVariantList splitOrders READ splitOrders NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool saving READ saving NOTIFY changed FINAL)
public:
    explicit SplitOrderScreenViewModel(QObject* parent = nullptr);
    ~SplitOrderScreenViewModel() override;

    void attach(std::shared_ptr<SplitOrderCubit> cubit);
    SplitOrderCubit* cubit() const { return cubit_.get(); }

    QVariant order() const { return order_; }
    void setOrder(const QVariant& order);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QVariantList splitOrders() const;
    QString countText() const;
    bool canSave() const;
    bool saving() const { return saving_; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void tapUnit(const QString& splitId, const QString& splitOrderId);
    Q_INVOKABLE void drop(const QString& splitOrderId);
    Q_INVOKABLE void addSplitOrder();
    Q_INVOKABLE void deleteSplitOrder(const QString& splitOrderId);
    // Asks first; sends only after Confirm.
    Q_INVOKABLE void save();
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();

private:
    void send();

    std::shared_ptr<SplitOrderCubit> cubit_;
    Subscription sub_;
    QVariant order_;
    QPointer<QObject> toasts_;
    bool started_ = false;
    bool saving_ = false;
};

}  // namespace pos
