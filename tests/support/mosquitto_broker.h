#pragma once
// A private MQTT broker for tests: Debian's mosquitto on loopback, on two free ports (plain
// MQTT and WebSocket), with a temporary configuration. It can be stopped and started again on
// the same ports and is stopped when the fixture goes away.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace pos::test {

class MosquittoBroker {
public:
    MosquittoBroker();
    ~MosquittoBroker();
    MosquittoBroker(const MosquittoBroker&) = delete;
    MosquittoBroker& operator=(const MosquittoBroker&) = delete;

    // Whether the mosquitto program is installed (tests skip without it).
    static bool available();

    // Starts the broker and waits until both listeners accept connections.
    bool start(int timeoutMs = 5000);
    void stop();
    bool restart(int timeoutMs = 5000) {
        stop();
        return start(timeoutMs);
    }
    bool isRunning() const;

    quint16 tcpPort() const { return tcpPort_; }
    quint16 wsPort() const { return wsPort_; }
    QString tcpUri() const;  // tcp://127.0.0.1:P
    QString wsUri() const;   // ws://127.0.0.1:P/mqtt
    QString log() const;     // the broker's own log, for failure messages
    // Each topic the client subscribed to, once per time a SUBSCRIBE carried it, in order (from
    // the broker's log, over its restarts).
    QStringList subscriptions(const QString& clientId) const;

private:
    void writeConfig();
    QTemporaryDir dir_;
    quint16 tcpPort_ = 0;
    quint16 wsPort_ = 0;
    std::unique_ptr<QProcess> process_;
};

// A port on 127.0.0.1 that nothing listens on at the moment of the call.
quint16 freeLoopbackPort();
// Whether something accepts TCP connections on 127.0.0.1:port.
bool loopbackPortAccepts(quint16 port);

}  // namespace pos::test
