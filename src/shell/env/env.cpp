#include "shell/env/env.h"

#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "shell/env/env_values.h"

namespace pos {

QString Env::environment() { return QStringLiteral(POS_ENV_ENVIRONMENT); }
QString Env::projectName() { return QStringLiteral(POS_ENV_PROJECT_NAME); }

bool isProd() { return Env::environment() == QLatin1String("prod"); }
bool isDev() { return Env::environment() == QLatin1String("dev"); }

QString semanticVersion() { return QStringLiteral(POS_APP_VERSION); }

QString versionName() { return semanticVersion() + QLatin1Char('.') + QStringLiteral(POS_APP_BUILD_NUMBER); }

QCoro::Task<QString> getVersionName() { co_return versionName(); }

namespace {
DeviceIdentityReader& readerSlot() {
    static DeviceIdentityReader reader;
    return reader;
}
}  // namespace

void setDeviceIdentityReader(DeviceIdentityReader reader) { readerSlot() = std::move(reader); }

QCoro::Task<DeviceInformation> getDeviceInfo() {
    DeviceInformation info;
    auto reader = readerSlot();
    if (!reader) co_return info;
    try {
        const auto [id, name] = co_await reader();
        info.uuid = id;
        info.name = name;
    } catch (...) {
        logger(lcApp()).e(QStringLiteral("getDeviceInfo failed"), std::current_exception());
        info = {};
    }
    co_return info;
}

}  // namespace pos
