// Start-up installs the reader of the device identity, so that the routine the settings holder
// runs at start-up gives the real device id and computer name (sent at login and as
// "device-id" on every request) instead of two empty texts.
#include "app/di/injection.h"
#include "common/core/service_locator.h"
#include "data/local/device/platform_device_id.h"
#include "data/local/prefs/preference_store.h"
#include "shell/env/env.h"

#include <gtest/gtest.h>
#include <QCoroTask>
#include <QTemporaryDir>

namespace pos {
namespace {

class FixedDeviceId final : public PlatformDeviceIdPlatform {
public:
    explicit FixedDeviceId(std::optional<QString> id) : id_(std::move(id)) {}
    QCoro::Task<std::optional<QString>> getDeviceId() override { co_return std::as_const(id_); }

private:
    std::optional<QString> id_;
};

class FixedName final : public DeviceInfoReader {
public:
    QCoro::Task<QString> computerName() override { co_return QStringLiteral(" Quầy 1 "); }
};

class DeviceIdentityInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        getIt().reset();
        setDeviceIdentityReader({});
        PlatformDeviceId::setDeviceInfoReader(std::make_shared<FixedName>());
    }
    void TearDown() override {
        getIt().reset();
        setDeviceIdentityReader({});
        PlatformDeviceIdPlatform::setInstance(nullptr);
        PlatformDeviceId::setDeviceInfoReader(nullptr);
    }
    void startUp() {
        InjectionOptions options;
        options.dataDirectory = dir.path();
        options.preferences = std::shared_ptr<PreferenceStore>(safeSharedPreferences(dir.path()));
        QCoro::waitFor(ComponentsModule::provides(options));
    }
    QTemporaryDir dir;
};

TEST_F(DeviceIdentityInstallTest, StartUpReadsThePlatformsIdAndName) {
    struct Case {
        const char* name;
        std::optional<QString> platformId;
        QString uuid;
    };
    const Case cases[] = {
        {"id with blanks and a line break around it", QStringLiteral("  3f2a-dev \n"), QStringLiteral("3f2a-dev")},
        {"no id from the platform", std::nullopt, QString()},
    };
    for (const auto& c : cases) {
        getIt().reset();
        PlatformDeviceIdPlatform::setInstance(std::make_shared<FixedDeviceId>(c.platformId));
        startUp();
        const DeviceInformation info = QCoro::waitFor(getDeviceInfo());
        EXPECT_EQ(info.uuid, c.uuid) << c.name;
        EXPECT_EQ(info.name, QStringLiteral("Quầy 1")) << c.name << ": the computer name is read either way";
    }
}

}  // namespace
}  // namespace pos
