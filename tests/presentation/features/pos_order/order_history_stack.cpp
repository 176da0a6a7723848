#include "order_history_stack.h"

#include "common/core/service_locator.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/pos_order/pos_order_cubit.h"
#include "presentation/features/pos_order/pos_order_module.h"
#include "shell/routes/route_registry.h"
#include "support/async_test.h"

namespace pos::test {

void OrderHistoryStack::start(const QString& baseUrl, Options options) {
    await(data.dm->init());
    data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), options.deviceId});
    client = demoClient(baseUrl, data.dm.get());
    auto& l = getIt();
    l.reset();
    l.registerSingleton<DataManager>(data.dm);
    orders = std::make_shared<OrderRepositoryImpl>(std::make_shared<OrderApi>(client), options.lan);
    l.registerSingleton<OrderRepository>(orders);
    payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
    l.registerSingleton<PaymentRepository>(payments);
    shifts = std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
    l.registerSingleton<ShiftRepository>(shifts);
    auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
    l.registerSingleton<AuthRepository>(auth);
    discountRepo = std::make_shared<DiscountRepositoryImpl>(std::make_shared<DiscountApi>(client));
    PaymentInteractorImpl::Repositories r;
    r.payments = payments;
    r.auth = auth;
    r.orders = orders;
    r.discounts = discountRepo;
    r.giftCards = std::make_shared<GiftCardRepositoryImpl>(std::make_shared<GiftCardApi>(client));
    r.customers = std::make_shared<CustomerRepositoryImpl>(std::make_shared<CustomerApi>(client));
    l.registerSingleton<PaymentInteractor>(std::make_shared<PaymentInteractorImpl>(r));
    user = std::make_shared<UserCubit>(auth, shifts);
    l.registerSingleton<UserCubit>(user);
    settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, options.lan), data.dm);
    l.registerSingleton<SettingCubit>(settings);
    notifications = std::make_shared<NotificationCubit>(std::make_shared<NotificationInteractorImpl>(orders));
    l.registerSingleton<NotificationCubit>(notifications);
    if (options.printer) {
        printer = std::make_shared<PrinterDeviceBloc>(
            store, std::make_shared<AppRepositoryImpl>(std::make_shared<AppApi>(client), nullptr),
            std::make_shared<ReceiptRepositoryImpl>(std::make_shared<ReceiptApi>(client), [s = store] { return s->printers; }),
            queue, quickPrinterOptions());
        l.registerSingleton<PrinterDeviceBloc>(printer);
    }
    if (auto lister = options.lister)
        l.registerFactory<PosOrderCubit>([lister] { return std::make_shared<PosOrderCubit>(lister, false); });
    pos_order_feature::registerModule(RouteRegistry::instance());
    session_.emplace(user);
    started_ = true;
}

void OrderHistoryStack::stop() {
    if (!started_) return;
    started_ = false;
    session_.reset();
    closeOpenWork(&queue);
    getIt().reset();
}

bool OrderHistoryStack::signIn(const char* phone, const char* pin) {
    return signInAtShop(*user, settings.get(), QStringLiteral("shop-hcm"), QString::fromLatin1(phone), QString::fromLatin1(pin));
}

bool OrderHistoryStack::usePrinters(std::vector<POSPrinterDevice> list) {
    store->printers = std::move(list);
    bool done = false;
    printer->add(GetAllPrinterDeviceEvent{[&](std::optional<QString>) { done = true; }});
    return waitUntil([&] { return done; });
}

}  // namespace pos::test
