#pragma once
// The shift-management area's holders over the demo back office, as the registry of the terminal
// makes them: the data manager, a client that signs with its token, the shift and payment
// repositories, the shift service, the user and settings holders, and the area's holder factory.
#include "common/core/service_locator.h"
#include "data/remote/auth_api.h"
#include "data/repositories/payment/payment_api.h"
#include "data/repositories/shift/shift_api.h"
#include "data/repositories/auth_repository.h"
#include "data/repositories/payment/payment_repository.h"
#include "data/repositories/shift/shift_repository.h"
#include "presentation/common/setting/rest_app_interactor.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/shared_state_test_support.h"
#include "presentation/common/shift/shift_interactor.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/shift/shift_module.h"
#include "presentation/features/shift_management/common/shift_management_cubit.h"
#include "presentation/features/shift_management/shift_management_module.h"
#include "presentation/support/demo_session.h"
#include "shell/routes/route_registry.h"
#include "support/async_test.h"
#include "support/demo_backoffice.h"

#include <QFile>

namespace pos::test {

struct ShiftManagementStack {
    // A reply later than `receiveTimeout` is a time-out of the stack's client.
    explicit ShiftManagementStack(DemoBackoffice& demo, std::chrono::milliseconds receiveTimeout = std::chrono::milliseconds(30000))
        : demo(demo) {
        await(data.dm->init());
        data.dm->saveDeviceInfo({QStringLiteral("Counter 1"), QStringLiteral("dev-shift-mgm")});
        client = demoClient(demo.baseUrl(), data.dm.get(), receiveTimeout);
        auto& l = getIt();
        l.reset();
        l.registerSingleton<DataManager>(data.dm);
        auth = std::make_shared<AuthRepositoryImpl>(std::make_shared<AuthApi>(client), data.dm);
        l.registerSingleton<AuthRepository>(auth);
        shifts = std::make_shared<ShiftRepositoryImpl>(std::make_shared<ShiftApiImpl>(client));
        l.registerSingleton<ShiftRepository>(shifts);
        payments = std::make_shared<PaymentRepositoryImpl>(std::make_shared<PaymentApi>(client), data.dm);
        l.registerSingleton<PaymentRepository>(payments);
        interactor = std::make_shared<ShiftInteractorImpl>(shifts, payments);
        l.registerSingleton<ShiftInteractor>(interactor);
        user = std::make_shared<UserCubit>(auth, shifts);
        l.registerSingleton<UserCubit>(user);
        settings = std::make_shared<SettingCubit>(std::make_shared<RestAppInteractor>(client, nullptr), data.dm);
        l.registerSingleton<SettingCubit>(settings);
        // As the terminal composes them: the cashier shift's module gives the batch-close sheet's holder.
        shift_feature::registerModule(RouteRegistry::instance());
        shift_management_feature::registerModule(RouteRegistry::instance());
    }
    ~ShiftManagementStack() { getIt().reset(); }

    // Signs in at the shop (the manager by default); with `openShift` the shift starts with 200
    // units of the shop currency, and its report shows the figures of a busy shift (the shop's
    // sample report of the demo's fixtures, given as the test's own: the demo works a shift's
    // figures out from its orders, and these tests take none).
    bool signIn(const QString& shopId, bool openShift = true, const QString& phone = QStringLiteral("0900000001"),
                const QString& pin = QStringLiteral("1234")) {
        if (!signInAtShop(*user, settings.get(), shopId, phone, pin)) return false;
        if (!openShift) return true;
        ShiftCheckInRequest r;
        r.shopId = shopId;
        r.startingCash = settings->state().currency == Currency::vnd ? 20'000'000 : 20'000;
        return await(shifts->checkIn(r)).isSuccess && giveSampleReport(shopId);
    }
    // The shop's sample report of the demo's fixtures.
    static nlohmann::json sampleReport(const QString& shopId) {
        QFile file(QStringLiteral(POS_SOURCE_DIR "/tools/demo-backoffice/fixtures/shift.json"));
        if (!file.open(QIODevice::ReadOnly)) return nlohmann::json::object();
        const nlohmann::json all = nlohmann::json::parse(file.readAll().toStdString(), nullptr, false);
        if (!all.is_object() || !all.contains(shopId.toStdString())) return nlohmann::json::object();
        return all[shopId.toStdString()].value("report", nlohmann::json::object());
    }
    // Gives the shop's report the sample's figures with `figures` over them.
    bool setReport(const QString& shopId, const nlohmann::json& figures) {
        nlohmann::json report = sampleReport(shopId);
        if (figures.is_object())
            for (const auto& [key, value] : figures.items()) report[key] = value;
        const nlohmann::json body{{"shopId", shopId.toStdString()}, {"report", report}};
        return demo.call("POST", QStringLiteral("/__control/shift-report"), QByteArray::fromStdString(body.dump())).first == 200;
    }
    // The sample's figures under those the test gave already.
    bool giveSampleReport(const QString& shopId) {
        const auto given = demo.call("GET", QStringLiteral("/__control/shift-report?shopId=") + shopId);
        const nlohmann::json data = nlohmann::json::parse(given.second.toStdString(), nullptr, false);
        return setReport(shopId, data.is_object() ? data.value("data", nlohmann::json()) : nlohmann::json());
    }
    // A new holder of the area from the registry, as each opening makes one.
    std::shared_ptr<ShiftManagementCubit> newCubit() { return getIt().get<ShiftManagementCubit>(); }

    // The requests of that method whose path starts with `prefix`.
    int requestsTo(const char* method, const std::string& prefix) {
        int n = 0;
        for (const auto& r : demo.requests())
            if (r.value("method", "") == method && r.value("path", "").rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int shiftLoads() { return requestsTo("GET", "/api/v2/kiosk/management/shift/shop-"); }

    DemoBackoffice& demo;
    TempDataManager data;
    std::shared_ptr<net::HttpClient> client;
    std::shared_ptr<AuthRepositoryImpl> auth;
    std::shared_ptr<ShiftRepository> shifts;
    std::shared_ptr<PaymentRepository> payments;
    std::shared_ptr<ShiftInteractor> interactor;
    std::shared_ptr<UserCubit> user;
    std::shared_ptr<SettingCubit> settings;
};

}  // namespace pos::test
