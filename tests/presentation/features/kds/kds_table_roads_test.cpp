// The kitchen display against the demo back office and a real broker while the floor works on its
// orders: a dish split off a table's order to an order of its own, and that order moved to
// another table, each reach the open display through the broker with every line once, under its
// new order and table; a unit refunded leaves the cook's count, and stays out of it when the dish
// is made and the card is read again; a to-go card names its ticket; and
// an item summary the back office refuses says so with a retry instead of its empty picture.
#include "kds_screen_fixture.h"

#include "presentation/features/kds/kds_order_card_view.h"

#include <gtest/gtest.h>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <map>

using namespace pos;
using namespace pos::test;
using Json = nlohmann::json;

namespace {

class KdsTableRoads : public KdsScreens {
protected:
    // The display opened on the desktop canvas, once it listens on its shop's topic.
    void openLive() {
        openScreenHost(false);
        ASSERT_TRUE(ui->loadUrl(QStringLiteral("qrc:/qt/qml/Pos/Features/Kds/KDSHomeScreen.qml"), kDesktopCanvas.size))
            << ui->errors().toStdString();
        ASSERT_TRUE(ui->waitFor([&] { return vm() && vm()->live() && !vm()->loading(); }, 10000));
        managers.add(vm()->listener()->manager());
    }
    // A dine-in order placed at table T1 of open-price lines {name, qty}; its id.
    std::string placeAtT1(const std::vector<std::pair<std::string, int>>& lines) {
        Json items = Json::array();
        for (const auto& [name, qty] : lines)
            items.push_back({{"productId", "open-" + std::to_string(items.size())},
                             {"productName", name},
                             {"qty", qty},
                             {"price", dong(35'000)}});
        const Json placed = send("POST", "/api/v1/kiosk/orders/place-order",
                                 {{"shopId", "shop-hcm"},
                                  {"toGo", false},
                                  {"tableId", "tbl-hcm-1"},
                                  {"tableName", "T1"},
                                  {"orderItems", items}});
        return placed.value("orderId", std::string());
    }
    Json order(const std::string& id) { return send("GET", ("/api/v1/kiosk/orders/" + id).c_str()); }
    std::string lineId(const Json& o, const std::string& name) {
        for (const auto& i : o.value("orderItems", Json::array()))
            if (i.value("productName", "") == name) return i.value("id", "");
        return {};
    }
    // The texts a card draws, its own and its children's, in order.
    static QStringList texts(QQuickItem* item) {
        QStringList out;
        if (!item || !item->isVisible()) return out;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
        for (QQuickItem* child : item->childItems()) out << texts(child);
        return out;
    }
    // Every card drawn, by order id: {title, line names with their counts}.
    std::map<QString, QStringList> drawnCards() {
        std::map<QString, QStringList> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            const QString name = item->objectName();
            if (name.startsWith(QStringLiteral("kdsCard_")) && item->isVisible()) {
                out[name.mid(8)] = texts(item);
                return;
            }
            for (QQuickItem* c : item->childItems()) walk(c);
        };
        walk(ui->window()->contentItem());
        return out;
    }
    // How many drawn lines of all cards carry this dish: a line reads its counts, then the
    // dish's name ("0/1  Tiramisu").
    int linesOf(const QString& dish) {
        const QRegularExpression line(QStringLiteral("^\\d+/\\d+  ") + QRegularExpression::escape(dish) + QStringLiteral("$"));
        int n = 0;
        for (const auto& [id, t] : drawnCards()) n += int(t.filter(line).size());
        return n;
    }
    // The card of the order, its texts joined (empty when it is not drawn).
    QString cardText(const std::string& id) {
        const auto cards = drawnCards();
        const auto it = cards.find(QString::fromStdString(id));
        return it == cards.end() ? QString() : it->second.join('|');
    }
};

TEST_F(KdsTableRoads, ASplitOffDishAndAMovedOrderReachTheDisplayOnceUnderTheirNewOrderAndTable) {
    // The kitchen's own demo dishes go first, so the floor's cards are all in sight.
    send("PUT", "/api/v1/kds/management/served-all-orders");
    const std::string first =
        placeAtT1({{"Bánh croissant bơ", 2}, {"Bánh mì", 2}, {"Tiramisu", 1}});
    ASSERT_FALSE(first.empty());
    openLive();
    const QString tiramisu = QStringLiteral("Tiramisu");
    ASSERT_TRUE(ui->waitFor([&] { return cardText(first).contains(tiramisu); }, 8000)) << ui->errors().toStdString();
    const qint64 number = order(first).value("incrementId", 0);
    EXPECT_TRUE(cardText(first).contains(QStringLiteral("#%1  - T1").arg(number))) << cardText(first).toStdString();

    // The waiter splits the tiramisu off to an order of its own, as the split screen sends it.
    send("PUT", "/api/v1/kiosk/split-order",
         {{"orderId", first},
          {"splitOrders", Json::array({{{"items", Json::array({{{"orderItemId", lineId(order(first), "Tiramisu")},
                                                               {"qty", 1},
                                                               {"deliveryQty", 0}}})}}})}});
    std::string second;
    for (const auto& o : send("GET", "/api/v1/kiosk/orders-table/tbl-hcm-1"))
        if (o.value("id", "") != first) second = o.value("id", "");
    ASSERT_FALSE(second.empty()) << "the split made a second order on T1";
    ASSERT_TRUE(ui->waitFor([&] { return cardText(second).contains(tiramisu) && !cardText(first).contains(tiramisu); }, 8000))
        << "the display follows the split through the broker: " << cardText(first).toStdString() << " / "
        << cardText(second).toStdString();
    EXPECT_TRUE(cardText(second).contains(QStringLiteral("#%1  - T1").arg(number + 1))) << cardText(second).toStdString();
    EXPECT_EQ(linesOf(tiramisu), 1);
    EXPECT_EQ(linesOf(QStringLiteral("Bánh croissant bơ")), 1);
    EXPECT_EQ(linesOf(QStringLiteral("Bánh mì")), 1);

    // Then the new order goes to T4: the same card, now under T4, nothing twice.
    send("PUT", "/api/v1/kiosk/move-order", {{"orderId", second}, {"oldTableId", "tbl-hcm-1"}, {"newTableId", "tbl-hcm-4"}});
    ASSERT_TRUE(ui->waitFor([&] { return cardText(second).contains(QStringLiteral("- T4")); }, 8000)) << cardText(second).toStdString();
    EXPECT_EQ(linesOf(tiramisu), 1);
    EXPECT_EQ(drawnCards().size(), 2u);
    EXPECT_EQ(order(second).value("tableName", ""), "T4") << "the order itself names its new table";
    shot(QStringLiteral("split_and_moved"), "en_US");

    // A refresh by hand reads the same.
    vm()->refresh();
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->loading() && drawnCards().size() == 2; }, 8000));
    EXPECT_EQ(linesOf(tiramisu), 1);
    EXPECT_TRUE(cardText(second).contains(QStringLiteral("- T4")));
}

TEST_F(KdsTableRoads, ARefundedUnitLeavesTheCountAndAToGoCardNamesItsTicket) {
    send("PUT", "/api/v1/kds/management/served-all-orders");
    const Json placed = send("POST", "/api/v1/kiosk/orders/place-order",
                             {{"shopId", "shop-hcm"},
                              {"toGo", true},
                              {"ticketNumber", 17},
                              {"orderItems", Json::array({{{"productId", "open-c"},
                                                           {"productName", "Bánh croissant bơ"},
                                                           {"qty", 2},
                                                           {"price", dong(35'000)}}})}});
    const std::string id = placed.value("orderId", "");
    ASSERT_FALSE(id.empty());
    openLive();
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).contains(QStringLiteral("0/2")); }, 8000)) << cardText(id).toStdString();
    EXPECT_TRUE(cardText(id).contains(S::current().ticketNumber(QVariant(17)))) << cardText(id).toStdString();
    for (const char* lang : {"en_US", "vi_VN"}) {
        S::load(QString::fromLatin1(lang));
        ASSERT_TRUE(ui->waitFor([&] { return cardText(id).contains(S::current().ticketNumber(QVariant(17))); }))
            << lang << ": " << cardText(id).toStdString();
        shot(QStringLiteral("to_go_ticket"), lang);
    }
    S::load(QStringLiteral("en_US"));

    // It is paid in cash, and one croissant is refunded: one is left to make, none was served.
    send("PUT", "/api/v1/kiosk/orders/payment", {{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", dong(70'000)}});
    const std::string croissant = lineId(order(id), "Bánh croissant bơ");
    send("PUT", "/api/v1/kiosk/orders/refund-items-by-cash",
         {{"orderId", id},
          {"reason", "returned_goods"},
          {"refundItem", {{"totalAmount", dong(35'000)}, {"orderItems", Json::array({{{"id", croissant}}})}}}});
    ASSERT_EQ(order(id)["orderItems"][0].value("qtyRefunded", 0), 1);
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).contains(QStringLiteral("0/1")); }, 8000))
        << "the refunded croissant is not made: " << cardText(id).toStdString();
    EXPECT_FALSE(cardText(id).contains(QStringLiteral("/2")));
    // Serving the one left finishes the order.
    ASSERT_TRUE(tap(QStringLiteral("kdsLine_") + QString::fromStdString(croissant)));
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).isEmpty() || cardText(id).contains(QStringLiteral("1/1")); }, 8000))
        << cardText(id).toStdString();
}

TEST_F(KdsTableRoads, ARefundedUnitStaysOutOfTheCardWhenItsDishIsMade) {
    send("PUT", "/api/v1/kds/management/served-all-orders");
    // A croissant and two flans at T2, paid in cash at the table.
    const std::string id = placeCroissantAndTwoFlans("tbl-hcm-2", "T2");
    ASSERT_FALSE(id.empty());
    send("PUT", "/api/v1/kiosk/orders/payment", {{"orderId", id}, {"paymentMethod", "cash"}, {"proceeds", dong(75'000)}});
    const std::string flan = lineId(order(id), "Bánh flan");
    const std::string croissant = lineId(order(id), "Bánh croissant bơ");
    openLive();
    const QString flanLine = QStringLiteral("Bánh flan");
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).contains(QStringLiteral("0/2  ") + flanLine); }, 8000))
        << cardText(id).toStdString();

    // The manager refunds one flan at the counter while the display is open.
    send("PUT", "/api/v1/kiosk/orders/refund-items-by-cash",
         {{"orderId", id},
          {"reason", "returned_goods"},
          {"refundItem", {{"totalAmount", dong(20'000)}, {"orderItems", Json::array({{{"id", flan}}})}}}});
    ASSERT_EQ(order(id)["orderItems"][1].value("qtyRefunded", 0), 1);
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).contains(QStringLiteral("0/1  ") + flanLine); }, 8000))
        << "the refunded flan is not made: " << cardText(id).toStdString();
    EXPECT_TRUE(cardText(id).contains(QStringLiteral("0/1  Bánh croissant bơ"))) << cardText(id).toStdString();

    // The cook makes the flan: the line reads made, and so it stays once the display has read the
    // kitchen again on the serve's event.
    const int loads = requests("GET", "/orders");
    ASSERT_TRUE(tap(QStringLiteral("kdsLine_") + QString::fromStdString(flan)));
    ASSERT_TRUE(ui->waitFor([&] { return requests("GET", "/orders") > loads && !vm()->loading(); }, 8000));
    EXPECT_TRUE(cardText(id).contains(QStringLiteral("1/1  ") + flanLine)) << cardText(id).toStdString();
    EXPECT_FALSE(cardText(id).contains(QStringLiteral("/2"))) << cardText(id).toStdString();
    EXPECT_EQ(linesOf(flanLine), 1);
    for (const char* lang : {"en_US", "vi_VN"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("refunded_unit_made"), lang);
    }
    S::load(QStringLiteral("en_US"));
    // A refresh by hand reads the same.
    vm()->refresh();
    ASSERT_TRUE(ui->waitFor([&] { return !vm()->loading() && cardText(id).contains(QStringLiteral("1/1  ") + flanLine); }, 8000))
        << cardText(id).toStdString();
    EXPECT_FALSE(cardText(id).contains(QStringLiteral("/2"))) << cardText(id).toStdString();

    // The croissant made last finishes the order: its card leaves.
    ASSERT_TRUE(tap(QStringLiteral("kdsLine_") + QString::fromStdString(croissant)));
    ASSERT_TRUE(ui->waitFor([&] { return cardText(id).isEmpty(); }, 8000)) << cardText(id).toStdString();
    const Json made = order(id);
    for (const auto& line : made["orderItems"])
        EXPECT_LE(line.value("deliveryQty", 0), line.value("qty", 0) - line.value("qtyRefunded", 0))
            << "no refunded unit is recorded as served: " << line.dump();
}

TEST_F(KdsTableRoads, ARefusedItemSummarySaysSoAndARetryLoadsIt) {
    send("PUT", "/api/v1/kds/management/served-all-orders");
    const std::string id = placeAtT1({{"Bánh mì", 2}});
    openLive();
    if (!vm()->summaryShown()) {
        ASSERT_TRUE(tap(QStringLiteral("kdsSummaryButton")));
    }
    // The display has loaded (each load it makes on opening and going live answers); the cook's
    // refresh then meets a back office that refuses the summary once.
    settledRequests("GET", "/summary-items");
    ASSERT_TRUE(ui->waitFor([&] { return texts(ui->findVisible(QStringLiteral("kdsSummary"))).contains(QStringLiteral("Bánh mì")); },
                            8000));
    demo->fault({{"path", "/api/v1/kds/management/summary-items"}, {"status", 500}, {"times", 1}});
    ASSERT_TRUE(tap(QStringLiteral("kdsRefresh")));
    ASSERT_TRUE(ui->waitFor([&] { return ui->findVisible(QStringLiteral("kdsSummaryFailed")) != nullptr; }, 8000));
    EXPECT_EQ(ui->findVisible(QStringLiteral("kdsSummaryEmpty")), nullptr) << "a failure is not an empty summary";
    EXPECT_TRUE(texts(ui->findVisible(QStringLiteral("kdsSummary"))).contains(S::current().kdsSummaryLoadFailed()));
    for (const char* lang : {"en_US", "vi_VN"}) {
        S::load(QString::fromLatin1(lang));
        shot(QStringLiteral("summary_failed"), lang);
    }
    S::load(QStringLiteral("en_US"));
    const int asked = requests("GET", "/summary-items");
    passSeconds(1);  // the cook reads the message first (the clock stands still otherwise)
    ASSERT_TRUE(tap(QStringLiteral("kdsSummaryRetry")));
    ASSERT_TRUE(ui->waitFor([&] { return texts(ui->findVisible(QStringLiteral("kdsSummary"))).contains(QStringLiteral("Bánh mì")); },
                            8000))
        << texts(ui->findVisible(QStringLiteral("kdsSummary"))).join('|').toStdString() << " asked again "
        << requests("GET", "/summary-items") - asked;
    EXPECT_EQ(ui->findVisible(QStringLiteral("kdsSummaryFailed")), nullptr);
    EXPECT_FALSE(id.empty());
}

}  // namespace
