// The preference store on a failing disk: a 192 KiB file system of its own (a tmpfs mounted in
// a private mount namespace, this test program run again inside it as an unprivileged user, so
// that file permissions hold) that fills up, and a preference file nobody may read.
#include "data/local/prefs/preference_store.h"
#include "data/local/small_disk_run.h"
#include "fakes/log_capture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace pos;

namespace {

constexpr const char* kSmallDiskVariable = "POS_SMALL_DISK_DIR";

QByteArray smallDiskRead(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fills the file system of `dir` until a write fails; answers the filler's path.
QString fillUp(const QString& dir) {
    const QString path = QDir(dir).filePath(QStringLiteral("filler"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (f.write(block) == block.size()) {}
    return path;
}

// Inside the small file system: what the test runs there.
void smallDiskCases(const QString& root) {
    const QString dir = QDir(root).filePath(QStringLiteral("prefs"));
    auto store = safeSharedPreferences(dir);
    ASSERT_TRUE(store->setString(QStringLiteral("language"), QStringLiteral("vi")));
    ASSERT_TRUE(store->setString(QStringLiteral("shop"), QStringLiteral("shop-hcm")));
    store = safeSharedPreferences(dir);  // the backup now holds both
    const QByteArray good = smallDiskRead(store->filePath());
    ASSERT_FALSE(good.isEmpty());

    const QString filler = fillUp(root);
    // A value the file already holds needs no room: nothing is written.
    EXPECT_TRUE(store->setString(QStringLiteral("language"), QStringLiteral("vi")));
    {
        test::LogCapture log;
        // A change that does not fit: reported, and the last good file stays whole.
        EXPECT_FALSE(store->setString(QStringLiteral("note"), QString(16 * 1024, QLatin1Char('n'))));
        EXPECT_EQ(smallDiskRead(store->filePath()), good);
        EXPECT_FALSE(QFile::exists(QDir(dir).filePath(QStringLiteral(".shared_preferences.json.tmp")))) << "no temporary left";
        EXPECT_GE(log.count(LogLevel::Error), 1);
        // Memory now holds more than the file: the same value again is written, and fails.
        EXPECT_FALSE(store->setString(QStringLiteral("language"), QStringLiteral("vi")));
    }
    {
        // Opening again on the full disk: the backup cannot be refreshed, and the old one stays.
        test::LogCapture log;
        auto again = safeSharedPreferences(dir);
        EXPECT_EQ(again->getString(QStringLiteral("language")), QStringLiteral("vi"));
        EXPECT_EQ(again->getString(QStringLiteral("shop")), QStringLiteral("shop-hcm"));
        EXPECT_EQ(smallDiskRead(again->backupPath()), good);
    }
    {
        // A damaged file on the full disk: the backup's values are served, the backup kept.
        QFile::remove(filler);
        QFile damaged(store->filePath());
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write("{\"language\": ");
        damaged.close();
        fillUp(root);
        auto restored = safeSharedPreferences(dir);
        EXPECT_EQ(restored->getString(QStringLiteral("language")), QStringLiteral("vi"));
        EXPECT_EQ(smallDiskRead(restored->backupPath()), good);
    }
    QFile::remove(filler);
    auto freed = safeSharedPreferences(dir);
    EXPECT_TRUE(freed->setString(QStringLiteral("note"), QStringLiteral("room again")));
    EXPECT_EQ(safeSharedPreferences(dir)->getString(QStringLiteral("note")), QStringLiteral("room again"));

    // A preference file nobody may read is not damaged: it stays, is reported, and nothing
    // writes over it.
    const QString locked = QDir(root).filePath(QStringLiteral("locked"));
    {
        auto first = safeSharedPreferences(locked);
        ASSERT_TRUE(first->setString(QStringLiteral("language"), QStringLiteral("es")));
    }
    const QString lockedFile = QDir(locked).filePath(QString::fromLatin1(PreferenceStore::kFileName));
    const QByteArray before = smallDiskRead(lockedFile);
    ASSERT_TRUE(QFile::setPermissions(lockedFile, QFileDevice::Permissions()));
    test::LogCapture log;
    auto unreadable = safeSharedPreferences(locked);
    EXPECT_TRUE(unreadable->readProblem());
    EXPECT_GE(log.count(LogLevel::Error), 1);
    EXPECT_FALSE(unreadable->setString(QStringLiteral("language"), QStringLiteral("en"))) << "never written over";
    ASSERT_TRUE(QFile::setPermissions(lockedFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    EXPECT_EQ(smallDiskRead(lockedFile), before);
    EXPECT_TRUE(QDir(locked).entryList({QStringLiteral("*.damaged-*")}, QDir::Files).isEmpty()) << "nothing moved aside";
    EXPECT_EQ(safeSharedPreferences(locked)->getString(QStringLiteral("language")), QStringLiteral("es"));
}

TEST(PreferencesOnASmallDisk, FullDiskAndUnreadableFileLoseNothing) {
    const QByteArray inside = qgetenv(kSmallDiskVariable);
    if (!inside.isEmpty()) {
        smallDiskCases(QString::fromLocal8Bit(inside));
        return;
    }
    // Run this case again in a private mount namespace on a 192 KiB tmpfs, as user nobody.
    const test::SmallDiskRun run = test::runOnSmallDisk(kSmallDiskVariable, QStringLiteral("PreferencesOnASmallDisk.*"));
    if (run.unavailable) GTEST_SKIP() << "no private mount namespace here: " << run.output.toStdString();
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    EXPECT_TRUE(run.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << run.output.toStdString();
}

}  // namespace
