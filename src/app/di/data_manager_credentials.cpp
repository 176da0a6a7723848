#include "app/di/data_manager_credentials.h"

#include "common/core/service_locator.h"
#include "common/network/interceptors.h"
#include "data/local/manager/data_manager.h"

#include <QCoroTask>
#include <optional>

namespace pos {

namespace {

// Without a registered data manager, requests carry no token and an empty device id.
class DataManagerCredentials final : public net::RequestCredentials {
public:
    QCoro::Task<std::optional<QString>> readAccessToken() override {
        if (!getIt().isRegistered<DataManager>()) co_return std::nullopt;
        auto dm = getIt().get<DataManager>();
        co_return co_await dm->readAccessToken();
    }
    QString deviceId() override {
        if (!getIt().isRegistered<DataManager>()) return {};
        return getIt().get<DataManager>()->getDeviceInfo().uuid;
    }
};

}  // namespace

std::shared_ptr<net::RequestCredentials> dataManagerCredentials() { return std::make_shared<DataManagerCredentials>(); }

}  // namespace pos
