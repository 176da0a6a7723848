// The demo back office's kitchen as the terminal's kitchen interfaces read it over HTTP: the item
// summary answers for every line (a line without a size too) with what is still to make, a
// combo's sub-choice goes with its order to the kitchen and onto the receipt, and the kitchen
// display and the serving screen hold the same orders, with the same units left.
#include "data/remote/kds/kds_order.h"
#include "data/remote/kds_order_api.h"
#include "data/repositories/order/place_order_request.h"
#include "data/repositories/kds_repository.h"
#include "remote_area_fixture.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <map>
#include <set>
#include <tuple>

namespace pos {
namespace {

using Json = nlohmann::json;

class DemoKitchenOrders : public test::DemoBackofficeTest {
protected:
    void SetUp() override {
        test::DemoBackofficeTest::SetUp();
        if (HasFatalFailure()) return;
        token = demo->token();
        client = std::make_shared<net::HttpClient>(net::HttpClientOptions{demo->baseUrl()});
        client->addInterceptor(std::make_shared<test::BearerToken>(token));
        kitchen = std::make_unique<KdsRepositoryImpl>(std::make_shared<KdsOrderApiImpl>(client));
    }
    // Places the lines as the terminal's order request writes them; the new order's id.
    std::string place(const std::vector<OrderItemRequest>& lines) {
        Json items = Json::array();
        for (const auto& l : lines) items.push_back(Json::parse(json::dump(l.toJson())));
        net::HttpRequest r;
        r.method = QStringLiteral("POST");
        r.path = QStringLiteral("/api/v1/kiosk/orders/place-order");
        r.body = Json{{"orderItems", items}};
        const Json reply = test::run(client->sendForObject(std::move(r)));
        EXPECT_TRUE(reply.value("isSuccess", false)) << reply.dump();
        return reply["data"].value("orderId", std::string());
    }
    // A GET with the employee's token: the status and the body read as JSON.
    std::pair<int, Json> get(const QString& path) const {
        QNetworkAccessManager nam;
        QNetworkRequest req(QUrl(demo->baseUrl() + path));
        req.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        QNetworkReply* reply = nam.get(req);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const Json body = Json::parse(reply->readAll().toStdString(), nullptr, false);
        reply->deleteLater();
        return {status, body};
    }
    // A call as the terminal makes it; the reply's data.
    Json send(const char* method, const std::string& path, Json body = nullptr) {
        net::HttpRequest r;
        r.method = QString::fromLatin1(method);
        r.path = QString::fromStdString(path);
        if (!body.is_null()) r.body = std::move(body);
        const Json reply = test::run(client->sendForObject(std::move(r)));
        EXPECT_TRUE(reply.value("isSuccess", false)) << path << " " << reply.dump();
        return reply.value("data", Json());
    }
    static OrderItemRequest line(const char* productId, qint64 qty) {
        OrderItemRequest r;
        r.productId = QString::fromLatin1(productId);
        r.qty = qty;
        return r;
    }

    QString token;
    std::shared_ptr<net::HttpClient> client;
    std::unique_ptr<KdsRepository> kitchen;
};

// The summary is what the kitchen's orders still have to make, a line per product and size:
// worked out here from the orders the kitchen display reads.
TEST_F(DemoKitchenOrders, TheItemSummaryAnswersForLinesWithoutASize) {
    const std::string id = place({line("p23", 2)});  // the butter croissant has no size
    ASSERT_FALSE(id.empty());
    using Key = std::tuple<QString, QString, QString>;  // product, size id, size name
    const auto expected = [&] {
        std::map<Key, qint64> left;
        const auto orders = test::run(kitchen->getOrders());
        for (const auto& o : orders.data.value_or(std::vector<KdsOrder>{}))
            for (const auto& i : o.orderItems.value_or(std::vector<KdsOrderItem>{}))
                if (i.isShow && i.qty > i.deliveryQty)
                    left[{i.productId.value_or(QString()), i.productSizeId.value_or(QString()), i.productSizeName.value_or(QString())}] +=
                        i.qty - i.deliveryQty;
        return left;
    };
    const auto summarised = [&] {
        const auto reply = test::run(kitchen->getSummaryItems());
        EXPECT_TRUE(reply.isSuccess);
        std::map<Key, qint64> got;
        if (reply.data)
            for (const auto& s : reply.data->summaryItems) {
                const Key k{s.productId.value_or(QString()), s.productSizeId.value_or(QString()), s.productSizeName.value_or(QString())};
                EXPECT_FALSE(got.count(k)) << "one line per product and size: " << s.productName.value_or(QString()).toStdString();
                got[k] = s.qty.value_or(0);
            }
        return got;
    };
    const Key croissant{QStringLiteral("p23"), QString(), QString()};
    auto got = summarised();
    EXPECT_EQ(got, expected());
    EXPECT_EQ(got[croissant], 2);

    // One croissant made: one left to make.
    QString lineId;
    const auto orders = test::run(kitchen->getOrders());
    for (const auto& o : orders.data.value_or(std::vector<KdsOrder>{}))
        if (o.id == QString::fromStdString(id)) lineId = o.orderItems->front().id.value_or(QString());
    ASSERT_FALSE(lineId.isEmpty());
    test::run(kitchen->servedItem(lineId));
    got = summarised();
    EXPECT_EQ(got, expected());
    EXPECT_EQ(got[croissant], 1);
}

// Combo sáng with its black coffee "Ít đường" and a croissant: the choice is kept on the order's
// linked product, shown by the kitchen display under the coffee and printed on the receipt.
TEST_F(DemoKitchenOrders, AComboSubChoiceReachesTheKitchenAndTheReceipt) {
    OrderItemRequest combo = line("c01", 1);
    combo.productName = QStringLiteral("Combo sáng");
    LinkedProductGroupRequest drink{QStringLiteral("lg-c01-drink"), QStringLiteral("Đồ uống"), {}};
    LinkedProductRequest coffee;
    coffee.id = QStringLiteral("lp-c01-drink-p01");
    coffee.name = QStringLiteral("Cà phê đen đá");
    coffee.productId = QStringLiteral("c01");
    coffee.linkedProductId = QStringLiteral("p01");
    coffee.qty = 1;
    coffee.optionTypes = {{QStringLiteral("ot-sugar"), QStringLiteral("Đường"), {{QStringLiteral("c01-p01-s50"), QStringLiteral("Ít đường")}}},
                          {QStringLiteral("ot-ice"), QStringLiteral("Đá"), {}}};
    drink.linkedProducts.push_back(coffee);
    LinkedProductGroupRequest food{QStringLiteral("lg-c01-food"), QStringLiteral("Bánh"), {}};
    LinkedProductRequest bread;
    bread.id = QStringLiteral("lp-c01-food-p23");
    bread.name = QStringLiteral("Bánh croissant bơ");
    bread.productId = QStringLiteral("c01");
    bread.linkedProductId = QStringLiteral("p23");
    bread.qty = 1;
    food.linkedProducts.push_back(bread);
    combo.linkedProductGroups = std::vector<LinkedProductGroupRequest>{drink, food};
    const std::string id = place({combo});
    ASSERT_FALSE(id.empty());

    // The order keeps the choice made (the group with nothing chosen is left out), the croissant
    // none.
    const auto [status, body] = get(QString::fromStdString("/api/v1/kiosk/orders/" + id));
    ASSERT_EQ(status, 200);
    const Json stored = body["data"]["orderItems"][0]["linkedProductGroups"];
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["linkedProducts"][0]["optionTypes"],
              Json::parse(R"([{"id":"ot-sugar","name":"Đường","options":[{"id":"c01-p01-s50","name":"Ít đường"}]}])"));
    EXPECT_EQ(stored[1]["linkedProducts"][0]["optionTypes"], Json::array());

    // The kitchen display shows it under the coffee.
    std::optional<KdsOrderItem> shown;
    const auto orders = test::run(kitchen->getOrders());
    for (const auto& o : orders.data.value_or(std::vector<KdsOrder>{}))
        if (o.id == QString::fromStdString(id)) shown = o.orderItems->front();
    ASSERT_TRUE(shown && shown->linkedProducts);
    ASSERT_EQ(shown->linkedProducts->size(), 2u);
    const KdsOrderLinkedProduct& drinkShown = shown->linkedProducts->at(0);
    EXPECT_EQ(drinkShown.name, QStringLiteral("Cà phê đen đá"));
    ASSERT_EQ(drinkShown.optionTypes.size(), 1u);
    EXPECT_EQ(drinkShown.optionTypes[0].name, QStringLiteral("Đường"));
    EXPECT_EQ(drinkShown.optionTypes[0].options, std::vector<QString>{QStringLiteral("Ít đường")});
    EXPECT_TRUE(shown->linkedProducts->at(1).optionTypes.empty());

    // The receipt prints it under the coffee.
    const QString path = QString::fromStdString("/api/v2/receipts/customer/" + id);
    ASSERT_EQ(get(path + QStringLiteral("?types[]=size80")).first, 200);
    const QStringList text = demo->renderedText(path);
    const qsizetype coffeeRow = text.indexOf(QRegularExpression(QStringLiteral("^\\s+\\+ Cà phê đen đá x1.*")));
    ASSERT_GE(coffeeRow, 0) << text.join(QLatin1Char('\n')).toStdString();
    ASSERT_LT(coffeeRow + 1, text.size());
    EXPECT_EQ(text[coffeeRow + 1].trimmed(), QStringLiteral("Đường: Ít đường")) << text.join(QLatin1Char('\n')).toStdString();
}

// Units still to bring of the lines {id: qty - deliveryQty, where positive}.
std::map<std::string, qint64> unitsLeft(const Json& lines) {
    std::map<std::string, qint64> out;
    for (const auto& l : lines) {
        const qint64 left = l.value("qty", qint64(0)) - l.value("deliveryQty", qint64(0));
        if (left > 0) out[l.value("id", std::string())] = left;
    }
    return out;
}

// The kitchen display's orders and the serving screen's, each tab of it, are one set: the same
// orders with the same units left, a paid to-go order with dishes to bring among them; the counts
// are worked out from the order records; a dish made in the kitchen, served on the serving screen
// or refunded at the counter changes both alike.
TEST_F(DemoKitchenOrders, TheKitchenDisplayAndTheServingScreenHoldTheSameOrders) {
    // A to-go order paid in cash at once, and a dine-in one at T5 still open.
    const std::string toGo = place({line("p23", 2), line("p01", 1)});
    ASSERT_FALSE(toGo.empty());
    send("PUT", "/api/v1/kiosk/orders/payment",
         {{"orderId", toGo}, {"paymentMethod", "cash"}, {"proceeds", send("GET", "/api/v1/kiosk/orders/" + toGo)["grandTotal"]}});
    ASSERT_EQ(send("GET", "/api/v1/kiosk/orders/" + toGo)["status"], "completed");
    const std::string dineIn = [&] {
        const Json placed = send("POST", "/api/v1/kiosk/orders/place-order",
                                 {{"toGo", false},
                                  {"tableId", "tbl-hcm-5"},
                                  {"tableName", "T5"},
                                  {"orderItems", Json::array({{{"productId", "p22"}, {"qty", 3}}})}});
        return placed.value("orderId", std::string());
    }();
    ASSERT_FALSE(dineIn.empty());

    // {order id: {line id: units left}} as each screen reads it.
    using Units = std::map<std::string, std::map<std::string, qint64>>;
    const auto onKitchen = [&] {
        Units out;
        for (const auto& o : send("GET", "/api/v1/kds/management/orders")) {
            const auto left = unitsLeft(o["orderItems"]);
            if (!left.empty()) out[o["id"].get<std::string>()] = left;
        }
        return out;
    };
    struct Served {
        Units byOrder;
        qint64 unserved = 0;           // the reply's own count (the same on every tab)
        qint64 atTables = 0;           // the units of the by-tables tab
        qint64 byItem = 0;             // the units of the by-items tab
        std::set<std::string> tables;  // the tables of the by-tables tab
    };
    const auto onServing = [&] {
        Served s;
        const Json byOrders = send("GET", "/api/v1/kiosk/serving/by-orders/shop-hcm");
        s.unserved = byOrders.value("unservedItems", qint64(-1));
        for (const auto& o : byOrders["data"]) s.byOrder[o["id"].get<std::string>()] = unitsLeft(o["orderItems"]);
        const Json byTables = send("GET", "/api/v1/kiosk/serving/by-tables/shop-hcm");
        EXPECT_EQ(byTables.value("unservedItems", qint64(-1)), s.unserved);
        for (const auto& t : byTables["data"]) {
            s.tables.insert(t["tableId"].get<std::string>());
            for (const auto& o : t["orders"])
                for (const auto& [id, n] : unitsLeft(o["items"])) s.atTables += n;
        }
        const Json byItems = send("GET", "/api/v1/kiosk/serving/by-items/shop-hcm");
        EXPECT_EQ(byItems.value("unservedItems", qint64(-1)), s.unserved);
        for (const auto& p : byItems["data"])
            for (const auto& e : p["orders"]) s.byItem += e["item"].value("qty", qint64(0)) - e["item"].value("deliveryQty", qint64(0));
        return s;
    };
    // What the records leave to bring: the kitchen's orders with the tables they sit at, and the
    // store's lines as the order records hold them.
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        const Units kitchenUnits = onKitchen();
        const Served served = onServing();
        EXPECT_EQ(served.byOrder, kitchenUnits) << "one set of orders, the same units left";
        qint64 total = 0, atTables = 0;
        std::set<std::string> tables;
        for (const auto& o : send("GET", "/api/v1/kds/management/orders")) {
            const auto it = kitchenUnits.find(o["id"].get<std::string>());
            if (it == kitchenUnits.end()) continue;
            qint64 n = 0;
            for (const auto& [line, left] : it->second) n += left;
            total += n;
            if (o.value("tableId", Json()).is_string()) {
                atTables += n;
                tables.insert(o["tableId"].get<std::string>());
            }
        }
        EXPECT_EQ(served.unserved, total);
        EXPECT_EQ(served.byItem, total);
        EXPECT_EQ(served.atTables, atTables);
        EXPECT_EQ(served.tables, tables);
        for (const std::string& id : {toGo, dineIn}) {
            const auto left = unitsLeft([&] {
                Json lines = send("GET", "/api/v1/kiosk/orders/" + id)["orderItems"];
                for (auto& l : lines) l["qty"] = l.value("qty", qint64(0)) - l.value("qtyRefunded", qint64(0));
                return lines;
            }());
            const auto shown = kitchenUnits.find(id);
            const std::map<std::string, qint64> none;
            EXPECT_EQ(shown == kitchenUnits.end() ? none : shown->second, left) << id;
        }
        return kitchenUnits;
    };

    Units before = check("placed");
    ASSERT_EQ(before.count(toGo), 1u) << "the paid to-go order still has its dishes to bring";
    ASSERT_EQ(before[toGo].size(), 2u);
    ASSERT_EQ(before.count(dineIn), 1u);
    ASSERT_EQ(before.count("kds-o1"), 1u) << "the kitchen's own waiting orders";
    ASSERT_EQ(before.count("srv-hcm-1"), 1u) << "the serving screen's own waiting orders";

    // A croissant made in the kitchen is one less to bring on the serving screen.
    std::string croissant;
    const Json paidOrder = send("GET", "/api/v1/kiosk/orders/" + toGo);
    for (const auto& l : paidOrder["orderItems"])
        if (l["productId"] == "p23") croissant = l["id"].get<std::string>();
    send("PUT", "/api/v1/kds/management/mark-as-done/" + croissant);
    EXPECT_EQ(check("made in the kitchen")[toGo][croissant], 1);

    // The seeded serving order served on the serving screen, one unit and then whole: nothing of
    // it is left to make in the kitchen either.
    send("PUT", "/api/v1/kiosk/serving/served-item?orderItemIds%5B%5D=srv-i1");
    EXPECT_EQ(check("a unit served")["srv-hcm-1"]["srv-i1"], 1);
    send("PUT", "/api/v1/kiosk/serving/served-all-by-order/srv-hcm-1");
    EXPECT_EQ(check("served whole").count("srv-hcm-1"), 0u);

    // The croissant left refunded at the counter: neither screen waits for it.
    double price = 0;
    const Json refundable = send("GET", "/api/v2/kiosk/refund-items/" + toGo);
    for (const auto& i : refundable["items"])
        if (i["id"] == croissant) price = i.value("refundPrice", 0.0);
    ASSERT_GT(price, 0);
    send("PUT", "/api/v1/kiosk/orders/refund-items-by-cash",
         {{"orderId", toGo},
          {"reason", "returned_goods"},
          {"refundItem", {{"totalAmount", price}, {"orderItems", Json::array({{{"id", croissant}}})}}}});
    EXPECT_EQ(check("refunded").at(toGo).count(croissant), 0u);

    // The dine-in order served whole from its table on the serving screen: gone from both.
    send("PUT", "/api/v1/kiosk/serving/served-all-by-table/tbl-hcm-5");
    EXPECT_EQ(check("table served").count(dineIn), 0u);
    bool inHistory = false;
    for (const auto& o : send("GET", "/api/v1/kds/management/recall")) inHistory = inHistory || o["id"] == dineIn;
    EXPECT_TRUE(inHistory) << "the kitchen's history holds what was served";
}

}  // namespace
}  // namespace pos
