#include "data/remote/inventory/inventory_graphql_client.h"

#include "common/core/json_depth.h"
#include "common/core/json_library.h"
#include "common/core/off_thread.h"
#include "common/network/one_shot_body.h"

#include <QCoroNetworkReply>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSet>
#include <QSslConfiguration>
#include <QTimer>
#include <cstdio>

namespace pos::inventory {

namespace {
#ifndef NDEBUG
Q_LOGGING_CATEGORY(lcInventoryGql, "InventoryGQL")
#endif

// What stands in the log in place of the Authorization value.
constexpr const char* kMaskedAuthorization = "Bearer ***";

// The development log: standard error, in debug builds, while the category is on; the entry
// never passes the application's message handler, so it never reaches the log file.
void writeDevelopmentLog(const QString& entry) {
#ifndef NDEBUG
    if (!lcInventoryGql().isDebugEnabled()) return;
    const QByteArray bytes = entry.toUtf8();
    std::fprintf(stderr, "[%s] %s\n", lcInventoryGql().categoryName(), bytes.constData());
#else
    Q_UNUSED(entry);
#endif
}

gql::OperationFailure inventoryFailure(gql::OperationFailure::Kind kind, QString text, int status = 0) {
    gql::OperationFailure f;
    f.kind = kind;
    f.linkError = std::move(text);
    f.httpStatus = status;
    return f;
}

std::vector<json::OJson> graphqlErrorsOf(const json::OJson& body) {
    std::vector<json::OJson> out;
    if (!body.is_object() || !body.contains("errors")) return out;
    const auto& errors = body["errors"];
    if (errors.is_array()) {
        for (const auto& e : errors) out.push_back(e);
    } else if (!errors.is_null()) {
        out.push_back(errors);
    }
    return out;
}

// Whether a request that failed without a reply may have reached the service: only a connection
// that never opened (refused, no such host, no secure channel) tells that it did not.
bool requestMayHaveArrived(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError: return false;
    default: return true;
    }
}

// The page size the request asks: its "limit" variable, else the default its document gives it.
std::optional<qint64> askedPageSizeOf(const gql::Request& request) {
    if (request.variables && request.variables->is_object()) {
        const auto it = request.variables->find("limit");
        if (it != request.variables->end() && it->is_number_integer()) return it->get<qint64>();
    }
    static const QRegularExpression defaultLimit(QStringLiteral(R"(\$limit\s*:\s*Int!?\s*=\s*(\d+))"));
    const QRegularExpressionMatch m = defaultLimit.match(request.document->text);
    if (m.hasMatch()) return m.captured(1).toLongLong();
    return std::nullopt;
}

// A root field's list that is longer than the count of all its matches ("total") or than the
// page asked: the reply is not one the service could give, and none of it is read.
std::optional<QString> oversizedListIn(const json::OJson& data, std::optional<qint64> asked) {
    for (const auto& [field, value] : data.items()) {
        const json::OJson* rows = nullptr;
        if (value.is_array()) rows = &value;
        if (value.is_object()) {
            const auto list = value.find("data");
            if (list != value.end() && list->is_array()) rows = &*list;
        }
        if (!rows) continue;
        const auto count = qint64(rows->size());
        if (value.is_object()) {
            const auto total = value.find("total");
            if (total != value.end() && total->is_number() && double(count) > total->get<double>())
                return QStringLiteral("%1 lists %2 rows for a total of %3")
                    .arg(QString::fromStdString(field))
                    .arg(count)
                    .arg(total->get<double>());
        }
        if (asked && *asked > 0 && count > *asked)
            return QStringLiteral("%1 lists %2 rows for a page of %3").arg(QString::fromStdString(field)).arg(count).arg(*asked);
    }
    return std::nullopt;
}
// The reply's body read into the response: refused when it nests too deep, is not a GraphQL
// reply, carries errors or lists more rows than it can; else its "data" object.
gql::Response replyOf(const QByteArray& replyBody, int code, const gql::Request& request) {
    using Kind = gql::OperationFailure::Kind;
    gql::Response response;
    response.bodyBytes = std::size_t(replyBody.size());
    const char* text = replyBody.constData();
    // Nesting past the limit every reply of the terminal is held to is refused unread: reading
    // it, and every copy of what was read, recurse once per level.
    if (json::nestsDeeperThan(std::string_view(text, std::size_t(replyBody.size())))) {
        response.failure = inventoryFailure(
            Kind::server, QStringLiteral("the reply nests deeper than %1 levels").arg(json::kMaxNesting), code);
        return response;
    }
    json::OJson parsed = json::OJson::parse(text, text + replyBody.size(), nullptr, false);
    if (code >= 300) {
        auto failure = inventoryFailure(Kind::server, QStringLiteral("the inventory service answered %1").arg(code), code);
        failure.graphqlErrors = graphqlErrorsOf(parsed);
        response.failure = std::move(failure);
        return response;
    }
    if (!parsed.is_object() || (!parsed.contains("data") && !parsed.contains("errors"))) {
        response.failure = inventoryFailure(Kind::server, QStringLiteral("the reply carries neither data nor errors"), code);
        return response;
    }
    auto errors = graphqlErrorsOf(parsed);
    if (!errors.empty()) {
        // Any GraphQL error discards the data, even where the reply also holds some.
        gql::OperationFailure failure;
        failure.kind = Kind::graphql;
        failure.httpStatus = code;
        failure.graphqlErrors = std::move(errors);
        const auto data = parsed.find("data");
        failure.dataBesideErrors = data != parsed.end() && !data->is_null();
        response.failure = std::move(failure);
        return response;
    }
    const auto data = parsed.find("data");
    if (data != parsed.end() && data->is_object()) {
        if (const auto oversized = oversizedListIn(*data, askedPageSizeOf(request))) {
            response.failure = inventoryFailure(Kind::server, QStringLiteral("malformed reply: ") + *oversized, code);
            return response;
        }
        auto* kept = new json::OJson(std::move(*data));
        if (response.bodyBytes >= gql::kReadOffThreadBytes) {
            // The tree of a large reply is let go on a worker too: freeing it takes frames' time.
            response.data = std::shared_ptr<const json::OJson>(
                kept, [](const json::OJson* tree) { offthread::release([tree] { delete tree; }); });
        } else {
            response.data = std::shared_ptr<const json::OJson>(kept);
        }
    }
    return response;
}
}  // namespace

std::optional<QString> tenantClaimOf(const QString& token) {
    if (token.isEmpty()) return std::nullopt;
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(parts[1].toLatin1(),
                                                        QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    const QByteArray& bytes = decoded.decoded;
    const char* text = bytes.constData();
    const json::Json payload = json::Json::parse(text, text + bytes.size(), nullptr, false);
    if (!payload.is_object()) return std::nullopt;
    const auto it = payload.find("tenantId");
    if (it == payload.end() || !it->is_string()) return std::nullopt;
    const QString tenant = QString::fromStdString(it->get_ref<const std::string&>());
    if (tenant.isEmpty()) return std::nullopt;
    return tenant;
}

QString curlLogEntry(const QString& endpoint, const QList<std::pair<QByteArray, QByteArray>>& contextHeaders,
                     const QByteArray& body) {
    QStringList lines{QStringLiteral("curl -X POST")};
    for (const auto& [name, value] : contextHeaders) {
        const bool secret = name.compare("Authorization", Qt::CaseInsensitive) == 0;
        lines << QStringLiteral("-H \"%1: %2\"")
                     .arg(QString::fromLatin1(name),
                          secret ? QString::fromLatin1(kMaskedAuthorization) : QString::fromUtf8(value));
    }
    lines << QStringLiteral("-H \"Content-Type: application/json\"");
    QString escaped = QString::fromUtf8(body);
    escaped.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    lines << QStringLiteral("-d \"%1\"").arg(escaped);
    lines << QStringLiteral("\"%1\"").arg(endpoint);
    return QStringLiteral("\n🔶 GraphQL cURL:\n") + lines.join(QStringLiteral(" \\\n  ")) + QStringLiteral("\n");
}

InventoryGraphQLClient::InventoryGraphQLClient(InventoryClientOptions options)
    : options_(std::move(options)), network_(std::make_shared<QNetworkAccessManager>()) {
    // Nothing of the inventory is kept: no cache on the manager, redirects are answers of their own.
    network_->setCache(nullptr);
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    if (!options_.requestLog) options_.requestLog = writeDevelopmentLog;
}

InventoryGraphQLClient::~InventoryGraphQLClient() {
    // The manager deletes its replies with it, and a request whose reply is deleted never answers:
    // its caller would wait for good. Each request still on its way ends here instead, as a reply
    // that never came; so does one that a caller sends in answer while the client closes.
    QSet<QNetworkReply*> ended;
    for (bool more = true; more;) {
        more = false;
        for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly)) {
            if (reply->isFinished() || ended.contains(reply)) continue;
            ended.insert(reply);
            more = true;
            reply->abort();  // its caller goes on from here, and may send or end others
            break;
        }
    }
}

QCoro::Task<gql::Response> InventoryGraphQLClient::execute(gql::Request request) {
    using Kind = gql::OperationFailure::Kind;
    gql::Response response;
    if (!request.document) {
        response.failure = inventoryFailure(Kind::network, QStringLiteral("no operation document"));
        co_return response;
    }
    // The stages before the wire: the token, then the tenant it names (else the user's).
    const std::weak_ptr<QNetworkAccessManager> alive = network_;
    std::optional<QString> token;
    if (options_.readAccessToken) token = co_await options_.readAccessToken();
    // The client may have closed while the token was read: nothing of it is touched then.
    if (alive.expired()) {
        response.failure = inventoryFailure(Kind::network, QStringLiteral("the inventory client closed"));
        co_return response;
    }
    QList<std::pair<QByteArray, QByteArray>> context;
    if (token) context.append({"Authorization", "Bearer " + token->toUtf8()});
    if (token) {
        if (const auto claim = tenantClaimOf(*token)) context.append({"x-tenant-id", claim->toUtf8()});
    }
    const QString userTenant = options_.readTenantId ? options_.readTenantId() : QString();

    json::OJson body = json::OJson::object();
    body["operationName"] = request.document->operationName.toStdString();
    body["variables"] = request.variables ? *request.variables : json::OJson::object();
    body["query"] = request.document->text.toStdString();
    const QByteArray payload = QByteArray::fromStdString(body.dump());
    try {
        options_.requestLog(curlLogEntry(options_.endpoint, context, payload));
    } catch (...) {
        // The log never fails a request.
    }

    const QUrl url(options_.endpoint);
    if (!url.isValid() || url.scheme().isEmpty()) {
        response.failure = inventoryFailure(Kind::network, QStringLiteral("invalid inventory address"));
        co_return response;
    }
    QNetworkRequest nreq(url);
    nreq.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    nreq.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    nreq.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    nreq.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Later entries override earlier ones: the fixed headers, the user's tenant, the context.
    nreq.setRawHeader("Content-type", "application/json");
    nreq.setRawHeader("Accept", "*/*");
    nreq.setRawHeader("x-tenant-id", userTenant.toUtf8());
    for (const auto& [name, value] : std::as_const(context)) nreq.setRawHeader(name, value);
    nreq.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        nreq.setSslConfiguration(ssl);
    }

    // Read once: a connection that drops fails the call rather than sending a mutation twice.
    idle_.beforeOneShot(*network_);
    auto* upload = new net::OneShotBody(payload);
    QNetworkReply* raw = network_->post(nreq, upload);
    upload->setParent(raw);
    const net::IdleConnections::Exchange onItsWay(idle_);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(raw, [](QNetworkReply* r) { r->deleteLater(); });

    const int timeoutMs = options_.timeoutMs;
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    limit.setTimerType(Qt::PreciseTimer);
    QObject::connect(&limit, &QTimer::timeout, raw, [&]() {
        timedOut = true;
        raw->abort();
    });
    limit.start(timeoutMs);
    if (!raw->isFinished()) co_await raw;
    limit.stop();

    if (timedOut) {
        response.failure = inventoryFailure(Kind::timeout, QStringLiteral("no answer within %1 ms").arg(timeoutMs));
        co_return response;
    }
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray replyBody = raw->readAll();
    const QNetworkReply::NetworkError err = raw->error();
    if (!status.isValid()) {
        response.failure =
            inventoryFailure(Kind::network, err != QNetworkReply::NoError ? raw->errorString() : QStringLiteral("no reply"));
        response.failure->requestSent = requestMayHaveArrived(err);
        co_return response;
    }
    if (err != QNetworkReply::NoError && int(err) < 200) {
        // Dropped mid-reply or refused: what came is not an answer.
        response.failure = inventoryFailure(Kind::network, raw->errorString());
        response.failure->requestSent = true;
        co_return response;
    }
    const int code = status.toInt();
    // A large reply (a whole list of a large shop) is read on a worker: reading it takes many
    // frames' time. What the worker reads (the body, the request's document and variables) is
    // left alone here meanwhile.
    if (std::size_t(replyBody.size()) >= gql::kReadOffThreadBytes) {
        auto read = [replyBody, code, request] { return replyOf(replyBody, code, request); };
        gql::Response answer = co_await offThread(std::move(read));
        co_return answer;
    }
    co_return replyOf(replyBody, code, request);
}

}  // namespace pos::inventory
