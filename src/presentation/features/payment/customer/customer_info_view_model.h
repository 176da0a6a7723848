#pragma once
// The buyer of a gift-card sale at payment: the lookup of a customer by code (the match shown
// under the field, a tap attaches it), the attached customer's code, and the contact form (name
// and e-mail required, the phone optional in the mask "(000)-000-0000"). Valid changes go to the
// payment's selected customer; attaching or removing a customer refills the form.
#include "common/core/state_holder.h"
#include "data/models/order/customer.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;
struct PaymentState;

class CustomerInfoTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString searchHint READ searchHint NOTIFY changed FINAL)
    Q_PROPERTY(QString customerCode READ customerCode NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(QString phone READ phone NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneHint READ phoneHint NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString title() const;
    QString searchHint() const;
    QString customerCode() const;
    QString name() const;
    QString email() const;
    QString phone() const;
    QString phoneHint() const;
Q_SIGNALS:
    void changed();
};

class PaymentCustomerInfoViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the payment screen")
    Q_PROPERTY(bool giftCardSale READ giftCardSale NOTIFY changed FINAL)
    Q_PROPERTY(bool searching READ searching NOTIFY changed FINAL)
    // The customer the search found: its name and contact line.
    Q_PROPERTY(bool hasFound READ hasFound NOTIFY changed FINAL)
    Q_PROPERTY(QString foundName READ foundName NOTIFY changed FINAL)
    Q_PROPERTY(QString foundInfo READ foundInfo NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedCode READ selectedCode NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(QString phone READ phone NOTIFY changed FINAL)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed FINAL)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed FINAL)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY changed FINAL)
    Q_PROPERTY(int formVersion READ formVersion NOTIFY changed FINAL)  // bumps when the form is refilled
    Q_PROPERTY(pos::CustomerInfoTexts* texts READ texts CONSTANT FINAL)
public:
    explicit PaymentCustomerInfoViewModel(std::shared_ptr<PaymentBloc> payment, QObject* parent = nullptr);
    ~PaymentCustomerInfoViewModel() override;

    bool giftCardSale() const;
    bool searching() const { return searching_; }
    bool hasFound() const;
    QString foundName() const;
    QString foundInfo() const;
    QString selectedCode() const;
    QString name() const { return name_; }
    QString email() const { return email_; }
    QString phone() const { return phone_; }
    QString nameError() const;
    QString emailError() const;
    QString phoneError() const;
    bool valid() const;
    int formVersion() const { return formVersion_; }
    CustomerInfoTexts* texts() const { return texts_.get(); }

    Q_INVOKABLE void lookupTyped(const QString& text);
    Q_INVOKABLE void selectFound();
    Q_INVOKABLE void removeSelected();
    Q_INVOKABLE void nameTyped(const QString& text);
    Q_INVOKABLE void emailTyped(const QString& text);
    Q_INVOKABLE void phoneTyped(const QString& text);
    // Small devices: the form as it stands becomes the selected customer; false when invalid.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void changed();

private:
    void onState(const PaymentState& st);
    void fillFrom(const PaymentState& st);
    enum class Field { name, email, phone };
    void pushField(Field field);
    Customer base() const;
    void send(const Customer& customer);

    std::shared_ptr<PaymentBloc> payment_;
    std::unique_ptr<CustomerInfoTexts> texts_ = std::make_unique<CustomerInfoTexts>();
    Subscription stateSub_;
    bool searching_ = false;
    bool filled_ = false;
    std::optional<QString> selectedId_;
    QString name_;
    QString email_;
    QString phone_;
    bool nameEdited_ = false;
    bool emailEdited_ = false;
    bool phoneEdited_ = false;
    int formVersion_ = 0;
    std::optional<Customer> sent_;  // the customer last handed to the holder
};

}  // namespace pos
