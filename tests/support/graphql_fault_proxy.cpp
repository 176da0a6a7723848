#include "support/graphql_fault_proxy.h"

#include <QHostAddress>
#include <QPointer>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <optional>

namespace pos::test {

namespace {

// The head of one HTTP request and the bytes of its body, once all of them arrived.
struct ProxiedRequest {
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

std::optional<ProxiedRequest> completeRequest(const QByteArray& bytes) {
    const qsizetype end = bytes.indexOf("\r\n\r\n");
    if (end < 0) return std::nullopt;
    ProxiedRequest r;
    qsizetype length = 0;
    const QList<QByteArray> lines = bytes.left(end).split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) continue;
        const QByteArray name = line.left(colon).trimmed();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name.compare("content-length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
        r.headers.append({name, value});
    }
    if (bytes.size() < end + 4 + length) return std::nullopt;
    r.body = bytes.mid(end + 4, length);
    return r;
}

QByteArray httpReply(int status, const QByteArray& body, qsizetype announced) {
    return "HTTP/1.1 " + QByteArray::number(status) + " Scripted\r\nContent-Type: application/json\r\nContent-Length: " +
           QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

GraphQLFaultProxy::GraphQLFaultProxy(QString upstream) : upstream_(std::move(upstream)) {
    network_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QObject::connect(&server_, &QTcpServer::newConnection, [this]() {
        while (QTcpSocket* s = server_.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, buffer]() {
                *buffer += s->readAll();
                if (!completeRequest(*buffer)) return;
                QObject::disconnect(s, &QTcpSocket::readyRead, nullptr, nullptr);
                serve(s, *buffer);
            });
        }
    });
    server_.listen(QHostAddress::LocalHost, 0);
}

GraphQLFaultProxy::~GraphQLFaultProxy() { server_.close(); }

QString GraphQLFaultProxy::endpoint() const { return QStringLiteral("http://127.0.0.1:%1/graphql").arg(server_.serverPort()); }

void GraphQLFaultProxy::spoilNext(const QString& operationName, nlohmann::json fault) {
    spoils_.push_back({operationName, std::move(fault)});
}

int GraphQLFaultProxy::received(const QString& operationName) const {
    return int(std::count(received_.begin(), received_.end(), operationName));
}

void GraphQLFaultProxy::clear() {
    spoils_.clear();
    received_.clear();
}

void GraphQLFaultProxy::serve(QTcpSocket* socket, QByteArray bytes) {
    const ProxiedRequest request = *completeRequest(bytes);
    const nlohmann::json body = nlohmann::json::parse(request.body.toStdString(), nullptr, false);
    const QString operation =
        body.is_object() && body.value("operationName", nlohmann::json()).is_string()
            ? QString::fromStdString(body["operationName"].get<std::string>())
            : QString();
    received_.push_back(operation);
    nlohmann::json fault;
    for (auto it = spoils_.begin(); it != spoils_.end(); ++it) {
        if (it->operationName != operation) continue;
        if (const int skip = it->fault.value("skip", 0); skip > 0) {
            it->fault["skip"] = skip - 1;
            break;
        }
        fault = it->fault;
        spoils_.erase(it);
        break;
    }
    if (fault.is_object() && fault.value("before", false)) {
        answer(socket, fault, 200, {});
        return;
    }
    QNetworkRequest forward{QUrl(upstream_)};
    for (const auto& [name, value] : request.headers) {
        if (name.compare("host", Qt::CaseInsensitive) == 0 || name.compare("content-length", Qt::CaseInsensitive) == 0) continue;
        forward.setRawHeader(name, value);
    }
    QNetworkReply* reply = network_.post(forward, request.body);
    const QPointer<QTcpSocket> client(socket);
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, client, fault]() {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray upstreamBody = reply->readAll();
        if (!client) return;
        if (!fault.is_object()) {
            client->write(httpReply(status, upstreamBody, upstreamBody.size()));
            client->disconnectFromHost();
            return;
        }
        answer(client, fault, status, upstreamBody);
    });
}

void GraphQLFaultProxy::answer(QTcpSocket* socket, const nlohmann::json& fault, int status, QByteArray body) {
    const std::string kind = fault.value("kind", std::string());
    const QByteArray given = QByteArray::fromStdString(fault.value("body", std::string()));
    if (kind == "drop") {
        socket->abort();
        return;
    }
    if (kind == "hold") return;  // the client's time limit ends the call
    if (kind == "cut") {
        socket->write(httpReply(status, body.left(body.size() / 2), body.size()));
        socket->flush();
        socket->abort();
        return;
    }
    if (kind == "status") {
        socket->write(httpReply(fault.value("status", 500), given, given.size()));
    } else if (kind == "raw") {
        socket->write(httpReply(200, given, given.size()));
    } else if (kind == "errorsBeside") {
        nlohmann::json answered = nlohmann::json::parse(body.toStdString(), nullptr, false);
        if (answered.is_object())
            answered["errors"] = nlohmann::json::array({{{"message", "Scripted error beside the data"}}});
        const QByteArray text = QByteArray::fromStdString(answered.dump());
        socket->write(httpReply(200, text, text.size()));
    } else {
        socket->write(httpReply(status, body, body.size()));
    }
    socket->disconnectFromHost();
}

std::vector<StockMoveFault> stockMoveFaults() {
    using J = nlohmann::json;
    return {
        {"connection dropped after booking", {{"kind", "drop"}}, true},
        {"connection dropped before booking", {{"kind", "drop"}, {"before", true}}, false},
        {"200 cut short", {{"kind", "cut"}}, true},
        {"200 malformed", {{"kind", "raw"}, {"body", "{\"data\": {"}}, true},
        {"200 empty body", {{"kind", "raw"}, {"body", ""}}, true},
        {"200 list body", {{"kind", "raw"}, {"body", "[1, 2]"}}, true},
        {"200 data as text", {{"kind", "raw"}, {"body", "{\"data\": \"done\"}"}}, true},
        {"200 data of the wrong kind", {{"kind", "raw"}, {"body", J{{"data", J::array()}}.dump()}}, true},
        {"200 errors beside the data", {{"kind", "errorsBeside"}}, true},
        {"500 after booking", {{"kind", "status"}, {"status", 500}}, true},
        {"500 before booking", {{"kind", "status"}, {"status", 500}, {"before", true}}, false},
        {"502 page after booking", {{"kind", "status"}, {"status", 502}, {"body", "<html>Bad Gateway</html>"}}, true},
        {"504 after booking", {{"kind", "status"}, {"status", 504}}, true},
        {"no answer within the time limit", {{"kind", "hold"}}, true},
    };
}

}  // namespace pos::test
