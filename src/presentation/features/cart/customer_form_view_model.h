#pragma once
// The customer form of the create sheet and of the detail sheet: its fields with their rules,
// the customer it builds, and the create or update call through the cart view's customer list
// holder. A refused save keeps every typed value and shows why; a saved update refreshes the
// customer held by the active cart and by the gift-card cart.
#include "data/models/order/customer.h"
#include "presentation/common/catalog/customer_list_view_model.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantList>
#include <optional>

namespace pos {

// The error codes of customer calls, matched by name against an error text.
enum class CustomerErrorType { duplicate_phone_number, duplicate_email, not_allowed_change_phone_number };
std::optional<CustomerErrorType> customerErrorTypeFromString(const QString& text);
// The message of an error text: the member's message, else the generic network message.
QString customerErrorMessage(const QString& text);

// What the form holds, as typed (the phone in its mask).
struct CustomerFormValues {
    QString email;
    QString phone;
    QString firstName;
    QString lastName;
    QDate dob;        // invalid: none
    int gender = -1;  // -1: none; else the position of Gender
    QString note;
};

namespace CustomerFormRules {
inline constexpr int kNameMax = 50;
inline constexpr int kNoteMax = 500;
// The message of a field's rule, or none: "email", "phoneNumber", "firstName", "lastName"
// (others are optional). The phone is checked only where it can be typed (create mode).
std::optional<QString> fieldError(const QString& field, const CustomerFormValues& v, bool checkPhone);
// The customer the values give (id of the edited customer; the phone as digits only).
Customer build(const CustomerFormValues& v, const std::optional<QString>& id);
}  // namespace CustomerFormRules

class CustomerFormViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(pos::CustomerListViewModel* list READ list WRITE setList NOTIFY formChanged FINAL)
    // Empty: create mode; else the customer shown and edited.
    Q_PROPERTY(QString customerId READ customerId WRITE setCustomerId NOTIFY formChanged FINAL)
    Q_PROPERTY(bool editMode READ editMode NOTIFY formChanged FINAL)
    Q_PROPERTY(bool enableForm READ enableForm NOTIFY formChanged FINAL)
    Q_PROPERTY(bool phoneEnabled READ phoneEnabled NOTIFY formChanged FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY formChanged FINAL)
    Q_PROPERTY(QString email READ email NOTIFY formChanged FINAL)
    Q_PROPERTY(QString phone READ phone NOTIFY formChanged FINAL)
    Q_PROPERTY(QString firstName READ firstName NOTIFY formChanged FINAL)
    Q_PROPERTY(QString lastName READ lastName NOTIFY formChanged FINAL)
    Q_PROPERTY(QString note READ note NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariant dob READ dob NOTIFY formChanged FINAL)  // a Date, or undefined
    Q_PROPERTY(QString dobText READ dobText NOTIFY formChanged FINAL)
    Q_PROPERTY(QVariant gender READ gender NOTIFY formChanged FINAL)        // 0, 1, 2 or undefined
    Q_PROPERTY(QList<pos::KitOption> genders READ genders NOTIFY formChanged FINAL)  // values 0, 1, 2
    // A field's message once it was changed or a save was tried; empty otherwise.
    Q_PROPERTY(QString emailError READ emailError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString phoneNumberError READ phoneNumberError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString firstNameError READ firstNameError NOTIFY formChanged FINAL)
    Q_PROPERTY(QString lastNameError READ lastNameError NOTIFY formChanged FINAL)
    // Detail sheet header.
    Q_PROPERTY(QString initials READ initials NOTIFY formChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY formChanged FINAL)
    Q_PROPERTY(QString contact READ contact NOTIFY formChanged FINAL)
public:
    explicit CustomerFormViewModel(QObject* parent = nullptr);
    ~CustomerFormViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    CustomerListViewModel* list() const { return list_; }
    void setList(CustomerListViewModel* list);
    QString customerId() const { return customerId_; }
    void setCustomerId(const QString& id);
    bool editMode() const { return !customerId_.isEmpty(); }
    bool canEditCustomer() const;
    bool enableForm() const { return !editMode() || canEditCustomer(); }
    bool phoneEnabled() const { return !editMode(); }
    bool busy() const { return busy_; }
    QString email() const { return v_.email; }
    QString phone() const { return v_.phone; }
    QString firstName() const { return v_.firstName; }
    QString lastName() const { return v_.lastName; }
    QString note() const { return v_.note; }
    QVariant dob() const;
    QString dobText() const;
    QVariant gender() const;
    QList<KitOption> genders() const;
    // Every field's message by its name: email, phoneNumber, firstName, lastName, dob, note.
    QVariantMap errors() const;
    QString emailError() const { return errorOf(QStringLiteral("email")); }
    QString phoneNumberError() const { return errorOf(QStringLiteral("phoneNumber")); }
    QString firstNameError() const { return errorOf(QStringLiteral("firstName")); }
    QString lastNameError() const { return errorOf(QStringLiteral("lastName")); }
    QString initials() const;
    QString name() const;
    QString contact() const;
    const CustomerFormValues& values() const { return v_; }

    // A field's new text ("email", "phoneNumber", "firstName", "lastName", "note"); names and
    // note beyond their length are cut.
    Q_INVOKABLE void setField(const QString& field, const QString& text);
    Q_INVOKABLE void setDob(const QVariant& date);
    Q_INVOKABLE void setGender(const QVariant& value);
    // Confirm: validates, then creates or updates. Answers whether a request was sent.
    Q_INVOKABLE bool confirm();

Q_SIGNALS:
    void toastsChanged();
    void formChanged();
    // Saved: QML closes the sheet.
    void saved();

private:
    QString errorOf(const QString& field) const;
    void fill();
    void finish(const std::optional<QString>& error, const std::optional<Customer>& updated);
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;

    QPointer<QObject> toasts_;
    QPointer<CustomerListViewModel> list_;
    QString customerId_;
    std::optional<Customer> original_;
    CustomerFormValues v_;
    QSet<QString> touched_;
    bool tried_ = false;
    bool busy_ = false;
};

}  // namespace pos
