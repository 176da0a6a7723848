// The device identifier: trimming, absent ids, platform failures and the machine-id derivation.
#include "data/local/device/platform_device_id.h"
#include "support/async_test.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTemporaryDir>

using namespace pos;

namespace {

// A scripted platform side: an answer, or a failure to raise.
struct FakeDeviceIdPlatform final : PlatformDeviceIdPlatform {
    std::optional<QString> answer;
    enum class Fails { no, platform, other } fails = Fails::no;
    int calls = 0;
    QCoro::Task<std::optional<QString>> getDeviceId() override {
        ++calls;
        if (fails == Fails::platform) throw PlatformError("the device-id channel is not available");
        if (fails == Fails::other) throw std::logic_error("not a platform failure");
        co_return std::as_const(answer);
    }
};

struct FakeDeviceInfoReader final : DeviceInfoReader {
    QString name;
    bool fails = false;
    QCoro::Task<QString> computerName() override {
        if (fails) throw PlatformError("no device information");
        co_return std::as_const(name);
    }
};

class DeviceIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform = std::make_shared<FakeDeviceIdPlatform>();
        reader = std::make_shared<FakeDeviceInfoReader>();
        PlatformDeviceIdPlatform::setInstance(platform);
        PlatformDeviceId::setDeviceInfoReader(reader);
    }
    void TearDown() override {
        PlatformDeviceIdPlatform::setInstance(nullptr);
        PlatformDeviceId::setDeviceInfoReader(nullptr);
    }
    std::shared_ptr<FakeDeviceIdPlatform> platform;
    std::shared_ptr<FakeDeviceInfoReader> reader;
};

TEST_F(DeviceIdTest, AnswersAreTrimmedAndAnAbsentIdStaysAbsent) {
    struct Case {
        const char* name;
        std::optional<QString> id;
        QString computer;
        PlatformDeviceInfo expected;
    };
    const Case cases[] = {
        {"blanks and line breaks around both",
         QStringLiteral("  \t3f2a-77\r\n "),
         QStringLiteral(" POS-FRONT-01\n"),
         {QStringLiteral("3f2a-77"), QStringLiteral("POS-FRONT-01")}},
        {"inner spaces stay",
         QStringLiteral("id with space"),
         QStringLiteral("Front desk"),
         {QStringLiteral("id with space"), QStringLiteral("Front desk")}},
        {"no id from the platform", std::nullopt, QStringLiteral(" BAR-2 "), {std::nullopt, QStringLiteral("BAR-2")}},
        {"an id of blanks only", QStringLiteral(" \n"), QStringLiteral("X"), {QString(), QStringLiteral("X")}},
    };
    for (const auto& c : cases) {
        platform->answer = c.id;
        reader->name = c.computer;
        const PlatformDeviceInfo info = test::await(PlatformDeviceId::getDeviceInfo());
        EXPECT_EQ(info, c.expected) << c.name;
        EXPECT_EQ(info.deviceId.has_value(), c.expected.deviceId.has_value()) << c.name;
    }
}

TEST_F(DeviceIdTest, APlatformFailureGivesTwoEmptyTexts) {
    platform->answer = QStringLiteral("abc");
    reader->name = QStringLiteral("POS-01");

    platform->fails = FakeDeviceIdPlatform::Fails::platform;
    PlatformDeviceInfo info = test::await(PlatformDeviceId::getDeviceInfo());
    ASSERT_TRUE(info.deviceId.has_value()) << "empty text, not absent";
    EXPECT_EQ(*info.deviceId, QString());
    EXPECT_EQ(info.computerName, QString()) << "even though the name could be read";

    platform->fails = FakeDeviceIdPlatform::Fails::no;
    reader->fails = true;
    info = test::await(PlatformDeviceId::getDeviceInfo());
    EXPECT_EQ(info, (PlatformDeviceInfo{QString(), QString()}));
}

TEST_F(DeviceIdTest, OtherFailuresReachTheCaller) {
    platform->fails = FakeDeviceIdPlatform::Fails::other;
    EXPECT_THROW(test::await(PlatformDeviceId::getDeviceInfo()), std::logic_error);
}

TEST_F(DeviceIdTest, TheDefaultsAreTheMachineIdAndTheHostName) {
    PlatformDeviceIdPlatform::setInstance(nullptr);
    PlatformDeviceId::setDeviceInfoReader(nullptr);
    EXPECT_NE(dynamic_cast<MachineIdPlatformDeviceId*>(PlatformDeviceIdPlatform::instance().get()), nullptr);
    EXPECT_EQ(PlatformDeviceIdPlatform::instance(), PlatformDeviceIdPlatform::instance()) << "one instance per process";
    const PlatformDeviceInfo info = test::await(PlatformDeviceId::getDeviceInfo());
    EXPECT_EQ(info.computerName, QSysInfo::machineHostName().trimmed());
    // The same machine gives the same id on every call.
    EXPECT_EQ(test::await(PlatformDeviceId::getDeviceInfo()), info);
}

class MachineIdTest : public ::testing::Test {
protected:
    QString writeMachineId(const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("machine-id"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    static std::optional<QString> idFrom(const QString& file) {
        MachineIdPlatformDeviceId platform(file);
        return test::await(platform.getDeviceId());
    }
    QTemporaryDir dir;
};

TEST_F(MachineIdTest, TheIdIsAStableUuidDerivedFromTheMachineId) {
    const QByteArray raw = "4c4c4544003457108052b4c04f384d32";
    const auto id = idFrom(writeMachineId(raw + "\n"));
    ASSERT_TRUE(id.has_value());
    static const QRegularExpression uuid(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    EXPECT_TRUE(uuid.match(*id).hasMatch()) << id->toStdString();
    EXPECT_FALSE(QString(*id).remove(QLatin1Char('-')).contains(QString::fromLatin1(raw)))
        << "the confidential machine id is never sent as it is";

    EXPECT_EQ(idFrom(writeMachineId(raw)), id) << "the same machine id, with or without its line break";
    EXPECT_EQ(MachineIdPlatformDeviceId::deviceIdFor(" " + raw + "\n"), id);
    EXPECT_NE(idFrom(writeMachineId("4c4c4544003457108052b4c04f384d33\n")), id) << "another machine, another id";
}

TEST_F(MachineIdTest, AMissingOrEmptyFileFallsBackToTheSystemsId) {
    const QByteArray system = QSysInfo::machineUniqueId().trimmed();
    const std::optional<QString> expected = MachineIdPlatformDeviceId::deviceIdFor(system);
    EXPECT_EQ(idFrom(dir.filePath(QStringLiteral("no-such-file"))), expected);
    EXPECT_EQ(idFrom(writeMachineId(" \n")), expected);
    EXPECT_EQ(MachineIdPlatformDeviceId::deviceIdFor(""), std::nullopt);
    EXPECT_EQ(MachineIdPlatformDeviceId::deviceIdFor(" \n\t"), std::nullopt);
}

}  // namespace
