#include "app/di/injection.h"

#include "app/di/data_manager_credentials.h"
#include "common/core/async.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/network/dio_client.h"
#include "data/local/device/platform_device_id.h"
#include "data/local/manager/data_manager.h"
#include "data/local/prefs/preference_store.h"
#include "data/local/secure/credential_backend.h"
#include "data/local/secure/token_store.h"
#include "data/remote/app_api.h"
#include "data/remote/auth_api.h"
#include "data/remote/catalog_api.h"
#include "data/remote/corvask_api.h"
#include "data/remote/customer_api.h"
#include "data/remote/discount_api.h"
#include "data/remote/gift_card_api.h"
#include "data/remote/kds_order_api.h"
#include "data/repositories/order/order_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/remote/receipt_api.h"
#include "data/remote/serving_order_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/remote/table_api.h"
#include "data/repositories/app_repository.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/customer_repository.h"
#include "data/repositories/discount_repository.h"
#include "data/repositories/gift_card_repository.h"
#include "data/repositories/kds_repository.h"
#include "data/repositories/order/order_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/product_repository.h"
#include "data/repositories/receipt_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "data/repositories/table_repository.h"
#include "presentation/common/shared_state_module.h"
#include "shell/config/config.h"
#include "shell/env/env.h"
#include "shell/window/app_handler.h"
#include "shell/wrappers/notification_badge_service.h"
#include "shell/wrappers/notification_sound_service.h"
#include "shell/wrappers/notification_voice_service.h"
#include "shell/wrappers/remote_services.h"

namespace pos {

namespace {
ServiceLocator& registry() { return getIt(); }

// The two clients, kept for the interface classes made below.
struct Clients {
    std::shared_ptr<net::HttpClient> main;
    std::shared_ptr<net::HttpClient> crm;
};
Clients& clients() {
    static Clients c;
    return c;
}
}  // namespace

QCoro::Task<> ComponentsModule::provides(const InjectionOptions& options) {
    std::shared_ptr<PreferenceStore> store = options.preferences;
    if (!store) store = std::shared_ptr<PreferenceStore>(safeSharedPreferences(options.dataDirectory));
    auto prefs = std::make_unique<AppPreferencesImpl>(store, [] { return Config::env().defaultLang; });
    // Every platform of this build keeps tokens in the system's credential store.
    auto tokens =
        std::make_shared<WebLocalImpl>(std::make_shared<KeychainCredentialBackend>(options.credentialService), store.get());
    auto dataManager = std::make_shared<DataManagerImpl>(std::move(prefs), tokens, options.dataDirectory);
    dataManager->setFailureReporter([](std::exception_ptr error) {
        spawn(getIt().get<TrackingService>()->captureException(describeException(error)), QStringLiteral("tracking"));
    });

    auto& r = registry();
    r.registerSingleton<DataManager>(dataManager);
    r.registerSingleton<AppHandler>(std::make_shared<AppHandler>(nullptr));
    r.registerLazySingleton<FirebaseRemoteConfigInteractor>([] { return std::make_shared<FirebaseRemoteConfigWindowsImpl>(); });
    r.registerSingleton<FirebaseService>(std::make_shared<FirebaseServiceWindowsImpl>());
    r.registerSingleton<NotificationSoundService>(std::make_shared<NotificationSoundServiceImpl>());
    r.registerSingleton<NotificationVoiceService>(
        std::make_shared<NotificationVoiceServiceImpl>([] { return getIt().get<DataManager>()->getLanguage(); }));
    r.registerSingleton<NotificationBadgeService>(std::make_shared<NotificationBadgeWindowServiceImpl>());
    r.registerLazySingleton<TrackingService>([] { return std::make_shared<SentryTrackingServiceImpl>(); });
    // The start-up routine reads the device id and computer name through this reader; the
    // settings holder stores them for the login and the "device-id" header.
    setDeviceIdentityReader([]() -> QCoro::Task<std::pair<QString, QString>> {
        const PlatformDeviceInfo info = co_await PlatformDeviceId::getDeviceInfo();
        co_return std::make_pair(info.deviceId.value_or(QString()), info.computerName);
    });
    logger(lcApp()).i(QStringLiteral("Registry: components"));
    co_return;
}

QCoro::Task<> ApiModule::provides() {
    const EnvModel env = Config::env();
    net::setDefaultBaseUrl(env.baseUrl);
    net::setDefaultCredentials(dataManagerCredentials());
    clients().main = co_await net::DioClient::setup();
    // A 401 from the customer-relations back end is not a sign-out.
    const net::ClientSetup crmOptions{.url = env.crmUrl, .handleUnauthorized = false};
    clients().crm = co_await net::DioClient::setup(crmOptions);
    const auto main = clients().main;
    registry().registerSingleton<net::HttpClient>(main);
    const auto crm = clients().crm;

    auto& r = registry();
    r.registerSingleton<AppApi>(std::make_shared<AppApi>(main));
    r.registerSingleton<AuthApi>(std::make_shared<AuthApi>(main));
    r.registerSingleton<CategoryApi>(std::make_shared<CategoryApi>(main));
    r.registerSingleton<ProductApi>(std::make_shared<ProductApi>(main));
    r.registerSingleton<GiftCardApi>(std::make_shared<GiftCardApi>(main));
    r.registerSingleton<TableApi>(std::make_shared<TableApiImpl>(main));
    r.registerSingleton<OrderApi>(std::make_shared<OrderApi>(main));
    r.registerSingleton<ServingOrderApi>(std::make_shared<ServingOrderApiImpl>(main));
    r.registerSingleton<KdsOrderApi>(std::make_shared<KdsOrderApiImpl>(main));
    r.registerSingleton<PaymentApi>(std::make_shared<PaymentApi>(main));
    r.registerSingleton<ShiftApi>(std::make_shared<ShiftApiImpl>(main));
    r.registerSingleton<DiscountApi>(std::make_shared<DiscountApi>(main));
    r.registerSingleton<CustomerApiV1>(std::make_shared<CustomerApiV1>(main));
    r.registerSingleton<CustomerApi>(std::make_shared<CustomerApi>(crm));
    r.registerSingleton<ReceiptApi>(std::make_shared<ReceiptApi>(main));
    // The LAN deduct service has a client of its own: the back-office token never goes there.
    r.registerSingleton<CorvaskApi>(std::make_shared<CorvaskApiImpl>());
    logger(lcApp()).i(QStringLiteral("Registry: interface classes"));
}

QCoro::Task<> RepositoryModule::provides() {
    auto& r = registry();
    r.registerFactory<AppRepository>(
        [] { return std::make_shared<AppRepositoryImpl>(getIt().get<AppApi>(), getIt().get<CorvaskApi>()); });
    r.registerFactory<AuthRepository>(
        [] { return std::make_shared<AuthRepositoryImpl>(getIt().get<AuthApi>(), getIt().get<DataManager>()); });
    r.registerFactory<CategoryRepository>([] { return std::make_shared<CategoryRepositoryImpl>(getIt().get<CategoryApi>()); });
    r.registerFactory<ProductRepository>(
        [] { return std::make_shared<ProductRepositoryImpl>(getIt().get<ProductApi>(), getIt().get<DataManager>()); });
    r.registerFactory<TableRepository>([] { return std::make_shared<TableRepositoryImpl>(getIt().get<TableApi>()); });
    r.registerFactory<OrderRepository>(
        [] { return std::make_shared<OrderRepositoryImpl>(getIt().get<OrderApi>(), getIt().get<CorvaskApi>()); });
    r.registerFactory<ServingOrderRepository>(
        [] { return std::make_shared<ServingOrderRepositoryImpl>(getIt().get<ServingOrderApi>()); });
    r.registerFactory<KdsRepository>([] { return std::make_shared<KdsRepositoryImpl>(getIt().get<KdsOrderApi>()); });
    r.registerFactory<PaymentRepository>(
        [] { return std::make_shared<PaymentRepositoryImpl>(getIt().get<PaymentApi>(), getIt().get<DataManager>()); });
    r.registerFactory<ShiftRepository>([] { return std::make_shared<ShiftRepositoryImpl>(getIt().get<ShiftApi>()); });
    r.registerFactory<DiscountRepository>([] { return std::make_shared<DiscountRepositoryImpl>(getIt().get<DiscountApi>()); });
    r.registerFactory<GiftCardRepository>([] { return std::make_shared<GiftCardRepositoryImpl>(getIt().get<GiftCardApi>()); });
    r.registerFactory<CustomerRepository>([]() -> std::shared_ptr<CustomerRepository> {
        if (Config::crmEnabled()) return std::make_shared<CustomerRepositoryImpl>(getIt().get<CustomerApi>());
        return std::make_shared<CustomerRepositoryImplV1>(getIt().get<CustomerApiV1>());
    });
    // One receipt repository: it asks for the receipt sizes the saved printers need.
    r.registerSingleton<ReceiptRepository>(std::make_shared<ReceiptRepositoryImpl>(
        getIt().get<ReceiptApi>(), [] { return getIt().get<DataManager>()->getPrinters(); },
        [] { return Config::shift().newShift; }));
    logger(lcApp()).i(QStringLiteral("Registry: repositories"));
    co_return;
}

QCoro::Task<> BlocModule::provides() {
    // The shared holders of sign-in, settings, language, connectivity, idle lock and
    // notifications; screen holders are made with their screens.
    registerSharedStateHolders(registry());
    logger(lcApp()).i(QStringLiteral("Registry: state holders"));
    co_return;
}

namespace {
// The window draws and takes input between the modules, so that filling the registry is never
// one long hold of the UI thread.
QCoro::Task<> betweenModules() { co_await delay(std::chrono::milliseconds(0)); }
}  // namespace

QCoro::Task<> Injection::inject(InjectionOptions options) {
    co_await ComponentsModule::provides(options);
    co_await betweenModules();
    co_await ApiModule::provides();
    co_await betweenModules();
    co_await RepositoryModule::provides();
    co_await betweenModules();
    co_await BlocModule::provides();
}

}  // namespace pos
