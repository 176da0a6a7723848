// A manager's day in the Quận 1 shop, walked through the terminal's window against the demo as the
// README starts it (its shipped fixtures): sign in, start the cash, sell, then work the order
// history (its filters and its day), refund a whole order and part of another, adjust a card tip,
// recall a cash payment, cancel an open order and reject an online one, reprint, and read the
// shift's figures. After each step the road reads back what the back office holds and what the
// printers printed, and fails on any disagreement with the screen; every amount is worked out here
// from the fixture's prices (VAT of 8 % included in them, whole dong). Any QML message fails the
// run (the test main's guard), and so does a blank picture; each step leaves a picture of the
// window in <build>/screenshots/manager_<run>_*.
//
// One road, on the desktop canvas in Vietnamese and on the small one in English.
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "support/backoffice_records.h"
#include "support/demo_terminal.h"
#include "support/loopback_service.h"
#include "support/printed_lines.h"
#include "support/road_walk.h"
#include "support/screen_check.h"
#include "support/shop_printers.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QRegularExpression>
#include <cmath>
#include <iostream>

using namespace pos;
using Json = nlohmann::json;

// Named: the roads are built as one unit, beside the other days' own helpers.
namespace manager_day {

struct DayCase {
    test::Canvas canvas;
    const char* language;
};

std::string caseName(const ::testing::TestParamInfo<DayCase>& info) {
    return std::string(info.param.canvas.name) + "_" + info.param.language;
}

constexpr const char* kShop = "shop-hcm";
// The fixture's prices, in cents of dong.
constexpr double kCroissant = 3500000;  // p23
constexpr double kFlan = 2000000;       // p25
constexpr double kBread = 3000000;      // p22
constexpr double kTiramisu = 4900000;   // p24
constexpr double kStartCash = 50000000;
constexpr double kVat = 8.0;
// The shop's clock: Asia/Ho_Chi_Minh, seven hours ahead of UTC all year.
constexpr qint64 kShopUtcOffsetSeconds = 7 * 3600;
// The manager's withdrawal and the purchase payout of the day.
constexpr double kWithdrawn = 5000000;
constexpr double kPaidOut = 2000000;

// Whole dong.
double dong(double cents) { return std::round(cents / 100.0) * 100.0; }
// The VAT a price holds (included in it), to the dong.
double vatOf(double cents) { return dong(cents / (100 + kVat) * kVat); }

// The amount a money text shows, in cents of dong ("43.000 đ" is 4300000); -1 without digits.
double shownCents(const QString& text) {
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    return digits.isEmpty() ? -1 : digits.toDouble() * 100;
}

class ManagerDay : public ::testing::TestWithParam<DayCase> {
public:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        records = std::make_unique<test::BackofficeRecords>(*app.demo, QString::fromLatin1(kShop));
        const auto [status, reply] = app.demo->call("POST", QStringLiteral("/__control/printer-setup"),
                                                    QByteArray::fromStdString(printers.setup(QString::fromLatin1(kShop)).dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
        app.language = QString::fromLatin1(GetParam().language);
        app.small = GetParam().canvas.small;
        const QString startError = app.startTerminal(QStringLiteral("pos-manager-day-test"));
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        walk = std::make_unique<test::RoadWalk>(ui, [this] { return app.route(); }, run());
        walk->prefix = QStringLiteral("manager");
        clock.start();
    }
    void TearDown() override {
        std::string times;
        for (const auto& [name, ms] : stepTimes) times += "  " + name + " " + std::to_string(ms) + " ms\n";
        std::cout << "[ manager day " << caseName({GetParam(), 0}) << " ] " << clock.elapsed() << " ms\n" << times;
    }

    bool small() const { return GetParam().canvas.small; }
    QString run() const { return QString::fromStdString(caseName({GetParam(), 0})); }

    // A step is named in every failure it records and timed; it leaves a picture of the window.
    struct StepScope {
        ManagerDay& day;
        ::testing::ScopedTrace trace;
        QElapsedTimer t;
        StepScope(ManagerDay& d, const std::string& name) : day(d), trace(__FILE__, __LINE__, "step: " + name) {
            day.walk->step = name;
            t.start();
        }
        ~StepScope() {
            day.stepTimes.emplace_back(day.walk->step, t.elapsed());
            day.walk->shot(QString::fromStdString(day.walk->step));
        }
    };

    // ---- hands ----
    bool at(const QString& r, int ms = 15000) { return walk->at(r, ms); }
    bool tap(const QString& n, int ms = 10000) { return walk->tap(n, ms); }
    bool tapIn(const QString& p, const QString& c) { return walk->tapIn(p, c); }
    bool shows(const QString& n, int ms = 10000) { return walk->shows(n, ms); }
    QString textOf(const QString& n) { return walk->textOf(n); }
    const std::string& step() const { return walk->step; }
    // Money as the terminal shows it in the shop's currency.
    static QString money(double cents) { return formatCurrency(cents); }

    // Back to the home screen by the navigator after a step that failed half-way, so that the
    // next one starts where it should (the failure itself is the step's).
    void backHome() {
        if (app.route() == QStringLiteral("/home")) return;
        ADD_FAILURE() << step() << " left the terminal on " << app.route().toStdString();
        app.terminal->root()->navigator()->popUntilNamed(QStringLiteral("/home"));
        at(QStringLiteral("/home"));
    }

    // ---- the back office as a real client calls it (for the set-up of orders only) ----
    std::pair<int, Json> call(const QByteArray& method, const QString& path, const Json& body) {
        if (token.isEmpty()) token = app.demo->token(QStringLiteral("user-manager"), QString::fromLatin1(kShop));
        const auto [status, reply] =
            test::callLoopback(app.demo->port(), method, path, QByteArray::fromStdString(body.dump()), token);
        const Json j = Json::parse(reply.toStdString(), nullptr, false);
        EXPECT_EQ(status, 200) << step() << ": " << path.toStdString() << " answers " << reply.left(400).toStdString();
        return {status, j.is_object() ? j.value("data", Json()) : Json()};
    }
    // A to-go order placed as a terminal places one; answers its id.
    std::string placeOrder(const Json& lines) {
        ++ticket;
        const auto [status, data] = call("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                                         Json{{"orderItems", lines}, {"toGo", true}, {"ticketNumber", ticket}});
        return status == 200 && data.is_object() ? data.value("orderId", std::string()) : std::string();
    }

    // ---- selling through the window ----
    bool checkout() {
        // The small canvas shows the cart behind its floating bar.
        if (small()) {
            if (!tap(QStringLiteral("floatingCartBar")) || !at(QStringLiteral("/cart")) || !tap(QStringLiteral("barMain"))) return false;
        } else if (!tap(QStringLiteral("summaryMain"))) {
            return false;
        }
        if (!ui.waitFor([&] { return ui.findVisible("ticketField") || app.route() == "/payment"; }, 10000)) {
            ADD_FAILURE() << step() << ": neither the ticket sheet nor the payment shows";
            return false;
        }
        if (ui.findVisible("ticketField")) {
            ++ticket;
            for (const QChar c : QString::number(ticket))
                if (!tap(QStringLiteral("key_") + c)) return false;
            if (!tap(QStringLiteral("ticketConfirm"))) return false;
        }
        if (!at(QStringLiteral("/payment"))) return false;
        return ui.waitFor([&] {
            QQuickItem* screen = ui.find("paymentScreen");
            QObject* vm = screen ? qvariant_cast<QObject*>(screen->property("vm")) : nullptr;
            return vm && !vm->property("loading").toBool();
        });
    }
    // A product added from its tile: one made at the till goes straight into the cart, a
    // catalogue product opens its sheet first (the list does not say whether it has choices).
    bool addProduct(const QString& id, int times) {
        const bool straight = id == QLatin1String("p23");
        for (int i = 0; i < times; ++i) {
            if (!tap(QStringLiteral("productTile_") + id)) return false;
            if (straight) continue;
            if (!tap(QStringLiteral("addToCartButton"))) return false;
            if (!ui.waitFor([&] { return !walk->shown(QStringLiteral("addToCartButton")); }, 8000)) {
                ADD_FAILURE() << step() << ": the product sheet of " << id.toStdString() << " stays";
                return false;
            }
        }
        return true;
    }
    // A sale of the products (fixture id, how many) paid in cash to the coin; answers the order
    // the back office holds, checked against the total the payment screen asked for.
    Json sellInCash(const std::vector<std::pair<QString, int>>& products, double total) {
        const std::set<std::string> known = records->orderIds();
        for (const auto& [id, n] : products)
            if (!addProduct(id, n)) return {};
        if (!checkout()) return {};
        if (!tap(QStringLiteral("paymentMethod_0"))) return {};
        if (small()) {
            // The phone pays from its summary page: the amounts, then the pay button.
            if (!tap(QStringLiteral("phoneConfirm")) || !shows(QStringLiteral("summaryAmount_total"))) return {};
            EXPECT_EQ(shownCents(textOf(QStringLiteral("summaryAmount_total"))), total)
                << step() << ": the payment asks " << textOf(QStringLiteral("summaryAmount_total")).toStdString();
        } else {
            EXPECT_EQ(shownCents(textOf(QStringLiteral("paymentGrandTotal"))), total)
                << step() << ": the payment asks " << textOf(QStringLiteral("paymentGrandTotal")).toStdString();
            if (!ui.waitFor([&] { return !textOf(QStringLiteral("receivedField")).isEmpty(); })) {
                ADD_FAILURE() << step() << ": the amount received stays empty";
                return {};
            }
        }
        ui.settle();
        if (!tap(QStringLiteral("payment-button-container"))) return {};
        if (!at(QStringLiteral("/home"))) return {};
        Json made = Json::array();
        ui.waitFor([&] { return !(made = records->ordersSince(known)).empty(); }, 10000);
        if (made.size() != 1) {
            ADD_FAILURE() << step() << ": the sale made " << made.size() << " orders: " << made.dump();
            return {};
        }
        return paidOrder(made.front().value("id", std::string()));
    }
    Json paidOrder(const std::string& id) {
        Json order;
        const bool paid = ui.waitFor(
            [&] { return (order = records->order(QString::fromStdString(id))).value("status", "") == "completed"; }, 15000);
        EXPECT_TRUE(paid) << step() << ": the back office holds " << id << " as " << order.dump();
        return order;
    }
    // The one customer receipt printed since the last, the picture the back office drew for it.
    QStringList expectReceipt(const std::string& orderId) {
        const QString path = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(orderId);
        std::vector<test::EscposTranscript> jobs;
        const bool printed = ui.waitFor(
            [&] {
                jobs = test::printedSince(printers.receipt, receiptsSeen);
                return !jobs.empty() && !app.demo->renderedDocument(path).isEmpty();
            },
            15000);
        EXPECT_TRUE(printed) << step() << ": no customer receipt of " << orderId << " was printed";
        if (!printed) return {};
        receiptsSeen = printers.receipt.connections().size();
        EXPECT_EQ(jobs.size(), 1u) << step() << ": the receipt of " << orderId << " printed " << jobs.size() << " times";
        EXPECT_EQ(test::pictureFault(jobs.back(), test::decodeEscpos(app.demo->renderedDocument(path))), "")
            << step() << ": receipt of " << orderId;
        test::saveReceiptPng(printers.receipt.connections().back().bytes,
                             QStringLiteral("manager_%1_%2_receipt").arg(run(), QString::fromStdString(step())));
        return app.demo->renderedText(path);
    }
    static QString lineWith(const QStringList& lines, const QString& label) {
        for (const QString& l : lines)
            if (l.contains(label)) return l;
        return {};
    }
    // A receipt's amount as it prints it ("90.000").
    static QString printed(double cents) {
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(std::llround(cents / 100.0)));
    }

    // ---- the day ----
    void signIn() {
        StepScope s(*this, "sign_in");
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("brandField"), QStringLiteral("demo")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000001")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("pinField"), QStringLiteral("1234")));
        ASSERT_TRUE(tap(QStringLiteral("enterButton")));
        ASSERT_TRUE(tap(QStringLiteral("shopRow_0")));
        ASSERT_TRUE(at(QStringLiteral("/startShift")));
    }

    void startCash() {
        StepScope s(*this, "start_cash");
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 10000));
        if (ui.findVisible("shiftCard")) { ASSERT_TRUE(tap(QStringLiteral("startNewShiftButton"))); }
        ASSERT_TRUE(tap(QStringLiteral("amountField")));
        ui.type(QStringLiteral("500000"));
        ASSERT_TRUE(tap(QStringLiteral("confirmButton")));
        ASSERT_TRUE(at(QStringLiteral("/home")));
        const Json shift = records->shiftFigures();
        ASSERT_TRUE(shift.is_object()) << shift.dump();
        EXPECT_EQ(shift.value("startingCash", 0.0), kStartCash) << shift.dump();
    }

    // The shop's printer profile taken over in the settings, as the back office lists it.
    void takePrintersOver() {
        StepScope s(*this, "printers");
        ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
        ASSERT_TRUE(tap(QStringLiteral("drawerEntry_setting")));
        ASSERT_TRUE(at(QStringLiteral("/setting")));
        if (small()) {
            ASSERT_TRUE(tap(QStringLiteral("mobileMenu/hardwareSetting")));
            ASSERT_TRUE(tap(QStringLiteral("mobileHardware/hardwarePrinterSetting")));
        } else {
            ASSERT_TRUE(tap(QStringLiteral("menu_hardware")));
            ASSERT_TRUE(tap(QStringLiteral("hardwareRow_1")));
        }
        ASSERT_TRUE(tap(QStringLiteral("syncPrinterProfile")));
        ASSERT_TRUE(tap(QStringLiteral("profilePick_profile-bar")));
        ASSERT_TRUE(tap(QStringLiteral("profileConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        EXPECT_TRUE(shows(QString::fromUtf8("printerRow_Bếp"))) << walk->visibleNames().toStdString();
        ASSERT_TRUE(tap(small() ? QStringLiteral("appBarBack") : QStringLiteral("tabletBack")));
        // On the small canvas each page of the settings goes back one at a time.
        for (int i = 0; small() && i < 4 && app.route() != QStringLiteral("/home"); ++i) {
            ui.settle();
            ASSERT_TRUE(tap(QStringLiteral("appBarBack")));
        }
        ASSERT_TRUE(at(QStringLiteral("/home")));
    }

    // The day's sales: two through the window in cash (one to refund in part, one whole, then
    // a third to recall), a card sale with a tip, an open order and an online one waiting for
    // the shop, the last three placed as a terminal places them.
    void sell() {
        StepScope s(*this, "sales");
        {
            const Json o = sellInCash({{QStringLiteral("p23"), 2}, {QStringLiteral("p25"), 1}}, 2 * kCroissant + kFlan);
            ASSERT_TRUE(o.is_object());
            partly = o.value("id", "");
            EXPECT_EQ(o.value("grandTotal", 0.0), 2 * kCroissant + kFlan) << o.dump();
            EXPECT_EQ(o.value("taxAmount", 0.0), vatOf(2 * kCroissant + kFlan)) << o.dump();
            EXPECT_EQ(test::BackofficeRecords::paid(o, "cash"), 2 * kCroissant + kFlan) << o.dump();
            const QStringList receipt = expectReceipt(partly);
            EXPECT_TRUE(lineWith(receipt, QStringLiteral("Tiền mặt")).contains(printed(2 * kCroissant + kFlan)))
                << receipt.join('\n').toStdString();
        }
        {
            const Json o = sellInCash({{QStringLiteral("p22"), 1}, {QStringLiteral("p24"), 1}}, kBread + kTiramisu);
            ASSERT_TRUE(o.is_object());
            whole = o.value("id", "");
            EXPECT_EQ(o.value("grandTotal", 0.0), kBread + kTiramisu) << o.dump();
            expectReceipt(whole);
        }
        {
            const Json o = sellInCash({{QStringLiteral("p25"), 1}}, kFlan);
            ASSERT_TRUE(o.is_object());
            recalled = o.value("id", "");
            expectReceipt(recalled);
        }
        // A card sale with a tip of 5 000 đ: the payment takes the total and the tip.
        card = placeOrder(Json::array({{{"productId", "p23"}, {"qty", 1}}, {{"productId", "p22"}, {"qty", 1}}}));
        ASSERT_FALSE(card.empty());
        call("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
             Json{{"orderId", card}, {"paymentMethod", "credit"}, {"tip", 500000}});
        {
            const Json o = paidOrder(card);
            EXPECT_EQ(o.value("grandTotal", 0.0), kCroissant + kBread) << o.dump();
            const Json pays = test::BackofficeRecords::succeededPayments(o);
            ASSERT_EQ(pays.size(), 1u) << o.dump();
            EXPECT_EQ(pays[0].value("amount", 0.0), kCroissant + kBread + 500000) << o.dump();
        }
        // A sale of the cashier's at the same counter, paid in cash: another employee's order,
        // which the manager's shift does not count.
        {
            const QString cashier = app.demo->token(QStringLiteral("user-cashier"), QString::fromLatin1(kShop));
            ++ticket;
            const Json body{{"orderItems", Json::array({{{"productId", "p24"}, {"qty", 2}}})}, {"toGo", true}, {"ticketNumber", ticket}};
            const auto placed = test::callLoopback(app.demo->port(), "POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                                                   QByteArray::fromStdString(body.dump()), cashier);
            ASSERT_EQ(placed.first, 200) << placed.second.toStdString();
            others = Json::parse(placed.second.toStdString(), nullptr, false).value("data", Json::object()).value("orderId", "");
            const Json pay{{"orderId", others}, {"paymentMethod", "cash"}, {"proceeds", 2 * kTiramisu}};
            const auto paid = test::callLoopback(app.demo->port(), "PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                                                 QByteArray::fromStdString(pay.dump()), cashier);
            ASSERT_EQ(paid.first, 200) << paid.second.toStdString();
            EXPECT_EQ(paidOrder(others).value("createdBy", ""), "user-cashier");
        }
        // Two online orders waiting for the shop, made as the README makes one: the shop takes
        // the first and cancels it later, and turns the second down.
        open = placeOrder(Json::array({{{"productId", "p24"}, {"qty", 1}}}));
        ASSERT_FALSE(open.empty());
        online = placeOrder(Json::array({{{"productId", "p22"}, {"qty", 1}}}));
        ASSERT_FALSE(online.empty());
        for (const std::string& id : {open, online}) {
            const Json patch{{"shopId", kShop}, {"orderId", id}, {"set", {{"status", "waiting"}}}};
            ASSERT_EQ(app.demo->call("POST", QStringLiteral("/__control/orders/patch"), QByteArray::fromStdString(patch.dump())).first, 200);
        }
    }

    // ---- the history ----
    QString cardName(const std::string& id) const { return QStringLiteral("orderCard_") + QString::fromStdString(id); }
    QStringList cardTexts(const std::string& id) { return test::RoadWalk::textsOf(listedCard(id)); }
    // The order's card among those the history lists now, in sight or scrolled away.
    QQuickItem* listedCard(const std::string& id) {
        for (QQuickItem* d : test::RoadWalk::liveDelegates(walk->shown(QStringLiteral("posOrderList"))))
            if (d->objectName() == cardName(id)) return d;
        return nullptr;
    }
    // The order's card as the history draws it now: a live delegate of its list, inside the
    // list's viewport.
    QQuickItem* liveCard(const std::string& id) {
        QQuickItem* list = walk->shown(QStringLiteral("posOrderList"));
        if (!list) return nullptr;
        const QRectF view = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        for (QQuickItem* d : test::RoadWalk::liveDelegates(list))
            if (d->objectName() == cardName(id) && d->isVisible() &&
                view.contains(d->mapToScene(QPointF(d->width() / 2, d->height() / 2))))
                return d;
        return nullptr;
    }
    // A tap on a control of the order's card (its own refund, its transactions).
    bool tapOnCard(const std::string& id, const QString& control) {
        QQuickItem* c = nullptr;
        if (!ui.waitFor([&] { return (c = liveCard(id)) && test::RoadWalk::within(c, control); }, 10000)) {
            ADD_FAILURE() << step() << ": the card of " << id << " has no " << control.toStdString() << "; " << seenCards();
            return false;
        }
        walk->tapItem(test::RoadWalk::within(c, control));
        return true;
    }
    // Scrolls the history until the card shows (a person drags the list).
    bool cardShows(const std::string& id) {
        listAtRest();
        if (liveCard(id)) return true;
        QQuickItem* list = ui.findVisible("posOrderList");
        for (int i = 0; list && i < 12 && !liveCard(id); ++i) walk->drag(list, (i < 4 ? -0.5 : 0.5) * list->height());
        return ui.waitFor([&] { return liveCard(id) != nullptr; }, 10000);
    }
    // The history has read its page: its filters take taps again.
    void listAtRest() {
        ui.waitFor(
            [&] {
                QQuickItem* f = walk->shown(QStringLiteral("posOrderFilters"));
                return f && f->isEnabled() && !ui.findVisible("posOrderShimmer");
            },
            10000);
        ui.settle();
    }
    // The cards a person sees, for a failure's message.
    std::string seenCards() {
        std::string out;
        for (const std::string& id : {partly, whole, recalled, card, open, online})
            if (listedCard(id)) out += id + " ";
        return "seen: " + out;
    }
    void openHistory() {
        ASSERT_TRUE(at(QStringLiteral("/home")));
        const QString entry = walk->firstShown({QStringLiteral("headerEntry_posOrders"), QStringLiteral("bottomEntry_posOrders")});
        ASSERT_FALSE(entry.isEmpty()) << walk->visibleNames().toStdString();
        ASSERT_TRUE(tap(entry));
        ASSERT_TRUE(at(QStringLiteral("/posOrder")));
        ASSERT_TRUE(ui.waitFor([&] { return !ui.findVisible("posOrderShimmer") && walk->shown(QStringLiteral("posOrderList")); }, 15000));
    }
    // closesItself: the action just taken ends the detail by itself once its reply is in (a
    // confirm, a cancel, a reject, the payment left after a recall), so it is waited for to go
    // rather than tapped away: a tap on its close mark while the reply is on its way would land
    // on the history beneath once the detail has gone (the page's back arrow lies there).
    void closeDetail(bool closesItself = false) {
        if (small()) {
            // The phone's detail is a page of its own.
            if (!closesItself && app.route() == QStringLiteral("/posOrderDetail")) tap(QStringLiteral("appBarBack"));
            at(QStringLiteral("/posOrder"));
        } else if (closesItself) {
            EXPECT_TRUE(ui.waitFor([&] { return walk->shown(QStringLiteral("detailSummary")) == nullptr; }, 15000))
                << step() << ": the order's detail stays open after its action";
        } else if (walk->shown(QStringLiteral("detailSummary"))) {
            tap(QStringLiteral("sheetClose"));
            EXPECT_TRUE(ui.waitFor([&] { return walk->shown(QStringLiteral("detailSummary")) == nullptr; }, 8000))
                << step() << ": the order's detail stays open";
        }
        listAtRest();
    }
    bool openDetail(const std::string& id) {
        if (!cardShows(id)) {
            ADD_FAILURE() << step() << ": no card of " << id << " in the history";
            return false;
        }
        QQuickItem* c = liveCard(id);
        if (!c) return false;
        walk->tapItem(c);
        return ui.waitFor(
            [&] {
                QQuickItem* summary = walk->shown(QStringLiteral("detailSummary"));
                return summary && !test::RoadWalk::textsOf(summary).isEmpty() && walk->shown(QStringLiteral("orderActionPanel"));
            },
            10000);
    }

    // The history of the day: every order of the day under today's heading, newest first, with
    // its number, its items and its total; the status tabs and the search narrow it.
    void history() {
        StepScope s(*this, "history");
        openHistory();
        if (HasFatalFailure()) return;
        const Json all = records->orders(50);
        ASSERT_GE(all.size(), 7u) << all.dump();
        // Today's heading shows above the cards.
        EXPECT_FALSE(walk->shownStartingWith(QStringLiteral("dayHeading")).isEmpty()) << walk->visibleNames().toStdString();
        for (const std::string& id : {partly, whole, recalled, card, open, online}) {
            const Json o = records->order(QString::fromStdString(id));
            ASSERT_TRUE(cardShows(id)) << step() << ": " << id;
            const QStringList t = cardTexts(id);
            const QString number = QStringLiteral("#") + QString::number(o.value("incrementId", 0));
            EXPECT_TRUE(t.join('|').contains(number)) << id << ": " << t.join('|').toStdString();
            EXPECT_TRUE(t.join('|').contains(money(o.value("grandTotal", 0.0)))) << id << ": " << t.join('|').toStdString();
            // The time the order was taken, as the shop's clock read it (Quận 1 is 7 hours ahead).
            const QDateTime taken = QDateTime::fromString(QString::fromStdString(o.value("createdAt", "")), Qt::ISODateWithMs);
            const QString shopTime = taken.toUTC().addSecs(kShopUtcOffsetSeconds).toString(QStringLiteral("HH:mm"));
            EXPECT_TRUE(t.join('|').contains(shopTime)) << id << " taken at " << shopTime.toStdString() << ": " << t.join('|').toStdString();
        }
        // The day's heading is the shop's day.
        const QDate shopDay = QDateTime::currentDateTimeUtc().addSecs(kShopUtcOffsetSeconds).date();
        QStringList headings;
        for (QQuickItem* h : walk->shownStartingWith(QStringLiteral("dayHeading"))) headings << h->property("text").toString();
        EXPECT_TRUE(headings.join('|').contains(QString::number(shopDay.year())) &&
                    headings.join('|').contains(QStringLiteral("%1").arg(shopDay.day(), 2, 10, QChar(u'0'))))
            << headings.join('|').toStdString();
        // The completed tab shows the paid orders only.
        const QString completed = QStringLiteral("statusTab_completed");
        if (shows(completed)) {
            ASSERT_TRUE(tap(completed));
            const auto onlyPaid = [&] {
                for (const std::string& id : {open, online})
                    if (listedCard(id)) return false;
                for (const std::string& id : {partly, whole, recalled, card})
                    if (!listedCard(id)) return false;
                return true;
            };
            EXPECT_TRUE(ui.waitFor(onlyPaid, 10000)) << seenCards();
            walk->shot(QStringLiteral("history_completed"));
            // The tab tapped again lets every order show again.
            ASSERT_TRUE(tap(completed));
            EXPECT_TRUE(ui.waitFor([&] { return listedCard(open) && listedCard(online); }, 10000))
                << walk->visibleNames().toStdString();
        } else {
            ADD_FAILURE() << step() << ": no status tabs: " << walk->visibleNames().toStdString();
        }
        // Every order of the day is to go: the dine-in filter leaves none, "all" brings them back.
        ASSERT_TRUE(tap(QStringLiteral("type_dine_in")));
        EXPECT_TRUE(ui.waitFor(
            [&] {
                for (const std::string& id : {partly, whole, recalled, card, open, online})
                    if (listedCard(id)) return false;
                return walk->seen(QStringLiteral("posOrderEmpty")) != nullptr;
            },
            10000))
            << walk->visibleNames().toStdString();
        walk->shot(QStringLiteral("history_dine_in"));
        ASSERT_TRUE(tap(QStringLiteral("type_all")));
        EXPECT_TRUE(ui.waitFor([&] { return listedCard(partly) != nullptr; }, 10000));
        // A search by the order's number finds that order alone.
        const Json first = records->order(QString::fromStdString(whole));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("posOrderSearch"), QString::number(first.value("incrementId", 0))));
        EXPECT_TRUE(ui.waitFor([&] { return listedCard(whole) && !listedCard(partly); }, 10000))
            << seenCards();
        walk->shot(QStringLiteral("history_search"));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("posOrderSearch"), QString()));
        EXPECT_TRUE(ui.waitFor([&] { return listedCard(partly) && listedCard(online); }, 10000));
    }

    // One croissant of the 90 000 đ cash order goes back: the card, the detail and the reprint
    // show what was paid, refunded and kept, and the back office holds the refund.
    void refundPart() {
        StepScope s(*this, "refund_part");
        ASSERT_TRUE(cardShows(partly));
        ASSERT_TRUE(tapOnCard(partly, QStringLiteral("cardAction_refund")));
        ASSERT_TRUE(ui.waitFor([&] { return !walk->shownStartingWith(QStringLiteral("refundItem_")).isEmpty(); }, 10000))
            << walk->visibleNames().toStdString();
        QString croissant;
        for (QQuickItem* i : walk->shownStartingWith(QStringLiteral("refundItem_")))
            if (test::RoadWalk::textsOf(i).join('|').contains(QString::fromUtf8("croissant"))) croissant = i->objectName();
        ASSERT_FALSE(croissant.isEmpty()) << walk->visibleNames().toStdString();
        ASSERT_TRUE(tap(croissant));
        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("refundReason_returned_goods")));
        walk->shot(QStringLiteral("refund_part_reason"));
        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm"), 15000));
        const double paid = 2 * kCroissant + kFlan, refunded = kCroissant, kept = paid - refunded;
        Json o;
        EXPECT_TRUE(ui.waitFor([&] { return test::BackofficeRecords::refunded(o = records->order(QString::fromStdString(partly))) > 0; }, 10000));
        EXPECT_EQ(test::BackofficeRecords::refunded(o), refunded) << o.dump();
        EXPECT_EQ(o.value("status", ""), "completed") << o.dump();
        // The card: paid, refunded and kept, read as partly refunded.
        ASSERT_TRUE(ui.waitFor([&] { return cardTexts(partly).join('|').contains(S::current().posOrderStatusPartlyRefunded()); }, 10000))
            << cardTexts(partly).join('|').toStdString();
        const QStringList c = cardTexts(partly);
        EXPECT_TRUE(c.contains(S::current().orderPaidRefundedKept(money(paid), money(refunded), money(kept)))) << c.join('|').toStdString();
        EXPECT_FALSE(c.join('|').contains(S::current().posOrderStatusCompleted())) << c.join('|').toStdString();
        // The detail: what was paid, the refund of the cash and what was kept of it.
        ASSERT_TRUE(openDetail(partly));
        // Each row read once the detail has drawn it from the order it loaded.
        const auto reads = [&](const char* row, const QStringList& expected) {
            ui.waitFor([&] { return walk->textsOf(QString::fromLatin1(row)) == expected; }, 10000);
            EXPECT_EQ(walk->textsOf(QString::fromLatin1(row)), expected)
                << row << ": " << walk->textsOf(QStringLiteral("detailSummary")).join('|').toStdString();
        };
        reads("summary_paid", {S::current().orderPaidAmount(), money(paid)});
        reads("summary_refund", {S::current().refundAmountMethod(S::current().cash()), money(-refunded)});
        reads("grossTotal", {S::current().orderKeptValue(2), money(kept)});
        walk->shot(QStringLiteral("refund_part_detail"));
        // The reprint: the same three figures on paper.
        ASSERT_TRUE(tap(QStringLiteral("action_print")));
        const QStringList receipt = expectReceipt(partly);
        EXPECT_TRUE(lineWith(receipt, QStringLiteral("Tiền mặt")).contains(printed(paid))) << receipt.join('\n').toStdString();
        EXPECT_TRUE(lineWith(receipt, QStringLiteral("Hoàn tiền")).contains(QStringLiteral("-") + printed(refunded)))
            << receipt.join('\n').toStdString();
        EXPECT_TRUE(lineWith(receipt, QStringLiteral("Thực thu")).contains(printed(kept))) << receipt.join('\n').toStdString();
        closeDetail();
    }

    // The bread and tiramisu order goes back whole: its card reads refunded, the back office
    // holds the whole of it refunded in cash.
    void refundWhole() {
        StepScope s(*this, "refund_whole");
        ASSERT_TRUE(cardShows(whole));
        ASSERT_TRUE(tapOnCard(whole, QStringLiteral("cardAction_refund")));
        ASSERT_TRUE(tap(QStringLiteral("refundAllItems")));
        ASSERT_TRUE(tap(QStringLiteral("refundConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("refundReason_returned_goods")));
        ASSERT_TRUE(tap(QStringLiteral("refundSubmit")));
        ASSERT_TRUE(tap(QStringLiteral("refundResultConfirm"), 15000));
        Json o;
        EXPECT_TRUE(ui.waitFor([&] { return (o = records->order(QString::fromStdString(whole))).value("status", "") == "refunded"; }, 10000))
            << o.dump();
        EXPECT_EQ(test::BackofficeRecords::refunded(o), kBread + kTiramisu) << o.dump();
        EXPECT_TRUE(ui.waitFor([&] { return cardTexts(whole).join('|').contains(S::current().posOrderStatusRefunded()); }, 10000))
            << cardTexts(whole).join('|').toStdString();
    }

    // The card payment's tip goes from 5 000 đ to 8 000 đ in the order's transactions.
    void adjustTip() {
        StepScope s(*this, "adjust_tip");
        ASSERT_TRUE(cardShows(card));
        ASSERT_TRUE(tapOnCard(card, QStringLiteral("transactionsButton")));
        const Json before = records->order(QString::fromStdString(card));
        const Json pays = test::BackofficeRecords::succeededPayments(before);
        ASSERT_EQ(pays.size(), 1u) << before.dump();
        const QString payment = QStringLiteral("transaction_") + QString::fromStdString(pays[0].value("id", ""));
        ASSERT_TRUE(shows(payment)) << walk->visibleNames().toStdString();
        EXPECT_TRUE(walk->textsOf(payment).join('|').contains(money(kCroissant + kBread + 500000))) << walk->textsOf(payment).join('|').toStdString();
        ASSERT_TRUE(tapIn(payment, QStringLiteral("transactionAdjust")));
        ASSERT_TRUE(shows(QStringLiteral("tipConfirm"))) << walk->visibleNames().toStdString();
        ASSERT_TRUE(tap(QStringLiteral("tipClear")));
        for (const QChar c : QStringLiteral("8000")) ASSERT_TRUE(tap(QStringLiteral("key_") + c));
        EXPECT_TRUE(ui.waitFor([&] { return shownCents(textOf(QStringLiteral("tipFieldText"))) == 800000; }))
            << textOf(QStringLiteral("tipFieldText")).toStdString();
        walk->shot(QStringLiteral("tip_typed"));
        ASSERT_TRUE(tap(QStringLiteral("tipConfirm")));
        Json o;
        EXPECT_TRUE(ui.waitFor(
            [&] {
                o = records->order(QString::fromStdString(card));
                const Json p = test::BackofficeRecords::succeededPayments(o);
                return p.size() == 1 && p[0].value("tip", 0.0) == 800000;
            },
            10000))
            << o.dump();
        const Json p = test::BackofficeRecords::succeededPayments(o);
        if (p.size() == 1) {
            EXPECT_EQ(p[0].value("amount", 0.0), kCroissant + kBread + 800000) << o.dump();
        }
        EXPECT_EQ(o.value("tipAmount", 0.0), 800000) << o.dump();
        ASSERT_TRUE(shows(payment)) << step() << ": the transactions close after the tip";
        EXPECT_TRUE(ui.waitFor([&] { return walk->textsOf(payment).join('|').contains(money(800000)); }, 10000))
            << walk->textsOf(payment).join('|').toStdString();
        // The card bill reprinted from the transactions: the payment with its new tip.
        {
            const QString path = QStringLiteral("/api/v2/receipts/transaction/") + QString::fromStdString(pays[0].value("id", ""));
            const size_t before = printers.receipt.connections().size();
            ASSERT_TRUE(tapIn(payment, QStringLiteral("transactionReprint")));
            EXPECT_TRUE(ui.waitFor(
                [&] {
                    const QByteArray bill = app.demo->renderedDocument(path);
                    QByteArray bytes;
                    for (size_t i = before; i < printers.receipt.connections().size(); ++i)
                        if (printers.receipt.connections()[i].closedMs >= 0) bytes += printers.receipt.connections()[i].bytes;
                    return !bill.isEmpty() && bytes.contains(bill);
                },
                15000))
                << step() << ": the card bill the back office drew is not printed";
            receiptsSeen = printers.receipt.connections().size();
            // What went to the order, the tip, and the payment's whole amount, which holds the tip.
            const QStringList bill = app.demo->renderedText(path);
            EXPECT_TRUE(lineWith(bill, QStringLiteral("Số tiền")).contains(printed(kCroissant + kBread))) << bill.join('\n').toStdString();
            EXPECT_TRUE(lineWith(bill, QStringLiteral("Tiền boa")).contains(printed(800000))) << bill.join('\n').toStdString();
            EXPECT_TRUE(lineWith(bill, QStringLiteral("Tổng cộng")).contains(printed(kCroissant + kBread + 800000)))
                << bill.join('\n').toStdString();
            // The payment is named by the order it paid, never by the record's id.
            const QString paymentId = QString::fromStdString(pays[0].value("id", ""));
            EXPECT_FALSE(bill.join('\n').contains(paymentId)) << bill.join('\n').toStdString();
            const Json paid = records->order(QString::fromStdString(card));
            const QString number = QString::number(paid.value("incrementId", qint64(0)));
            EXPECT_EQ(bill.filter(QString::fromUtf8("Đơn #") + number).size(), 2)
                << "the header and the payment's line: " << bill.join('\n').toStdString();
            if (!printers.receipt.connections().empty())
                test::saveReceiptPng(printers.receipt.connections().back().bytes, QStringLiteral("manager_%1_card_bill").arg(run()));
        }
        closeSheet();
    }
    // The sheet over the history closed by its close mark, once the sheets above it have gone:
    // no close mark shows any more.
    void closeSheet() {
        const QString close = QStringLiteral("sheetClose");
        ui.waitFor([&] { return walk->allShown(close).size() <= 1; }, 15000);
        // A sheet already closing by itself (its close mark disabled on the way out) is left to go.
        ui.waitFor(
            [&] {
                const QQuickItem* c = walk->shown(close);
                return !c || c->isEnabled();
            },
            8000);
        if (walk->shown(close)) tap(close);
        EXPECT_TRUE(ui.waitFor([&] { return walk->shown(close) == nullptr; }, 8000)) << step() << ": the sheet stays open";
        listAtRest();
    }

    // The flan's cash payment recalled from its detail: the slip printed for it names the cash
    // and says it was voided, in its two copies, and the order is open again.
    void recall() {
        StepScope s(*this, "recall");
        const Json before = records->order(QString::fromStdString(recalled));
        const Json pays = test::BackofficeRecords::succeededPayments(before);
        ASSERT_EQ(pays.size(), 1u) << before.dump();
        const QString paymentId = QString::fromStdString(pays[0].value("id", ""));
        ASSERT_TRUE(openDetail(recalled));
        const size_t printedBefore = printers.receipt.connections().size();
        ASSERT_TRUE(tap(QStringLiteral("action_recall")));
        ASSERT_TRUE(shows(QStringLiteral("groupConfirm")));
        walk->shot(QStringLiteral("recall_warning"));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        const QString path = QStringLiteral("/api/v2/receipts/transaction/") + paymentId;
        QByteArray bytes;
        EXPECT_TRUE(ui.waitFor(
            [&] {
                bytes.clear();
                for (size_t i = printedBefore; i < printers.receipt.connections().size(); ++i)
                    if (printers.receipt.connections()[i].closedMs >= 0) bytes += printers.receipt.connections()[i].bytes;
                const QByteArray bill = app.demo->renderedDocument(path);
                return !bill.isEmpty() && bytes.count(bill) >= 2;
            },
            20000))
            << step() << ": the voided payment's slip in its two copies";
        receiptsSeen = printers.receipt.connections().size();
        const QString slip = app.demo->renderedText(path).join('\n');
        EXPECT_TRUE(slip.contains(QString::fromUtf8("PHIẾU THANH TOÁN - Tiền mặt"))) << slip.toStdString();
        EXPECT_TRUE(slip.contains(QString::fromUtf8("ĐÃ HỦY THANH TOÁN"))) << slip.toStdString();
        EXPECT_FALSE(slip.contains(QString::fromUtf8("HÓA ĐƠN THẺ"))) << slip.toStdString();
        EXPECT_TRUE(slip.contains(printed(kFlan))) << slip.toStdString();
        // The copies titled in the shop's language, with their marks ("LIÊN CỬA HÀNG").
        EXPECT_EQ(bytes.count(test::lineBytes(S::current().printerMerchantCopy(), escpos::presets::centered())), 1)
            << "the merchant's copy";
        EXPECT_EQ(bytes.count(test::lineBytes(S::current().printerCustomerCopy(), escpos::presets::centered())), 1)
            << "the customer's copy";
        if (QString::fromLatin1(GetParam().language) == QLatin1String("vi")) {
            EXPECT_EQ(S::current().printerMerchantCopy(), QString::fromUtf8("LIÊN CỬA HÀNG"));
            EXPECT_EQ(S::current().printerCustomerCopy(), QString::fromUtf8("LIÊN KHÁCH HÀNG"));
        }
        if (!printers.receipt.connections().empty())
            test::saveReceiptPng(printers.receipt.connections().back().bytes, QStringLiteral("manager_%1_recall_slip").arg(run()));
        // The order is to be paid again: the payment screen opens; the manager leaves it for later.
        ASSERT_TRUE(at(QStringLiteral("/payment")));
        Json o = records->order(QString::fromStdString(recalled));
        EXPECT_EQ(o.value("status", ""), "processing") << o.dump();
        EXPECT_EQ(test::BackofficeRecords::paid(o), 0.0) << o.dump();
        app.terminal->root()->navigator()->pop(false);
        ASSERT_TRUE(at(QStringLiteral("/posOrder")));
        closeDetail(true);
    }

    // The first online order taken and then cancelled from its detail with a reason, the second
    // turned down from its own: both read so at the back office.
    void cancelAndReject() {
        StepScope s(*this, "cancel_reject");
        ASSERT_TRUE(openDetail(open));
        ASSERT_TRUE(tap(QStringLiteral("action_confirm")));
        Json taken;
        EXPECT_TRUE(ui.waitFor([&] { return (taken = records->order(QString::fromStdString(open))).value("status", "") == "confirm"; }, 10000))
            << taken.dump();
        // The phone answers with a notice whose confirm ends the detail; the desktop's detail
        // closes once the answer is in.
        if (small()) { ASSERT_TRUE(tap(QStringLiteral("responseConfirm"), 15000)); }
        closeDetail(true);
        // Taken, not paid: it can be cancelled, with a reason.
        ASSERT_TRUE(openDetail(open));
        ASSERT_TRUE(tap(QStringLiteral("action_cancel")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("cancelReasonField"), QStringLiteral("het banh")));
        ASSERT_TRUE(tap(QStringLiteral("cancelReasonConfirm")));
        Json o;
        EXPECT_TRUE(ui.waitFor([&] { return (o = records->order(QString::fromStdString(open))).value("status", "") == "canceled"; }, 10000))
            << o.dump();
        closeDetail(true);
        ASSERT_TRUE(openDetail(online));
        ASSERT_TRUE(tap(QStringLiteral("action_reject")));
        if (small()) { ASSERT_TRUE(tap(QStringLiteral("responseConfirm"), 15000)); }
        EXPECT_TRUE(ui.waitFor([&] { return (o = records->order(QString::fromStdString(online))).value("status", "") == "reject"; }, 10000))
            << o.dump();
        closeDetail(true);
    }

    // The manager's PIN asked before a move of money: typed into its field (a popup) or on its
    // keypad (a sheet), then confirmed.
    void approveWithPin() {
        ASSERT_TRUE(shows(QStringLiteral("pinInput"))) << walk->visibleNames().toStdString();
        // A sheet with a keypad confirms with its own button, a popup with the group's.
        const QString form = walk->firstShown({QStringLiteral("sheetConfirm"), QStringLiteral("groupConfirm")});
        ASSERT_FALSE(form.isEmpty()) << walk->visibleNames().toStdString();
        if (form == QLatin1String("sheetConfirm")) {
            for (const QChar c : QStringLiteral("1234")) ASSERT_TRUE(tap(QStringLiteral("key_") + c));
            ASSERT_TRUE(tap(QStringLiteral("sheetConfirm")));
        } else {
            ASSERT_TRUE(walk->typeInto(QStringLiteral("pinInput"), QStringLiteral("1234")));
            ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        }
        ASSERT_TRUE(ui.waitFor([&] { return walk->shown(QStringLiteral("pinInput")) == nullptr; }, 8000));
    }
    // A manager withdrawal of 50 000 đ and a purchase payout of 20 000 đ from the shift area: both
    // leave the drawer (the shop keeps no cash safe), each with its reason.
    void moneyMoves() {
        const auto move = [&](const char* header, const char* drawer, const QString& amount, const QString& reason) {
            if (small()) {
                ASSERT_TRUE(tap(QStringLiteral("shiftMenuAppDrawer")));
                ASSERT_TRUE(tap(QString::fromLatin1(drawer)));
            } else {
                ASSERT_TRUE(tap(QString::fromLatin1(header)));
            }
            approveWithPin();
            if (HasFatalFailure()) return;
            ASSERT_TRUE(shows(QStringLiteral("withdrawConfirm"))) << walk->visibleNames().toStdString();
            for (const QChar c : amount) ASSERT_TRUE(tap(QStringLiteral("key_") + c));
            ASSERT_TRUE(walk->typeInto(QStringLiteral("withdrawReason"), reason));
            const size_t before = records->get(QStringLiteral("/api/v1/kiosk/management/shift/") + QString::fromLatin1(kShop))
                                      .value("withdrawals", Json::array())
                                      .size();
            ASSERT_TRUE(tap(QStringLiteral("withdrawConfirm")));
            EXPECT_TRUE(ui.waitFor(
                [&] {
                    return records->get(QStringLiteral("/api/v1/kiosk/management/shift/") + QString::fromLatin1(kShop))
                               .value("withdrawals", Json::array())
                               .size() == before + 1;
                },
                10000))
                << step() << ": the back office holds no new withdrawal";
            EXPECT_TRUE(ui.waitFor([&] { return walk->shown(QStringLiteral("withdrawConfirm")) == nullptr; }, 8000));
        };
        move("headerManagerWithdraw", "drawerManagerWithdraw", QStringLiteral("50000"), QStringLiteral("Ngan hang"));
        if (HasFatalFailure()) return;
        move("headerPurchasePayout", "drawerPurchasePayout", QStringLiteral("20000"), QStringLiteral("Sua tuoi"));
        if (HasFatalFailure()) return;
        const Json shift = records->get(QStringLiteral("/api/v1/kiosk/management/shift/") + QString::fromLatin1(kShop));
        const Json w = shift.value("withdrawals", Json::array());
        ASSERT_EQ(w.size(), 2u) << shift.dump();
        EXPECT_EQ(w[0].value("type", ""), "manager_withdrawal") << w.dump();
        EXPECT_EQ(w[0].value("amount", 0.0), 5000000) << w.dump();
        EXPECT_EQ(w[0].value("reason", ""), "Ngan hang") << w.dump();
        EXPECT_EQ(w[1].value("type", ""), "purchase_payout") << w.dump();
        EXPECT_EQ(w[1].value("amount", 0.0), 2000000) << w.dump();
        EXPECT_EQ(w[1].value("reason", ""), "Sua tuoi") << w.dump();
    }

    // The shift area's figures against the day's orders, worked out here: sales kept after the
    // refunds, the items kept, the refunded orders (the partial one counted), the drawer's cash
    // and the tips shared from the shift's own tips.
    void shiftFigures() {
        StepScope s(*this, "shift_figures");
        app.terminal->root()->navigator()->popUntilNamed(QStringLiteral("/home"));
        ASSERT_TRUE(at(QStringLiteral("/home")));
        ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
        ASSERT_TRUE(tap(QStringLiteral("drawerEntry_shift")));
        ASSERT_TRUE(ui.waitFor([&] { return app.route() == "/shift-management" || app.route() == "/shift"; }, 15000))
            << app.route().toStdString();
        moneyMoves();
        if (HasFatalFailure()) return;
        // The phone's menu of the shift area may still stand open beside the page: a tap beside
        // it closes it.
        if (small() && walk->shown(QStringLiteral("drawerManagerWithdraw"))) {
            ui.settle();
            ui.clickAt(QPointF(ui.window()->width() - 16, ui.window()->height() / 2));
            EXPECT_TRUE(ui.waitFor([&] { return walk->shown(QStringLiteral("drawerManagerWithdraw")) == nullptr; }, 8000))
                << step() << ": the shift menu stays open";
        }
        // Kept: one croissant and the flan of the first order, the whole card sale.
        const double keptFirst = 2 * kCroissant + kFlan - kCroissant;
        const double cardTotal = kCroissant + kBread;
        const double gross = keptFirst + cardTotal;
        const double taxes = dong(vatOf(2 * kCroissant + kFlan) * keptFirst / (2 * kCroissant + kFlan)) + vatOf(cardTotal);
        const double tips = 800000;
        const double cashKept = (2 * kCroissant + kFlan) + (kBread + kTiramisu) - kCroissant - (kBread + kTiramisu);
        // The shift area's own read of the open shift.
        const Json f = records->get(QStringLiteral("/api/v2/kiosk/management/shift/") + QString::fromLatin1(kShop));
        ASSERT_TRUE(f.is_object());
        EXPECT_EQ(f.value("grossSale", 0.0), gross) << f.dump();
        EXPECT_EQ(f.value("taxes", 0.0), taxes) << f.dump();
        EXPECT_EQ(f.value("netSale", 0.0), gross - taxes) << f.dump();
        EXPECT_EQ(f.value("itemQuantity", 0), 4) << f.dump();
        EXPECT_EQ(f.value("refundedOrders", 0), 2) << f.dump();
        EXPECT_EQ(f.value("refundedAmount", 0.0), kCroissant + kBread + kTiramisu) << f.dump();
        EXPECT_EQ(f.value("voidedOrders", 0), 1) << f.dump();
        EXPECT_EQ(f.value("voidedAmount", 0.0), kTiramisu) << f.dump();
        EXPECT_EQ(f.value("openOrders", 0), 1) << f.dump();
        EXPECT_EQ(f.value("openOrderAmount", 0.0), kFlan) << f.dump();
        EXPECT_EQ(f.value("ordersTaken", 0), 6) << f.dump();
        EXPECT_EQ(f.value("drawerCashSale", 0.0), cashKept) << f.dump();
        EXPECT_EQ(f.value("managerWithdrawals", 0.0), kWithdrawn) << f.dump();
        EXPECT_EQ(f.value("purchasePayout", 0.0), kPaidOut) << f.dump();
        EXPECT_EQ(f.value("netCash", 0.0), kStartCash + cashKept - kWithdrawn - kPaidOut) << f.dump();
        EXPECT_EQ(f.value("totalTips", 0.0), tips) << f.dump();
        double shared = 0;
        for (const Json& t : f.value("tipSharing", Json::array())) shared += t.value("tipAmount", 0.0);
        EXPECT_EQ(shared, tips) << f.dump();
        // What the screen shows of them.
        const auto valueOf = [&](const QString& row) {
            QQuickItem* r = walk->shown(row);
            QQuickItem* v = r ? test::RoadWalk::within(r, QStringLiteral("reportValue")) : nullptr;
            if (!v && r) v = test::RoadWalk::within(r, QStringLiteral("statisticValue"));
            return v ? v->property("text").toString() : QString();
        };
        const std::vector<std::pair<QString, double>> rows = {
            {QStringLiteral("reportRow_shiftGrossSale"), gross},         {QStringLiteral("reportRow_shiftTaxes"), taxes},
            {QStringLiteral("reportRow_netSale"), gross - taxes},        {QStringLiteral("reportRow_startCashDrawer"), kStartCash},
            {QStringLiteral("reportRow_cashDrawer"), cashKept},          {QStringLiteral("reportRow_netCash"), kStartCash + cashKept - kWithdrawn - kPaidOut},
            {QStringLiteral("reportRow_managerWithdrawal"), kWithdrawn},  {QStringLiteral("reportRow_purchasePayout"), kPaidOut},
            {QStringLiteral("reportRow_payout_0"), kPaidOut},
            {QStringLiteral("statistic_statisticRefundedAmount"), kCroissant + kBread + kTiramisu},
            {QStringLiteral("statistic_voidedAmount"), kTiramisu},       {QStringLiteral("statistic_openOrderAmount"), kFlan},
        };
        // The phone folds the drawer's rows under the summary until it is opened, and shows the
        // statistics nowhere on its home: it is read from the summary and the tips.
        if (small()) {
            const auto unfolded = [&] {
                QQuickItem* w = walk->shown(QStringLiteral("mobileShiftSummaryReportWidget"));
                return w && w->property("expanded").toBool();
            };
            for (int i = 0; i < 3 && !unfolded(); ++i) {
                ASSERT_TRUE(tap(QStringLiteral("summaryExpandStrip")));
                ui.waitFor(unfolded, 10000);
            }
            ASSERT_TRUE(unfolded()) << step() << ": the summary stays folded";
        }
        const auto bringUp = [&](const QString& row) {
            QQuickItem* page = walk->shown(QStringLiteral("shiftManagementMobileHome"));
            for (int i = 0; page && i < 4 && !walk->shown(row); ++i) walk->drag(page, -0.3 * page->height());
            return shows(row);
        };
        for (const auto& [row, cents] : rows) {
            if (small() && row.startsWith(QLatin1String("statistic_"))) continue;
            if (!bringUp(row)) {
                ADD_FAILURE() << step() << ": no " << row.toStdString() << " on " << app.route().toStdString() << ": "
                              << walk->visibleNames().toStdString();
                continue;
            }
            EXPECT_TRUE(ui.waitFor([&] { return valueOf(row) == money(cents); }, 10000))
                << row.toStdString() << " reads " << valueOf(row).toStdString() << ", not " << money(cents).toStdString();
        }
        const std::vector<std::pair<QString, int>> counts = {{QStringLiteral("statistic_refundedOrders"), 2},
                                                             {QStringLiteral("statistic_voidedOrders"), 1},
                                                             {QStringLiteral("statistic_openOrders"), 1},
                                                             {QStringLiteral("statistic_ordersTaken"), 6}};
        for (const auto& [row, n] : counts) {
            if (small()) break;
            if (!shows(row)) {
                ADD_FAILURE() << step() << ": no " << row.toStdString() << ": " << walk->visibleNames().toStdString();
                continue;
            }
            EXPECT_EQ(valueOf(row), QString::number(n)) << row.toStdString();
        }
        // The tips shared: each share as the fixture's percentage of the shift's own tips.
        if (small()) bringUp(QStringLiteral("tipSharingItem"));
        const QList<QQuickItem*> shares = walk->shownStartingWith(QStringLiteral("tipSharingItem"));
        EXPECT_EQ(shares.size(), 2) << walk->visibleNames().toStdString();
        QStringList shown;
        for (QQuickItem* i : shares) shown << test::RoadWalk::textsOf(i).join(' ');
        for (const auto& [name, pct] : std::vector<std::pair<QString, double>>{{QString::fromUtf8("Minh Trần"), 60}, {QString::fromUtf8("Thu Lê"), 40}}) {
            const QString amount = money(dong(tips * pct / 100));
            EXPECT_TRUE(shown.join('\n').contains(name) && shown.join('\n').contains(amount))
                << name.toStdString() << " " << amount.toStdString() << ": " << shown.join('\n').toStdString();
        }
    }

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    test::ShopPrinters printers;
    std::unique_ptr<test::BackofficeRecords> records;
    std::unique_ptr<test::RoadWalk> walk;
    QString token;
    int ticket = 0;
    size_t receiptsSeen = 0;
    // The day's orders: refunded in part, refunded whole, recalled, paid by card, left open, online.
    std::string partly, whole, recalled, card, open, online;
    // The cashier's own sale of the day.
    std::string others;
    std::vector<std::pair<std::string, qint64>> stepTimes;
    QElapsedTimer clock;
};

TEST_P(ManagerDay, FromTheDaysSalesToTheShiftsFigures) {
    signIn();
    if (HasFatalFailure()) return;
    startCash();
    if (HasFatalFailure()) return;
    takePrintersOver();
    if (HasFatalFailure()) return;
    sell();
    if (HasFatalFailure()) return;
    history();
    if (HasFatalFailure()) return;
    // Each step starts on the history; one that failed half-way leaves the screen as it stands
    // and the manager goes back to it, so that the steps after it still run and report.
    using Step = void (ManagerDay::*)();
    for (Step step : {&ManagerDay::refundPart, &ManagerDay::refundWhole, &ManagerDay::adjustTip, &ManagerDay::recall,
                      &ManagerDay::cancelAndReject}) {
        if (app.route() != QStringLiteral("/posOrder")) {
            ADD_FAILURE() << walk->step << " left the terminal on " << app.route().toStdString();
            app.terminal->root()->navigator()->popUntilNamed(QStringLiteral("/home"));
            openHistory();
        }
        (this->*step)();
    }
    shiftFigures();
}

INSTANTIATE_TEST_SUITE_P(Roads, ManagerDay,
                         ::testing::Values(DayCase{test::kDesktopCanvas, "vi"}, DayCase{test::kSmallCanvas, "en"}), caseName);

}  // namespace manager_day
