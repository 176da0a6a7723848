// The remote copy of the terminal's feature configuration: what fixtures/app_config.json holds,
// with the switches changed through the control route laid over it. The terminal fetches it at
// start-up, so a changed switch takes effect at its next start.
#include "demo_server.h"

namespace {

using demo::Json;

// The configuration served now: the one the control route left, else the fixture's.
Json servedAppConfig(demo::DemoServer& server) {
    const Json& kept = server.state()["appConfig"];
    if (kept.is_object()) return kept;
    Json config = server.fixture(QStringLiteral("app_config"));
    if (!config.is_object()) config = Json::object();
    if (!config["featureConfig"].is_object()) config["featureConfig"] = Json::object();
    return config;
}

}  // namespace

DEMO_ROUTES(app_config) {
    // The configuration as the terminal reads it: a plain AppConfig object, no envelope (the
    // terminal adds its version as the query; every version gets the same copy).
    server.route("GET", "/config/app_configs.json",
                 [&server](const demo::Request&) { return demo::rawJson(200, servedAppConfig(server)); });
    // A JSON merge patch of the feature switches, e.g. {"kds": true} or {"home": {"version": "2"}};
    // answers the configuration served from now on. Kept across restarts of the demo.
    server.route("POST", "/__control/app-config", [&server](const demo::Request& req) {
        const Json patch = Json::parse(req.body.toStdString(), nullptr, false);
        if (!patch.is_object())
            return demo::error(400, QStringLiteral("not_an_object"), QStringLiteral("send a JSON object of switches"));
        Json config = servedAppConfig(server);
        config["featureConfig"].merge_patch(patch);
        server.state()["appConfig"] = config;
        return demo::ok(config);
    });
    // Back to the fixture's switches.
    server.route("DELETE", "/__control/app-config", [&server](const demo::Request&) {
        server.state().erase("appConfig");
        return demo::ok(servedAppConfig(server));
    });
}
