#pragma once
// A loopback stand-in for the shop's LAN deduct and message service: plain HTTP on
// 127.0.0.1, records every request (method, path, headers, body) and answers each with the
// scripted status and body, or closes the connection without an answer.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrlQuery>
#include <memory>
#include <vector>

namespace pos::test {

class FakeDeductService {
public:
    struct Received {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        // The form body as ordered pairs; a key sent without "=" has a null value.
        QList<QPair<QString, QString>> form() const {
            QList<QPair<QString, QString>> out;
            for (const QByteArray& part : body.split('&')) {
                if (part.isEmpty()) continue;
                const int eq = part.indexOf('=');
                auto dec = [](QByteArray s) { return QUrl::fromPercentEncoding(s.replace('+', ' ')); };
                out.append({dec(eq < 0 ? part : part.left(eq)), eq < 0 ? QString() : dec(part.mid(eq + 1))});
            }
            return out;
        }
        QString formValue(const QString& key) const {
            for (const auto& [k, v] : form())
                if (k == key) return v;
            return {};
        }
    };

    FakeDeductService() {
        QObject::connect(&server_, &QTcpServer::newConnection, [this]() {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer]() {
                    *buffer += s->readAll();
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    Received r;
                    const QList<QByteArray> lines = buffer->left(end).split('\n');
                    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                    r.method = first.value(0);
                    r.path = first.value(1);
                    qsizetype length = 0;
                    for (int i = 1; i < lines.size(); ++i) {
                        const QByteArray line = lines[i].trimmed();
                        const int colon = line.indexOf(':');
                        if (colon <= 0) continue;
                        const QByteArray name = line.left(colon).trimmed().toLower();
                        r.headers[name] = line.mid(colon + 1).trimmed();
                        if (name == "content-length") length = line.mid(colon + 1).trimmed().toLongLong();
                    }
                    if (buffer->size() < end + 4 + length) return;
                    r.body = buffer->mid(end + 4, length);
                    received.push_back(r);
                    if (drop) {
                        s->abort();
                        s->deleteLater();
                        return;
                    }
                    const QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) +
                                             " X\r\nContent-Type: application/json\r\n"
                                             "Content-Length: " +
                                             QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer;
                    s->write(reply);
                    s->disconnectFromHost();
                    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
                });
            }
        });
        server_.listen(QHostAddress::LocalHost, 0);
    }

    quint16 port() const { return server_.serverPort(); }

    // What the next requests get.
    int status = 200;
    QByteArray answer = R"({"data":"ok","error":null,"message":"done","status":"1"})";
    bool drop = false;

    std::vector<Received> received;

private:
    QTcpServer server_;
};

}  // namespace pos::test
