#pragma once
// The payment's actions beside the methods: "Gift card", "Discount" and "Extra fee" (only while
// nothing of the order is paid) and "Split payment"; the discount sheet with its two tabs (the
// order's manual discount, the coupon) and the extra-fee sheet of the order. A discount needs the
// right to give one and, unless the user may skip it, a manager's approval.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {

class PaymentBloc;
class UserCubit;
class ExtraFeeBloc;

class PaymentActionsTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString giftCard READ giftCard NOTIFY changed FINAL)
    Q_PROPERTY(QString discount READ discount NOTIFY changed FINAL)
    Q_PROPERTY(QString coupon READ coupon NOTIFY changed FINAL)
    Q_PROPERTY(QString extraFee READ extraFee NOTIFY changed FINAL)
    Q_PROPERTY(QString splitPayment READ splitPayment NOTIFY changed FINAL)
    Q_PROPERTY(QString reason READ reason NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonHint READ reasonHint NOTIFY changed FINAL)
    Q_PROPERTY(QString couponHint READ couponHint NOTIFY changed FINAL)
    Q_PROPERTY(QString apply READ apply NOTIFY changed FINAL)
    Q_PROPERTY(QString confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString giftCard() const;
    QString discount() const;
    QString coupon() const;
    QString extraFee() const;
    QString splitPayment() const;
    QString reason() const;
    QString reasonHint() const;
    QString couponHint() const;
    QString apply() const;
    QString confirm() const;
    QString currencySymbol() const;
Q_SIGNALS:
    void changed();
};

class PaymentActionsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the payment screen")
    Q_PROPERTY(bool giftCardWarning READ giftCardWarning NOTIFY changed FINAL)
    Q_PROPERTY(bool orderActions READ orderActions NOTIFY changed FINAL)  // nothing of the order paid yet
    Q_PROPERTY(bool discountEnabled READ discountEnabled NOTIFY changed FINAL)
    // The discount sheet
    Q_PROPERTY(bool discountOpen READ discountOpen NOTIFY changed FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY changed FINAL)  // 0 the manual discount, 1 the coupon
    Q_PROPERTY(bool percent READ percent NOTIFY changed FINAL)
    Q_PROPERTY(QString valueText READ valueText NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed FINAL)
    Q_PROPERTY(QString couponText READ couponText NOTIFY changed FINAL)
    Q_PROPERTY(QString appliedCoupon READ appliedCoupon NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    // The extra-fee sheet: ExtraFeeChoice values (presentation/common/extra_fee/extra_fee_rows.h)
    Q_PROPERTY(bool extraFeeOpen READ extraFeeOpen NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList fees READ fees NOTIFY changed FINAL)
    Q_PROPERTY(pos::PaymentActionsTexts* texts READ texts CONSTANT FINAL)
public:
    using Approval = std::function<QCoro::Task<QString>()>;  // the approving manager's id, "" when cancelled
    using ExtraFeesOf = std::function<std::shared_ptr<ExtraFeeBloc>(std::vector<QString> selected, bool toGo)>;
    PaymentActionsViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<UserCubit> user, Approval approval,
                            ExtraFeesOf extraFees, QObject* parent = nullptr);
    ~PaymentActionsViewModel() override;

    void setToasts(QObject* t) { toasts_ = t; }
    bool giftCardWarning() const;
    bool orderActions() const;
    bool discountEnabled() const;
    bool discountOpen() const { return discountOpen_; }
    int tab() const { return tab_; }
    bool percent() const { return percent_; }
    QString valueText() const { return valueText_; }
    QString reasonText() const { return reasonText_; }
    QString couponText() const { return couponText_; }
    QString appliedCoupon() const;
    bool busy() const { return busy_; }
    bool extraFeeOpen() const { return static_cast<bool>(fees_); }
    QVariantList fees() const;
    PaymentActionsTexts* texts() const { return texts_.get(); }
    std::optional<QString> approvedBy() const { return approvedBy_; }

    // "Discount": the right, then the approval, then the sheet on its discount tab.
    Q_INVOKABLE void openDiscount();
    Q_INVOKABLE void closeDiscount();
    Q_INVOKABLE void chooseTab(int tab);
    Q_INVOKABLE void setPercent(bool on);
    Q_INVOKABLE void valueTyped(const QString& text);
    Q_INVOKABLE void reasonTyped(const QString& text);
    Q_INVOKABLE void suggest(int percent);
    Q_INVOKABLE void confirmDiscount();
    Q_INVOKABLE void couponTyped(const QString& text);
    Q_INVOKABLE void applyCoupon();
    Q_INVOKABLE void removeCoupon();

    Q_INVOKABLE void openExtraFees();
    Q_INVOKABLE void toggleFee(const QString& id);
    Q_INVOKABLE void confirmExtraFees();
    Q_INVOKABLE void closeExtraFees();

Q_SIGNALS:
    void changed();

private:
    void showDiscountSheet(std::optional<QString> approver);
    void discountAnswered(std::optional<QString> error);
    void showError(const QString& message, const QString& title);

    std::shared_ptr<PaymentBloc> payment_;
    std::shared_ptr<UserCubit> user_;
    Approval approval_;
    ExtraFeesOf extraFeesOf_;
    std::unique_ptr<PaymentActionsTexts> texts_ = std::make_unique<PaymentActionsTexts>();
    QPointer<QObject> toasts_;
    Subscription stateSub_;
    Subscription feeSub_;
    bool discountOpen_ = false;
    int tab_ = 0;
    bool percent_ = true;
    QString valueText_;
    QString reasonText_;
    QString couponText_;
    bool busy_ = false;
    std::optional<QString> approvedBy_;
    std::shared_ptr<ExtraFeeBloc> fees_;
};

}  // namespace pos
