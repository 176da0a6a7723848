#pragma once
// The holder of the split payment of one payment screen: the shares of the unpaid amount, each
// with its amount, method and cash, paid one at a time, and the quick split started from the
// payment summary. Made anew for each payment screen.
#include "common/core/state_holder.h"
#include "presentation/common/payment/payment_lookup.h"
#include "presentation/common/payment/split_payment_events.h"
#include "common/core/latest_only.h"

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
    std::optional<std::vector<SplitPayment>> withShare(const QString& id, const std::function<void(SplitPayment&)>& change) const;

    // A share's payment whose outcome is unknown: until the back office shows what became of it,
    // no share of the order is sent.
    struct UnresolvedShare {
        PaymentLookup::Sent sent;
        SplitPayment share;  // as it was sent
    };
    // The transactions of the order this screen knows of (loaded, read back or accepted).
    std::vector<QString> knownTransactions() const;
    // Shows what the lookup found of `unresolved`; true when that settled the tap (taken,
    // pending online, or still unknown), false when it was not taken and a share may be sent.
    bool showShareFound(const PaymentLookup::Found& found, const UnresolvedShare& unresolved, const PaymentCallback& callback,
                        Emitter<SplitPaymentState>& emit);

    std::shared_ptr<PaymentInteractor> interactor_;
    MethodOf methodOf_;
    LatestOnly orderGeneration_;
    std::optional<UnresolvedShare> unresolved_;
    std::vector<QString> seenTransactions_;
};

}  // namespace pos
