// The demo back office's kitchen as the terminal's kitchen interfaces read it over HTTP: the item
// summary answers for every line (a line without a size too) with what is still to make, and a
// combo's sub-choice goes with its order to the kitchen and onto the receipt.
#include "data/remote/kds/kds_order.h"
#include "data/remote/kds_order_api.h"
#include "data/remote/order/place_order_request.h"
#include "data/repositories/kds_repository.h"
#include "remote_area_fixture.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>
#include <map>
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

}  // namespace
}  // namespace pos
