#include "app/di/feature_modules.h"
#include "app/di/print_hooks.h"

#include "presentation/app/root_module.h"
#include "presentation/features/cart/cart_module.h"
#include "presentation/features/home/home_module.h"
#include "presentation/features/inventory/inventory_module.h"
#include "presentation/features/kds/kds_module.h"
#include "presentation/features/onboarding/onboarding_module.h"
#include "presentation/features/order_edit/order_edit_module.h"
#include "presentation/features/payment/payment_module.h"
#include "presentation/features/pos_order/pos_order_module.h"
#include "presentation/features/report/report_module.h"
#include "presentation/features/serving_order/serving_order_module.h"
#include "presentation/features/settings/settings_module.h"
#include "presentation/features/shift/shift_module.h"
#include "presentation/features/shift_management/shift_management_module.h"
#include "presentation/features/shift_start/shift_start_module.h"
#include "presentation/features/table/table_module.h"
#include "presentation/features/table_order/table_order_module.h"
#include "shell/routes/route_registry.h"

namespace pos {

void registerFeatureModules() {
    RouteRegistry& routes = RouteRegistry::instance();
    root_view::registerModule(routes);
    onboarding_feature::registerModule(routes);
    shift_start_feature::registerModule(routes);
    settings_feature::registerModule(routes);
    report_feature::registerModule(routes);
    payment_feature::registerModule(routes);
    home_feature::registerModule(routes);
    pos_order_feature::registerModule(routes);
    cart_feature::registerModule(routes);
    order_edit_feature::registerModule(routes);
    table_feature::registerModule(routes);
    table_order_feature::registerModule(routes);
    kds_feature::registerModule(routes);
    serving_order_feature::registerModule(routes);
    shift_feature::registerModule(routes);
    shift_management_feature::registerModule(routes);
    inventory_feature::registerModule(routes);
    registerPrintHooks();
}

}  // namespace pos
