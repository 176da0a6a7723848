#include "presentation/features/order_edit/void_reason_name.h"

#include "generated/s.h"

namespace pos::VoidItemReasonEnumExt {

QString toName(VoidItemReasonEnum reason) {
    const S& s = S::current();
    switch (reason) {
    case VoidItemReasonEnum::no_response_from_customer: return s.reasonNoResponseFromCustomer();
    case VoidItemReasonEnum::customer_require_to_cancel: return s.reasonCustomerRequireToCancel();
    case VoidItemReasonEnum::item_out_of_stock: return s.reasonItemIsOutOfStock();
    case VoidItemReasonEnum::other: return s.other();
    }
    return {};
}

}  // namespace pos::VoidItemReasonEnumExt
