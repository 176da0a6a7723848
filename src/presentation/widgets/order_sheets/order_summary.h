#pragma once
// The figures of a sale or order as the summary panels show them: the tablet panel and the
// small-device bar (total with the item count, extra fee and discount cells) and the
// small-device payment breakdown (its rows, which show only when they carry something).
// Amounts come in cents and leave formatted in the shop currency.
#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <optional>
#include <vector>

namespace pos {

namespace OrderSummaryRules {
// A cell keeps its label only while the amount text is shorter than 12 characters.
bool labelShown(const QString& amountText);
// The discount as the tablet panel and the payment breakdown show it: negated, also a zero.
QString negatedText(double cents);

struct Refund {
    QString method;  // the payment method's display name
    double amount = 0;
};
struct PaymentFigures {
    double grandTotal = 0;
    double subTotal = 0;
    std::optional<int> itemQuantity;
    double taxAmount = 0;
    double extraFee = 0;
    double discountAmount = 0;
    double tipAmount = 0;
    double unpaidAmount = 0;
    bool showUnpaid = false;
    std::vector<Refund> refunds;
    double cashReceived = 0;
    double cashChange = 0;
};
// key: extraFee, discount, subTotal, tax, tip, unpaid, refund, cashReceived, change.
struct Row {
    QString key;
    QString label;
    QString value;
    bool operator==(const Row&) const = default;
};
std::vector<Row> paymentRows(const PaymentFigures& f);
QString grossLabel(const std::optional<int>& itemQuantity);
}  // namespace OrderSummaryRules

class OrderSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double totalAmount MEMBER totalAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(int itemQuantity MEMBER itemQuantity_ NOTIFY changed FINAL)
    Q_PROPERTY(double extraFee MEMBER extraFee_ NOTIFY changed FINAL)
    Q_PROPERTY(double discountAmount MEMBER discountAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed FINAL)
    Q_PROPERTY(QString countText READ countText NOTIFY changed FINAL)
    Q_PROPERTY(QString extraFeeText READ extraFeeText NOTIFY changed FINAL)
    Q_PROPERTY(QString discountText READ discountText NOTIFY changed FINAL)
    Q_PROPERTY(QString discountPlainText READ discountPlainText NOTIFY changed FINAL)
    Q_PROPERTY(bool extraFeeLabelShown READ extraFeeLabelShown NOTIFY changed FINAL)
    Q_PROPERTY(bool discountLabelShown READ discountLabelShown NOTIFY changed FINAL)
public:
    // Its texts follow a change of language, whatever the figures do.
    explicit OrderSummary(QObject* parent = nullptr);
    ~OrderSummary() override;
    QString totalText() const;
    QString countText() const;
    QString extraFeeText() const;
    QString discountText() const;
    QString discountPlainText() const;
    bool extraFeeLabelShown() const { return OrderSummaryRules::labelShown(extraFeeText()); }
    bool discountLabelShown() const { return OrderSummaryRules::labelShown(discountText()); }

Q_SIGNALS:
    void changed();

private:
    double totalAmount_ = 0;
    int itemQuantity_ = 0;
    double extraFee_ = 0;
    double discountAmount_ = 0;
};

// The small-device payment breakdown. `refunds` are {method, amount}; `itemQuantity` below 0
// means none was given.
class PaymentSummary : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double grandTotal MEMBER grandTotal_ NOTIFY changed FINAL)
    Q_PROPERTY(double subTotal MEMBER subTotal_ NOTIFY changed FINAL)
    Q_PROPERTY(int itemQuantity MEMBER itemQuantity_ NOTIFY changed FINAL)
    Q_PROPERTY(double taxAmount MEMBER taxAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(double extraFee MEMBER extraFee_ NOTIFY changed FINAL)
    Q_PROPERTY(double discountAmount MEMBER discountAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(double tipAmount MEMBER tipAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(double unpaidAmount MEMBER unpaidAmount_ NOTIFY changed FINAL)
    Q_PROPERTY(bool showUnpaid MEMBER showUnpaid_ NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList refunds MEMBER refunds_ NOTIFY changed FINAL)
    Q_PROPERTY(double cashReceived MEMBER cashReceived_ NOTIFY changed FINAL)
    Q_PROPERTY(double cashChange MEMBER cashChange_ NOTIFY changed FINAL)
    // {key, label, value}
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(QString grossLabel READ grossLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString grossText READ grossText NOTIFY changed FINAL)
public:
    explicit PaymentSummary(QObject* parent = nullptr);
    ~PaymentSummary() override;
    QVariantList rows() const;
    QString grossLabel() const;
    QString grossText() const;

Q_SIGNALS:
    void changed();

private:
    OrderSummaryRules::PaymentFigures figures() const;

    double grandTotal_ = 0, subTotal_ = 0, taxAmount_ = 0, extraFee_ = 0, discountAmount_ = 0;
    double tipAmount_ = 0, unpaidAmount_ = 0, cashReceived_ = 0, cashChange_ = 0;
    int itemQuantity_ = -1;
    bool showUnpaid_ = false;
    QVariantList refunds_;
};

}  // namespace pos
