#pragma once
// A broker on loopback that accepts the connection and then answers nothing more: a request stays
// in flight for as long as the case wants. With `answerConnect` the CONNECT gets its CONNACK
// ("accepted") and only what follows goes unanswered; without it the first attempt itself stays
// in flight until the client library's connect time-out.
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace pos::test {

class SilentBroker {
public:
    explicit SilentBroker(bool answerConnect = true) : answerConnect_(answerConnect) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                socket_ = s;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray bytes = s->readAll();
                    if (bytes.isEmpty() || quint8(bytes[0]) != 0x10) return;
                    ++connects_;
                    if (answerConnect_ && !accepted_) {
                        accepted_ = true;
                        s->write(QByteArray("\x20\x02\x00\x00", 4));
                    }
                });
            }
        });
    }
    QString uri() const { return "tcp://127.0.0.1:" + QString::number(server_.serverPort()); }
    // CONNECT packets received so far (each at the start of what one read brought).
    int connects() const { return connects_; }
    void dropConnection() {
        if (socket_) socket_->abort();
    }

private:
    QTcpServer server_;
    QTcpSocket* socket_ = nullptr;
    bool answerConnect_;
    bool accepted_ = false;
    int connects_ = 0;
};

}  // namespace pos::test
