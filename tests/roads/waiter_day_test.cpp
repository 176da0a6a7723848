// A waiter's day at the tables, walked through the terminal's window against the demo as the
// README starts it (its shipped fixtures): sign in, take the shop's printers over, start the cash,
// seat guests at two tables, add to an order, split a dish off to a new order, move that order to
// another table, merge the second table's order into the first's, pay the table, clear a table,
// and read the moved order in the history. After each step the road reads back what the back
// office holds (the orders, their tables and lines), what the kitchen printer printed and what
// the kitchen display shows, and fails on any disagreement with the screen; every amount is
// worked out here from the fixture's prices. Any QML message fails the run (the test main's
// guard), and so does a blank picture; each step leaves a picture of the window in
// <build>/screenshots/road_<run>_*.
//
// One road, on the desktop canvas in Quận 1 (dong, VAT of 8 % included) in Vietnamese and on the
// small canvas in Brooklyn (dollars, tax of 8.875 % on top) in English.
#include "common/core/service_locator.h"
#include "common/utils/date_time_utils.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_state.h"
#include "support/backoffice_records.h"
#include "support/demo_terminal.h"
#include "support/printed_lines.h"
#include "support/road_hands.h"
#include "support/shop_printers.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QTimeZone>
#include <cmath>

using namespace pos;
using Json = nlohmann::json;

namespace {

// The shop a run works at, with what the fixtures say of it.
struct Shop {
    const char* id;
    const char* key;  // in the run's name
    int row;          // its row on the shop list of the manager, who works at both
    bool taxIncluded;
    double taxRate;
    double priceFactor;  // the fixture's prices (cents of dong) in the shop's own cents
    bool dong;
    const char* zone;
    // Three tables of its floor: (id, name).
    std::pair<const char*, const char*> tables[3];
};
const Shop kQuan1{"shop-hcm", "quan1", 0, true, 8.0, 1.0, true, "Asia/Ho_Chi_Minh",
                  {{"tbl-hcm-1", "T1"}, {"tbl-hcm-2", "T2"}, {"tbl-hcm-3", "T3"}}};
const Shop kBrooklyn{"shop-nyc", "brooklyn", 1, false, 8.875, 0.0001, false, "America/New_York",
                     {{"tbl-nyc-1", "A1"}, {"tbl-nyc-2", "A2"}, {"tbl-nyc-3", "A3"}}};

struct DayCase {
    test::Canvas canvas;
    Shop shop;
    const char* language;
};

std::string caseName(const ::testing::TestParamInfo<DayCase>& info) {
    return std::string(info.param.canvas.name) + "_" + info.param.shop.key + "_" + info.param.language;
}
// A case as the test's name reads it (not its bytes, which differ from build to build).
void PrintTo(const DayCase& c, std::ostream* os) { *os << caseName({c, 0}); }

// The menu's dishes the waiter sells: the fixture's id, name and price (cents of dong).
struct Dish {
    const char* id;
    const char* name;
    double fixturePrice;
};
const Dish kCroissant{"p23", "Bánh croissant bơ", 3500000};
const Dish kBanhMi{"p22", "Bánh mì thịt nướng", 3000000};
const Dish kTiramisu{"p24", "Bánh tiramisu", 4900000};
const Dish kFlan{"p25", "Bánh flan", 2000000};

// An order's lines as the road expects them: dish and quantity.
using Lines = std::vector<std::pair<Dish, int>>;

// An amount in the shop's smallest coin: whole dong in Quận 1, whole cents in Brooklyn.
double coin(const Shop& shop, double cents) { return shop.dong ? std::round(cents / 100.0) * 100.0 : std::round(cents); }
double priceAt(const Shop& shop, const Dish& d) { return std::round(d.fixturePrice * shop.priceFactor); }

// What the shop charges for the lines: their tax, included in their prices or added to them,
// rounded once to the shop's coin.
double totalOf(const Shop& shop, const Lines& lines) {
    double sum = 0, tax = 0;
    for (const auto& [dish, qty] : lines) {
        const double price = priceAt(shop, dish);
        sum += price * qty;
        tax += (shop.taxIncluded ? price / (100 + shop.taxRate) * shop.taxRate : price / 100 * shop.taxRate) * qty;
    }
    return shop.taxIncluded ? sum : sum + coin(shop, tax);
}

// The amount a money text shows, in the shop's cents ("43.000 đ" is 4300000, "$3.81" is 381).
double shownCents(const Shop& shop, const QString& text) {
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.isEmpty()) return -1;
    const double n = digits.toDouble();
    return shop.dong ? n * 100 : n;
}


// The quantity of each product on an order's live lines (voided and refunded units left out).
std::map<std::string, int> quantities(const Json& order) {
    std::map<std::string, int> out;
    for (const Json& l : order.value("orderItems", Json::array())) {
        if (l.contains("deletedAt") && !l["deletedAt"].is_null()) continue;
        const int qty = int(l.value("qty", 0.0) - (l.contains("qtyRefunded") && l["qtyRefunded"].is_number() ? l["qtyRefunded"].get<double>() : 0.0));
        if (qty > 0) out[l.value("productId", "")] += qty;
    }
    return out;
}
std::map<std::string, int> quantities(const Lines& lines) {
    std::map<std::string, int> out;
    for (const auto& [dish, qty] : lines) out[dish.id] += qty;
    return out;
}
std::string describe(const std::map<std::string, int>& q) {
    std::string s;
    for (const auto& [id, n] : q) s += id + "x" + std::to_string(n) + " ";
    return s;
}

class WaiterDay : public ::testing::TestWithParam<DayCase> {
public:  // the steps are taken by address in the road's list
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        records = std::make_unique<test::BackofficeRecords>(*app.demo, QString::fromLatin1(shop().id));
        const auto [status, reply] = app.demo->call("POST", QStringLiteral("/__control/printer-setup"),
                                                    QByteArray::fromStdString(printers.setup(QString::fromLatin1(shop().id)).dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
        app.language = QString::fromLatin1(GetParam().language);
        app.small = GetParam().canvas.small;
        const QString startError = app.startTerminal(QStringLiteral("pos-waiter-day-test"));
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        clock.start();
    }
    void TearDown() override {
        std::string times;
        for (const auto& [name, ms] : stepTimes) times += "  " + name + " " + std::to_string(ms) + " ms\n";
        std::cout << "[ waiter day " << caseName({GetParam(), 0}) << " ] " << clock.elapsed() << " ms\n" << times;
    }

    const Shop& shop() const { return GetParam().shop; }
    bool small() const { return GetParam().canvas.small; }
    QString run() const { return QString::fromStdString(caseName({GetParam(), 0})); }
    QString tableId(int i) const { return QString::fromLatin1(shop().tables[i].first); }
    QString tableName(int i) const { return QString::fromUtf8(shop().tables[i].second); }

    // ---- the steps' frame ----
    // A step is named in every failure it records and timed; it leaves a picture of the window.
    struct StepScope {
        WaiterDay& day;
        ::testing::ScopedTrace trace;
        QElapsedTimer t;
        StepScope(WaiterDay& d, const std::string& name) : day(d), trace(__FILE__, __LINE__, "step: " + name) {
            day.hands.step = name;
            t.start();
        }
        ~StepScope() {
            day.stepTimes.emplace_back(day.hands.step, t.elapsed());
            day.shot(QString::fromStdString(day.hands.step));
        }
    };
    void shot(const QString& what) {
        ui.screenshot(QStringLiteral("road_%1_%2_%3").arg(run()).arg(++shots, 2, 10, QChar(u'0')).arg(what));
    }
    const std::string& stepName() const { return hands.step; }

    // ---- a person's hands ----
    bool at(const QString& name, int timeoutMs = 15000) { return hands.at(name, timeoutMs); }
    bool tap(const QString& name, int timeoutMs = 10000) { return hands.tap(name, timeoutMs); }
    bool shows(const QString& name, int timeoutMs = 10000) { return hands.shows(name, timeoutMs); }
    bool typeInto(const QString& field, const QString& text) { return hands.typeInto(field, text); }
    QString textOf(const QString& name) { return hands.textOf(name); }
    QString visibleNames() { return hands.visibleNames(); }

    // After a step that failed half-way: back to the home screen by the navigator (the road
    // itself is checked by the steps; this only lets the next one start where it should).
    void backHome() {
        if (app.route() == QStringLiteral("/home")) return;
        ADD_FAILURE() << stepName() << " left the terminal on " << app.route().toStdString();
        app.terminal->root()->navigator()->popUntilNamed(QStringLiteral("/home"));
        at(QStringLiteral("/home"));
    }

    // Back, screen by screen, by the back button each screen shows, to the route.
    bool backTo(const QString& target) {
        for (int screen = 0; screen < 6 && app.route() != target; ++screen) {
            const QString from = app.route();
            const QString title = textOf(QStringLiteral("appBarTitle"));
            QString back;
            ui.waitFor([&] {
                for (const char* name : {"paymentBack", "tabletBack", "appBarBack"})
                    if (hands.uncovered(QString::fromLatin1(name))) {
                        back = QString::fromLatin1(name);
                        return true;
                    }
                return false;
            });
            if (back.isEmpty() || !tap(back)) break;
            ui.waitFor([&] { return app.route() != from || textOf(QStringLiteral("appBarTitle")) != title; });
        }
        return at(target);
    }

    // ---- the back office, the kitchen and the printer ----
    // The open orders the back office holds on a table, oldest first.
    Json openOrdersAt(const QString& table) {
        Json out = Json::array();
        for (const Json& o : records->orders(200))
            if (o.value("tableId", "") == table.toStdString() && o.value("status", "") == "processing") out.push_back(o);
        std::reverse(out.begin(), out.end());
        return out;
    }
    // Waits until the back office holds the order with these lines on that table, and answers it.
    Json expectOrder(const std::string& id, const QString& table, const QString& name, const Lines& lines) {
        Json order;
        const auto want = quantities(lines);
        const bool held = ui.waitFor(
            [&] {
                order = records->order(QString::fromStdString(id));
                return order.is_object() && quantities(order) == want && order.value("tableId", "") == table.toStdString();
            },
            10000);
        EXPECT_TRUE(held) << stepName() << ": the back office holds " << id << " as " << describe(quantities(order))
                          << "instead of " << describe(want) << "on " << order.value("tableId", "") << ": " << order.dump();
        EXPECT_EQ(order.value("tableName", ""), name.toStdString()) << stepName() << ": " << order.dump();
        EXPECT_EQ(order.value("grandTotal", 0.0), totalOf(shop(), lines)) << stepName() << ": " << order.dump();
        return order;
    }
    // The kitchen display shows the order once, under its table, with each line's quantity.
    void expectKitchen(const std::string& orderId, const QString& table, const Lines& lines) {
        const auto want = quantities(lines);
        Json k;
        int seen = 0;
        const bool shown = ui.waitFor(
            [&] {
                seen = 0;
                k = nullptr;
                for (const Json& o : records->kitchenOrders())
                    if (o.value("orderId", o.value("id", std::string())) == orderId) {
                        ++seen;
                        k = o;
                    }
                if (seen != 1) return false;
                std::map<std::string, int> got;
                for (const Json& l : k.value("orderItems", Json::array())) got[l.value("productId", "")] += l.value("qty", 0);
                return got == want && k.value("tableName", "") == table.toStdString();
            },
            10000);
        EXPECT_TRUE(shown) << stepName() << ": the kitchen display shows " << orderId << " " << seen << " times as " << k.dump()
                           << " instead of " << describe(want) << "under " << table.toStdString();
    }
    // The order is no longer on the kitchen display.
    void expectOffKitchen(const std::string& orderId) {
        const bool gone = ui.waitFor(
            [&] {
                for (const Json& o : records->kitchenOrders())
                    if (o.value("orderId", o.value("id", std::string())) == orderId) return false;
                return true;
            },
            10000);
        EXPECT_TRUE(gone) << stepName() << ": the kitchen display still shows " << orderId;
    }
    // The bytes of the kitchen tickets of the last look.
    QByteArray kitchenBytes;
    // The kitchen tickets printed since the last look: their text together.
    QString kitchenPrinted(int atLeast = 1) {
        std::vector<test::EscposTranscript> jobs;
        ui.waitFor([&] { return int((jobs = test::printedSince(printers.kitchen, kitchenSeen)).size()) >= atLeast; }, 10000);
        kitchenSeen = printers.kitchen.connections().size();
        QString text;
        for (const auto& j : jobs) text += j.text() + u'\n';
        kitchenBytes.clear();
        for (size_t i = kitchenSeen - jobs.size(); i < kitchenSeen; ++i) kitchenBytes += printers.kitchen.connections()[i].bytes;
        if (!jobs.empty())
            test::saveReceiptPng(printers.kitchen.connections().back().bytes, QStringLiteral("road_%1_%2_kitchen").arg(run(), QString::fromStdString(stepName())));
        return text;
    }
    // Nothing more went to the kitchen printer: a dish already sent is not made twice.
    void expectNoKitchenTicket() {
        std::vector<test::EscposTranscript> jobs = test::printedSince(printers.kitchen, kitchenSeen);
        kitchenSeen = printers.kitchen.connections().size();
        QString text;
        for (const auto& j : jobs) text += j.text() + u'\n';
        EXPECT_TRUE(jobs.empty()) << stepName() << ": the kitchen printer printed " << jobs.size() << " more tickets:\n" << text.toStdString();
    }
    // The table's receipt printed once: the picture the back office rendered for the order, with
    // the total the screen asked for in its text.
    void expectReceipt(const std::string& orderId, double total) {
        const QString path = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(orderId);
        std::vector<test::EscposTranscript> jobs;
        const bool printed = ui.waitFor(
            [&] { return !(jobs = test::printedSince(printers.receipt, receiptsSeen)).empty() && !app.demo->renderedDocument(path).isEmpty(); },
            15000);
        ASSERT_TRUE(printed) << stepName() << ": no receipt of " << orderId << " was printed";
        receiptsSeen = printers.receipt.connections().size();
        EXPECT_EQ(jobs.size(), 1u) << stepName() << ": the receipt of " << orderId << " printed " << jobs.size() << " times";
        EXPECT_EQ(test::pictureFault(jobs.front(), test::decodeEscpos(app.demo->renderedDocument(path))), "") << stepName();
        QString text = app.demo->renderedText(path).join(u'\n');
        text.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
        EXPECT_TRUE(text.contains(money(total))) << stepName() << ": the receipt does not read " << money(total).toStdString() << ":\n"
                                                  << text.toStdString();
        test::saveReceiptPng(printers.receipt.connections().back().bytes, QStringLiteral("road_%1_%2_receipt").arg(run(), QString::fromStdString(stepName())));
    }
    // A kitchen ticket of the order was printed: the table's name, each dish with its quantity,
    // and the time it was printed as the shop's clock reads it.
    void expectKitchenTicket(const QString& table, const Lines& lines) {
        const QDateTime before = QDateTime::currentDateTime().toTimeZone(QTimeZone(shop().zone));
        const QString text = kitchenPrinted();
        ASSERT_FALSE(text.isEmpty()) << stepName() << ": no kitchen ticket was printed";
        // An accented line prints as the picture of itself, marks and all: it is looked for as such.
        const escpos::PaperSize paper = shop().dong ? escpos::PaperSize::mm80 : escpos::PaperSize::mm58;
        const QString tableLine = S::current().printerTable(table);
        EXPECT_TRUE(test::printsLine(kitchenBytes, tableLine, escpos::presets::large(), paper, true))
            << stepName() << ": the kitchen ticket does not name " << table.toStdString() << ":\n" << text.toStdString();
        for (const auto& [dish, qty] : lines) {
            const QString line = QString::number(qty) + QStringLiteral("  ") + QString::fromUtf8(dish.name);
            EXPECT_TRUE(test::printsLineStarting(kitchenBytes, line, escpos::presets::large(), paper, true))
                << stepName() << ": the kitchen ticket does not read " << qty << " " << dish.name << " with its marks:\n"
                << text.toStdString();
        }
        // Printed within this minute or the one before, on the shop's clock (not the machine's).
        const QString now = before.toString(QStringLiteral("HH:mm"));
        const QString earlier = before.addSecs(-60).toString(QStringLiteral("HH:mm"));
        // The station's row is the picture of itself where it holds marks ("Trạm: …"): it is looked
        // for with the time of either minute as the ticket writes it.
        bool timed = text.contains(now) || text.contains(earlier);
        if (!timed && getIt().isRegistered<PrinterDeviceBloc>()) {
            const QString station = S::current().printerStation(QVariant(getIt().get<PrinterDeviceBloc>()->state().deviceName));
            for (const QDateTime& minute : {before, before.addSecs(-60)}) {
                const QString shown = DateTimeUtils::shownTime(DateTime::fromQDateTime(minute), ShownParts::dateTime);
                timed = timed || kitchenBytes.contains(test::rowBytes(station, shown, paper));
            }
        }
        EXPECT_TRUE(timed) << stepName() << ": the kitchen ticket's time is not the shop's " << now.toStdString() << ":\n"
                           << text.toStdString();
    }

    // ---- the screens ----
    // The shop's tables, from the home screen.
    bool openTables() {
        if (!at(QStringLiteral("/home"))) return false;
        if (!tap(QStringLiteral("headerEntry_tables"))) return false;
        return at(QStringLiteral("/table"));
    }
    // A table's orders, from the table screen.
    bool openTable(int i) {
        if (!tap(QStringLiteral("tile_") + tableName(i))) return false;
        if (!at(QStringLiteral("/tableOrder"))) return false;
        return ui.waitFor([&] {
            QQuickItem* page = hands.shown(QStringLiteral("tableOrderScreen"));
            QObject* vm = page ? qvariant_cast<QObject*>(page->property("model")) : nullptr;
            return vm && vm->property("status").toString() == QStringLiteral("success") && !vm->property("orderLoading").toBool();
        });
    }
    QObject* tableVm() {
        QQuickItem* page = hands.shown(QStringLiteral("tableOrderScreen"));
        return page ? qvariant_cast<QObject*>(page->property("model")) : nullptr;
    }
    // The order numbers the table screen shows, and the one selected.
    QStringList shownOrderIds() {
        QStringList ids;
        if (QObject* vm = tableVm())
            for (const QVariant& o : vm->property("orders").toList()) ids << o.toMap().value("id").toString();
        return ids;
    }
    bool selectOrder(const Json& order) {
        const QString id = QString::fromStdString(order.value("id", ""));
        const QString button = small() ? QStringLiteral("mtab_") + id : QStringLiteral("orderNo_%1").arg(order.value("incrementId", 0));
        if (!tap(button)) return false;
        return ui.waitFor([&] {
            QObject* vm = tableVm();
            if (!vm || vm->property("orderLoading").toBool()) return false;
            for (const QVariant& o : vm->property("orders").toList())
                if (o.toMap().value("id").toString() == id) return o.toMap().value("selected").toBool();
            return false;
        });
    }
    // An action of the selected order: on the screen on tablets, in the action sheet on phones.
    bool orderAction(const QString& name) {
        if (small() && !hands.shown(name)) {
            if (!tap(QStringLiteral("viewMore"))) return false;
        }
        return tap(name);
    }
    // On the phone the table's action sheet must close when its action opens a screen (the split
    // screen, the merge screen): left open it would take the taps meant for that screen. One that
    // lingers is a fault, and the waiter closes it to go on.
    void closeLingeringActionSheet(const char* over) {
        if (!small() || !ui.waitFor([&] { return hands.shown(QStringLiteral("sheetClose")) != nullptr; }, 1000)) return;
        shot(QStringLiteral("sheet_over_") + QString::fromLatin1(over).replace(u' ', u'_'));
        ADD_FAILURE() << stepName() << ": the table's action sheet stays open over the " << over;
        tap(QStringLiteral("sheetClose"));
        EXPECT_TRUE(ui.waitFor([&] { return !hands.shown(QStringLiteral("sheetClose")); }));
    }
    // The table chooser of a move or a merge: the table tapped, then the question confirmed.
    bool chooseTable(int i) {
        return tap(QStringLiteral("table_") + tableName(i));
    }
    QObject* paymentVm() {
        QQuickItem* screen = ui.find(QStringLiteral("paymentScreen"));
        return screen ? qvariant_cast<QObject*>(screen->property("vm")) : nullptr;
    }
    // The dialog the payment screen has open ("method", "waiting" …), empty when none.
    QString paymentDialog() {
        QObject* vm = paymentVm();
        return vm ? vm->property("dialog").toString() : QStringLiteral("?");
    }
    // The units the cart holds, as its bar counts them.
    int cartUnits() {
        QString t = textOf(small() ? QStringLiteral("cartBarCount") : QStringLiteral("summaryCount"));
        t.remove(QRegularExpression(QStringLiteral("[^0-9]")));
        return t.toInt();
    }
    // A product found as a waiter finds one on a long menu: by a few letters of its name.
    bool addDish(const Dish& d, int times = 1) {
        if (!typeInto(QStringLiteral("productSearch"), QString::fromUtf8(d.name).section(u' ', -1))) return false;
        const QString tile = QStringLiteral("productTile_") + QString::fromLatin1(d.id);
        const int before = cartUnits();
        if (!tap(tile)) return false;
        // A dish goes into the cart at a tap, or opens its sheet (one with a recipe shows it).
        if (!ui.waitFor([&] { return hands.shown(QStringLiteral("addToCartButton")) || cartUnits() == before + 1; })) {
            ADD_FAILURE() << stepName() << ": a tap on " << d.name << " neither adds it nor opens its sheet " << hands.stuckPicture().toStdString();
            return false;
        }
        if (!hands.shown(QStringLiteral("addToCartButton"))) {
            for (int n = 1; n < times; ++n) {
                if (!tap(tile)) return false;
                if (!ui.waitFor([&] { return cartUnits() == before + 1 + n; })) {
                    ADD_FAILURE() << stepName() << ": the cart counts " << cartUnits() << " after " << d.name;
                    return false;
                }
            }
            return true;
        }
        for (int n = 1; n < times; ++n)
            if (!hands.tapIn(QStringLiteral("productQuantity"), QStringLiteral("stepPlus"))) return false;
        const auto quantity = [&] {
            QQuickItem* v = test::RoadHands::childNamed(hands.shown(QStringLiteral("productQuantity")), QStringLiteral("stepValue"));
            return v ? v->property("text").toString() : QString();
        };
        if (!ui.waitFor([&] { return quantity() == QString::number(times); })) {
            ADD_FAILURE() << stepName() << ": the quantity of " << d.name << " reads " << quantity().toStdString();
            return false;
        }
        if (!tap(QStringLiteral("addToCartButton"))) return false;
        if (!ui.waitFor([&] { return !hands.shown(QStringLiteral("addToCartButton")); })) {
            ADD_FAILURE() << stepName() << ": the sheet of " << d.name << " stays open " << hands.stuckPicture().toStdString();
            return false;
        }
        return true;
    }

    // ---- the day ----
    void signIn() {
        StepScope s(*this, "sign_in");
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        ASSERT_TRUE(typeInto(QStringLiteral("brandField"), QStringLiteral("demo")));
        ASSERT_TRUE(typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000001")));
        ASSERT_TRUE(typeInto(QStringLiteral("pinField"), QStringLiteral("1234")));
        ASSERT_TRUE(tap(QStringLiteral("enterButton")));
        ASSERT_TRUE(tap(QStringLiteral("shopRow_%1").arg(shop().row)));
        ASSERT_TRUE(at(QStringLiteral("/startShift")));
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 10000));
        if (ui.findVisible("shiftCard")) {
            ASSERT_TRUE(tap(QStringLiteral("startNewShiftButton")));
        }
        ASSERT_TRUE(tap(QStringLiteral("amountField")));
        ui.type(shop().dong ? QStringLiteral("500000") : QStringLiteral("5000"));
        ASSERT_TRUE(tap(QStringLiteral("confirmButton")));
        ASSERT_TRUE(at(QStringLiteral("/home")));
    }

    // The shop's printer profile taken over in the settings: the kitchen tickets print.
    void takePrintersOver() {
        StepScope s(*this, "printers");
        ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
        ASSERT_TRUE(tap(QStringLiteral("drawerEntry_setting")));
        ASSERT_TRUE(at(QStringLiteral("/setting")));
        if (small()) {
            ASSERT_TRUE(tap(QStringLiteral("mobileMenu/hardwareSetting")));
            // The phone's hardware rows are read by their titles.
            ASSERT_TRUE(hands.tapText(S::current().printers()));
        } else {
            ASSERT_TRUE(tap(QStringLiteral("menu_hardware")));
            ASSERT_TRUE(tap(QStringLiteral("hardwareRow_1")));
        }
        ASSERT_TRUE(tap(QStringLiteral("syncPrinterProfile")));
        const QString profile = QString::fromLatin1(shop().dong ? "profile-bar" : "profile-counter");
        ASSERT_TRUE(tap(QStringLiteral("profilePick_") + profile));
        ASSERT_TRUE(tap(QStringLiteral("profileConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        const QString kitchen = shop().dong ? QString::fromUtf8("Bếp") : QStringLiteral("Kitchen");
        EXPECT_TRUE(shows(QStringLiteral("printerRow_") + kitchen)) << visibleNames().toStdString();
        if (small()) {
            // Back page by page: the printers, the hardware, the settings.
            for (int page = 0; page < 3 && app.route() != QStringLiteral("/home"); ++page) {
                const QString title = textOf(QStringLiteral("appBarTitle"));
                ASSERT_TRUE(tap(QStringLiteral("appBarBack")));
                ui.waitFor([&] { return app.route() == QStringLiteral("/home") || textOf(QStringLiteral("appBarTitle")) != title; });
            }
        } else {
            ASSERT_TRUE(tap(QStringLiteral("tabletBack")));
        }
        ASSERT_TRUE(at(QStringLiteral("/home")));
    }

    // Guests seated at a table from the home screen: a dine-in cart at the table, its dishes,
    // "Place to table". The shop asks for the payment at once; the method question it opens is
    // left by a tap beside it, and the payment by its back button: the order stays open, to be
    // paid later. The order is on the back office at the table with its lines, on the kitchen
    // display under the table, and its kitchen ticket is printed.
    Json seat(int table, const Lines& lines) {
        known = records->orderIds();
        if (small()) {
            for (const auto& [dish, qty] : lines)
                if (!addDish(dish, qty)) return nullptr;
            if (!tap(QStringLiteral("floatingCartBar"))) return nullptr;
        }
        if (!tap(QStringLiteral("cartType_dineIn"))) return nullptr;
        if (!tap(QStringLiteral("cartTableButton"))) return nullptr;
        if (!tap(QStringLiteral("table_") + tableName(table))) return nullptr;
        if (!ui.waitFor([&] { return textOf(QStringLiteral("cartActionText")) == tableName(table); })) {
            ADD_FAILURE() << stepName() << ": the cart's table reads " << textOf(QStringLiteral("cartActionText")).toStdString();
            return nullptr;
        }
        if (!small())
            for (const auto& [dish, qty] : lines)
                if (!addDish(dish, qty)) return nullptr;
        shot(QStringLiteral("cart_") + tableName(table));
        if (!tap(small() ? QStringLiteral("barMain") : QStringLiteral("summaryMain"))) return nullptr;
        if (!ui.waitFor([&] { return ui.findVisible("ticketField") || app.route() == "/payment"; }, 10000)) {
            ADD_FAILURE() << stepName() << ": neither the ticket sheet nor the payment shows " << hands.stuckPicture().toStdString();
            return nullptr;
        }
        if (ui.findVisible("ticketField")) {
            ++ticket;
            for (const QChar c : QString::number(ticket))
                if (!tap(QStringLiteral("key_") + c)) return nullptr;
            if (!tap(QStringLiteral("ticketConfirm"))) return nullptr;
        }
        if (!leavePaymentUnpaid(QStringLiteral("/home"))) return nullptr;
        Json made = Json::array();
        ui.waitFor([&] { return !(made = records->ordersSince(known)).empty(); }, 10000);
        if (made.size() != 1) {
            ADD_FAILURE() << stepName() << ": seating made " << made.size() << " orders at the back office: " << made.dump();
            return nullptr;
        }
        const std::string id = made.front().value("id", "");
        const Json order = expectOrder(id, tableId(table), tableName(table), lines);
        EXPECT_EQ(order.value("status", ""), "processing") << stepName() << ": " << order.dump();
        EXPECT_TRUE(BackofficeRecordsPaidNothing(order)) << stepName() << ": " << order.dump();
        expectKitchen(id, tableName(table), lines);
        expectKitchenTicket(tableName(table), lines);
        return order;
    }
    // The payment the shop opens at once after a placement or an edit, left for later: its
    // question of the method closed by a tap beside it (the payment stays, with no method),
    // then the payment by its back button, to the screen `then`.
    bool leavePaymentUnpaid(const QString& then) {
        if (!at(QStringLiteral("/payment"))) return false;
        if (!ui.waitFor([&] { return paymentDialog() == QStringLiteral("method"); })) {
            ADD_FAILURE() << stepName() << ": the payment does not ask for a method " << hands.stuckPicture().toStdString();
            return false;
        }
        shot(QStringLiteral("method_question"));
        hands.tapAt(QPointF(8, ui.window()->height() - 8));
        EXPECT_TRUE(ui.waitFor([&] { return paymentDialog().isEmpty(); }))
            << stepName() << ": a tap beside the method question leaves it open " << hands.stuckPicture().toStdString();
        EXPECT_EQ(app.route(), QStringLiteral("/payment"));
        // The phone asks whether to leave the payment; leaving keeps the order open. (A tap
        // while the question of the method still fades out does not reach the back button: a
        // person taps again.)
        for (int tries = 0; tries < 3 && app.route() != then && !hands.shown(QStringLiteral("groupConfirm")); ++tries) {
            if (!tap(small() ? QStringLiteral("appBarBack") : QStringLiteral("paymentBack"))) return false;
            ui.waitFor([&] { return app.route() == then || hands.shown(QStringLiteral("groupConfirm")); }, 3000);
        }
        if (app.route() != then && !tap(QStringLiteral("groupConfirm"))) return false;
        return at(then);
    }
    static bool BackofficeRecordsPaidNothing(const Json& order) { return test::BackofficeRecords::paid(order) == 0; }

    void seatGuests() {
        StepScope s(*this, "seat_guests");
        first = seat(0, firstLines);
        ASSERT_TRUE(first.is_object());
    }
    void seatSecondTable() {
        StepScope s(*this, "seat_second_table");
        second = seat(1, secondLines);
        ASSERT_TRUE(second.is_object());
    }

    // The table's screen shows its order: the number, the lines, the amount to pay, and the time
    // it was placed on the shop's clock.
    void expectTableScreen(const Json& order, const Lines& lines) {
        ASSERT_TRUE(selectOrder(order));
        QObject* vm = tableVm();
        ASSERT_NE(vm, nullptr);
        const QString pill = vm->property("pillText").toString();
        EXPECT_EQ(shownCents(shop(), pill), totalOf(shop(), lines)) << stepName() << ": the table's bill reads " << pill.toStdString();
        // Its sub-total is the lines' sum as the menu prices them, and a tax held in the prices is
        // named as included, so that the rows add up to the bill as on the cart and the receipt.
        double linesSum = 0;
        for (const auto& [dish, qty] : lines) linesSum += priceAt(shop(), dish) * qty;
        const QVariant summary = vm->property("summary");
        const QMetaType type = summary.metaType();
        const QMetaObject* meta = type.metaObject();
        ASSERT_NE(meta, nullptr) << stepName() << ": the table's summary has no fields";
        const auto field = [&](const char* name) {
            const int i = meta->indexOfProperty(name);
            return i < 0 ? QString() : meta->property(i).readOnGadget(summary.constData()).toString();
        };
        EXPECT_EQ(shownCents(shop(), field("subTotal")), linesSum) << stepName() << ": the sub-total reads " << field("subTotal").toStdString();
        EXPECT_EQ(field("taxLabel"), shop().taxIncluded ? S::current().taxIncludedAmount() : S::current().tax()) << stepName();
        int units = 0;
        for (const QVariant& l : vm->property("lines").toList()) {
            const QVariantMap row = l.toMap();
            if (row.value("voided").toBool()) continue;
            units += row.value("quantityText").toString().remove(QRegularExpression(QStringLiteral("[^0-9]"))).toInt();
        }
        int want = 0;
        for (const auto& [dish, qty] : lines) want += qty;
        EXPECT_EQ(units, want) << stepName() << ": the table's screen lists " << units << " units";
        // Placed at, as the shop's clock read it then.
        const QDateTime placed = QDateTime::fromString(QString::fromStdString(order.value("createdAt", "")), Qt::ISODateWithMs);
        const QString hhmm = placed.toTimeZone(QTimeZone(shop().zone)).toString(QStringLiteral("HH:mm"));
        QString placeTime;
        for (const QVariant& r : vm->property("infoRows").toList())
            if (r.toMap().value("key").toString() == QStringLiteral("placeTime")) placeTime = r.toMap().value("value").toString();
        EXPECT_TRUE(placeTime.contains(hhmm)) << stepName() << ": the order's time reads " << placeTime.toStdString() << ", the shop's clock "
                                              << hhmm.toStdString();
    }

    // More dishes added to the first table's order: its edit, a croissant, saved. The order
    // holds it, and the kitchen is told.
    void addToOrder() {
        StepScope s(*this, "add_to_order");
        ASSERT_TRUE(openTables());
        ASSERT_TRUE(openTable(0));
        expectTableScreen(first, firstLines);
        ASSERT_TRUE(tap(QStringLiteral("editOrder")));
        if (small()) {
            // The phone's edit adds dishes on a list of its own, then goes back to the edit.
            ASSERT_TRUE(at(QStringLiteral("/editOrder")));
            ASSERT_TRUE(tap(QStringLiteral("editAddNewItem")));
            ASSERT_TRUE(typeInto(QStringLiteral("addItemSearch"), QStringLiteral("croissant")));
            ASSERT_TRUE(tap(QStringLiteral("addItem_") + QString::fromLatin1(kCroissant.id)));
            ASSERT_TRUE(ui.waitFor([&] { return textOf(QStringLiteral("addItemAddedCount")).contains(u'1'); }))
                << stepName() << ": the edit counts " << textOf(QStringLiteral("addItemAddedCount")).toStdString();
            ASSERT_TRUE(tap(QStringLiteral("addItemBack")));
            ASSERT_TRUE(at(QStringLiteral("/editOrder")));
        } else {
            ASSERT_TRUE(at(QStringLiteral("/home")));
            ASSERT_TRUE(addDish(kCroissant));
        }
        shot(QStringLiteral("edit"));
        ASSERT_TRUE(tap(small() ? QStringLiteral("barMain") : QStringLiteral("summaryMain")));
        // Saved, the edit goes to the payment as the shop asks; left, the phone's edit closes
        // back to the table, the tablet stays on its selling screen.
        ASSERT_TRUE(leavePaymentUnpaid(small() ? QStringLiteral("/tableOrder") : QStringLiteral("/home")));
        firstLines.push_back({kCroissant, 1});
        first = expectOrder(first.value("id", ""), tableId(0), tableName(0), firstLines);
        expectKitchen(first.value("id", ""), tableName(0), firstLines);
        expectKitchenTicket(tableName(0), {{kCroissant, 1}});
        ASSERT_TRUE(backTo(QStringLiteral("/home")));
    }

    // The tiramisu split off the first table's order to an order of its own: the split screen,
    // the tiramisu ticked and dropped on the second part, saved. Both orders stand on the table,
    // each line once on the kitchen display under its own order.
    void splitDish() {
        StepScope s(*this, "split_dish");
        ASSERT_TRUE(openTables());
        ASSERT_TRUE(openTable(0));
        ASSERT_TRUE(selectOrder(first));
        ASSERT_TRUE(orderAction(QStringLiteral("splitOrder")));
        ASSERT_TRUE(at(QStringLiteral("/splitOrder")));
        closeLingeringActionSheet("split screen");
        QObject* vm = nullptr;
        ASSERT_TRUE(ui.waitFor([&] {
            QQuickItem* page = hands.shown(QStringLiteral("splitOrderScreen"));
            vm = page ? qvariant_cast<QObject*>(page->property("model")) : nullptr;
            return vm && vm->property("splitOrders").toList().size() == 2;
        }));
        QString unit;
        for (const QVariant& u : vm->property("splitOrders").toList().front().toMap().value("units").toList())
            if (u.toMap().value("name").toString() == QString::fromUtf8(kTiramisu.name)) unit = u.toMap().value("splitId").toString();
        ASSERT_FALSE(unit.isEmpty()) << stepName() << ": no tiramisu to tick on the split screen";
        ASSERT_TRUE(tap(QStringLiteral("unit_") + unit));
        const QString target = vm->property("splitOrders").toList()[1].toMap().value("title").toString();
        ASSERT_TRUE(tap(QStringLiteral("dropZone_") + target));
        shot(QStringLiteral("split"));
        ASSERT_TRUE(tap(QStringLiteral("saveSplit")));
        if (hands.shows(QStringLiteral("groupConfirm"), 3000)) tap(QStringLiteral("groupConfirm"));
        ASSERT_TRUE(at(QStringLiteral("/tableOrder")));
        Json open;
        ASSERT_TRUE(ui.waitFor([&] { return (open = openOrdersAt(tableId(0))).size() == 2; }, 10000))
            << stepName() << ": the table holds " << open.dump();
        ASSERT_TRUE(ui.waitFor([&] { return shownOrderIds().size() == 2; })) << stepName() << ": the table's screen shows " << shownOrderIds().join(u' ').toStdString();
        std::erase_if(firstLines, [](const auto& l) { return std::string(l.first.id) == kTiramisu.id; });
        splitLines = {{kTiramisu, 1}};
        for (const Json& o : open)
            if (o.value("id", "") != first.value("id", "")) split = o;
        first = expectOrder(first.value("id", ""), tableId(0), tableName(0), firstLines);
        split = expectOrder(split.value("id", ""), tableId(0), tableName(0), splitLines);
        expectKitchen(first.value("id", ""), tableName(0), firstLines);
        expectKitchen(split.value("id", ""), tableName(0), splitLines);
        expectNoKitchenTicket();
    }

    // The split-off order moved to the third table: chosen on the first table's screen, the
    // third table tapped and the move confirmed. The order, its kitchen card and the third
    // table's screen all name the third table; the first table keeps its own order.
    void moveOrder() {
        StepScope s(*this, "move_order");
        ASSERT_EQ(app.route(), QStringLiteral("/tableOrder"));
        ASSERT_TRUE(selectOrder(split));
        ASSERT_TRUE(orderAction(QStringLiteral("moveOrder")));
        ASSERT_TRUE(chooseTable(2));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(ui.waitFor([&] { return shownOrderIds() == QStringList{QString::fromStdString(first.value("id", ""))}; }))
            << stepName() << ": the first table's screen shows " << shownOrderIds().join(u' ').toStdString();
        split = expectOrder(split.value("id", ""), tableId(2), tableName(2), splitLines);
        expectKitchen(split.value("id", ""), tableName(2), splitLines);
        expectKitchen(first.value("id", ""), tableName(0), firstLines);
        expectNoKitchenTicket();
        ASSERT_TRUE(backTo(QStringLiteral("/table")));
        ASSERT_TRUE(openTable(2));
        expectTableScreen(split, splitLines);
        ASSERT_TRUE(backTo(QStringLiteral("/table")));
    }

    // The second table merged into the first: its order comes over ("Merge table", the second
    // table), then the two orders become one ("Merge order", the second table's order). One
    // order stands on the first table with every line, the second is closed and off the kitchen
    // display, and the second table is free.
    void mergeTables() {
        StepScope s(*this, "merge_tables");
        ASSERT_EQ(app.route(), QStringLiteral("/table"));
        ASSERT_TRUE(openTable(0));
        ASSERT_TRUE(orderAction(QStringLiteral("mergeTable")));
        ASSERT_TRUE(chooseTable(1));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(ui.waitFor([&] { return shownOrderIds().size() == 2; }))
            << stepName() << ": the first table's screen shows " << shownOrderIds().join(u' ').toStdString();
        second = expectOrder(second.value("id", ""), tableId(0), tableName(0), secondLines);
        ASSERT_TRUE(selectOrder(first));
        shot(QStringLiteral("merged_table"));
        ASSERT_TRUE(orderAction(QStringLiteral("mergeOrder")));
        ASSERT_TRUE(shows(QStringLiteral("mergeOrderScreen"))) << stepName() << ": " << hands.stuckPicture().toStdString();
        closeLingeringActionSheet("merge screen");
        const QString candidate = QString::fromStdString(second.value("id", ""));
        ASSERT_TRUE(tap(QStringLiteral("selectCandidate_") + candidate));
        shot(QStringLiteral("merge_question"));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(ui.waitFor([&] { return shownOrderIds().size() == 1; }))
            << stepName() << ": the first table's screen shows " << shownOrderIds().join(u' ').toStdString();
        for (const auto& l : secondLines) firstLines.push_back(l);
        first = expectOrder(first.value("id", ""), tableId(0), tableName(0), firstLines);
        EXPECT_TRUE(ui.waitFor([&] { return records->order(candidate).value("status", "") == "canceled"; }))
            << stepName() << ": " << records->order(candidate).dump();
        EXPECT_TRUE(openOrdersAt(tableId(1)).empty()) << stepName() << ": the second table still holds " << openOrdersAt(tableId(1)).dump();
        expectKitchen(first.value("id", ""), tableName(0), firstLines);
        expectOffKitchen(second.value("id", ""));
        expectNoKitchenTicket();
    }

    // The first table paid in cash from its screen: the payment asks for the order's amount,
    // the back office holds it paid in full, the table is free and its order leaves its screen.
    void payTable() {
        StepScope s(*this, "pay_table");
        ASSERT_EQ(app.route(), QStringLiteral("/tableOrder"));
        ASSERT_TRUE(selectOrder(first));
        const double total = totalOf(shop(), firstLines);
        ASSERT_TRUE(orderAction(QStringLiteral("payOrder")));
        ASSERT_TRUE(at(QStringLiteral("/payment")));
        // Cash, on the question of the method or on the screen's list.
        ASSERT_TRUE(ui.waitFor([&] { QObject* vm = paymentVm(); return vm && !vm->property("loading").toBool(); }));
        ASSERT_TRUE(tap(QStringLiteral("paymentMethod_0")));
        // What the payment asks: in the tablet's bar, on the phone's strip above the methods.
        const QString due = small() ? hands.textsIn(QStringLiteral("paymentOrderStrip")).value(hands.textsIn(QStringLiteral("paymentOrderStrip")).size() - 1) : textOf(QStringLiteral("paymentGrandTotal"));
        EXPECT_EQ(shownCents(shop(), due), total) << stepName() << ": the payment asks " << due.toStdString();
        if (small()) {
            // The phone's cash goes on to the summary, where it is paid.
            ASSERT_TRUE(tap(QStringLiteral("phoneConfirm")));
        } else {
            ASSERT_TRUE(ui.waitFor([&] { return !textOf(QStringLiteral("receivedField")).isEmpty(); }));
        }
        shot(QStringLiteral("payment"));
        ASSERT_TRUE(tap(QStringLiteral("payment-button-container")));
        Json order;
        EXPECT_TRUE(ui.waitFor([&] { return (order = records->order(QString::fromStdString(first.value("id", "")))).value("status", "") == "completed"; },
                               15000))
            << stepName() << ": " << order.dump();
        EXPECT_EQ(test::BackofficeRecords::paid(order, "cash"), total) << stepName() << ": " << order.dump();
        EXPECT_EQ(order.value("grandTotal", 0.0), total) << stepName() << ": " << order.dump();
        EXPECT_TRUE(openOrdersAt(tableId(0)).empty()) << stepName() << ": " << openOrdersAt(tableId(0)).dump();
        expectReceipt(first.value("id", ""), total);
        // Paid, the table's dishes are still the kitchen's to make, once each.
        expectKitchen(first.value("id", ""), tableName(0), firstLines);
        expectNoKitchenTicket();
        // Paid, the payment closes to the table's screen; the waiter goes back home.
        ASSERT_TRUE(ui.waitFor([&] { return app.route() != QStringLiteral("/payment"); }, 10000)) << hands.stuckPicture().toStdString();
        ASSERT_TRUE(backTo(QStringLiteral("/home")));
    }

    // "Clear table" on the third table, whose moved order is not paid: the terminal asks first,
    // naming the order and what it owes; the clear after the answer keeps the order open there.
    // (The phone's table screen offers "Clear table" on a table without orders only: there the
    // table's screen shows no clear while the order stands.)
    void clearTable() {
        StepScope s(*this, "clear_table");
        ASSERT_TRUE(openTables());
        ASSERT_TRUE(openTable(2));
        if (small()) {
            EXPECT_EQ(hands.shown(QStringLiteral("clearTable")), nullptr) << stepName() << ": a table with an order offers a clear";
            ASSERT_TRUE(backTo(QStringLiteral("/home")));
            return;
        }
        ASSERT_TRUE(tap(QStringLiteral("clearTable")));
        ASSERT_TRUE(shows(QStringLiteral("dialogMessage"))) << stepName() << ": clearing a table with an unpaid order asks nothing";
        QString question = textOf(QStringLiteral("dialogMessage"));
        question.replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ');
        EXPECT_TRUE(question.contains(QStringLiteral("#%1").arg(split.value("incrementId", 0))))
            << stepName() << ": the question does not name the order: " << question.toStdString();
        EXPECT_TRUE(question.contains(money(totalOf(shop(), splitLines))))
            << stepName() << ": the question does not say what it owes: " << question.toStdString();
        shot(QStringLiteral("clear_question"));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        ASSERT_TRUE(at(QStringLiteral("/table")));
        EXPECT_EQ(records->order(QString::fromStdString(split.value("id", ""))).value("status", ""), "processing")
            << stepName() << ": the cleared table's order did not stay open";
        ASSERT_TRUE(backTo(QStringLiteral("/home")));
    }

    // The order history: the moved order's card names the table it stands at now, and its time
    // is the shop's.
    void readHistory() {
        StepScope s(*this, "history");
        ASSERT_TRUE(at(QStringLiteral("/home")));
        ASSERT_TRUE(tap(QStringLiteral("headerEntry_posOrders")));
        ASSERT_TRUE(at(QStringLiteral("/posOrder")));
        const QString card = QStringLiteral("orderCard_") + QString::fromStdString(split.value("id", ""));
        ASSERT_TRUE(shows(card, 15000)) << visibleNames().toStdString();
        QQuickItem* place = test::RoadHands::childNamed(hands.shown(card), QStringLiteral("placeText"));
        QQuickItem* time = test::RoadHands::childNamed(hands.shown(card), QStringLiteral("orderTime"));
        ASSERT_NE(place, nullptr);
        const QString placeText = place->property("text").toString();
        EXPECT_TRUE(placeText.contains(tableName(2))) << stepName() << ": the moved order's card reads " << placeText.toStdString();
        EXPECT_FALSE(placeText.contains(tableName(0))) << stepName() << ": the moved order's card reads " << placeText.toStdString();
        ASSERT_NE(time, nullptr);
        const QDateTime placed = QDateTime::fromString(QString::fromStdString(split.value("createdAt", "")), Qt::ISODateWithMs);
        const QString hhmm = placed.toTimeZone(QTimeZone(shop().zone)).toString(QStringLiteral("HH:mm"));
        EXPECT_TRUE(time->property("text").toString().contains(hhmm))
            << stepName() << ": the card's time reads " << time->property("text").toString().toStdString() << ", the shop's clock " << hhmm.toStdString();
        shot(QStringLiteral("history_card"));
        ASSERT_TRUE(backTo(QStringLiteral("/home")));
    }

    // Money as the shop writes it ("43.000 đ", "$4.68").
    QString money(double cents) const {
        if (!shop().dong) return QStringLiteral("$") + QLocale(QLocale::English).toString(cents / 100.0, 'f', 2);
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(std::llround(cents / 100.0))) + QStringLiteral(" đ");
    }

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    test::RoadHands hands{app.ui, [this] { return app.route(); }, QString::fromStdString(caseName({GetParam(), 0}))};
    test::ShopPrinters printers;
    std::unique_ptr<test::BackofficeRecords> records;
    std::set<std::string> known;
    size_t kitchenSeen = 0;
    size_t receiptsSeen = 0;
    int ticket = 0;
    // The orders of the day as the back office last held them, and their lines.
    Json first, second, split;
    Lines firstLines{{kCroissant, 2}, {kBanhMi, 2}, {kTiramisu, 1}};
    Lines secondLines{{kFlan, 1}, {kBanhMi, 1}};
    Lines splitLines;
    std::vector<std::pair<std::string, qint64>> stepTimes;
    QElapsedTimer clock;
    int shots = 0;
};

TEST_P(WaiterDay, FromSeatingGuestsToTheClearedTable) {
    signIn();
    if (HasFatalFailure()) return;
    takePrintersOver();
    if (HasFatalFailure()) return;
    using Step = void (WaiterDay::*)();
    // Each step needs the orders of the ones before it: the road stops at the first that fails.
    for (Step step : {&WaiterDay::seatGuests, &WaiterDay::seatSecondTable, &WaiterDay::addToOrder, &WaiterDay::splitDish,
                      &WaiterDay::moveOrder, &WaiterDay::mergeTables, &WaiterDay::payTable, &WaiterDay::clearTable,
                      &WaiterDay::readHistory}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, WaiterDay,
                         ::testing::Values(DayCase{test::kDesktopCanvas, kQuan1, "vi"}, DayCase{test::kSmallCanvas, kBrooklyn, "en"}),
                         caseName);

}  // namespace
