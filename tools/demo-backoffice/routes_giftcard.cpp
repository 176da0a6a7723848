// Gift cards from fixtures/orders.json: the paged list with search, and one code with its card.
#include "demo_server.h"

namespace {
using demo::Json;
using demo::Request;
}  // namespace

demo::Reply demoPage(const Request& req, const Json& all, const std::function<bool(const Json&, const QString&)>& matches);

DEMO_ROUTES(giftcard) {
    server.route("GET", "/api/v1/kiosk/gift-card", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        return demoPage(req, f.is_object() ? f.value("giftCards", Json::array()) : Json::array(),
                        [](const Json& g, const QString& text) { return demo::qs(g.value("name", "")).contains(text, Qt::CaseInsensitive); });
    });
    server.route("GET", "/api/v1/kiosk/gift-card/gift-card-code/:code", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json& f = server.fixture(QStringLiteral("orders"));
        if (!f.is_object()) return demo::ok(nullptr);
        for (auto code : f.value("giftCardCodes", Json::array())) {
            if (code.value("code", "") != demo::ss(req.param("code"))) continue;
            for (const auto& g : f.value("giftCards", Json::array()))
                if (g.value("id", "") == code.value("giftCardId", "")) code["giftCard"] = g;
            return demo::ok(code);
        }
        return demo::error(404, QStringLiteral("gift_card_code_not_found"), QStringLiteral("No gift card with this code"), req.path);
    });
}
