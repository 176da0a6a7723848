#include "support/speech_dispatcher.h"

#include "support/async_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace pos::test {

namespace {
bool writeSpeechFile(const QString& path, const QByteArray& text) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}
}  // namespace

SpeechDispatcher::SpeechDispatcher() {
    hadAddress_ = qEnvironmentVariableIsSet("SPEECHD_ADDRESS");
    previousAddress_ = qgetenv("SPEECHD_ADDRESS");
}

SpeechDispatcher::~SpeechDispatcher() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(2000);
        }
    }
    if (hadAddress_)
        qputenv("SPEECHD_ADDRESS", previousAddress_);
    else
        qunsetenv("SPEECHD_ADDRESS");
}

bool SpeechDispatcher::start(int timeoutMs) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty() || !dir_.isValid()) return false;
    const QString root = dir_.path();
    QDir().mkpath(root + QStringLiteral("/conf"));
    QDir().mkpath(root + QStringLiteral("/home"));
    QDir().mkpath(root + QStringLiteral("/runtime"));
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const bool written = writeSpeechFile(root + QStringLiteral("/conf/speechd.conf"),
                                         "LogLevel 1\n"
                                         "AudioOutputMethod \"libao\"\n"
                                         "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                                         "DefaultModule espeak-ng\n"
                                         "DefaultLanguage \"en\"\n") &&
                         writeSpeechFile(root + QStringLiteral("/home/.libao"), "default_driver=null\n");
    if (!written) return false;
    const QString socket = root + QStringLiteral("/speechd.sock");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root + QStringLiteral("/runtime"));
    process_.setProcessEnvironment(env);
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(root + QStringLiteral("/speechd.out"));
    process_.start(program, {QStringLiteral("--run-single"), QStringLiteral("--communication-method"),
                             QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket,
                             QStringLiteral("--config-dir"), root + QStringLiteral("/conf"), QStringLiteral("--timeout"),
                             QStringLiteral("0"), QStringLiteral("--log-dir"), root, QStringLiteral("--log-level"),
                             QStringLiteral("1"), QStringLiteral("--pid-file"), root + QStringLiteral("/speechd.pid")});
    if (!process_.waitForStarted(timeoutMs)) return false;
    // Listening once the socket is there.
    const bool listening =
        waitUntil([&] { return QFileInfo::exists(socket) || process_.state() == QProcess::NotRunning; }, timeoutMs) &&
        QFileInfo::exists(socket);
    if (!listening) return false;
    qputenv("SPEECHD_ADDRESS", QByteArray("unix_socket:") + QFile::encodeName(socket));
    return true;
}

QString SpeechDispatcher::log() const {
    QFile f(dir_.path() + QStringLiteral("/speechd.out"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void pointSpeechAtNoDispatcher() {
    if (qEnvironmentVariableIsSet("SPEECHD_ADDRESS")) return;
    const QString folder = QDir::tempPath() + QStringLiteral("/pos-no-speech-dispatcher");
    qputenv("SPEECHD_ADDRESS", QByteArray("unix_socket:") + QFile::encodeName(folder + QStringLiteral("/none.sock")));
}

}  // namespace pos::test
