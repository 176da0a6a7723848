// Customers, kept in memory (seeded from fixtures/orders.json): paged list with search, create,
// update, and lookup by code (customer-relations form "/code/<code>" and back-office form).
#include "demo_server.h"

namespace {

using demo::Json;
using demo::Request;

Json& customers(demo::DemoServer& server) {
    Json& c = server.state()["customers"];
    if (!c.is_array()) {
        const Json& f = server.fixture(QStringLiteral("orders"));
        c = f.is_object() ? f.value("customers", Json::array()) : Json::array();
    }
    return c;
}

std::string text(const Json& j, const char* key) { return j.value(key, Json()).is_string() ? j[key].get<std::string>() : ""; }

}  // namespace

// A page of a list by "pageSize" and "pageIndex" (counted from 1) and a search text.
demo::Reply demoPage(const Request& req, const Json& all, const std::function<bool(const Json&, const QString&)>& matches) {
    const qint64 size = req.queryValue(QStringLiteral("pageSize")).value_or(QStringLiteral("20")).toLongLong();
    const qint64 index = req.queryValue(QStringLiteral("pageIndex")).value_or(QStringLiteral("1")).toLongLong();
    if (size <= 0 || index <= 0) return demo::error(400, QStringLiteral("invalid_page"), {}, req.path);
    const auto filter = req.queryValue(QStringLiteral("filter"));
    Json hits = Json::array();
    for (const auto& e : all)
        if (!filter || matches(e, *filter)) hits.push_back(e);
    if (req.queryValue(QStringLiteral("order")) == QStringLiteral("DESC")) std::reverse(hits.begin(), hits.end());
    Json page = Json::array();
    for (qint64 i = (index - 1) * size; i < qint64(hits.size()) && i < index * size; ++i) page.push_back(hits[size_t(i)]);
    return demo::ok(Json{{"data", page}, {"total", hits.size()}, {"pageSize", size}, {"pageIndex", index}});
}

DEMO_ROUTES(customer) {
    server.route("GET", "/api/v1/kiosk/customers", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        return demoPage(req, customers(server), [](const Json& c, const QString& f) {
            return demo::qs(text(c, "fullName")).contains(f, Qt::CaseInsensitive) || demo::qs(text(c, "phoneNumber")).contains(f);
        });
    });
    server.route("POST", "/api/v1/kiosk/customers", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        Json c = req.json();
        if (text(c, "phoneNumber").empty())
            return demo::error(400, QStringLiteral("phone_required"), QStringLiteral("A customer needs a phone number"), req.path);
        for (const auto& e : customers(server))
            if (text(e, "phoneNumber") == text(c, "phoneNumber")) return demo::error(409, QStringLiteral("phone_exists"), {}, req.path);
        const size_t n = customers(server).size() + 1;
        c["id"] = "cus-" + std::to_string(n);
        char code[16];
        std::snprintf(code, sizeof code, "C%04zu", n);
        c["code"] = code;
        customers(server).push_back(c);
        return demo::ok(c);
    });
    server.route("PUT", "/api/v1/kiosk/customers", [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const Json body = req.json();
        for (auto& c : customers(server))
            if (!text(body, "id").empty() && text(c, "id") == text(body, "id")) {
                for (const char* k : {"firstName", "lastName", "phoneNumber", "dob", "gender", "note", "email"}) c[k] = body.value(k, Json());
                c["fullName"] = (text(c, "lastName") + " " + text(c, "firstName"));
                return demo::ok(c);
            }
        return demo::error(404, QStringLiteral("customer_not_found"), {}, req.path);
    });
    auto byCode = [&server](const Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        for (const auto& c : customers(server))
            if (text(c, "code") == demo::ss(req.param("code"))) return demo::ok(c);
        return demo::error(404, QStringLiteral("customer_not_found"), {}, req.path);
    };
    server.route("GET", "/api/v1/kiosk/customers/code/:code", byCode);
    server.route("GET", "/api/v1/kiosk/customers/:code", byCode);
}
