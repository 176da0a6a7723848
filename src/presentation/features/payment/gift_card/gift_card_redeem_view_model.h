#pragma once
// Gift cards at payment: the redeem code typed and looked up, the codes applied to this payment
// (each with what it pays), and the amount sheet of one code. A code pays at most what is left to
// pay beside the other codes and at most its remaining balance; a code already applied to this
// payment is refused rather than applied twice. Amounts are integer minor units.
#include "common/core/state_holder.h"
#include "data/models/order/customer.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;

class GiftCardRedeemTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString codeHint READ codeHint NOTIFY changed FINAL)
    Q_PROPERTY(QString add READ add NOTIFY changed FINAL)
    Q_PROPERTY(QString edit READ edit NOTIFY changed FINAL)
    Q_PROPERTY(QString apply READ apply NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString title() const;
    QString codeHint() const;
    QString add() const;
    QString edit() const;
    QString apply() const;
Q_SIGNALS:
    void changed();
};

class GiftCardRedeemViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the payment screen")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(QString code READ code NOTIFY changed FINAL)
    // GiftCardCodeRow values (presentation/common/catalog/gift_card_rows.h) in the order applied.
    Q_PROPERTY(QVariantList codes READ codes NOTIFY changed FINAL)
    Q_PROPERTY(bool amountOpen READ amountOpen NOTIFY changed FINAL)
    Q_PROPERTY(QString amountName READ amountName NOTIFY changed FINAL)
    Q_PROPERTY(QString amountBalance READ amountBalance NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(int functionKey READ functionKey CONSTANT FINAL)
    Q_PROPERTY(pos::GiftCardRedeemTexts* texts READ texts CONSTANT FINAL)
public:
    explicit GiftCardRedeemViewModel(std::shared_ptr<PaymentBloc> payment, QObject* parent = nullptr);
    ~GiftCardRedeemViewModel() override;

    void setToasts(QObject* t) { toasts_ = t; }
    bool isOpen() const { return open_; }
    bool busy() const { return busy_; }
    QString code() const { return code_; }
    QVariantList codes() const;
    bool amountOpen() const { return editing_.has_value(); }
    QString amountName() const;
    QString amountBalance() const;
    QString amountText() const { return amountText_; }
    int functionKey() const;
    GiftCardRedeemTexts* texts() const { return texts_.get(); }
    // What this code may pay: what is left beside the other codes, at most its remaining balance.
    qint64 initialAmountOf(const GiftCardCode& code) const;

    Q_INVOKABLE void openSheet();
    Q_INVOKABLE void closeSheet();
    Q_INVOKABLE void codeTyped(const QString& text);
    Q_INVOKABLE void addCode();
    Q_INVOKABLE void editCode(const QString& id);
    Q_INVOKABLE void removeCode(const QString& id);
    Q_INVOKABLE void amountTyped(const QString& text);
    Q_INVOKABLE void applyAmount();
    Q_INVOKABLE void closeAmount();

Q_SIGNALS:
    void changed();

private:
    void openAmount(const GiftCardCode& code, qint64 amount, bool fresh);
    void showError(const QString& message);

    std::shared_ptr<PaymentBloc> payment_;
    std::unique_ptr<GiftCardRedeemTexts> texts_ = std::make_unique<GiftCardRedeemTexts>();
    QPointer<QObject> toasts_;
    Subscription stateSub_;
    bool open_ = false;
    bool busy_ = false;
    QString code_;
    std::optional<GiftCardCode> editing_;
    bool editingFresh_ = false;  // a code just looked up: applying it clears the field
    QString amountText_;
};

}  // namespace pos
