#pragma once
// The payment screen's info panel (edit-order button, dine-in or to-go, the order total) and its
// method list (the shop's methods, the chosen one marked). Both follow the payment holder.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <memory>

namespace pos {

class PaymentBloc;
class SettingCubit;
class UserCubit;

class PaymentInfoViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editVisible READ editVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool editEnabled READ editEnabled NOTIFY changed FINAL)
    Q_PROPERTY(QString orderId READ orderId NOTIFY changed FINAL)
    Q_PROPERTY(QString place READ place NOTIFY changed FINAL)  // "To go (Ticket: 12)" or the table name
    Q_PROPERTY(QString grandTotal READ grandTotal NOTIFY changed FINAL)
public:
    explicit PaymentInfoViewModel(QObject* parent = nullptr);
    PaymentInfoViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~PaymentInfoViewModel() override;

    bool editVisible() const;
    bool editEnabled() const;
    QString orderId() const;
    QString place() const;
    QString grandTotal() const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<PaymentBloc> payment_;
    std::shared_ptr<UserCubit> user_;
};

class PaymentMethodListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY changed FINAL)  // empty: "Payment methods"
    Q_PROPERTY(QVariantList methods READ methods NOTIFY changed FINAL)        // [{name, selected}]
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
public:
    explicit PaymentMethodListViewModel(QObject* parent = nullptr);
    PaymentMethodListViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<SettingCubit> setting,
                               QObject* parent = nullptr);
    ~PaymentMethodListViewModel() override;

    QString title() const;
    void setTitle(const QString& t);
    QVariantList methods() const;
    bool empty() const;
    QString emptyText() const;

    // Chooses the method at `index` for the payment, then tells the list's user.
    Q_INVOKABLE void select(int index);

Q_SIGNALS:
    void changed();
    void selected();

private:
    std::shared_ptr<PaymentBloc> payment_;
    std::shared_ptr<SettingCubit> setting_;
    QString title_;
};

}  // namespace pos
