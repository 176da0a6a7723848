#pragma once
// The demo back office: a small HTTP server that answers the terminal's REST interface from
// JSON fixture files, keeps its changes in memory and can be told to misbehave per path (tests).
//
// Each area of the interface lives in its own file routes_<area>.cpp that registers itself:
//
//     #include "demo_server.h"
//     DEMO_ROUTES(orders) {
//         server.route("GET", "/api/v1/kiosk/order/:id", [&server](const demo::Request& req) {
//             if (!server.currentUser(req)) return demo::unauthorized();
//             return demo::ok(server.state()["orders"].value(req.param("id"), demo::Json()));
//         });
//     }
//
// Nothing else has to be edited to add an area.
#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

class QTcpSocket;

namespace demo {

using Json = nlohmann::json;
using OJson = nlohmann::ordered_json;

struct Request {
    QString method;        // "GET", "POST", ...
    QString path;          // decoded segments joined by "/" (a "%2F" inside a segment stays "/")
    QStringList segments;  // decoded path segments
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    std::map<QString, QString> params;  // ":name" parts of the matched route

    QString param(const QString& name) const;
    QByteArray header(const QByteArray& name) const;  // case-insensitive; empty when missing
    bool hasHeader(const QByteArray& name) const;
    std::optional<QString> queryValue(const QString& key) const;  // first value, decoded
    QStringList queryValues(const QString& key) const;            // every value of a repeated key
    Json json() const;                                            // the body as JSON; an object when empty or invalid
    QString bearerToken() const;                                  // the token of "Authorization: Bearer ..." or empty
};

struct Reply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
};

using Handler = std::function<Reply(const Request&)>;

// Envelope helpers.
Reply ok(const Json& data);                                          // {"data": data, "errors": null, "isSuccess": true}
Reply failEnvelope(const Json& errors, const Json& data = nullptr);  // 200 with isSuccess false
Reply error(int status, const QString& code, const QString& message = {}, const QString& path = {});
Reply unauthorized();  // 401 "unauthorized"
Reply notFound(const QString& path);
Reply rawJson(int status, const Json& body);

// A scripted fault for requests whose path (and method, when given) match.
struct Fault {
    QString method;                     // empty: any method
    QString path;                       // exact path, or a prefix when it ends with "*"
    int status = 0;                     // 0: keep the route's status
    int delayMs = 0;                    // wait before answering
    bool malformed = false;             // answer a body that is not JSON
    bool truncated = false;             // announce the whole body, send half of it and close the connection
    bool drop = false;                  // close the connection without an answer
    std::optional<Json> body;           // answer this JSON body instead of the route's
    std::optional<QByteArray> rawBody;  // answer these bytes (none at all when empty) instead
    bool refuse = false;                // answer without running the route, so nothing changes (else the
                                        // route does its work and only its answer is replaced)
    int times = -1;                     // how many requests it hits; -1: until cleared
    bool hold = false;                  // keep the answer until the test releases it (/__control/release)
};

// What was asked of the server, for tests that check the terminal's requests.
struct LoggedRequest {
    QString method;
    QString path;
    QByteArray rawPathAndQuery;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct Options {
    quint16 port = 0;
    QString dataDir;
    QString mqttUrl;  // "tcp://127.0.0.1:P" when the server should publish events
    // The file that keeps what the users did (orders, shifts, refunds, tables, manual discounts)
    // across restarts; empty: memory only. `fresh` starts from an empty file.
    QString stateFile;
    bool fresh = false;
    // The Drevik edition's LAN deduct service on 127.0.0.1 (0: none), and the shop's deduct
    // payment method that names it.
    quint16 deductPort = 0;
};

class DemoServer : public QAbstractHttpServer {
public:
    explicit DemoServer(Options options);

    const Options& options() const { return options_; }

    // Routes. A pattern is a path whose segments may be ":name" (one segment) or a last "*"
    // (the rest of the path, available as param("*")).
    void route(const QString& method, const QString& pattern, Handler handler);

    // Fixture files of the data folder, parsed once ("products" reads products.json).
    const Json& fixture(const QString& name);
    // Free-form in-memory state that areas share (reset by POST /__control/reset).
    Json& state() { return state_; }

    // Sign-in state: tokens are opaque to the terminal and carry the user and shop ids so that
    // they survive a restart of the demo server.
    QString issueToken(const QString& userId, const QString& shopId);
    struct Session {
        QString userId;
        QString shopId;
        Json user;  // the user's fixture entry
    };
    std::optional<Session> currentUser(const Request& request);
    const Json* findUser(const QString& userId);

    // Faults and the request log.
    void addFault(Fault fault);
    void clearFaults();
    void clearLog();
    // Sends the answers that faults hold; returns how many there were.
    int releaseHeld();
    const std::vector<LoggedRequest>& requestLog() const { return log_; }
    void resetState();
    // The kept part of the state, read from and written to the state file (when there is one).
    void loadState();
    void saveState() const;

    // Pushed events: the hook is empty unless an MQTT publisher was set up (--mqtt).
    using Publisher = std::function<void(const QString& topic, const QByteArray& payload)>;
    void setPublisher(Publisher publisher) { publisher_ = std::move(publisher); }
    bool canPublish() const { return bool(publisher_); }
    // Whether pushed events reach the broker now: a publisher drops them while it finds a broker
    // that went away again.
    void setPublisherLink(std::function<bool()> connected) { publisherLink_ = std::move(connected); }
    bool publisherConnected() const { return publisherLink_ && publisherLink_(); }
    void publish(const QString& topic, const Json& payload);

    // Work to do once every area has registered (e.g. connecting the MQTT publisher).
    void onStarted(std::function<void()> fn) { started_.push_back(std::move(fn)); }
    void runStarted();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QString method;
        QStringList pattern;
        Handler handler;
    };
    std::optional<Fault> takeFault(const QString& method, const QString& path);
    void send(QTcpSocket* socket, const Reply& reply, const Fault* fault);

    Options options_;
    std::vector<Route> routes_;
    std::map<QString, Json> fixtures_;
    Json state_ = Json::object();
    std::vector<Fault> faults_;
    std::vector<std::function<void()>> held_;  // answers kept by a holding fault, oldest first
    std::vector<LoggedRequest> log_;
    Publisher publisher_;
    std::function<bool()> publisherLink_;
    std::vector<std::function<void()>> started_;
};

// Self-registration of the route files.
using AreaSetup = void (*)(DemoServer&);
struct Registrar {
    Registrar(const char* area, AreaSetup setup);
};
std::vector<std::pair<const char*, AreaSetup>>& registeredAreas();

inline QString qs(const std::string& s) { return QString::fromStdString(s); }
inline std::string ss(const QString& s) { return s.toStdString(); }

}  // namespace demo

#define DEMO_ROUTES(area)                                                         \
    static void demoRoutes_##area(demo::DemoServer& server);                      \
    static const demo::Registrar demoRegistrar_##area(#area, &demoRoutes_##area); \
    static void demoRoutes_##area([[maybe_unused]] demo::DemoServer& server)
