#pragma once
// A real credential store for the token store's tests: a private session bus and an unlocked
// GNOME keyring on it, both started here and stopped again, with the keyring's files in a
// temporary home so that no user keyring is touched. DBUS_SESSION_BUS_ADDRESS points at the bus
// while the session lives; start it before anything in the process talks to a session bus.
#include <dlfcn.h>
#include <sys/types.h>
#include <QByteArray>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>

namespace pos::test {

class KeyringSession {
public:
    KeyringSession() = default;
    ~KeyringSession() { stop(); }
    KeyringSession(const KeyringSession&) = delete;
    KeyringSession& operator=(const KeyringSession&) = delete;

    // Empty on success, else what went wrong.
    QString start() {
        if (!home_.isValid()) return QStringLiteral("no temporary folder");
        for (const char* tool : {"dbus-daemon", "gnome-keyring-daemon", "dbus-send"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                return QStringLiteral("%1 is not installed (scripts/setup.sh installs it)").arg(QLatin1String(tool));

        QProcess bus;
        bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--fork"),
                                                  QStringLiteral("--print-address=1"), QStringLiteral("--print-pid=1")});
        if (!bus.waitForFinished(10000) || bus.exitCode() != 0)
            return QStringLiteral("dbus-daemon did not start: ") + QString::fromLocal8Bit(bus.readAllStandardError());
        const QList<QByteArray> lines = bus.readAllStandardOutput().trimmed().split('\n');
        if (lines.size() < 2) return QStringLiteral("dbus-daemon printed no address and pid");
        address_ = lines[0].trimmed();
        busPid_ = pid_t(lines[1].trimmed().toLongLong());

        previousAddress_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        hadAddress_ = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address_);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address_));
        env.insert(QStringLiteral("HOME"), home_.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        keyring_.setProcessEnvironment(env);
        // In the foreground the daemon stays our child, so it is stopped by its own handle.
        keyring_.start(QStringLiteral("gnome-keyring-daemon"),
                       {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
        if (!keyring_.waitForStarted(10000)) return QStringLiteral("gnome-keyring-daemon did not start");
        keyring_.write("pass");              // the password of the new login keyring, which unlocks it
        keyring_.waitForBytesWritten(5000);  // no event loop runs here to write it later
        keyring_.closeWriteChannel();

        for (int i = 0; i < 100; ++i) {
            if (secretsServiceUp()) return {};
            if (keyring_.state() != QProcess::Running)
                return QStringLiteral("gnome-keyring-daemon ended: ") + QString::fromLocal8Bit(keyring_.readAllStandardError());
            QThread::msleep(100);
        }
        return QStringLiteral("the keyring did not appear on the session bus: ") + lastAnswer_ +
               QString::fromLocal8Bit(keyring_.readAllStandardError());
    }

    void stop() {
        if (keyring_.state() != QProcess::NotRunning) {
            resume();  // a stopped daemon would not hear the request to end
            keyring_.terminate();
            if (!keyring_.waitForFinished(5000)) {
                keyring_.kill();
                keyring_.waitForFinished(5000);
            }
        }
        if (busPid_ > 0) {
            keepProcessWhenBusCloses();
            ::kill(busPid_, SIGTERM);
            busPid_ = 0;
        }
        if (!address_.isEmpty()) {
            if (hadAddress_)
                qputenv("DBUS_SESSION_BUS_ADDRESS", previousAddress_);
            else
                qunsetenv("DBUS_SESSION_BUS_ADDRESS");
            address_.clear();
        }
    }

    // The keyring's own files (all of them under this folder).
    QString home() const { return home_.path(); }

    // Stops the keyring daemon where it stands (SIGSTOP) and lets it go on again (SIGCONT): while
    // it is stopped, requests reach it and wait, and none is answered. True when the signal went.
    bool pause() { return signalKeyring(SIGSTOP); }
    bool resume() { return signalKeyring(SIGCONT); }

private:
    bool signalKeyring(int signal) {
        const qint64 pid = keyring_.processId();
        return pid > 0 && ::kill(pid_t(pid), signal) == 0;
    }

    // The keychain reaches the keyring through libsecret, which talks over GLib's shared session
    // connection, and GLib ends the process (SIGTERM) when that connection closes: our bus going
    // away would end every case after this session in the same process. So that connection is
    // told to stay quiet first. GLib's gio is looked up in the process only: where it is not
    // loaded, no such connection exists.
    static void keepProcessWhenBusCloses() {
        void* gio = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_NOLOAD);
        if (!gio) return;
        using BusGet = void* (*)(int busType, void* cancellable, void** error);
        using SetExitOnClose = void (*)(void* connection, int exitOnClose);
        using Unref = void (*)(void* object);
        const auto busGet = reinterpret_cast<BusGet>(::dlsym(gio, "g_bus_get_sync"));
        const auto setExitOnClose = reinterpret_cast<SetExitOnClose>(::dlsym(gio, "g_dbus_connection_set_exit_on_close"));
        const auto unref = reinterpret_cast<Unref>(::dlsym(gio, "g_object_unref"));
        constexpr int kSessionBus = 2;  // G_BUS_TYPE_SESSION
        if (busGet && setExitOnClose && unref) {
            if (void* connection = busGet(kSessionBus, nullptr, nullptr)) {
                setExitOnClose(connection, 0);
                unref(connection);
            }
        }
        ::dlclose(gio);
    }

    bool secretsServiceUp() const {
        QProcess ask;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(address_));
        ask.setProcessEnvironment(env);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"), QStringLiteral("--dest=org.freedesktop.DBus"),
                   QStringLiteral("/org/freedesktop/DBus"), QStringLiteral("org.freedesktop.DBus.NameHasOwner"),
                   QStringLiteral("string:org.freedesktop.secrets")});
        const bool answered = ask.waitForFinished(5000);
        const QByteArray out = ask.readAllStandardOutput();
        lastAnswer_ = QString::fromLocal8Bit(out + ask.readAllStandardError());
        return answered && out.contains("boolean true");
    }

    mutable QString lastAnswer_;
    QTemporaryDir home_;
    QTemporaryDir runtime_;
    QProcess keyring_;
    QByteArray address_;
    QByteArray previousAddress_;
    bool hadAddress_ = false;
    pid_t busPid_ = 0;
};

}  // namespace pos::test
