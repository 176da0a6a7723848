#pragma once
// Runs cases of this test program again on a small file system of their own: a tmpfs of the given
// size mounted in a private mount namespace, the program run there as user nobody so that file
// permissions hold. Inside, the variable named `variable` gives the mount point.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace pos::test {

struct SmallDiskRun {
    bool unavailable = false;  // no private mount namespace on this machine
    int exitCode = -1;
    QString output;
};

// `filter`: the cases to run inside (a --gtest_filter value).
inline SmallDiskRun runOnSmallDisk(const char* variable, const QString& filter, int kibibytes = 192) {
    SmallDiskRun run;
    QTemporaryDir mountPoint;
    if (!mountPoint.isValid()) {
        run.output = QStringLiteral("no temporary folder for the mount point");
        return run;
    }
    QFile::setPermissions(mountPoint.path(), QFileDevice::Permissions(0x7777));
    const QString script = QStringLiteral(
                               "mount -t tmpfs -o size=%1k,mode=0777 tmpfs \"$0\" || exit 77; "
                               "if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 --clear-groups \"$1\" "
                               "--gtest_filter=\"$2\"; fi; exec \"$1\" --gtest_filter=\"$2\"")
                               .arg(kibibytes);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(variable), mountPoint.path());
    env.insert(QStringLiteral("HOME"), mountPoint.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), mountPoint.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                            mountPoint.path(), QCoreApplication::applicationFilePath(), filter});
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        run.output = QStringLiteral("the run on the small disk did not finish: ") + QString::fromLocal8Bit(child.readAll());
        return run;
    }
    run.output = QString::fromLocal8Bit(child.readAll());
    run.exitCode = child.exitCode();
    run.unavailable = child.exitCode() == 77 || (child.exitStatus() == QProcess::NormalExit && child.exitCode() != 0 &&
                                                 run.output.contains(QStringLiteral("unshare")));
    return run;
}

}  // namespace pos::test
