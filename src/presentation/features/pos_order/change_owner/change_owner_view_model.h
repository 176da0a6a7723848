#pragma once
// The change-owner sheet: the order's owner, the employees on shift it may go to, the choice and
// the transfer. The sheet closes with true after a transfer the back end confirmed; after an
// error it stays open with the error toast.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace pos {

class ChangeOwnerBloc;
struct ChangeOwnerState;

class ChangeOwnerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The order the sheet is for (a PosOrder from the list's orderRecord); setting it loads the
    // employees.
    Q_PROPERTY(QVariant order READ order WRITE setOrder NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString ownerText READ ownerText NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY stateChanged FINAL)
    // {id, name, selected}
    Q_PROPERTY(QVariantList employees READ employees NOTIFY stateChanged FINAL)
    Q_PROPERTY(QString selectedId READ selectedId NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged FINAL)
    Q_PROPERTY(bool submitting READ submitting NOTIFY stateChanged FINAL)
public:
    explicit ChangeOwnerViewModel(QObject* parent = nullptr);
    ChangeOwnerViewModel(std::shared_ptr<ChangeOwnerBloc> bloc, QObject* parent = nullptr);
    ~ChangeOwnerViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QVariant order() const { return order_; }
    void setOrder(const QVariant& order);
    QString ownerText() const;
    bool loading() const;
    bool empty() const;
    QVariantList employees() const;
    QString selectedId() const { return selected_; }
    bool canConfirm() const { return !selected_.isEmpty() && !submitting_; }
    bool submitting() const { return submitting_; }

    Q_INVOKABLE void select(const QString& employeeId);
    Q_INVOKABLE void confirm();

    // The message of a transfer's error code.
    static QString errorMessage(const QString& code);

Q_SIGNALS:
    void toastsChanged();
    void stateChanged();
    // The transfer went through: the sheet closes with true.
    void done();

private:
    std::shared_ptr<ChangeOwnerBloc> bloc_;
    Subscription sub_;
    QPointer<QObject> toasts_;
    QVariant order_;
    QString selected_;
    bool submitting_ = false;
};

}  // namespace pos
