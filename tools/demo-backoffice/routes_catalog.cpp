// The catalogue: categories, menus, products (list, detail, by ids, quick creation) and
// recipes, from fixtures/catalog.json. Prices in the fixture are in cents of dong; a shop whose
// management data names a "priceFactor" sees them scaled (the New York shop sells in dollars), and
// one that names a "productTax" sees every product taxed at that rate.
#include "demo_server.h"
#include "order_pricing.h"

#include <QUuid>
#include <cmath>
#include <map>

namespace {

// Every product of the catalogue plus the ones created at the till since the last reset.
demo::Json allProducts(demo::DemoServer& server) {
    demo::Json list = server.fixture(QStringLiteral("catalog")).value("products", demo::Json::array());
    for (const auto& p : server.state().value("createdProducts", demo::Json::array())) list.push_back(p);
    return list;
}

// A product as the shop sees it: the catalogue's in the shop's money; one made at the till keeps
// the price it was made with.
demo::Json forShop(demo::DemoServer& server, demo::Json product, const QString& shopId) {
    if (!product.value("isCreateQuickly", false)) demo::pricing::adaptToShop(demo::pricing::shopFacts(server, shopId), product);
    return product;
}

// The whole catalogue's reply as the shop sees it, made once and served as the same bytes until
// the catalogue changes (a product made at the till, a reset): a large catalogue is not
// serialised again for every terminal that asks.
demo::Reply catalogueReply(demo::DemoServer& server, const QString& shopId) {
    struct Made {
        const demo::Json* list = nullptr;
        std::size_t created = 0;
        QByteArray body;
    };
    static std::map<QString, Made> made;
    const demo::Json& list = demo::pricing::catalogueProducts(server);
    const demo::Json created = server.state().value("createdProducts", demo::Json::array());
    const std::size_t createdCount = created.is_array() ? created.size() : 0;
    Made& m = made[shopId];
    if (m.body.isEmpty() || m.list != &list || m.created != createdCount) {
        demo::Json all = list;
        demo::pricing::adaptToShop(demo::pricing::shopFacts(server, shopId), all);
        // A product made at the till keeps the price it was made with, in its shop's money.
        if (created.is_array())
            for (const auto& p : created) all.push_back(p);
        m.body = QByteArray::fromStdString(demo::Json{{"data", std::move(all)}, {"errors", nullptr}, {"isSuccess", true}}.dump());
        m.list = &list;
        m.created = createdCount;
    }
    demo::Reply r;
    r.body = m.body;
    return r;
}

}  // namespace

DEMO_ROUTES(catalog) {
    server.route("GET", "/api/v1/kiosk/catalog/categories", [&server](const demo::Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        return demo::ok(server.fixture(QStringLiteral("catalog")).value("categories", demo::Json::array()));
    });
    server.route("GET", "/api/v1/kiosk/catalog/menus", [&server](const demo::Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        return demo::ok(server.fixture(QStringLiteral("catalog")).value("menus", demo::Json::array()));
    });
    server.route("GET", "/api/v1/kiosk/catalog/products", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        return catalogueReply(server, session->shopId);
    });
    server.route("GET", "/api/v1/kiosk/catalog/product", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const std::string id = demo::ss(req.queryValue(QStringLiteral("id")).value_or(QString()));
        for (const auto& p : allProducts(server))
            if (p.value("id", "") == id) return demo::ok(forShop(server, p, session->shopId));
        return demo::error(404, QStringLiteral("product_not_found"), QStringLiteral("No such product"), req.path);
    });
    server.route("GET", "/api/v1/kiosk/catalog/products-by-ids", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const QStringList ids = req.queryValues(QStringLiteral("ids[]"));
        demo::Json out = demo::Json::array();
        for (const auto& p : allProducts(server))
            if (ids.contains(demo::qs(p.value("id", "")))) out.push_back(forShop(server, p, session->shopId));
        return demo::ok(out);
    });
    server.route("POST", "/api/v1/kiosk/catalog/products", [&server](const demo::Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        const demo::Json body = req.json();
        if (!body.contains("name") || !body["name"].is_string() || !body.contains("price") || !body["price"].is_number())
            return demo::error(400, QStringLiteral("invalid_product"), QStringLiteral("A name and a price are needed"), req.path);
        demo::Json product = {{"id", demo::ss(QUuid::createUuid().toString(QUuid::WithoutBraces))},
                              {"name", body["name"]},
                              {"price", body["price"]},
                              {"visibility", "visible"},
                              {"type", "simple"},
                              {"isCreateQuickly", true}};
        auto& created = server.state()["createdProducts"];
        if (!created.is_array()) created = demo::Json::array();
        created.push_back(product);
        return demo::ok(product);
    });
    server.route("GET", "/api/v1/kiosk/catalog/product/get-detail-recipes", [&server](const demo::Request& req) {
        if (!server.currentUser(req)) return demo::unauthorized();
        const std::string id = demo::ss(req.queryValue(QStringLiteral("id")).value_or(QString()));
        const demo::Json recipes = server.fixture(QStringLiteral("catalog")).value("recipes", demo::Json::object());
        return demo::ok(recipes.is_object() ? recipes.value(id, demo::Json::array()) : demo::Json::array());
    });
}
