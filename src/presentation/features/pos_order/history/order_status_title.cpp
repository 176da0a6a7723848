#include "presentation/features/pos_order/history/order_status_title.h"

#include "generated/s.h"

namespace pos::OrderStatusEnumExt {

QString toPosTitle(OrderStatusEnum status) {
    const S& s = S::current();
    switch (status) {
    case OrderStatusEnum::draft: return {};
    case OrderStatusEnum::confirm: return s.confirm();
    case OrderStatusEnum::reject: return s.reject();
    case OrderStatusEnum::processing: return s.processing();
    case OrderStatusEnum::completed: return s.completed();
    case OrderStatusEnum::canceled: return s.canceled();
    case OrderStatusEnum::failed: return s.failed();
    case OrderStatusEnum::waiting: return s.waiting();
    case OrderStatusEnum::refunded: return s.refunded();
    case OrderStatusEnum::recalled: return s.recalled();
    }
    return {};
}

}  // namespace pos::OrderStatusEnumExt
