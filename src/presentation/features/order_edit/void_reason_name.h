#pragma once
// The text of a reason for voiding an order line, in the current language.
#include "data/models/order/order.h"

#include <QString>

namespace pos::VoidItemReasonEnumExt {
QString toName(VoidItemReasonEnum reason);
}  // namespace pos::VoidItemReasonEnumExt
