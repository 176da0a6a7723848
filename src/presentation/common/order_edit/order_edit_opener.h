#pragma once
// The payment screen's "Edit order": loads the order into the order holder, then on small
// devices opens "/editOrder" above the payment (telling when the edit was saved, so that the
// payment reads its order again), and on tablets and desktops leaves the payment for the
// selling home, whose order-edit panel then shows the order.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>

namespace pos {

class OrderEditOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY smallDeviceChanged FINAL)
    Q_PROPERTY(bool opening READ opening NOTIFY openingChanged FINAL)
public:
    explicit OrderEditOpener(QObject* parent = nullptr);
    ~OrderEditOpener() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    bool opening() const { return opening_; }

    // An empty id does nothing.
    Q_INVOKABLE void open(const QString& orderId);

Q_SIGNALS:
    void toastsChanged();
    void smallDeviceChanged();
    void openingChanged();
    // Small devices: the edit was saved; the payment reads the order again.
    void saved();

private:
    void loaded(const QString& orderId);

    QPointer<QObject> toasts_;
    bool small_ = false;
    bool opening_ = false;
};

}  // namespace pos
