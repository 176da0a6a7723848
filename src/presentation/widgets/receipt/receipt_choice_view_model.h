#pragma once
// How the customer gets the receipt of a finished payment: a text message, an e-mail, printed, or
// none. The sheet shows the payment's amounts when given; a text message or an e-mail asks for
// the phone number (masked "(000)-000-0000", behind a country's dial code) or the address first.
// Delivering the receipt is the opener's: it answers `finished` (leave) or `failed` (the reason is
// shown with a retry of the same choice), so a receipt is never taken as sent when it was not.
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

enum class DisplayReceiptType { sms, email, print };
QString toString(DisplayReceiptType t);
struct SendPrintCustomerTypeEvent;
// The printer holder's event that sends a chosen receipt by e-mail or SMS to `value`.
SendPrintCustomerTypeEvent receiptDeliveryEvent(const QString& orderId, DisplayReceiptType type, const QString& value,
                                                std::function<void(std::optional<QString>)> done);

class ReceiptChoiceTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString paymentSuccess READ paymentSuccess NOTIFY changed FINAL)
    Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString received READ received NOTIFY changed FINAL)
    Q_PROPERTY(QString change READ change NOTIFY changed FINAL)
    Q_PROPERTY(QString sms READ sms NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(QString print READ print NOTIFY changed FINAL)
    Q_PROPERTY(QString noReceipt READ noReceipt NOTIFY changed FINAL)
    Q_PROPERTY(QString warningInfo READ warningInfo NOTIFY changed FINAL)
    Q_PROPERTY(QString termsOfService READ termsOfService NOTIFY changed FINAL)
    Q_PROPERTY(QString andSpace READ andSpace NOTIFY changed FINAL)
    Q_PROPERTY(QString privacyPolicy READ privacyPolicy NOTIFY changed FINAL)
    Q_PROPERTY(QString submit READ submit NOTIFY changed FINAL)
    Q_PROPERTY(QString retry READ retry NOTIFY changed FINAL)
    Q_PROPERTY(QString sending READ sending NOTIFY changed FINAL)
    Q_PROPERTY(QString selectCountry READ selectCountry NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString paymentSuccess() const;
    QString total() const;
    QString received() const;
    QString change() const;
    QString sms() const;
    QString email() const;
    QString print() const;
    QString noReceipt() const;
    QString warningInfo() const;
    QString termsOfService() const;
    QString andSpace() const;
    QString privacyPolicy() const;
    QString submit() const;
    QString retry() const;
    QString sending() const;
    QString selectCountry() const;
Q_SIGNALS:
    void changed();
};

class ReceiptChoiceViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the payment screen")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed FINAL)
    Q_PROPERTY(bool hasTotal READ hasTotal NOTIFY changed FINAL)
    Q_PROPERTY(bool hasReceived READ hasReceived NOTIFY changed FINAL)
    Q_PROPERTY(QString total READ total NOTIFY changed FINAL)
    Q_PROPERTY(QString received READ received NOTIFY changed FINAL)
    Q_PROPERTY(QString change READ change NOTIFY changed FINAL)
    // "sms" or "email" while the value sheet is open, else "".
    Q_PROPERTY(QString valueType READ valueType NOTIFY changed FINAL)
    Q_PROPERTY(QString valueTitle READ valueTitle NOTIFY changed FINAL)
    Q_PROPERTY(QString valueHint READ valueHint NOTIFY changed FINAL)
    Q_PROPERTY(QString value READ value NOTIFY changed FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY changed FINAL)
    Q_PROPERTY(QString validation READ validation NOTIFY changed FINAL)  // the field's message, "" when none
    Q_PROPERTY(QString dialCode READ dialCode NOTIFY changed FINAL)
    Q_PROPERTY(int country READ country NOTIFY changed FINAL)
    Q_PROPERTY(QList<pos::KitOption> countries READ countries CONSTANT FINAL)  // values the countries' numbers
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString failure READ failure NOTIFY changed FINAL)  // why the last choice did not go through
    Q_PROPERTY(pos::ReceiptChoiceTexts* texts READ texts CONSTANT FINAL)
public:
    // The opener's delivery: `value` is the address or the dialled number ("" for print).
    using Deliver = std::function<void(DisplayReceiptType type, QString value)>;
    explicit ReceiptChoiceViewModel(QObject* parent = nullptr);
    ~ReceiptChoiceViewModel() override;

    // Opens the sheet; amounts in cents, each optional.
    void show(std::optional<double> total, std::optional<double> received, std::optional<double> change, Deliver deliver,
              std::function<void()> close);
    // The opener's answers to a delivery.
    void finished();
    void failed(const QString& reason);

    bool isOpen() const { return open_; }
    bool hasTotal() const { return total_.has_value(); }
    bool hasReceived() const { return total_ && received_; }
    QString total() const;
    QString received() const;
    QString change() const;
    QString valueType() const;
    QString valueTitle() const;
    QString valueHint() const;
    QString value() const { return value_; }
    bool valid() const { return valid_; }
    QString validation() const;
    QString dialCode() const;
    int country() const { return country_; }
    QList<KitOption> countries() const;
    bool busy() const { return busy_; }
    QString failure() const { return failure_; }
    ReceiptChoiceTexts* texts() const { return texts_.get(); }

    // A tile: "sms", "email" or "print".
    Q_INVOKABLE void choose(const QString& type);
    Q_INVOKABLE void typed(const QString& text);
    Q_INVOKABLE void chooseCountry(int index);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void closeValue();
    Q_INVOKABLE void retry();
    // "No Receipt" and the close button.
    Q_INVOKABLE void noReceipt();

Q_SIGNALS:
    void changed();

private:
    void run(DisplayReceiptType type, const QString& value);

    std::unique_ptr<ReceiptChoiceTexts> texts_ = std::make_unique<ReceiptChoiceTexts>();
    bool open_ = false;
    std::optional<double> total_;
    std::optional<double> received_;
    std::optional<double> change_;
    Deliver deliver_;
    std::function<void()> close_;
    std::optional<DisplayReceiptType> valueType_;
    QString value_;
    bool valid_ = false;
    bool edited_ = false;
    int country_ = 0;
    bool busy_ = false;
    QString failure_;
    std::optional<std::pair<DisplayReceiptType, QString>> last_;
};

}  // namespace pos
