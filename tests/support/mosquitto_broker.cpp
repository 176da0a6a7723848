#include "support/mosquitto_broker.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace pos::test {

namespace {
const char* const kProgram = "/usr/sbin/mosquitto";

sockaddr_in loopback(quint16 port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return addr;
}
}  // namespace

quint16 freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 0;
    sockaddr_in addr = loopback(0);
    quint16 port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
        socklen_t len = sizeof addr;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0) port = ntohs(addr.sin_port);
    }
    ::close(fd);
    return port;
}

bool loopbackPortAccepts(quint16 port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    sockaddr_in addr = loopback(port);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
}

MosquittoBroker::MosquittoBroker() {
    tcpPort_ = freeLoopbackPort();
    do {
        wsPort_ = freeLoopbackPort();
    } while (wsPort_ == tcpPort_);
}

MosquittoBroker::~MosquittoBroker() { stop(); }

bool MosquittoBroker::available() { return QFileInfo(QString::fromLatin1(kProgram)).isExecutable(); }

QString MosquittoBroker::tcpUri() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(tcpPort_); }
QString MosquittoBroker::wsUri() const { return QStringLiteral("ws://127.0.0.1:%1/mqtt").arg(wsPort_); }

void MosquittoBroker::writeConfig() {
    QFile f(dir_.filePath(QStringLiteral("mosquitto.conf")));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    // A websockets listener binds to every address unless the socket domain is fixed, and the
    // broker refuses a configuration with a websockets listener alone.
    const QString conf = QStringLiteral(
                             "user root\n"
                             "allow_anonymous true\n"
                             "persistence false\n"
                             "log_dest file %1\n"
                             "log_type error\nlog_type warning\nlog_type notice\nlog_type information\nlog_type subscribe\n"
                             "listener %2 127.0.0.1\n"
                             "protocol mqtt\n"
                             "listener %3 127.0.0.1\n"
                             "protocol websockets\n"
                             "socket_domain ipv4\n")
                             .arg(dir_.filePath(QStringLiteral("mosquitto.log")))
                             .arg(tcpPort_)
                             .arg(wsPort_);
    f.write(conf.toUtf8());
}

bool MosquittoBroker::start(int timeoutMs) {
    if (isRunning()) return true;
    if (!dir_.isValid() || !available()) return false;
    writeConfig();
    QElapsedTimer t;
    t.start();
    // A broker started again on its ports may find one held for a moment by another process on
    // the machine (a client's passing port): it exits, and is started again while time is left.
    while (t.elapsed() < timeoutMs) {
        process_ = std::make_unique<QProcess>();
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->start(QString::fromLatin1(kProgram), {QStringLiteral("-c"), dir_.filePath(QStringLiteral("mosquitto.conf"))});
        if (!process_->waitForStarted(timeoutMs)) return false;
        while (t.elapsed() < timeoutMs && process_->state() == QProcess::Running) {
            if (loopbackPortAccepts(tcpPort_) && loopbackPortAccepts(wsPort_)) return true;
            QThread::msleep(20);
        }
        if (process_->state() == QProcess::Running) return false;
        QThread::msleep(100);
    }
    return false;
}

void MosquittoBroker::stop() {
    if (!process_) return;
    if (process_->state() != QProcess::NotRunning) {
        process_->terminate();
        if (!process_->waitForFinished(3000)) {
            process_->kill();
            process_->waitForFinished(3000);
        }
    }
    process_.reset();
}

bool MosquittoBroker::isRunning() const { return process_ && process_->state() == QProcess::Running; }

QStringList MosquittoBroker::subscriptions(const QString& clientId) const {
    // The broker logs each topic of a SUBSCRIBE as "<time>: <client id> <qos> <topic>".
    QStringList topics;
    const QString marker = QStringLiteral(": ") + clientId + QLatin1Char(' ');
    for (const QString& line : log().split(QLatin1Char('\n'))) {
        const qsizetype at = line.indexOf(marker);
        if (at < 0) continue;
        const QStringList rest = line.mid(at + marker.size()).split(QLatin1Char(' '));
        if (rest.size() == 2 && rest[0].size() == 1 && rest[0][0].isDigit()) topics << rest[1].trimmed();
    }
    return topics;
}

QString MosquittoBroker::log() const {
    QFile f(dir_.filePath(QStringLiteral("mosquitto.log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace pos::test
