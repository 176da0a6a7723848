// Customers, kept in memory (seeded from fixtures/orders.json): paged list
// with search, create, update, and lookup by code or id (customer-relations form "/code/<code>"
// and back-office form), also under the customer-relations address "/crm".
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

std::string customerText(const Json& j, const char* key) {
    return j.value(key, Json()).is_string() ? j[key].get<std::string>() : "";
}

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
    // The customer-relations back end answers the same routes under its own address ("/crm").
    for (const QString& prefix : {QString(), QStringLiteral("/crm")}) {
        const QString base = prefix + QStringLiteral("/api/v1/kiosk/customers");
        server.route("GET", base, [&server](const Request& req) {
            if (!server.currentUser(req)) return demo::unauthorized();
            return demoPage(req, customers(server), [](const Json& c, const QString& f) {
                for (const char* k : {"fullName", "firstName", "lastName", "email"})
                    if (demo::qs(customerText(c, k)).contains(f, Qt::CaseInsensitive)) return true;
                return demo::qs(customerText(c, "phoneNumber")).contains(f);
            });
        });
        server.route("POST", base, [&server](const Request& req) {
            if (!server.currentUser(req)) return demo::unauthorized();
            Json c = req.json();
            if (!c.is_object() || customerText(c, "phoneNumber").empty())
                return demo::error(400, QStringLiteral("phone_required"), QStringLiteral("A customer needs a phone number"),
                                   req.path);
            for (const auto& e : customers(server)) {
                if (customerText(e, "phoneNumber") == customerText(c, "phoneNumber"))
                    return demo::error(409, QStringLiteral("phone_exists"), {}, req.path);
                if (!customerText(c, "email").empty() && customerText(e, "email") == customerText(c, "email"))
                    return demo::error(409, QStringLiteral("duplicate_email"), {}, req.path);
            }
            const size_t n = customers(server).size() + 1;
            c["id"] = "cus-" + std::to_string(n);
            char code[16];
            std::snprintf(code, sizeof code, "C%04zu", n);
            c["code"] = code;
            if (customerText(c, "fullName").empty())
                c["fullName"] = customerText(c, "lastName") + " " + customerText(c, "firstName");
            customers(server).push_back(c);
            return demo::ok(c);
        });
        server.route("PUT", base, [&server](const Request& req) {
            if (!server.currentUser(req)) return demo::unauthorized();
            const Json body = req.json();
            for (auto& c : customers(server))
                if (!customerText(body, "id").empty() && customerText(c, "id") == customerText(body, "id")) {
                    // The phone number belongs to the customer: the terminal may not change it.
                    if (!customerText(body, "phoneNumber").empty() &&
                        customerText(body, "phoneNumber") != customerText(c, "phoneNumber"))
                        return demo::error(400, QStringLiteral("not_allowed_change_phone_number"), {}, req.path);
                    for (const char* k : {"firstName", "lastName", "dob", "gender", "note", "email"})
                        c[k] = body.value(k, Json());
                    c["fullName"] = (customerText(c, "lastName") + " " + customerText(c, "firstName"));
                    return demo::ok(c);
                }
            return demo::error(404, QStringLiteral("customer_not_found"), {}, req.path);
        });
        // One customer by code (customer-relations form "/code/<code>", back-office form "/<code>"),
        // or by id.
        auto byCode = [&server](const Request& req) {
            if (!server.currentUser(req)) return demo::unauthorized();
            const std::string wanted = demo::ss(req.param("code"));
            for (const auto& c : customers(server))
                if (customerText(c, "code") == wanted || customerText(c, "id") == wanted) return demo::ok(c);
            return demo::error(404, QStringLiteral("customer_not_found"), {}, req.path);
        };
        server.route("GET", base + QStringLiteral("/code/:code"), byCode);
        server.route("GET", base + QStringLiteral("/:code"), byCode);
    }
}
