#include "presentation/common/shared_state_module.h"

#include "common/network/http_client.h"
#include "common/network/session_hooks.h"
#include "data/local/manager/data_manager.h"
#include "data/models/order/order_session.h"
#include "data/models/order/payment_method.h"
#include "data/remote/corvask_api.h"
#include "data/repositories/order/order_repository.h"
#include "presentation/common/address_list/address_list_holder.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_module.h"
#include "presentation/common/catalog/catalog_module.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/connectivity/app_connectivity_cubit.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/idle_detector/idle_detector_cubit.h"
#include "presentation/common/language/language_cubit.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/notification_sound/notification_sound_cubit.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/order_edit/order_edit_module.h"
#include "presentation/common/payment/payment_interactor.h"
#include "presentation/common/payment/payment_terminal_cubit.h"
#include "presentation/common/portal_address/portal_address_holder.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_module.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_shell_session.h"
#include "presentation/common/shared_state_env.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/table/table_holders.h"
#include "presentation/common/user/user_cubit.h"
#include "shell/wrappers/notification_badge_service.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"

namespace pos {

namespace {
template <class T>
std::shared_ptr<T> optionalGet(ServiceLocator& l) {
    return l.isRegistered<T>() ? l.get<T>() : nullptr;
}
}  // namespace

void registerSharedStateHolders(ServiceLocator& l) {
    auto dataManager = l.get<DataManager>();

    // 1. Language: starts with the stored code (or the deployment's default).
    {
        auto interactor = std::make_shared<LanguageInteractorImpl>(dataManager, optionalGet<NotificationVoiceService>(l));
        l.registerSingleton<LanguageCubit>(std::make_shared<LanguageCubit>(interactor, dataManager->getLanguage()));
    }

    // 2. Connectivity: online until the first check.
    {
        auto probe = optionalGet<ReachabilityProbe>(l);
        if (!probe) probe = std::make_shared<BackOfficeReachability>(QUrl(shared_env::backOfficeUrl()));
        std::shared_ptr<ConnectivityChanges> changes = optionalGet<ConnectivityChanges>(l);
        if (!changes) changes = std::make_shared<PeriodicConnectivityChanges>(std::chrono::seconds(15));
        l.registerSingleton<AppConnectivityCubit>(std::make_shared<AppConnectivityCubit>(probe, changes));
    }

    // 3. Idle detector: active, paused, 24 hours, no timer.
    l.registerSingleton<IdleDetectorCubit>(std::make_shared<IdleDetectorCubit>());

    // 4. The signed-in user.
    std::shared_ptr<UserCubit> user;
    {
        UserCubitOptions options;
        options.newShift = [] { return shared_env::newShift(); };
        user = std::make_shared<UserCubit>(l.get<AuthRepository>(), l.get<ShiftRepository>(), options);
        l.registerSingleton<UserCubit>(user);
    }

    // 4a. The portal pages' addresses and the pushed address list, beside the user holder.
    {
        PortalAddressOptions options;
        options.portalWebUrl = [] { return shared_env::portalWebUrl(); };
        std::weak_ptr<DataManager> weakData = dataManager;
        options.languageCode = [weakData] {
            auto dm = weakData.lock();
            return dm ? dm->getLanguage() : QString();
        };
        l.registerSingleton<PortalAddressHolder>(std::make_shared<PortalAddressHolder>(user, l.get<AuthRepository>(), options));
        l.registerSingleton<AddressListHolder>(std::make_shared<AddressListHolder>(user, l.get<AuthRepository>()));
    }

    // 20, 21. Settings.
    if (!l.isRegistered<AppInteractor>()) {
        l.registerSingleton<AppInteractor>(
            std::make_shared<RestAppInteractor>(l.get<net::HttpClient>(), optionalGet<CorvaskApi>(l)));
    }
    SettingCubitOptions settingOptions;
    settingOptions.versionReader = [] { return shared_env::versionName(); };
    settingOptions.deviceReader = [] { return shared_env::deviceNameAndId(); };
    auto settings = std::make_shared<SettingCubit>(l.get<AppInteractor>(), dataManager, settingOptions);
    l.registerSingleton<SettingCubit>(settings);

    // 36, 37. Notifications.
    if (!l.isRegistered<NotificationInteractor>()) {
        l.registerSingleton<NotificationInteractor>(std::make_shared<NotificationInteractorImpl>(l.get<OrderRepository>()));
    }
    auto notifications =
        std::make_shared<NotificationCubit>(l.get<NotificationInteractor>(), optionalGet<NotificationBadgeService>(l));
    l.registerSingleton<NotificationCubit>(notifications);

    // 38. The shift endpoints of the shift screens.
    l.registerSingleton<ShiftInteractor>(
        std::make_shared<ShiftInteractorImpl>(l.get<ShiftRepository>(), l.get<PaymentRepository>()));

    // 55, 56. Sound and voice: a new holder per lookup, reading the stored switches.
    l.registerFactory<NotificationSoundInteractor>([&l]() -> std::shared_ptr<NotificationSoundInteractor> {
        return std::make_shared<NotificationSoundInteractorImpl>(l.get<OrderRepository>(), l.get<DataManager>(),
                                                                 optionalGet<NotificationSoundService>(l),
                                                                 optionalGet<NotificationVoiceService>(l));
    });
    l.registerFactory<NotificationSoundCubit>(
        [&l]() { return std::make_shared<NotificationSoundCubit>(l.get<NotificationSoundInteractor>()); });

    // The catalogue, product detail, customer and gift-card lists and the home layout.
    registerCatalogHolders(l);

    // What the root view and the splash read.
    // The selling holders are looked up when a load runs, so none is made before it is needed
    // (the catalogue holder first: the cart holder follows it).
    SharedShellLoads loads;
    registerTableHolders(l);
    const auto tables = [&l]() -> std::shared_ptr<TableCubit> {
        return l.isRegistered<TableCubit>() ? l.get<TableCubit>() : nullptr;
    };
    // The card terminal this POS pays with lives as long as the process; it is fed after sign-in
    // and emptied at sign-out (the choice itself stays on the device).
    if (!l.isRegistered<PaymentTerminalCubit>())
        l.registerLazySingleton<PaymentTerminalCubit>([&l]() -> std::shared_ptr<PaymentTerminalCubit> {
            return std::make_shared<PaymentTerminalCubit>(optionalGet<PaymentInteractor>(l));
        });
    loads.startShopLoads = [&l, tables](const QString& shopId) {
        if (auto t = tables()) spawn(t->getTableGroups(shopId), QStringLiteral("TableCubit.getTableGroups"));
        l.get<ProductBloc>()->add(InitProductEvent{shopId});
        l.get<CartBloc>()->add(InitCartEvent{});
        // The stored printers: without them nothing prints until a printer is edited.
        if (l.isRegistered<PrinterDeviceBloc>()) l.get<PrinterDeviceBloc>()->add(GetAllPrinterDeviceEvent{});
        spawn(l.get<PaymentTerminalCubit>()->getPaymentTerminals(), QStringLiteral("PaymentTerminalCubit.getPaymentTerminals"));
    };
    // An order being edited belongs to the cashier who opened it; it is never left for the next one.
    const auto dropEditedOrder = [&l] {
        if (l.isMade<OrderBloc>()) l.get<OrderBloc>()->add(ResetOrderEvent{});
    };
    loads.clearOnLogout = [&l, dropEditedOrder] {
        dropEditedOrder();
        if (l.isMade<TableCubit>()) l.get<TableCubit>()->clearTables();
        l.get<CartBloc>()->add(InitCartEvent{});
        l.get<GCCartBloc>()->add(ClearGCCartEvent{});
        l.get<ProductBloc>()->add(ClearProductEvent{});
        if (l.isMade<PaymentTerminalCubit>()) l.get<PaymentTerminalCubit>()->clear();
    };
    loads.reloadForAccount = [&l, dropEditedOrder, tables](const QString& shopId) {
        dropEditedOrder();
        l.get<CartBloc>()->add(InitCartEvent{});
        l.get<GCCartBloc>()->add(ClearGCCartEvent{});
        l.get<ProductBloc>()->add(ClearProductEvent{});
        if (auto t = tables()) spawn(t->getTableGroups(shopId), QStringLiteral("TableCubit.getTableGroups"));
        l.get<ProductBloc>()->add(InitProductEvent{shopId});
        l.get<CartBloc>()->add(InitCartEvent{});
    };
    l.registerSingleton<ShellSession>(std::make_shared<SharedShellSession>(user, settings, l.get<AppConnectivityCubit>(),
                                                                           notifications, dataManager, std::move(loads)));

    // Seams of the lower layers.
    std::weak_ptr<UserCubit> weakUser = user;
    setOrderSessionProvider([weakUser]() {
        OrderSession s;
        if (auto u = weakUser.lock()) {
            s.user = u->state().user;
            s.currentShop = u->state().currentShop;
        }
        return s;
    });
    std::weak_ptr<SettingCubit> weakSettings = settings;
    setPaymentProviderNameLookup([weakSettings](const PaymentMethodModel& m) -> std::optional<QString> {
        auto s = weakSettings.lock();
        return s ? s->paymentProviderName(m) : std::nullopt;
    });
    net::setSessionHooks(std::make_shared<UserSessionHooks>(weakUser));

    // The selling holders (carts, discounts, the gift-card cart), made on first use.
    registerCartHolders(l);
    registerOrderEditHolders(l);
    registerPrinterHolders(l);
}

void resetSharedStateSeams() {
    setOrderSessionProvider({});
    setPaymentProviderNameLookup({});
    net::setSessionHooks({});
}

}  // namespace pos
