#include "common/core/service_locator.h"
#include "common/network/dio_client.h"
#include "data/local/manager/data_manager.h"

namespace pos::net {

namespace {

// Reads the registered data manager at the moment of each request, so that the clients can be
// made before (or without) it; without one, requests carry no token and an empty device id.
class DataManagerCredentials final : public RequestCredentials {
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

std::shared_ptr<RequestCredentials> dataManagerCredentials() { return std::make_shared<DataManagerCredentials>(); }

}  // namespace pos::net
