#include "demo_server.h"

#include <QFile>
#include <QSaveFile>

#include <QFile>
#include <QHttpServerRequest>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

namespace demo {

// ---- Request ----

QString Request::param(const QString& name) const {
    auto it = params.find(name);
    return it == params.end() ? QString() : it->second;
}

QByteArray Request::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return {};
}

bool Request::hasHeader(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

std::optional<QString> Request::queryValue(const QString& key) const {
    const QStringList all = queryValues(key);
    if (all.isEmpty()) return std::nullopt;
    return all.first();
}

// Keys are compared decoded: "ids%5B%5D" and "ids[]" are the same key.
QStringList Request::queryValues(const QString& key) const {
    QStringList out;
    for (const auto& [k, v] : query.queryItems(QUrl::FullyDecoded))
        if (k == key) out << v;
    return out;
}

Json Request::json() const {
    if (body.trimmed().isEmpty()) return Json::object();
    try {
        return Json::parse(body.toStdString());
    } catch (const std::exception&) {
        return Json::object();
    }
}

QString Request::bearerToken() const {
    const QByteArray value = header("Authorization");
    if (!value.startsWith("Bearer ")) return {};
    return QString::fromUtf8(value.mid(7));
}

// ---- Replies ----

Reply rawJson(int status, const Json& body) {
    Reply r;
    r.status = status;
    r.body = QByteArray::fromStdString(body.dump());
    return r;
}

Reply ok(const Json& data) {
    OJson envelope;
    envelope["data"] = OJson::parse(data.dump());
    envelope["errors"] = nullptr;
    envelope["isSuccess"] = true;
    Reply r;
    r.body = QByteArray::fromStdString(envelope.dump());
    return r;
}

Reply failEnvelope(const Json& errors, const Json& data) {
    OJson envelope;
    envelope["data"] = OJson::parse(data.dump());
    envelope["errors"] = OJson::parse(errors.dump());
    envelope["isSuccess"] = false;
    Reply r;
    r.body = QByteArray::fromStdString(envelope.dump());
    return r;
}

Reply error(int status, const QString& code, const QString& message, const QString& path) {
    OJson body;
    body["code"] = status;
    body["timestamp"] = ss(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    body["path"] = path.isEmpty() ? OJson(nullptr) : OJson(ss(path));
    body["method"] = nullptr;
    body["error"] = ss(code);
    body["message"] = message.isEmpty() ? OJson(nullptr) : OJson(ss(message));
    body["response"] = nullptr;
    Reply r;
    r.status = status;
    r.body = QByteArray::fromStdString(body.dump());
    return r;
}

Reply unauthorized() { return error(401, QStringLiteral("unauthorized"), QStringLiteral("Sign in again")); }
Reply notFound(const QString& path) { return error(404, QStringLiteral("not_found"), QStringLiteral("No such endpoint"), path); }

// ---- Registrar ----

std::vector<std::pair<const char*, AreaSetup>>& registeredAreas() {
    static std::vector<std::pair<const char*, AreaSetup>> areas;
    return areas;
}

Registrar::Registrar(const char* area, AreaSetup setup) { registeredAreas().emplace_back(area, setup); }

// ---- Server ----

namespace {

QString methodName(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    default: return QStringLiteral("UNKNOWN");
    }
}

QByteArray reasonPhrase(int status) {
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 409: return "Conflict";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray tokenPart(const QString& s) {
    return s.toUtf8().toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

}  // namespace

DemoServer::DemoServer(Options options) : options_(std::move(options)) { resetState(); }

void DemoServer::route(const QString& method, const QString& pattern, Handler handler) {
    routes_.push_back(Route{method.toUpper(), pattern.split(QLatin1Char('/'), Qt::SkipEmptyParts), std::move(handler)});
}

const Json& DemoServer::fixture(const QString& name) {
    auto it = fixtures_.find(name);
    if (it != fixtures_.end()) return it->second;
    Json value = Json::object();
    QFile file(options_.dataDir + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (file.open(QIODevice::ReadOnly)) {
        try {
            value = Json::parse(file.readAll().toStdString());
        } catch (const std::exception& e) {
            QTextStream(stderr) << "fixture " << name << " is not JSON: " << e.what() << "\n";
        }
    } else {
        QTextStream(stderr) << "fixture " << name << " not found in " << options_.dataDir << "\n";
    }
    return fixtures_.emplace(name, std::move(value)).first->second;
}

QString DemoServer::issueToken(const QString& userId, const QString& shopId) {
    const quint64 nonce = QRandomGenerator::global()->generate64();
    return QStringLiteral("demo.%1.%2.%3")
        .arg(QString::fromLatin1(tokenPart(userId)), QString::fromLatin1(tokenPart(shopId)), QString::number(nonce, 16));
}

const Json* DemoServer::findUser(const QString& userId) {
    const Json& users = fixture(QStringLiteral("auth"))["users"];
    if (!users.is_array()) return nullptr;
    for (const auto& u : users)
        if (u.value("user", Json::object()).value("id", "") == ss(userId)) return &u;
    return nullptr;
}

std::optional<DemoServer::Session> DemoServer::currentUser(const Request& request) {
    const QStringList parts = request.bearerToken().split(QLatin1Char('.'));
    if (parts.size() != 4 || parts[0] != QLatin1String("demo")) return std::nullopt;
    const auto decode = [](const QString& p) {
        return QString::fromUtf8(QByteArray::fromBase64(p.toLatin1(), QByteArray::Base64UrlEncoding));
    };
    Session s{decode(parts[1]), decode(parts[2]), Json::object()};
    const Json* user = findUser(s.userId);
    if (!user) return std::nullopt;
    s.user = *user;
    return s;
}

void DemoServer::addFault(Fault fault) { faults_.push_back(std::move(fault)); }
void DemoServer::clearFaults() { faults_.clear(); }
void DemoServer::clearLog() { log_.clear(); }

void DemoServer::resetState() {
    state_ = Json::object();
    fixtures_.clear();
}

namespace {
// What a restart keeps: the users' work and the feature switches set for the terminal, not the
// scripted faults, logs or test controls.
const char* const kKeptState[] = {"orderStore",      "shifts",  "tables",    "manualDiscounts",
                                  "createdProducts", "serving", "appConfig", "kitchen"};
}  // namespace

void DemoServer::loadState() {
    if (options_.stateFile.isEmpty() || options_.fresh) return;
    QFile file(options_.stateFile);
    if (!file.open(QIODevice::ReadOnly)) return;
    const Json kept = Json::parse(file.readAll().toStdString(), nullptr, false);
    if (!kept.is_object()) {
        qWarning("demo-backoffice: %s does not read as JSON; starting empty", qPrintable(options_.stateFile));
        return;
    }
    for (const char* key : kKeptState)
        if (kept.contains(key)) state_[key] = kept[key];
}

void DemoServer::saveState() const {
    if (options_.stateFile.isEmpty()) return;
    Json kept = Json::object();
    for (const char* key : kKeptState)
        if (state_.contains(key)) kept[key] = state_[key];
    // Written beside and moved over, so a stop halfway leaves the last whole state.
    QSaveFile file(options_.stateFile);
    if (!file.open(QIODevice::WriteOnly)) return;
    file.write(QByteArray::fromStdString(kept.dump()));
    file.commit();
}

void DemoServer::publish(const QString& topic, const Json& payload) {
    if (publisher_) publisher_(topic, QByteArray::fromStdString(payload.dump()));
}

void DemoServer::runStarted() {
    for (auto& fn : started_) fn();
}

std::optional<Fault> DemoServer::takeFault(const QString& method, const QString& path) {
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (!it->method.isEmpty() && it->method.compare(method, Qt::CaseInsensitive) != 0) continue;
        const bool prefix = it->path.endsWith(QLatin1Char('*'));
        const bool hit = prefix ? path.startsWith(it->path.chopped(1)) : path == it->path;
        if (!hit) continue;
        Fault f = *it;
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return f;
    }
    return std::nullopt;
}

bool DemoServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    Request req;
    req.method = methodName(request.method());
    const QString encodedPath = request.url().path(QUrl::FullyEncoded);
    for (const QString& seg : encodedPath.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        req.segments << QUrl::fromPercentEncoding(seg.toUtf8());
    req.path = QLatin1Char('/') + req.segments.join(QLatin1Char('/'));
    req.query = request.query();
    req.headers = request.headers();
    req.body = request.body();

    const bool control = req.path.startsWith(QLatin1String("/__control"));
    if (!control) {
        if (log_.size() >= 1000) log_.erase(log_.begin());
        log_.push_back(LoggedRequest{req.method, req.path, request.url().toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority),
                                     req.headers, req.body});
    }

    const std::optional<Fault> fault = control ? std::nullopt : takeFault(req.method, req.path);

    Reply reply = notFound(req.path);
    // A refusal answers at once: the back office did none of the request's work.
    if (fault && fault->refuse)
        reply = error(fault->status ? fault->status : 500, QStringLiteral("refused"),
                      QStringLiteral("refused by a scripted fault"), req.path);
    for (const Route& r : routes_) {
        if (fault && fault->refuse) break;
        if (r.method != req.method) continue;
        std::map<QString, QString> params;
        bool match = true;
        int i = 0;
        for (; i < r.pattern.size(); ++i) {
            const QString& p = r.pattern[i];
            if (p == QLatin1String("*")) {
                params[QStringLiteral("*")] = req.segments.mid(i).join(QLatin1Char('/'));
                i = int(req.segments.size());
                break;
            }
            if (i >= req.segments.size()) {
                match = false;
                break;
            }
            if (p.startsWith(QLatin1Char(':')))
                params[p.mid(1)] = req.segments[i];
            else if (p != req.segments[i]) {
                match = false;
                break;
            }
        }
        if (!match || i != req.segments.size()) continue;
        req.params = std::move(params);
        try {
            reply = r.handler(req);
        } catch (const std::exception& e) {
            qWarning("demo-backoffice: %s %s failed: %s", qPrintable(req.method), qPrintable(req.path), e.what());
            reply = error(500, QStringLiteral("internal_error"), QString::fromUtf8(e.what()), req.path);
        }
        if (req.method != QLatin1String("GET")) saveState();
        break;
    }

    if (fault && fault->hold) {
        QPointer<QTcpSocket> guard(socket);
        held_.push_back([this, guard, reply, f = *fault]() {
            if (guard) send(guard, reply, &f);
        });
    } else if (fault && fault->delayMs > 0) {
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(fault->delayMs, this, [this, guard, reply, f = *fault]() {
            if (guard) send(guard, reply, &f);
        });
    } else {
        send(socket, reply, fault ? &*fault : nullptr);
    }
    return true;
}

int DemoServer::releaseHeld() {
    std::vector<std::function<void()>> answers;
    answers.swap(held_);
    for (auto& answer : answers) answer();
    return int(answers.size());
}

void DemoServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    send(socket, notFound(request.url().path()), nullptr);
}

void DemoServer::send(QTcpSocket* socket, const Reply& original, const Fault* fault) {
    Reply reply = original;
    if (fault) {
        if (fault->drop) {
            socket->disconnectFromHost();
            return;
        }
        if (fault->status) reply.status = fault->status;
        if (fault->body) reply.body = QByteArray::fromStdString(fault->body->dump());
        if (fault->rawBody) reply.body = *fault->rawBody;
        if (fault->malformed) reply.body = "{\"data\": [{\"id\": \"p1\", \"name\": <html>oops";
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: keep-alive\r\n\r\n";
    if (fault && fault->truncated) {
        socket->write(head + reply.body.left(reply.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    }
    socket->write(head + reply.body);
}

}  // namespace demo
