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

class SplitOrderScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // [{id, title, isFirst, canDelete, dropZone, units: [{splitId, name, priceText, selected, enabled}]}]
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
