#pragma once
// The state of one order opened from the order history, with the refund being prepared, and
// the getters the refund screens read. Amounts are cents.
#include "data/repositories/order/pos_order.h"
#include "data/repositories/order/refund.h"
#include "data/models/order/refund_type.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {

enum class PosOrderDetailStatus { initial, loading, success, failure };

struct PosOrderDetailState {
    PosOrderDetailStatus status = PosOrderDetailStatus::initial;
    std::optional<PosOrder> order;
    std::optional<QString> approvedById;  // manager who approved the refund being prepared
    std::vector<ItemToRefund> refundItems;
    double refundAmount = 0;
    RefundTypeEnum refundType = RefundTypeEnum::item;
    std::vector<RefundTypeEnum> refundTypes{RefundTypeEnum::item, RefundTypeEnum::amount};
    std::vector<TransactionToRefund> refundTransactions;
    bool isOnlyAcceptCash = false;
    bool isRequestAcceptCash = false;
    double maxRefundAmount = 0;  // the most that can still be refunded

    // Every field but the status, which only loading and showing an order change.
    struct Patch {
        std::optional<std::optional<PosOrder>> order{};
        std::optional<std::optional<QString>> approvedById{};
        std::optional<std::vector<ItemToRefund>> refundItems{};
        std::optional<double> refundAmount{};
        std::optional<RefundTypeEnum> refundType{};
        std::optional<std::vector<RefundTypeEnum>> refundTypes{};
        std::optional<std::vector<TransactionToRefund>> refundTransactions{};
        std::optional<bool> isOnlyAcceptCash{};
        std::optional<bool> isRequestAcceptCash{};
        std::optional<double> maxRefundAmount{};
    };
    PosOrderDetailState copyWith(const Patch& p) const;
    // A state with this status and order and every refund field at its start value.
    static PosOrderDetailState fresh(PosOrderDetailStatus status, std::optional<PosOrder> order);
    bool operator==(const PosOrderDetailState&) const = default;
};

namespace PosOrderDetailStateExt {
// By amount: refundAmount; by items: the prices of the selected entries.
double totalRefundAmount(const PosOrderDetailState& s);
// totalRefundAmount, never above maxRefundAmount.
double currentRefundAmount(const PosOrderDetailState& s);
std::vector<TransactionToRefund> validTransactions(const PosOrderDetailState& s);  // amount above 0
bool isSingleTransaction(const PosOrderDetailState& s);
bool canRefundAllCash(const PosOrderDetailState& s);
bool hasRefundTip(const PosOrderDetailState& s);
bool isRefundAll(const PosOrderDetailState& s);
bool isCashRefund(const PosOrderDetailState& s);
bool validateItem(const PosOrderDetailState& s);
double totalRefundTransactionAmount(const PosOrderDetailState& s);
bool validateTransactionAmount(const PosOrderDetailState& s);
// The refund, or a share of it, would send more than can still be refunded.
bool exceedsRefundable(const PosOrderDetailState& s);
bool validateTransactions(const PosOrderDetailState& s);
bool validateRefund(const PosOrderDetailState& s);
// Why a submission is refused: "refund_amount_invalid" above what is left, else "error" when
// the choices do not hold; nothing when it may go.
std::optional<QString> refundRefusal(const PosOrderDetailState& s);
}  // namespace PosOrderDetailStateExt

}  // namespace pos
