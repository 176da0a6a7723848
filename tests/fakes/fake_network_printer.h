#pragma once
// A network receipt printer for tests: a TCP server on a loopback address of its own
// (127.0.0.2, 127.0.0.3 …, port 9100) that records each connection's bytes and the time it was
// open, and can refuse connections, drop a connection after some bytes, stall (take nothing)
// or take its data late.
#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class QTcpServer;
class QTcpSocket;

namespace pos::test {

class FakeNetworkPrinter : public QObject {
public:
    struct Connection {
        QByteArray bytes{};
        qint64 openedMs = 0;   // on the time line of every fake printer (elapsedMs)
        qint64 closedMs = -1;  // -1 while open
        bool droppedByPrinter = false;
    };

    explicit FakeNetworkPrinter(QObject* parent = nullptr);
    ~FakeNetworkPrinter() override;
    FakeNetworkPrinter(const FakeNetworkPrinter&) = delete;
    FakeNetworkPrinter& operator=(const FakeNetworkPrinter&) = delete;

    QString address() const { return address_.toString(); }
    int port() const { return port_; }

    // Back to the normal printer: every connection is taken and read at once.
    void record();
    // Nothing listens on the address any more: connections are refused.
    void refuse();
    // Each connection is closed by the printer once it has taken this many bytes.
    void dropAfter(qint64 bytes);
    // Connections are taken but never read: the sender's buffers fill and stay full.
    void stall();
    // Each connection is read only this long after it was taken.
    void delayReads(int ms);
    // Connection attempts are never answered (the printer is off the network): they wait for
    // the sender's own time-out.
    void unanswered();

    const std::vector<Connection>& connections() const { return connections_; }
    int closedConnections() const;
    // Everything received, all connections in order.
    QByteArray allBytes() const;
    // Processes events until `count` connections have been closed.
    bool waitForClosed(int count, int timeoutMs = 10000);
    // Two connections of this printer open at the same time.
    bool connectionsOverlapped() const;
    static qint64 elapsedMs();

private:
    enum class Mode { record, dropAfter, stall, delay };
    void listen();
    void take(QTcpSocket* socket, int index);
    void read(QTcpSocket* socket, int index);

    std::unique_ptr<QTcpServer> server_;
    QHostAddress address_;
    int port_ = 9100;
    Mode mode_ = Mode::record;
    qint64 dropAfter_ = 0;
    int delayMs_ = 0;
    std::vector<Connection> connections_;
    int silentSocket_ = -1;               // a listener whose queue is kept full
    int reservedSocket_ = -1;             // holds the address while connections are refused
    std::unique_ptr<QTcpSocket> filler_;  // the connection that fills it
};

}  // namespace pos::test
