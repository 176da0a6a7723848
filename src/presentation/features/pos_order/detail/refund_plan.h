#pragma once
// The bodies of a refund built from the choices in the detail state: the entries to refund, the
// ingredients going back to stock and the share of each payment.
#include "data/repositories/order/refund_request.h"
#include "presentation/features/pos_order/detail/pos_order_detail_state.h"

#include <vector>

namespace pos::RefundPlan {

// By amount: only the total. By items: the selected entries as lines, fees and tip; the total
// is what can still be refunded of them.
ListRefundItem refundItems(const PosOrderDetailState& s);
// One return per order line (units of a line summed), in the order the lines first appear;
// none for a refund by amount.
std::vector<IngredientRefundRequest> ingredientRefunds(const PosOrderDetailState& s);
// The products of each kept group summed with the same group of `more`; empty groups dropped.
std::vector<OrderLinkedProductGroup> mergeLinkedProductGroups(const std::vector<OrderLinkedProductGroup>& kept,
                                                              const std::vector<OrderLinkedProductGroup>& more);
// The payments' shares: a single payment takes the refund (never more than can still be
// refunded); otherwise each payment with a share above 0.
std::vector<RefundItemModel> transactions(const PosOrderDetailState& s);

}  // namespace pos::RefundPlan
