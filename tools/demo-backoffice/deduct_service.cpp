// The shop's LAN deduct and message service for the Drevik edition, on loopback beside the back
// office (--deduct-port P): "/fninf" tells what it is, "/udeduct" charges (m=1) or checks (m=0) an
// order's total, "/mess" takes a message. Every form needs its time stamp and token; a charge of
// an order already charged is refused, so one sale is never charged twice. What it did is kept in
// the state under "deductions" and "deductMessages".
#include "demo_server.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>

namespace {

using demo::Json;

std::map<QString, QString> deductForm(const QByteArray& body) {
    std::map<QString, QString> out;
    for (const QByteArray& part : body.split('&')) {
        if (part.isEmpty()) continue;
        const int eq = part.indexOf('=');
        const auto decode = [](QByteArray s) { return QUrl::fromPercentEncoding(s.replace('+', ' ')); };
        out[decode(eq < 0 ? part : part.left(eq))] = eq < 0 ? QString() : decode(part.mid(eq + 1));
    }
    return out;
}

Json deductAnswer(demo::DemoServer& server, const QByteArray& path, const std::map<QString, QString>& form) {
    const auto has = [&form](const char* key) {
        const auto it = form.find(QString::fromLatin1(key));
        return it != form.end() && !it->second.isEmpty();
    };
    const auto value = [&form](const char* key) {
        const auto it = form.find(QString::fromLatin1(key));
        return it == form.end() ? QString() : it->second;
    };
    const auto refused = [](const char* message) {
        return Json{{"data", nullptr}, {"error", message}, {"message", message}, {"status", "0"}};
    };
    if (path == "/fninf") return Json{{"rd", 1}, {"ver", "demo-1"}};
    if (!has("ts") || !has("tk")) return refused("token missing");
    if (path == "/udeduct") {
        if (!has("orderid") || !has("total")) return refused("order or total missing");
        Json& done = server.state()["deductions"];
        if (!done.is_array()) done = Json::array();
        const bool charge = value("m") != QLatin1String("0");
        for (const auto& d : done)
            if (charge && d.value("orderid", "") == demo::ss(value("orderid")) && d.value("charged", false))
                return refused("order already charged");
        done.push_back({{"orderid", demo::ss(value("orderid"))},
                        {"total", value("total").toDouble()},
                        {"user", demo::ss(value("user"))},
                        {"charged", charge}});
        return Json{{"data", "ok"}, {"error", nullptr}, {"message", charge ? "charged" : "can charge"}, {"status", "1"}};
    }
    if (path == "/mess") {
        Json& messages = server.state()["deductMessages"];
        if (!messages.is_array()) messages = Json::array();
        messages.push_back({{"content", demo::ss(value("content"))}, {"sender", demo::ss(value("sender"))}});
        return Json{{"data", "ok"}, {"error", nullptr}, {"message", "sent"}, {"status", "1"}};
    }
    return refused("unknown call");
}

}  // namespace

DEMO_ROUTES(deduct) {
    server.onStarted([&server] {
        const quint16 port = server.options().deductPort;
        if (port == 0) return;
        auto* listener = new QTcpServer(&server);
        if (!listener->listen(QHostAddress::LocalHost, port)) {
            qWarning("demo-backoffice: the deduct service cannot listen on 127.0.0.1:%u", unsigned(port));
            return;
        }
        QObject::connect(listener, &QTcpServer::newConnection, listener, [&server, listener] {
            while (QTcpSocket* socket = listener->nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [&server, socket, buffer] {
                    *buffer += socket->readAll();
                    const int end = buffer->indexOf("\r\n\r\n");
                    if (end < 0) return;
                    qsizetype length = 0;
                    const QList<QByteArray> lines = buffer->left(end).split('\n');
                    for (const QByteArray& line : lines)
                        if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toLongLong();
                    if (buffer->size() < end + 4 + length) return;
                    const QByteArray path = lines.value(0).trimmed().split(' ').value(1);
                    const QByteArray answer =
                        QByteArray::fromStdString(deductAnswer(server, path, deductForm(buffer->mid(end + 4, length))).dump());
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                  QByteArray::number(answer.size()) + "\r\nConnection: close\r\n\r\n" + answer);
                    socket->disconnectFromHost();
                });
            }
        });
    });
}
