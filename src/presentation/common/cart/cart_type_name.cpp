#include "presentation/common/cart/cart_type_name.h"

#include "generated/s.h"

namespace pos::CartTypeExt {

QString toName(CartType type) { return type == CartType::toGo ? S::current().toGo() : S::current().dineIn(); }

}  // namespace pos::CartTypeExt
