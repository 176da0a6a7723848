#pragma once
// The payment summary card's logic: every amount of the payment as rows, the "Confirm" button
// that pays and the "Quick Split" button. The holders are the screen's own payment and split
// holders (from the registry) and the shop settings.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariantList>
#include <functional>
#include <memory>

namespace pos {

class PaymentBloc;
class SplitPaymentBloc;
class SettingCubit;

// The card's texts in the language in force (re-read on `changed`).
class PaymentSummaryTexts : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    Q_PROPERTY(QString confirm READ confirm NOTIFY changed FINAL)
    Q_PROPERTY(QString quickSplit READ quickSplit NOTIFY changed FINAL)
    Q_PROPERTY(QString change READ change NOTIFY changed FINAL)
    Q_PROPERTY(QString customerInformation READ customerInformation NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString email READ email NOTIFY changed FINAL)
    Q_PROPERTY(QString phone READ phone NOTIFY changed FINAL)
public:
    using QObject::QObject;
    QString title() const;
    QString confirm() const;
    QString quickSplit() const;
    QString change() const;
    QString customerInformation() const;
    QString name() const;
    QString email() const;
    QString phone() const;

Q_SIGNALS:
    void changed();
};

class PaymentSummaryViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // [{key, label, amount, tone}] in the card's order; tone: "plain", "discount" or "warning".
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed FINAL)
    Q_PROPERTY(QString changeAmount READ changeAmount NOTIFY changed FINAL)
    Q_PROPERTY(bool confirmEnabled READ confirmEnabled NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    Q_PROPERTY(bool quickSplitVisible READ quickSplitVisible NOTIFY changed FINAL)
    Q_PROPERTY(bool isGiftCardSale READ isGiftCardSale NOTIFY changed FINAL)
    Q_PROPERTY(QString customerName READ customerName NOTIFY changed FINAL)
    Q_PROPERTY(QString customerEmail READ customerEmail NOTIFY changed FINAL)
    Q_PROPERTY(QString customerPhone READ customerPhone NOTIFY changed FINAL)
    Q_PROPERTY(pos::PaymentSummaryTexts* texts READ texts CONSTANT FINAL)
public:
    struct Options {
        std::function<bool()> isOmbrix{};  // default: the build's brand
        // Decides whether the payment may be sent now; it sends it by calling `pay`.
        std::function<void(std::function<void()> pay)> beforePay{};
    };
    explicit PaymentSummaryViewModel(QObject* parent = nullptr);
    PaymentSummaryViewModel(std::shared_ptr<PaymentBloc> payment, std::shared_ptr<SplitPaymentBloc> split,
                            std::shared_ptr<SettingCubit> setting, Options options, QObject* parent = nullptr);
    ~PaymentSummaryViewModel() override;

    QVariantList rows() const;
    QString changeAmount() const;
    bool confirmEnabled() const;
    bool busy() const;
    bool quickSplitVisible() const;
    bool isGiftCardSale() const;
    QString customerName() const;
    QString customerEmail() const;
    QString customerPhone() const;
    PaymentSummaryTexts* texts() const { return texts_.get(); }

    Q_INVOKABLE void confirm();
    // Pays the cash typed as the first share of a split with the shop's cash method; the
    // answer's error code (mapped to its message) goes to `quickSplitFailed`.
    Q_INVOKABLE void quickSplit();

Q_SIGNALS:
    void changed();
    void quickSplitStarted();
    void quickSplitFailed(const QString& message);

private:
    std::unique_ptr<PaymentSummaryTexts> texts_ = std::make_unique<PaymentSummaryTexts>();
    std::shared_ptr<PaymentBloc> payment_;
    std::shared_ptr<SplitPaymentBloc> split_;
    std::shared_ptr<SettingCubit> setting_;
    Options options_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace pos
