#include "common/network/http_client.h"

#include "common/core/async.h"
#include "common/core/json_depth.h"
#include "common/core/off_thread.h"

#include "common/network/one_shot_body.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace pos::net {

namespace {
// The blocks of a body in one piece, with room after its end for a streamed read's padding;
// the blocks are let go here (on a worker for a large body).
QByteArray joinedBody(std::vector<QByteArray>& blocks, qint64 size) {
    QByteArray body;
    if (blocks.size() == 1 && blocks.front().capacity() >= qsizetype(size) + qsizetype(HttpClient::kStreamPadding)) {
        body = std::move(blocks.front());
    } else {
        body.reserve(qsizetype(size) + qsizetype(HttpClient::kStreamPadding));
        for (const QByteArray& block : blocks) body.append(block);
    }
    blocks.clear();
    return body;
}

// Only white space, or nothing (without copying a large body as trimmed() would).
bool replyBodyIsBlank(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}
}  // namespace

const char* failureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::badResponse: return "bad response";
    case FailureKind::connectionError: return "connection error";
    case FailureKind::connectionTimeout: return "connection time-out";
    case FailureKind::receiveTimeout: return "receive time-out";
    case FailureKind::badCertificate: return "bad certificate";
    case FailureKind::cancelled: return "cancelled";
    case FailureKind::invalidBody: return "invalid body";
    case FailureKind::unknown: return "unknown";
    }
    return "unknown";
}

HttpClientFailure::HttpClientFailure(FailureKind kind, QString message, std::optional<HttpResponse> response)
    : std::runtime_error(std::string(failureKindName(kind)) + ": " + message.toStdString()),
      kind_(kind),
      message_(std::move(message)),
      response_(std::move(response)) {}

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    for (auto& [k, v] : headers) {
        if (k.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    }
    headers.emplace_back(name, value);
}

std::optional<QByteArray> HttpRequest::header(const QByteArray& name) const {
    for (const auto& [k, v] : headers)
        if (k.compare(name, Qt::CaseInsensitive) == 0) return v;
    return std::nullopt;
}

QString pathSegment(const QString& value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

namespace {

QByteArray enc(const QString& s) { return QUrl::toPercentEncoding(s); }

QByteArray scalarText(const QueryValue& v) {
    if (auto s = std::get_if<QString>(&v)) return enc(*s);
    if (auto i = std::get_if<qint64>(&v)) return QByteArray::number(*i);
    if (auto d = std::get_if<double>(&v)) return QByteArray::number(*d, 'g', 17);
    if (auto b = std::get_if<bool>(&v)) return *b ? "true" : "false";
    return {};
}

QString joinBaseAndPath(QString base, const QString& path) {
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (path.isEmpty()) return base;
    return path.startsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
}

}  // namespace

QByteArray encodeQuery(const std::vector<QueryEntry>& query) {
    QByteArray out;
    const auto add = [&out](const QString& key, const QByteArray& value) {
        if (!out.isEmpty()) out += '&';
        out += enc(key) + '=' + value;
    };
    for (const auto& [key, value] : query) {
        if (!value) continue;
        if (auto list = std::get_if<std::vector<QString>>(&*value)) {
            for (const auto& item : *list) add(key, enc(item));
        } else {
            add(key, scalarText(*value));
        }
    }
    return out;
}

QUrl resolveUrl(const QString& clientBase, const HttpRequest& request) {
    QString full;
    if (request.path.startsWith(QLatin1String("http:")) || request.path.startsWith(QLatin1String("https:"))) {
        full = request.path;
    } else {
        QString base = clientBase;
        if (request.baseUrl && !request.baseUrl->trimmed().isEmpty()) {
            const QUrl own(request.baseUrl->trimmed());
            base = own.isRelative() ? QUrl(clientBase).resolved(own).toString()
                                    : own.adjusted(QUrl::NormalizePathSegments).toString();
        }
        full = joinBaseAndPath(base, request.path);
    }
    QByteArray encoded = full.toUtf8();
    const QByteArray query = encodeQuery(request.query);
    if (!query.isEmpty()) encoded += (encoded.contains('?') ? '&' : '?') + query;
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

HttpClient::HttpClient(HttpClientOptions options)
    : options_(std::move(options)), nam_(std::make_unique<QNetworkAccessManager>()) {
    // Redirects are answers of their own (a 3xx is a failure), never followed silently.
    nam_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() = default;

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) { interceptors_.push_back(std::move(interceptor)); }

void HttpClient::fail(const HttpClientFailure& failure, const HttpRequest& request) {
    for (const auto& i : interceptors_) {
        try {
            i->onError(failure, request, *this);
        } catch (...) {
            // A hook must not replace the failure the caller is owed.
        }
    }
    throw failure;
}

// The request hooks, the exchange and, on a failure, the failure hooks. `request` is the
// caller's, so that a later failure (an invalid body) reaches the hooks as they changed it.
QCoro::Task<HttpResponse> HttpClient::exchange(HttpRequest& request) {
    for (const auto& i : interceptors_) co_await i->onRequest(request, *this);
    HttpResponse response;
    try {
        response = co_await transmit(request);
    } catch (const HttpClientFailure& failure) {
        fail(failure, request);
    }
    co_return response;
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) { co_return co_await exchange(request); }

QCoro::Task<json::Json> HttpClient::sendForObject(HttpRequest request) {
    HttpResponse response = co_await exchange(request);
    if (!response.body || !response.body->is_object()) {
        const QString why = response.rawBody.isEmpty() ? QStringLiteral("the reply has no body")
                            : response.body            ? QStringLiteral("the reply body is not a JSON object")
                                                       : QStringLiteral("the reply body is not valid JSON");
        fail(HttpClientFailure(FailureKind::invalidBody, why, response), request);
    }
    co_return std::move(*response.body);
}

QCoro::Task<> HttpClient::sendForStream(HttpRequest request, std::function<bool(std::string_view)> read) {
    request.decodeBody = false;
    HttpResponse response = co_await exchange(request);
    if (replyBodyIsBlank(response.rawBody))
        fail(HttpClientFailure(FailureKind::invalidBody, QStringLiteral("the reply has no body"), response), request);
    enum class Read { object, notObject, notJson };
    // The padding after the body's end (the reply was read with room for it, so this moves
    // nothing); the body itself stays as it arrived.
    const qsizetype size = response.rawBody.size();
    response.rawBody.resize(size + qsizetype(kStreamPadding));
    std::memset(response.rawBody.data() + size, 0, kStreamPadding);
    response.rawBody.resize(size);
    const std::string_view body(response.rawBody.constData(), std::size_t(size));
    auto readBody = [body, read = std::move(read)]() {
        if (json::nestsDeeperThan(body)) return Read::notJson;
        try {
            return read(body) ? Read::object : Read::notObject;
        } catch (const json::MalformedJson&) {
            return Read::notJson;
        }
    };
    // A large body is read on a worker (a whole catalogue takes many frames' time); the reply
    // stays here, untouched, until the read is done.
    Read outcome = Read::notJson;
    if (body.size() >= kStreamOffThreadBytes) {
        outcome = co_await offThread(std::move(readBody));
    } else {
        outcome = readBody();
    }
    if (outcome == Read::notJson)
        fail(HttpClientFailure(FailureKind::invalidBody, QStringLiteral("the reply body is not valid JSON"), response), request);
    if (outcome == Read::notObject)
        fail(HttpClientFailure(FailureKind::invalidBody, QStringLiteral("the reply body is not a JSON object"), response),
             request);
    // A large body is let go on a worker: giving tens of megabytes back to the system takes
    // longer than a frame.
    if (body.size() >= kStreamOffThreadBytes)
        offthread::release([gone = std::move(response.rawBody)]() mutable { gone = QByteArray(); });
}

QCoro::Task<HttpResponse> HttpClient::transmit(const HttpRequest& request) {
    const QUrl url = resolveUrl(options_.baseUrl, request);
    if (!url.isValid() || url.scheme().isEmpty())
        throw HttpClientFailure(FailureKind::unknown, QStringLiteral("invalid request address")).neverSent();

    QNetworkRequest nreq(url);
    nreq.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    nreq.setRawHeader("Accept", "application/json");
    for (const auto& [k, v] : request.headers) nreq.setRawHeader(k, v);
    if (url.scheme() == QLatin1String("https")) {
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        if (!options_.extraCaCertificates.isEmpty()) ssl.addCaCertificates(options_.extraCaCertificates);
        ssl.setPeerVerifyMode(QSslSocket::VerifyPeer);
        nreq.setSslConfiguration(ssl);
    }

    QByteArray payload;
    if (request.body) {
        payload = QByteArray::fromStdString(request.body->dump());
        if (!request.header("Content-Type")) nreq.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    }

    QNetworkReply* raw = nullptr;
    if (request.body) {
        // Read once and never buffered: a dropped connection fails the call instead of letting
        // the network stack send the same sale or payment again.
        nreq.setHeader(QNetworkRequest::ContentLengthHeader, payload.size());
        nreq.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        idle_.beforeOneShot(*nam_);
        auto* body = new OneShotBody(payload);
        raw = nam_->sendCustomRequest(nreq, request.method.toLatin1(), body);
        body->setParent(raw);
    } else {
        raw = nam_->sendCustomRequest(nreq, request.method.toLatin1());
    }
    const IdleConnections::Exchange onItsWay(idle_);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(raw, [](QNetworkReply* r) { r->deleteLater(); });

    // Time-outs: the connect phase lasts until the request has been written; after that, the
    // transfer time-out restarts whenever data arrives.
    enum class Phase { connecting, transferring };
    Phase phase = Phase::connecting;
    std::optional<FailureKind> timedOut;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, raw, [&]() {
        timedOut = phase == Phase::connecting ? FailureKind::connectionTimeout : FailureKind::receiveTimeout;
        raw->abort();
    });
    const auto receiveMs = int(options_.receiveTimeout.count());
    QObject::connect(raw, &QNetworkReply::requestSent, &timer, [&]() {
        phase = Phase::transferring;
        timer.start(receiveMs);
    });
    const auto progress = [&]() {
        phase = Phase::transferring;
        timer.start(receiveMs);
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, &timer, progress);
    QObject::connect(raw, &QNetworkReply::downloadProgress, &timer, progress);
    // The body is kept as the blocks the network stack hands over: a block read whole is taken
    // without a copy, so this thread neither copies a large reply nor touches the fresh memory
    // of one; the blocks are joined once the reply is complete (a large body on a worker).
    // Blocks that arrived together are read as one copy, so one turn of the event loop reads at
    // most kReadPerTurn bytes and leaves the rest to the next turn: a large reply that came in
    // while this thread was busy (a catalogue of tens of megabytes) is copied out between the
    // window's frames instead of in one piece.
    constexpr qint64 kReadPerTurn = qint64(2) << 20;
    std::vector<QByteArray> blocks;
    qint64 received = 0;
    // Reads up to kReadPerTurn bytes; true when bytes are left for a later turn.
    const auto take = [&]() {
        qint64 taken = 0;
        for (qint64 available = raw->bytesAvailable(); available > 0; available = raw->bytesAvailable()) {
            if (taken >= kReadPerTurn) return true;
            QByteArray block = raw->read(std::min(available, kReadPerTurn - taken));
            if (block.isEmpty()) return false;
            taken += block.size();
            received += block.size();
            blocks.push_back(std::move(block));
        }
        return false;
    };
    bool readingOn = false;  // a later turn is to read what is left
    std::function<void()> readOn = [&]() {
        readingOn = false;
        if (take() && !readingOn) {
            readingOn = true;
            QTimer::singleShot(0, &timer, readOn);
        }
    };
    QObject::connect(raw, &QNetworkReply::readyRead, &timer, [&]() {
        if (!readingOn) readOn();
    });
    bool sslFailed = false;
    QObject::connect(raw, &QNetworkReply::sslErrors, &timer, [&](const QList<QSslError>&) { sslFailed = true; });
    timer.start(int(options_.connectTimeout.count()));

    if (!raw->isFinished()) co_await raw;
    timer.stop();

    // What is left is read in the same turns; a wait on `timer` ends at once if the call's
    // frame goes first.
    while (take()) co_await delay(&timer, std::chrono::milliseconds(0));

    HttpResponse response;
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (received >= qint64(kStreamOffThreadBytes)) {
        auto join = [parts = std::move(blocks), received]() mutable { return joinedBody(parts, received); };
        response.rawBody = co_await offThread(std::move(join));
    } else {
        response.rawBody = joinedBody(blocks, received);
    }
    const bool succeeded = status.isValid() && status.toInt() >= 200 && status.toInt() <= 299;
    if ((request.decodeBody || !succeeded) && !replyBodyIsBlank(response.rawBody)) {
        try {
            response.body = json::parse(response.rawBody);  // refuses text nested too deep
        } catch (const std::exception&) {
            response.body.reset();
        }
    }

    if (timedOut) {
        const auto ms = *timedOut == FailureKind::connectionTimeout ? options_.connectTimeout : options_.receiveTimeout;
        throw HttpClientFailure(*timedOut, QStringLiteral("no answer within %1 ms").arg(ms.count()));
    }

    const QNetworkReply::NetworkError err = raw->error();
    // Errors below 200 are transport failures (refused, dropped mid-reply, TLS): the reply,
    // if any came, is incomplete and is not handed on.
    if (err != QNetworkReply::NoError && (int(err) < 200 || !status.isValid())) {
        FailureKind kind = FailureKind::connectionError;
        if (sslFailed || err == QNetworkReply::SslHandshakeFailedError)
            kind = FailureKind::badCertificate;
        else if (err == QNetworkReply::OperationCanceledError)
            kind = FailureKind::cancelled;
        else if (err == QNetworkReply::TimeoutError)
            kind = FailureKind::connectionTimeout;
        else if (int(err) >= 200 && !status.isValid())
            kind = FailureKind::unknown;
        HttpClientFailure failure(kind, raw->errorString());
        // Refused or unknown host: nothing of the request left the terminal.
        if (err == QNetworkReply::ConnectionRefusedError || err == QNetworkReply::HostNotFoundError) failure.neverSent();
        throw failure;
    }
    if (!status.isValid()) throw HttpClientFailure(FailureKind::unknown, QStringLiteral("the reply has no status"));

    response.statusCode = status.toInt();
    if (response.statusCode < 200 || response.statusCode > 299) {
        throw HttpClientFailure(FailureKind::badResponse, QStringLiteral("the server answered %1").arg(response.statusCode),
                                response);
    }
    co_return response;
}

}  // namespace pos::net
