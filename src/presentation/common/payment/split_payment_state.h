#pragma once
// The split payment of one order: the unpaid amount divided into shares, each paid on its own.
//
// A share's `amount` is cents and its `cashAdvance` holds the cash typed for it as whole minor
// units, like the payment state's cash. Unpaid shares together never exceed the unpaid amount:
// a new share is pre-filled with what no share holds yet, and that rest is shown.
#include "data/models/history/table/tables.h"
#include "data/models/order/order.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class OrderPaymentStatus { initial, loading, success, failure };
enum class SplitPaymentStep { initial, waitOnlineResponse, succeeded, done };
enum class SplitUpdateType { add, sub };

struct SplitPaymentState {
    std::optional<Order> order;
    OrderPaymentStatus orderPaymentStatus = OrderPaymentStatus::initial;
    std::vector<SplitPayment> splitPayments;  // paid shares first, as loaded
    SplitPaymentStep paymentStep = SplitPaymentStep::initial;
    bool hasSplitPaid = false;
    std::optional<SplitPayment> splitPaying;  // the share whose payment was accepted
    std::optional<QString> payingShareId;     // the share whose payment request is running

    struct Patch {
        std::optional<OrderPaymentStatus> orderPaymentStatus{};
        std::optional<SplitPaymentStep> paymentStep{};
        std::optional<SplitPayment> splitPaying{};
        std::optional<std::vector<SplitPayment>> splitPayments{};
    };
    SplitPaymentState copyWith(const Patch& p) const;
    // Step back to initial and forget the share being paid.
    SplitPaymentState copyWithoutSplitPaying() const;

    bool operator==(const SplitPaymentState&) const = default;
};

namespace SplitPaymentStateExt {
// The order's grand total less the paid shares, never below 0 (unpaid shares do not count).
double unpaidAmount(const SplitPaymentState& s);
// What the unpaid shares leave of the unpaid amount (the cashier sees it while splitting).
double unassignedAmount(const SplitPaymentState& s);
const SplitPayment* find(const SplitPaymentState& s, const QString& id);
// Whether the share's payment is running or waits for its result: it takes no edits then.
bool isPaying(const SplitPaymentState& s, const QString& id);
// The cash typed for the share covers its amount, both in the shop currency's own rounding.
bool validateCashAdvance(const SplitPaymentState& s, const QString& id);
}  // namespace SplitPaymentStateExt

}  // namespace pos
