#include "presentation/common/shared_state_env.h"

#include "shell/config/config.h"
#include "shell/env/env.h"
#include "shell/env/env_model.h"

namespace pos::shared_env {

QCoro::Task<QString> versionName() { co_return co_await getVersionName(); }

QCoro::Task<std::pair<QString, QString>> deviceNameAndId() {
    const DeviceInformation info = co_await getDeviceInfo();
    co_return std::make_pair(info.name, info.uuid);
}

QString portalWebUrl() { return Config::env().portalWebUrl; }

QString backOfficeUrl() { return Config::env().baseUrl; }

bool newShift() { return Config::isInitialized() && Config::shift().newShift; }

}  // namespace pos::shared_env
