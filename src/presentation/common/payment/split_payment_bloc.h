#pragma once
// The holder of the split payment of one payment screen: the shares of the unpaid amount, each
// with its amount, method and cash, paid one at a time, and the quick split started from the
// payment summary. Made anew for each payment screen.
#include "common/core/state_holder.h"
#include "presentation/common/payment/split_payment_events.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace pos {

class PaymentInteractor;

class SplitPaymentBloc : public Bloc<SplitPaymentState> {
    Q_OBJECT
public:
    // The shop's method of an earlier transaction (the shop settings know them).
    using MethodOf = std::function<std::optional<PaymentMethodModel>(const OrderTransaction&)>;
    SplitPaymentBloc(std::shared_ptr<PaymentInteractor> interactor, MethodOf methodOf);

    double unpaidAmount() const { return SplitPaymentStateExt::unpaidAmount(state()); }
    bool disableRemove() const;
    bool isUpdate() const;
    std::optional<QString> qrPaymentImageUrl() const;
    std::optional<QString> qrPaymentLink() const;
    bool includedQR() const;
    std::optional<QString> creditTransactionId() const;
    bool includedSignature() const;

private:
    void registerShareHandlers();
    void registerPayHandlers();

    QCoro::Task<> onGetOrder(GetPaymentOrderEvent e, Emitter<SplitPaymentState> emit);
    QCoro::Task<> onPay(SplitPayEvent e, Emitter<SplitPaymentState> emit);
    QCoro::Task<> onPaySuccess(Emitter<SplitPaymentState> emit);
    QCoro::Task<> onCancelPay(SplitCancelPayEvent e, Emitter<SplitPaymentState> emit);

    QString payingTransactionId() const;
    // A new share holding what the unpaid shares leave.
    SplitPayment newShare(const std::vector<SplitPayment>& shares) const;
    // The shares with one unpaid, not paying share changed by `change`; nothing when none fits.
    std::optional<std::vector<SplitPayment>> withShare(const QString& id,
                                                       const std::function<void(SplitPayment&)>& change) const;

    std::shared_ptr<PaymentInteractor> interactor_;
    MethodOf methodOf_;
    quint64 orderGeneration_ = 0;
};

}  // namespace pos
