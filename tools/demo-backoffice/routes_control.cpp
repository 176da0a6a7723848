// Test control: scripted faults, the request log, state reset and test tokens.
#include "demo_server.h"

namespace {

demo::Json headersOf(const QList<QPair<QByteArray, QByteArray>>& headers) {
    demo::Json out = demo::Json::object();
    for (const auto& [k, v] : headers) out[k.toLower().toStdString()] = v.toStdString();
    return out;
}

}  // namespace

DEMO_ROUTES(control) {
    // {"path": "/api/...", "method": "GET", "status": 500, "delayMs": 0, "malformed": false,
    //  "truncated": false, "drop": false, "refuse": false, "body": {...}, "rawBody": "...",
    //  "times": -1, "hold": false}
    server.route("POST", "/__control/fault", [&server](const demo::Request& req) {
        const demo::Json j = req.json();
        demo::Fault f;
        f.path = demo::qs(j.value("path", std::string()));
        if (f.path.isEmpty()) return demo::error(400, QStringLiteral("missing_path"));
        f.method = demo::qs(j.value("method", std::string()));
        f.status = j.value("status", 0);
        f.delayMs = j.value("delayMs", 0);
        f.malformed = j.value("malformed", false);
        f.truncated = j.value("truncated", false);
        f.drop = j.value("drop", false);
        f.refuse = j.value("refuse", false);
        f.times = j.value("times", -1);
        f.hold = j.value("hold", false);
        if (j.contains("body")) f.body = j["body"];
        if (j.contains("rawBody") && j["rawBody"].is_string())
            f.rawBody = QByteArray::fromStdString(j["rawBody"].get<std::string>());
        server.addFault(std::move(f));
        return demo::ok(true);
    });
    // Sends the answers that holding faults keep; answers how many there were.
    server.route("POST", "/__control/release", [&server](const demo::Request&) { return demo::ok(server.releaseHeld()); });
    server.route("DELETE", "/__control/fault", [&server](const demo::Request&) {
        server.clearFaults();
        return demo::ok(true);
    });
    server.route("POST", "/__control/reset", [&server](const demo::Request&) {
        server.clearFaults();
        server.clearLog();
        server.resetState();
        return demo::ok(true);
    });
    // The requests received since the last reset, oldest first.
    server.route("GET", "/__control/requests", [&server](const demo::Request&) {
        demo::Json list = demo::Json::array();
        for (const auto& r : server.requestLog()) {
            list.push_back({{"method", demo::ss(r.method)},
                            {"path", demo::ss(r.path)},
                            {"target", r.rawPathAndQuery.toStdString()},
                            {"headers", headersOf(r.headers)},
                            {"body", r.body.toStdString()}});
        }
        return demo::ok(list);
    });
    // A valid token for a fixture user without going through the sign-in (tests).
    server.route("POST", "/__control/token", [&server](const demo::Request& req) {
        const demo::Json j = req.json();
        const QString userId = demo::qs(j.value("userId", std::string()));
        if (!server.findUser(userId)) return demo::error(404, QStringLiteral("user_not_found"));
        return demo::ok(demo::ss(server.issueToken(userId, demo::qs(j.value("shopId", std::string())))));
    });
    // {"connected": bool}: whether pushed events reach the broker now.
    server.route("GET", "/__control/mqtt", [&server](const demo::Request&) {
        return demo::ok(demo::Json{{"connected", server.publisherConnected()}});
    });
    // {"topic": "...", "payload": {...}}: pushes an event through the MQTT hook when one is set.
    server.route("POST", "/__control/publish", [&server](const demo::Request& req) {
        const demo::Json j = req.json();
        if (!server.canPublish()) return demo::error(503, QStringLiteral("mqtt_not_configured"));
        server.publish(demo::qs(j.value("topic", std::string())), j.value("payload", demo::Json::object()));
        return demo::ok(true);
    });
}
