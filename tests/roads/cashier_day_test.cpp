// A cashier's whole day at the counter, walked through the terminal's window against the demo as
// the README starts it (its shipped fixtures): sign in, take the shop's printers over, start the
// cash, sell every kind of sale the shop offers, refund, and close the shift. After each step the
// road reads back what the back office holds, what the printers printed and what the kitchen
// display shows, and fails on any disagreement with the screen; every amount is worked out here
// from the fixture's prices. Any QML message fails the run (the test main's guard), and so does a
// blank picture; each step leaves a picture of the window in <build>/screenshots/day_<run>_*.
//
// One road, run on both canvases and in both shops: Quận 1 (dong, VAT of 8 % included, a 5 %
// service fee, a QR method) in Vietnamese and Brooklyn (dollars, tax of 8.875 % on top, a card
// reader that asks for a signature, gift cards as a method) in English.
#include "support/backoffice_records.h"
#include "support/demo_terminal.h"
#include "support/screen_check.h"
#include "support/road_walk.h"
#include "support/shop_printers.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace pos;
using Json = nlohmann::json;

namespace {

// The shop a run sells at, with what the fixtures say of it.
struct Shop {
    const char* id;
    const char* key;  // in the run's name
    int row;          // its row on the shop list of the manager, who works at both
    bool taxIncluded;
    double taxRate;
    double priceFactor;  // the fixture's prices (cents of dong) in the shop's own cents
    bool dong;
};
const Shop kQuan1{"shop-hcm", "quan1", 0, true, 8.0, 1.0, true};
const Shop kBrooklyn{"shop-nyc", "brooklyn", 1, false, 8.875, 0.0001, false};

struct DayCase {
    test::Canvas canvas;
    Shop shop;
    const char* language;
};

std::string caseName(const ::testing::TestParamInfo<DayCase>& info) {
    return std::string(info.param.canvas.name) + "_" + info.param.shop.key + "_" + info.param.language;
}

// An amount in the shop's smallest coin: whole dong in Quận 1, whole cents in Brooklyn.
double coin(const Shop& shop, double cents) { return shop.dong ? std::round(cents / 100.0) * 100.0 : std::round(cents); }

// The fixture's price of a product (cents of dong) in the shop's cents.
double priceAt(const Shop& shop, double fixtureCents) { return std::round(fixtureCents * shop.priceFactor); }

// A shop's figures for a set of lines (gross unit prices in the shop's cents), with a percentage
// off the order and a percentage fee. The discount comes off the lines' sum, rounded to the
// shop's coin; the tax of the lines (included in their prices or added to them) shrinks with
// the discount in the same share and is rounded once to the coin; the fee is counted on what is
// left of the lines after the discount, less an included tax.
struct Expected {
    double lines = 0;  // the lines' sum as the menu prices them
    double discount = 0;
    double fee = 0;
    double tax = 0;
    double total = 0;
};
Expected priced(const Shop& shop, const std::vector<std::pair<double, int>>& units, double discountPercent = 0, double feePercent = 0) {
    Expected e;
    double tax = 0;
    for (const auto& [price, qty] : units) {
        e.lines += price * qty;
        tax += (shop.taxIncluded ? price / (100 + shop.taxRate) * shop.taxRate : price / 100 * shop.taxRate) * qty;
    }
    e.discount = coin(shop, e.lines * discountPercent / 100);
    if (e.discount > 0) tax *= (e.lines - e.discount) / e.lines;
    e.tax = coin(shop, tax);
    const double net = (shop.taxIncluded ? e.lines - e.tax : e.lines) - e.discount;
    e.fee = coin(shop, net * feePercent / 100);
    e.total = shop.taxIncluded ? e.lines - e.discount + e.fee : e.lines - e.discount + e.tax + e.fee;
    return e;
}

// The amount a money text shows, in the shop's cents ("43.000 đ" is 4300000, "$3.81" is 381).
double shownCents(const Shop& shop, const QString& text) {
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    if (digits.isEmpty()) return -1;
    const double n = digits.toDouble();
    return shop.dong ? n * 100 : n;
}

class CashierDay : public ::testing::TestWithParam<DayCase> {
public:  // the steps are taken by address in the road's list
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        records = std::make_unique<test::BackofficeRecords>(*app.demo, QString::fromLatin1(shop().id));
        const auto [status, reply] = app.demo->call("POST", QStringLiteral("/__control/printer-setup"),
                                                    QByteArray::fromStdString(printers.setup(QString::fromLatin1(shop().id)).dump()));
        ASSERT_EQ(status, 200) << reply.toStdString();
        // Online payments wait for the customer's scan, which each step makes itself.
        ASSERT_EQ(app.demo->call("POST", QStringLiteral("/__control/online-payment"), R"({"outcome": "pending"})").first, 200);
        app.language = QString::fromLatin1(GetParam().language);
        app.small = GetParam().canvas.small;
        const QString startError = app.startTerminal(QStringLiteral("pos-cashier-day-test"));
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        clock.start();
    }
    void TearDown() override {
        std::string times;
        for (const auto& [name, ms] : stepTimes) times += "  " + name + " " + std::to_string(ms) + " ms\n";
        std::cout << "[ cashier day " << caseName({GetParam(), 0}) << " ] " << clock.elapsed() << " ms\n" << times;
    }

    const Shop& shop() const { return GetParam().shop; }
    bool small() const { return GetParam().canvas.small; }
    QString run() const { return QString::fromStdString(caseName({GetParam(), 0})); }

    // ---- the steps' frame ----
    // A step is named in every failure it records and timed; it leaves a picture of the window.
    struct StepScope {
        CashierDay& day;
        ::testing::ScopedTrace trace;
        QElapsedTimer t;
        StepScope(CashierDay& d, const std::string& name)
            : day(d), trace(__FILE__, __LINE__, "step: " + name) {
            day.stepName = name;
            day.walk.step = name;
            // What the printers took before this step is not this step's.
            day.receiptsSeen = day.printers.receipt.connections().size();
            day.kitchenSeen = day.printers.kitchen.connections().size();
            t.start();
        }
        ~StepScope() {
            day.stepTimes.emplace_back(day.stepName, t.elapsed());
            day.shot(QString::fromStdString(day.stepName));
        }
    };
    void shot(const QString& what) { walk.shot(what); }

    // The sales of the day, as each step made and checked them.
    struct Sale {
        std::string step;
        std::string id;
        Expected e;
        Json order;
    };
    std::vector<Sale> sales;
    // What the day's payments took by method, and the cash given back, as the steps worked it out.
    std::map<std::string, double> taken;
    double refundedCash = 0;

    // ---- a person's hands: the road walk's, with finger taps ----
    QString route() { return app.route(); }
    bool at(const QString& name, int timeoutMs = 15000) { return walk.at(name, timeoutMs); }
    QQuickItem* shown(const QString& name) { return walk.shown(name); }
    bool shows(const QString& name, int timeoutMs = 10000) { return walk.shows(name, timeoutMs); }
    bool tap(const QString& name, int timeoutMs = 10000, bool whileLoading = false) { return walk.tap(name, timeoutMs, whileLoading); }
    bool tapUntil(const QString& name, const std::function<bool()>& answered) { return walk.tapUntil(name, answered); }
    bool tapIn(const QString& parent, const QString& child) { return walk.tapIn(parent, child); }
    QString textOf(const QString& name) { return walk.textOf(name); }
    QString visibleNames() { return walk.visibleNames(); }
    // A finger's swipe over the slidable line from its end towards its start, until its actions
    // stand open.
    bool swipeOpen(const QString& name) {
        if (!shows(name)) {
            ADD_FAILURE() << stepName << ": nothing named " << name.toStdString() << " to swipe";
            return false;
        }
        // The cart's card grows to its lines first: the line is swiped where it stops.
        walk.comeToRest(name);
        QQuickItem* row = shown(name);
        if (!row) return false;
        const QPointF from = row->mapToScene(QPointF(row->width() - 24, row->height() / 2));
        const QPointF to = from - QPointF(row->width() * 0.7, 0);
        QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, from.toPoint());
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui.window(), (from + (to - from) * (i / 12.0)).toPoint(), 16);
        QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, to.toPoint(), 16);
        if (ui.waitFor([&] { return row->property("isOpen").toBool(); })) return true;
        ADD_FAILURE() << stepName << ": the swipe leaves " << name.toStdString() << " shut";
        return false;
    }
    bool typeInto(const QString& field, const QString& text) {
        // A field with a clear mark is emptied by it.
        if (shown(field + QStringLiteral("Clear")) &&
            !tapUntil(field + QStringLiteral("Clear"), [&] { return textOf(field).isEmpty(); }))
            return false;
        return walk.typeInto(field, text);
    }

    // After a step that failed half-way: back to the home screen by the navigator (the road
    // itself is checked by the steps; this only lets the next one start where it should).
    // The popups, sheets and dialogs open now (the toasts' layer left out), by name.
    QStringList openPopups() {
        QStringList names;
        for (QObject* root : ui.engine().rootObjects())
            for (QObject* o : root->findChildren<QObject*>())
                if (o->inherits("QQuickPopup") && o->property("visible").toBool() && o->objectName() != QStringLiteral("toastLayer"))
                    names << (o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
        return names;
    }
    void backHome() {
        // A layer still sliding away (the menu after its last entry) is not one left open.
        ui.waitFor([&] { return openPopups().isEmpty(); }, 2000);
        if (const QStringList open = openPopups(); !open.isEmpty())
            ADD_FAILURE() << stepName << " left open: " << open.join(u' ').toStdString();
        // A sheet left open is closed by its own mark.
        for (const char* close : {"productSheetClose", "sheetClose"})
            if (shown(QString::fromLatin1(close))) {
                ADD_FAILURE() << stepName << " left a sheet open";
                tap(QString::fromLatin1(close));
            }
        if (route() == QStringLiteral("/home")) return;
        ADD_FAILURE() << stepName << " left the terminal on " << route().toStdString();
        app.terminal->root()->navigator()->popUntilNamed(QStringLiteral("/home"));
        at(QStringLiteral("/home"));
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
    }

    void startCash() {
        StepScope s(*this, "start_cash");
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible("amountField") || ui.findVisible("shiftCard"); }, 10000));
        if (ui.findVisible("shiftCard")) {
            ASSERT_TRUE(tap(QStringLiteral("startNewShiftButton")));
        }
        ASSERT_TRUE(tap(QStringLiteral("amountField")));
        // 500 000 đ or $50.00 in the drawer.
        ui.type(shop().dong ? QStringLiteral("500000") : QStringLiteral("5000"));
        startingCash = shop().dong ? 50000000 : 5000;
        ASSERT_TRUE(tap(QStringLiteral("confirmButton")));
        ASSERT_TRUE(at(QStringLiteral("/home")));
        const Json shift = records->shiftFigures();
        ASSERT_TRUE(shift.is_object()) << shift.dump();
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
        const QString profile = QString::fromLatin1(shop().dong ? "profile-bar" : "profile-counter");
        ASSERT_TRUE(tap(QStringLiteral("profilePick_") + profile));
        ASSERT_TRUE(tap(QStringLiteral("profileConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        const QString kitchen = shop().dong ? QString::fromUtf8("Bếp") : QStringLiteral("Kitchen");
        EXPECT_TRUE(shows(QStringLiteral("printerRow_") + kitchen)) << visibleNames().toStdString();
        shot(QStringLiteral("printers_listed"));
        // Back page by page (a small device's settings are pages inside one another).
        for (int i = 0; i < 4 && route() != QStringLiteral("/home"); ++i) {
            ASSERT_TRUE(tap(small() ? QStringLiteral("appBarBack") : QStringLiteral("tabletBack")));
            ui.settle();
        }
        ASSERT_TRUE(at(QStringLiteral("/home")));
        // Nothing asks for a receipt printer any more.
        EXPECT_TRUE(ui.waitFor([&] { return ui.findVisible("printerBanner") == nullptr; })) << stepName << ": the printer banner stays";
    }

    // ---- selling ----
    // Whichever of these shows first is tapped (a canvas names its button its own way).
    bool tapFirst(const QStringList& names, int timeoutMs = 10000) {
        const QString found = walk.firstShown(names, timeoutMs);
        if (found.isEmpty()) {
            ADD_FAILURE() << stepName << ": none of " << names.join(u' ').toStdString() << " shows on " << route().toStdString()
                          << "; visible: " << visibleNames().toStdString();
            return false;
        }
        return tap(found);
    }
    // The keys of the on-screen keypad drawn on top, one tap each.
    bool keys(const QString& text) {
        for (const QChar c : text)
            if (!tap(QStringLiteral("key_") + c)) return false;
        return true;
    }
    // An item below the fold of its list or sheet is brought into sight as a person's swipe
    // brings it: the nearest scrolling ancestor moves until the item's centre is inside it.
    bool scrollTo(const QString& name) {
        QQuickItem* item = ui.findVisible(name);
        if (!item) return false;
        const QRectF window(QPointF(0, 0), QSizeF(ui.window()->size()));
        bool moved = false;
        for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
            if (!up->inherits("QQuickFlickable")) continue;
            const QRectF seen = up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).intersected(window);
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (seen.contains(r.center())) continue;
            const double dy = r.center().y() - seen.center().y();
            const double top = up->property("originY").toDouble();
            const double bottom = top + std::max(0.0, up->property("contentHeight").toDouble() - up->height());
            up->setProperty("contentY", std::clamp(up->property("contentY").toDouble() + dy, top, bottom));
            ui.waitForFrame();
            moved = true;
        }
        return moved;
    }
    // A product found as a cashier finds one on a long menu: by a few letters of its name.
    bool findProduct(const QString& search, const QString& id) {
        if (!typeInto(QStringLiteral("productSearch"), search)) return false;
        if (!shows(QStringLiteral("productTile_") + id)) {
            ADD_FAILURE() << stepName << ": the search " << search.toStdString() << " does not show " << id.toStdString();
            return false;
        }
        return tap(QStringLiteral("productTile_") + id);
    }
    // A tap on a control of the open product sheet, brought into sight first.
    bool tapOnSheet(const QString& name) {
        if (!ui.waitFor([&] { return ui.findVisible(name) != nullptr; })) {
            ADD_FAILURE() << stepName << ": the product sheet has no " << name.toStdString() << "; visible: " << visibleNames().toStdString();
            return false;
        }
        ui.waitForFrame();
        scrollTo(name);
        return tap(name);
    }
    bool tapInOnSheet(const QString& parent, const QString& child) {
        if (!ui.waitFor([&] { return ui.findVisible(parent) != nullptr; })) {
            ADD_FAILURE() << stepName << ": the product sheet has no " << parent.toStdString();
            return false;
        }
        ui.waitForFrame();
        scrollTo(parent);
        return tapIn(parent, child);
    }
    // The cart as the canvas shows it: the panel beside the menu, or the cart screen a small
    // device opens from its floating bar.
    bool openCart() {
        if (!small()) return shows(QStringLiteral("cartPanel"));
        if (shown(QStringLiteral("cartScreen"))) return true;
        return tap(QStringLiteral("floatingCartBar")) && shows(QStringLiteral("cartScreen"));
    }
    // The cart goes to the payment: the order is placed (the shop asks for a ticket number first).
    bool checkout(int method = 0) {
        if (!openCart()) return false;
        // A sale at the counter goes with the customer: the cart asks for a ticket, not a table.
        for (int i = 0; i < 2 && !shown(QStringLiteral("cartTicketButton")); ++i) {
            if (!tap(QStringLiteral("cartType_toGo"))) return false;
            shows(QStringLiteral("cartTicketButton"), 3000);
        }
        if (!tapFirst({QStringLiteral("summaryMain"), QStringLiteral("barMain")})) return false;
        if (!ui.waitFor([&] { return ui.findVisible("ticketField") || route() == "/payment"; }, 10000)) {
            ADD_FAILURE() << stepName << ": neither the ticket sheet nor the payment shows";
            return false;
        }
        if (ui.findVisible("ticketField")) {
            ++ticket;
            if (!keys(QString::number(ticket))) return false;
            if (!tap(QStringLiteral("ticketConfirm"))) return false;
        }
        if (!paymentShown()) return false;
        // The screen asks for a method first.
        return chooseMethod(method);
    }
    QObject* payment() {
        QQuickItem* screen = ui.find("paymentScreen");
        return screen ? qvariant_cast<QObject*>(screen->property("vm")) : nullptr;
    }
    bool paymentShown() {
        if (!at(QStringLiteral("/payment"))) return false;
        // The screen has read the order and its methods (its own loading state ends).
        return ui.waitFor([&] {
            QObject* vm = payment();
            return vm && !vm->property("loading").toBool();
        });
    }
    // What the payment screen asks for, in the shop's cents.
    double shownDue() {
        ui.waitFor([&] { return !textOf(QStringLiteral("paymentGrandTotal")).isEmpty(); });
        return shownCents(shop(), textOf(QStringLiteral("paymentGrandTotal")));
    }
    // Waits until the screen asks for `due` (a change of the order is read back first).
    void expectDue(double due) {
        ui.waitFor([&] { return shownDue() == due; }, 8000);
        EXPECT_EQ(shownDue(), due) << stepName << ": the payment asks for " << textOf(QStringLiteral("paymentGrandTotal")).toStdString()
                                   << ", worked out " << money(due).toStdString();
    }
    // The one order this step's sale made at the back office.
    Json soldOrder() {
        Json made = Json::array();
        ui.waitFor([&] { return !(made = records->ordersSince(known)).empty(); }, 10000);
        if (made.size() != 1) {
            ADD_FAILURE() << stepName << ": the sale made " << made.size() << " orders at the back office: " << made.dump();
            return made.empty() ? Json() : made.back();
        }
        return made.front();
    }
    // Waits until the back office holds the order paid, and answers it.
    Json paidOrder(const std::string& id) {
        Json order;
        const bool paid = ui.waitFor([&] { return (order = records->order(QString::fromStdString(id))).value("status", "") == "completed"; },
                                     15000);
        EXPECT_TRUE(paid) << stepName << ": the back office holds the order " << id << " as " << order.value("status", "")
                          << ": " << order.dump();
        return order;
    }
    // The back office's figures of an order against the ones worked out here.
    void expectFigures(const Json& order, const Expected& e) {
        EXPECT_EQ(order.value("grandTotal", 0.0), e.total) << stepName << ": " << order.dump();
        EXPECT_EQ(order.value("taxAmount", 0.0), e.tax) << stepName << ": " << order.dump();
        EXPECT_EQ(order.value("discountAmount", 0.0), e.discount) << stepName << ": " << order.dump();
        EXPECT_EQ(order.value("extraFee", 0.0), e.fee) << stepName << ": " << order.dump();
    }

    // What the receipt printer printed for an order: its customer receipt, once, the picture the
    // back office rendered for it, with the total the screen showed in its text.
    void expectReceipt(const std::string& orderId, double total, const QStringList& alsoReads = {}, size_t copies = 1) {
        const QString path = QStringLiteral("/api/v2/receipts/customer/") + QString::fromStdString(orderId);
        // The receipt jobs since the step began: a job that only opens the drawer is none.
        const auto receipts = [&] {
            std::vector<test::EscposTranscript> out;
            for (test::EscposTranscript& job : test::printedSince(printers.receipt, receiptsSeen))
                if (!test::pictureStrips(job).empty()) out.push_back(std::move(job));
            return out;
        };
        // The order's receipt is the picture the back office rendered for it last (a split's first
        // share prints the bill so far before it).
        const auto receiptFault = [&] {
            const test::EscposTranscript rendered = test::decodeEscpos(app.demo->renderedDocument(path));
            std::string fault = "nothing printed";
            for (const test::EscposTranscript& job : receipts())
                if ((fault = test::pictureFault(job, rendered)).empty()) break;
            return fault;
        };
        const bool printed = ui.waitFor([&] { return receiptFault().empty(); }, 15000);
        EXPECT_TRUE(printed) << stepName << ": the receipt of " << orderId << " was not printed: " << receiptFault()
                             << "; documents rendered: " << renderedPaths().toStdString();
        // A further copy comes within the moment the first took, or not at all.
        ui.waitFor([&] { return receipts().size() > copies; }, 1500);
        const size_t jobs = receipts().size();
        receiptsSeen = printers.receipt.connections().size();
        EXPECT_EQ(jobs, copies) << stepName << ": the receipt of " << orderId << " printed " << jobs
                                << " times; documents rendered: " << renderedPaths().toStdString();
        const QString text = app.demo->renderedText(path).join(u'\n');
        for (const QString& want : QStringList{money(total)} + alsoReads)
            EXPECT_TRUE(text.contains(want)) << stepName << ": the receipt does not read " << want.toStdString() << ":\n" << text.toStdString();
        test::saveReceiptPng(printers.receipt.connections().back().bytes, QStringLiteral("day_%1_%2_receipt").arg(run(), QString::fromStdString(stepName)));
    }
    // The paths of the documents the back office rendered last, for a failure's message.
    QString renderedPaths() {
        const Json all = Json::parse(app.demo->call("GET", QStringLiteral("/__control/rendered-receipts")).second.toStdString(), nullptr, false);
        QStringList paths;
        const Json list = all.is_object() ? all.value("data", Json::array()) : all;
        if (list.is_array())
            for (const Json& d : list) paths << QString::fromStdString(d.value("path", ""));
        return paths.mid(std::max<qsizetype>(0, paths.size() - 4)).join(u' ');
    }
    // The kitchen display shows the order's lines once each (with the options and add-ons named),
    // and the kitchen printer printed its ticket.
    struct KitchenLine {
        std::string product;
        int qty;
        std::vector<std::string> names;  // options and add-ons the line is made with
    };
    void expectKitchen(const std::string& orderId, const std::vector<KitchenLine>& lines) {
        Json k;
        ASSERT_TRUE(ui.waitFor([&] { return !(k = records->kitchenOrder(orderId)).is_null(); }, 10000))
            << stepName << ": the kitchen display does not show " << orderId << ": " << records->kitchenOrders().dump();
        for (const KitchenLine& want : lines) {
            int seen = 0, quantity = 0;
            std::string made;
            for (const Json& l : k.value("orderItems", Json::array()))
                if (l.value("productId", "") == want.product) {
                    ++seen;
                    quantity += l.value("qty", 0);
                    made += l.dump();
                }
            EXPECT_EQ(seen, 1) << stepName << ": " << want.product << " on the kitchen display: " << k.dump();
            EXPECT_EQ(quantity, want.qty) << stepName << ": " << want.product << " on the kitchen display: " << k.dump();
            for (const std::string& name : want.names)
                EXPECT_NE(made.find(name), std::string::npos) << stepName << ": the kitchen does not read " << name << " on " << made;
        }
        EXPECT_TRUE(ui.waitFor([&] { return !test::printedSince(printers.kitchen, kitchenSeen).empty(); }, 10000))
            << stepName << ": no kitchen ticket of " << orderId << " was printed";
        kitchenSeen = printers.kitchen.connections().size();
    }
    // Money as the shop's receipt writes it ("43.000 đ", "$4.68").
    QString money(double cents) const {
        if (!shop().dong) return QStringLiteral("$") + QLocale(QLocale::English).toString(cents / 100.0, 'f', 2);
        return QLocale(QLocale::Vietnamese, QLocale::Vietnam).toString(qint64(std::llround(cents / 100.0))) + QStringLiteral(" đ");
    }
    // The keys a cashier taps for an amount: whole dong in Quận 1, cents in Brooklyn.
    QString keysOf(double cents) const { return QString::number(qint64(std::llround(shop().dong ? cents / 100.0 : cents))); }

    // The payment methods of the shops' fixtures, in their order on the screen.
    enum Method { cash = 0, ownTerminal = 1, online = 2, giftCardMethod = 3 };
    bool chooseMethod(int index) { return tap(QStringLiteral("paymentMethod_%1").arg(index)); }
    // The amount received typed on the keypad: the field beside it on a desktop, the sheet a
    // small device opens from its row.
    bool typeReceived(double cents) {
        if (small()) {
            if (!tap(QStringLiteral("receivedRow"))) return false;
            if (!shows(QStringLiteral("sheetField"))) return false;
            if (!textOf(QStringLiteral("sheetField")).isEmpty() && !tap(QStringLiteral("sheetFieldClear"))) return false;
            if (!keys(keysOf(cents))) return false;
            return tap(QStringLiteral("sheetDone"));
        }
        if (!ui.waitFor([&] { return !textOf(QStringLiteral("receivedField")).isEmpty(); })) {
            ADD_FAILURE() << stepName << ": the amount received stays empty";
            return false;
        }
        if (!tap(QStringLiteral("receivedFieldClear"))) return false;
        return keys(keysOf(cents));
    }
    // The payment confirmed: a small device shows its summary page first.
    bool confirmPayment() {
        if (small()) {
            if (!tap(QStringLiteral("phoneConfirm"))) return false;
        }
        ui.settle();
        return tap(QStringLiteral("payment-button-container"));
    }
    // Cash: the amount received typed (none: the screen's own, the amount due) and confirmed;
    // with more than is due the change the screen shows is the cash less the total.
    bool payCash(double received = 0, double due = 0) {
        if (!chooseMethod(cash)) return false;
        if (received > 0) {
            if (!typeReceived(received)) return false;
            if (received > due) {
                if (small() && !tap(QStringLiteral("phoneConfirm"))) return false;
                if (!shows(QStringLiteral("changeAmount"))) {
                    ADD_FAILURE() << stepName << ": no change shows; visible: " << visibleNames().toStdString();
                } else {
                    ui.waitFor([&] { return shownCents(shop(), textOf(QStringLiteral("changeAmount"))) == received - due; });
                    EXPECT_EQ(shownCents(shop(), textOf(QStringLiteral("changeAmount"))), received - due)
                        << stepName << ": the change reads " << textOf(QStringLiteral("changeAmount")).toStdString();
                }
                shot(QStringLiteral("change"));
                ui.settle();
                return tap(QStringLiteral("payment-button-container"));
            }
        }
        return confirmPayment();
    }
    // The customer's receipt: a shop that asks after the payment is answered "print".
    void takeReceipt() {
        if (ui.waitFor([&] { return shown(QStringLiteral("receiptChoice_print")) != nullptr || route() == "/home"; }, 8000) &&
            shown(QStringLiteral("receiptChoice_print")))
            tap(QStringLiteral("receiptChoice_print"));
    }
    // After the payment the terminal goes home.
    bool home() {
        takeReceipt();
        return at(QStringLiteral("/home"));
    }
    // The whole check of a sale paid: the back office's order with the figures worked out here
    // and what its methods took, the printed receipt and the kitchen's lines.
    std::string checkSale(const Expected& e, const std::vector<std::pair<const char*, double>>& paidBy,
                          const std::vector<KitchenLine>& kitchen, const QStringList& receiptReads = {}, size_t copies = 1) {
        const Json sold = soldOrder();
        const std::string id = sold.value("id", "");
        const Json order = paidOrder(id);
        expectFigures(order, e);
        for (const auto& [method, amount] : paidBy) {
            EXPECT_EQ(test::BackofficeRecords::paid(order, method), amount) << stepName << ": paid by " << method << ": " << order.dump();
            taken[method] += amount;
        }
        expectReceipt(id, e.total, receiptReads, copies);
        if (!kitchen.empty()) expectKitchen(id, kitchen);
        sales.push_back({stepName, id, e, order});
        return id;
    }

    // A coffee of size M, a little sugar, a little ice and black pearls, paid in cash to the coin.
    void sellSizesOptionsAddOns() {
        StepScope s(*this, "sale_sizes_options_addons");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QString::fromUtf8("đen đá"), QStringLiteral("p01")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("sizeChip_p01-M")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-s50")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-i50")));
        ASSERT_TRUE(tapInOnSheet(QStringLiteral("linkedItem_lp-p01-tp-tranchau"), QStringLiteral("stepPlus")));
        shot(QStringLiteral("product_sheet"));
        ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        const Expected e = priced(shop(), {{priceAt(shop(), 3500000) + priceAt(shop(), 800000), 1}});
        ASSERT_TRUE(checkout());
        expectDue(e.total);
        shot(QStringLiteral("payment"));
        ASSERT_TRUE(payCash());
        ASSERT_TRUE(home());
        const std::string id = checkSale(e, {{"cash", e.total}}, {{"p01", 1, {"M", "Ít đường", "Ít đá", "Trân châu đen"}}});
        const Json line = records->order(QString::fromStdString(id)).value("orderItems", Json::array()).at(0);
        EXPECT_EQ(line.value("productSizeId", ""), "p01-M") << line.dump();
    }

    // The morning combo with a black coffee of little sugar and a croissant, paid in cash to the coin.
    void sellComboWithSubOption() {
        StepScope s(*this, "sale_combo_sub_option");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QStringLiteral("combo"), QStringLiteral("c01")));
        ASSERT_TRUE(tapInOnSheet(QStringLiteral("linkedItem_lp-c01-drink-p01"), QStringLiteral("stepPlus")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_c01-p01-s50")));
        ASSERT_TRUE(tapInOnSheet(QStringLiteral("linkedItem_lp-c01-food-p23"), QStringLiteral("stepPlus")));
        shot(QStringLiteral("combo_sheet"));
        ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        const Expected e = priced(shop(), {{priceAt(shop(), 5500000), 1}});
        ASSERT_TRUE(checkout());
        expectDue(e.total);
        ASSERT_TRUE(payCash());
        ASSERT_TRUE(home());
        checkSale(e, {{"cash", e.total}}, {{"c01", 1, {"Cà phê đen đá", "Ít đường", "Bánh croissant bơ"}}});
    }

    // A quick sale of a cake the menu does not list, taxed as the shop taxes, paid with a note
    // typed on the keypad: the change shown is the cash less the total.
    void sellQuickSaleWithChange() {
        StepScope s(*this, "sale_quick_with_change");
        known = records->orderIds();
        ASSERT_TRUE(tapUntil(QStringLiteral("quickSaleButton"), [&] { return shown(QStringLiteral("quickSaleName")) != nullptr; }));
        ASSERT_TRUE(typeInto(QStringLiteral("quickSaleName"), shop().dong ? QString::fromUtf8("Bánh sinh nhật") : QStringLiteral("Birthday cake")));
        // 120 000 đ or $12.00.
        ASSERT_TRUE(typeInto(QStringLiteral("quickSalePrice"), shop().dong ? QStringLiteral("120000") : QStringLiteral("12.00")));
        shot(QStringLiteral("quick_sale_sheet"));
        ASSERT_TRUE(tap(QStringLiteral("quickSaleConfirm")));
        const Expected e = priced(shop(), {{shop().dong ? 12000000 : 1200, 1}});
        ASSERT_TRUE(checkout());
        expectDue(e.total);
        const double cash = shop().dong ? 20000000 : 2000;
        ASSERT_TRUE(payCash(cash, e.total));
        ASSERT_TRUE(home());
        const std::string id = checkSale(e, {{"cash", e.total}}, {});
        const Json payments = test::BackofficeRecords::succeededPayments(records->order(QString::fromStdString(id)));
        ASSERT_EQ(payments.size(), 1u) << payments.dump();
        EXPECT_EQ(payments[0].value("proceeds", 0.0), cash) << payments.dump();
    }

    // Two lines, the cake 15 % off its own price, then 10 % off the order and (Quận 1) its
    // service fee of 5 %, paid in cash to the coin.
    void sellDiscountsAndFee() {
        StepScope s(*this, "sale_discounts_fee");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QString::fromUtf8("sữa đá"), QStringLiteral("p02")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("sizeChip_p02-S")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-s100")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-i100")));
        ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        ASSERT_TRUE(findProduct(QStringLiteral("tiramisu"), QStringLiteral("p24")));
        if (shows(QStringLiteral("addToCartButton"), 1500)) {
            ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        }
        ASSERT_TRUE(openCart());
        // The line's own price, 15 % off.
        // A small device's cart shows its first line until "all" is tapped.
        if (small() && shows(QStringLiteral("cartShowMore"), 1500)) {
            ASSERT_TRUE(tap(QStringLiteral("cartShowMore")));
        }
        const QString cakeLine = namedReading(small() ? QStringLiteral("cartScreenLine_") : QStringLiteral("cartLine_"), QStringLiteral("tiramisu"));
        ASSERT_FALSE(cakeLine.isEmpty());
        // A small device's line gives its price under a finger's swipe towards its start.
        const bool lineDiscount = true;
        if (lineDiscount) {
            if (small()) {
                ASSERT_TRUE(swipeOpen(cakeLine));
                ASSERT_TRUE(tapIn(cakeLine, QStringLiteral("slideEdit")));
            } else {
                ASSERT_TRUE(tapIn(cakeLine, QStringLiteral("linePrice")));
            }
            ASSERT_TRUE(tap(QStringLiteral("itemDiscount")));
            ASSERT_TRUE(keys(QStringLiteral("15")));
            shot(QStringLiteral("line_discount"));
            ASSERT_TRUE(tap(QStringLiteral("discountItemConfirm")));
            ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("discountItemConfirm")); }, 8000));
        }
        const double coffee = priceAt(shop(), 3200000), cake = priceAt(shop(), 4900000);
        const double cakeOff = lineDiscount ? cake - coin(shop(), cake * 15 / 100) : cake;
        const Expected e = priced(shop(), {{coffee, 1}, {cakeOff, 1}}, 10, shop().dong ? 5 : 0);
        ASSERT_TRUE(checkout());
        // The order's discount and fee, on the payment's actions.
        const QString action = small() ? QStringLiteral("mobileAction_") : QStringLiteral("action_");
        ASSERT_TRUE(tap(action + QStringLiteral("discount")));
        ASSERT_TRUE(tap(QStringLiteral("discountSuggest_10")));
        shot(QStringLiteral("order_discount"));
        ASSERT_TRUE(tap(QStringLiteral("discountConfirm")));
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("discountConfirm")); }, 8000));
        if (shop().dong) {
            ASSERT_TRUE(tap(action + QStringLiteral("extraFee")));
            ASSERT_TRUE(tap(QStringLiteral("extraFee_0")));
            ASSERT_TRUE(tap(QStringLiteral("extraFeeConfirm")));
            ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("extraFeeConfirm")); }, 8000));
        }
        expectDue(e.total);
        shot(QStringLiteral("payment"));
        ASSERT_TRUE(payCash());
        ASSERT_TRUE(home());
        checkSale(e, {{"cash", e.total}}, {{"p02", 1, {}}, {"p24", 1, {}}}, {money(e.discount)});
    }

    // The name of the shown item named `prefix`… whose texts read `text` (a cart's line, a
    // refund's row).
    QString namedReading(const QString& prefix, const QString& text) {
        QString found;
        const std::function<bool(QQuickItem*)> reads = [&](QQuickItem* t) {
            if (t->isVisible() && t->property("text").toString().contains(text, Qt::CaseInsensitive)) return true;
            for (QQuickItem* c : t->childItems())
                if (reads(c)) return true;
            return false;
        };
        const std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (!found.isEmpty() || !i || !i->isVisible()) return;
            if (i->objectName().startsWith(prefix)) {
                if (reads(i)) found = i->objectName();
                return;
            }
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        ui.waitFor([&] {
            walk(ui.window()->contentItem());
            return !found.isEmpty();
        });
        if (found.isEmpty()) ADD_FAILURE() << stepName << ": nothing named " << prefix.toStdString() << "… reads " << text.toStdString();
        return found;
    }
    // The online method: Quận 1's QR, scanned; Brooklyn's card reader (the sale is above its
    // minimum), signed for on the screen.
    void sellOnline() {
        StepScope s(*this, shop().dong ? "sale_qr_paid" : "sale_card_signed");
        known = records->orderIds();
        // Four cappuccinos of size L: above the card reader's minimum, which asks for a signature.
        ASSERT_TRUE(findProduct(QStringLiteral("Cappuccino"), QStringLiteral("p09")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("sizeChip_p09-L")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-s0")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-i0")));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(tapInOnSheet(QStringLiteral("productQuantity"), QStringLiteral("stepPlus")));
        ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        const Expected e = priced(shop(), {{priceAt(shop(), 6100000), 4}});
        ASSERT_TRUE(checkout(online));
        expectDue(e.total);
        ASSERT_TRUE(confirmPayment());
        std::string txn;
        ASSERT_TRUE(ui.waitFor([&] {
            const Json p = records->pendingOnlinePayments();
            if (p.empty()) return false;
            txn = p.back().value("transactionId", p.back().value("id", ""));
            return true;
        }, 10000)) << stepName << ": no online payment waits at the back office";
        if (shop().dong) {
            ASSERT_TRUE(shows(QStringLiteral("qrCancel"))) << visibleNames().toStdString();
            shot(QStringLiteral("qr"));
        }
        ASSERT_TRUE(records->decideOnlinePayment(txn, "succeeded")) << txn;
        if (!shop().dong) {
            ASSERT_TRUE(shows(QStringLiteral("signaturePad"), 15000)) << visibleNames().toStdString();
            ASSERT_TRUE(sign(QStringLiteral("signaturePad")));
            shot(QStringLiteral("signed"));
            ASSERT_TRUE(tapIn(QStringLiteral("signatureButtons"), QStringLiteral("groupConfirm")));
        }
        ASSERT_TRUE(home());
        checkSale(e, {{"credit", e.total}}, {{"p09", 4, {"L"}}});
    }
    // A signature drawn across the pad.
    bool sign(const QString& pad) {
        QQuickItem* item = shown(pad);
        if (!item) return false;
        const QPointF a = item->mapToScene(QPointF(item->width() * 0.2, item->height() * 0.6));
        QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, a.toPoint());
        for (int i = 1; i <= 20; ++i) {
            const QPointF p = item->mapToScene(QPointF(item->width() * (0.2 + 0.03 * i), item->height() * (0.6 - 0.3 * std::sin(i / 3.0))));
            QMouseEvent move(QEvent::MouseMove, p, ui.window()->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &move);
            QTest::qWait(10);
        }
        QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, item->mapToScene(QPointF(item->width() * 0.8, item->height() * 0.5)).toPoint());
        return ui.waitFor([&] { return shown(QStringLiteral("signatureUndo")) != nullptr; }, 3000);
    }
    // Quận 1: the QR shown and cancelled, then cash: the back office holds no payment waiting,
    // the order paid in cash only, and a scan that comes after charges nothing.
    void qrCancelledThenCash() {
        StepScope s(*this, "sale_qr_cancelled_then_cash");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QStringLiteral("flan"), QStringLiteral("p25")));
        if (shows(QStringLiteral("addToCartButton"), 1500)) {
            ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        }
        const Expected e = priced(shop(), {{priceAt(shop(), 2000000), 1}});
        ASSERT_TRUE(checkout(online));
        expectDue(e.total);
        ASSERT_TRUE(confirmPayment());
        const std::string txn = waitingPayment();
        ASSERT_FALSE(txn.empty()) << stepName << ": no QR payment waits at the back office";
        ASSERT_TRUE(shows(QStringLiteral("qrCancel")));
        ASSERT_TRUE(tap(QStringLiteral("qrCancel")));
        EXPECT_TRUE(ui.waitFor([&] { return records->pendingOnlinePayments().empty(); }, 10000))
            << stepName << ": the cancelled QR still waits at the back office: " << records->pendingOnlinePayments().dump();
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("qrCancel")); }, 10000));
        // A small device is on the payment's summary: back to its methods.
        if (small() && !shows(QStringLiteral("paymentMethod_0"), 2000)) {
            ASSERT_TRUE(tapUntil(QStringLiteral("appBarBack"), [&] { return shown(QStringLiteral("paymentMethod_0")) != nullptr; }));
        }
        ASSERT_TRUE(payCash());
        ASSERT_TRUE(home());
        const std::string id = checkSale(e, {{"cash", e.total}, {"credit", 0}}, {{"p25", 1, {}}});
        // The customer's scan after the cash: refused, nothing charged.
        records->decideOnlinePayment(txn, "succeeded");
        const Json order = records->order(QString::fromStdString(id));
        EXPECT_EQ(test::BackofficeRecords::paid(order, "credit"), 0) << stepName << ": a late scan charged the order: " << order.dump();
        EXPECT_EQ(test::BackofficeRecords::paid(order), e.total) << order.dump();
    }
    // The online payment the back office holds waiting for this sale (its transaction's id).
    std::string waitingPayment() {
        std::string txn;
        ui.waitFor(
            [&] {
                const Json p = records->pendingOnlinePayments();
                if (p.empty()) return false;
                txn = p.back().value("transactionId", p.back().value("id", ""));
                return !txn.empty();
            },
            10000);
        return txn;
    }

    // The order split in two: the first share's amount typed (a third of the order), paid in
    // cash; the rest by the shop's own card terminal.
    void splitByAmountAndMethod() {
        StepScope s(*this, "sale_split_amount_method");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QString::fromUtf8("trứng"), QStringLiteral("p05")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("sizeChip_p05-S")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-s50")));
        ASSERT_TRUE(tapOnSheet(QStringLiteral("optionChip_o-i0")));
        ASSERT_TRUE(tapInOnSheet(QStringLiteral("productQuantity"), QStringLiteral("stepPlus")));
        ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        const Expected e = priced(shop(), {{priceAt(shop(), 4500000), 2}});
        const double first = coin(shop(), e.total / 3);
        ASSERT_TRUE(checkout());
        expectDue(e.total);
        ASSERT_TRUE(tapFirst({QStringLiteral("action_split"), QStringLiteral("mobileAction_split"), QStringLiteral("quick-split-button-container")}));
        ASSERT_TRUE(shows(QStringLiteral("splitRow_1"))) << visibleNames().toStdString();
        ASSERT_TRUE(tap(QStringLiteral("splitAmount_0")));
        ASSERT_TRUE(shows(QStringLiteral("splitAmountField")));
        if (shown(QStringLiteral("splitAmountFieldClear"))) {
            ASSERT_TRUE(tap(QStringLiteral("splitAmountFieldClear")));
        }
        ASSERT_TRUE(keys(keysOf(first)));
        ASSERT_TRUE(tap(QStringLiteral("splitAmountConfirm")));
        ASSERT_TRUE(tap(QStringLiteral("splitMethod_0")));
        ASSERT_TRUE(tap(QStringLiteral("dropdownChoice_%1").arg(int(cash))));
        shot(QStringLiteral("split_first"));
        ASSERT_TRUE(tap(QStringLiteral("splitPay_0")));
        if (shows(QStringLiteral("splitCashConfirm"), 3000)) {
            ASSERT_TRUE(tap(QStringLiteral("splitCashConfirm")));
        }
        const std::string id = soldOrder().value("id", "");
        EXPECT_TRUE(ui.waitFor([&] { return test::BackofficeRecords::paid(records->order(QString::fromStdString(id)), "cash") == first; }, 10000))
            << stepName << ": the first share is not paid: " << records->order(QString::fromStdString(id)).dump();
        taken["cash"] += first;
        ASSERT_TRUE(tap(QStringLiteral("splitMethod_1")));
        ASSERT_TRUE(tap(QStringLiteral("dropdownChoice_%1").arg(int(ownTerminal))));
        shot(QStringLiteral("split_second"));
        ASSERT_TRUE(tap(QStringLiteral("splitPay_1")));
        ASSERT_TRUE(home());
        // The first share prints the order's bill so far; the share that settles the order leaves
        // the receipt to the finished order, which prints once: two receipts in all.
        checkSale(e, {{"traditional_terminal", e.total - first}}, {{"p05", 2, {}}}, {}, 2);
        // The shares' prints still on their way land before the next sale counts its own.
        for (size_t n = 0; n != printers.receipt.connections().size();) {
            n = printers.receipt.connections().size();
            ui.waitFor([&] { return printers.receipt.connections().size() != n; }, 1500);
        }
        EXPECT_EQ(test::BackofficeRecords::paid(records->order(QString::fromStdString(id)), "cash"), first) << stepName;
    }

    // A gift card sold from the side menu's gift cards: one tap on its "+" is one card; the
    // buyer's name and address typed; paid in cash.
    void sellGiftCard() {
        StepScope s(*this, "sale_gift_card");
        known = records->orderIds();
        ASSERT_TRUE(tapUntil(QStringLiteral("drawerButton"), [&] { return shown(QStringLiteral("drawerEntry_giftCard")) != nullptr; }));
        ASSERT_TRUE(tap(QStringLiteral("drawerEntry_giftCard")));
        // A small device shows the gift cards on a screen of their own, with their cart below.
        ASSERT_TRUE(tap(small() ? QStringLiteral("giftCardAdd_0") : QStringLiteral("homeGiftCardAdd_0")));
        if (small()) {
            ASSERT_TRUE(tap(QStringLiteral("giftCardCartBar")));
        }
        // 100 000 đ, or $100.00 in Brooklyn's money.
        const double card = shop().dong ? 10000000 : 10000;
        const QString total = small() ? QStringLiteral("giftCardTotal") : QStringLiteral("homeGiftCardTotal");
        ui.waitFor([&] { return shownCents(shop(), textOf(total)) == card; });
        EXPECT_EQ(shownCents(shop(), textOf(total)), card) << stepName << ": one tap reads " << textOf(total).toStdString();
        shot(QStringLiteral("gift_cards"));
        if (small()) {
            ASSERT_TRUE(tapFirst({QStringLiteral("barMain"), QStringLiteral("summaryMain")}));
        } else {
            ASSERT_TRUE(tapIn(QStringLiteral("homeGiftCardFoot"), QStringLiteral("summaryMain")));
        }
        ASSERT_TRUE(paymentShown());
        ASSERT_TRUE(chooseMethod(cash));
        ASSERT_TRUE(typeInto(QStringLiteral("customerName"), QStringLiteral("Mai Tran")));
        ASSERT_TRUE(typeInto(QStringLiteral("customerEmail"), QStringLiteral("mai@example.com")));
        if (small()) {
            ASSERT_TRUE(tap(QStringLiteral("customerContinue")));
        }
        expectDue(card);
        ASSERT_TRUE(payCash());
        takeReceipt();
        // The cashier is back where the sale began: the gift cards.
        ASSERT_TRUE(at(small() ? QStringLiteral("/giftCard") : QStringLiteral("/home")));
        const Json sold = soldOrder();
        const std::string id = sold.value("id", "");
        const Json order = paidOrder(id);
        EXPECT_EQ(order.value("grandTotal", 0.0), card) << order.dump();
        EXPECT_EQ(test::BackofficeRecords::paid(order, "cash"), card) << order.dump();
        taken["cash"] += card;
        EXPECT_EQ(order.value("orderItems", Json::array()).size(), 1u) << order.dump();
        EXPECT_TRUE(records->kitchenOrder(id).is_null()) << stepName << ": a gift card reached the kitchen";
        // The card's sale prints its receipt once, and before the next sale counts its own.
        EXPECT_TRUE(ui.waitFor([&] { return !test::printedSince(printers.receipt, receiptsSeen).empty(); }, 10000))
            << stepName << ": no receipt of the gift card's sale was printed";
        for (size_t n = 0; n != printers.receipt.connections().size();) {
            n = printers.receipt.connections().size();
            ui.waitFor([&] { return printers.receipt.connections().size() != n; }, 1500);
        }
        EXPECT_EQ(test::printedSince(printers.receipt, receiptsSeen).size(), 1u) << stepName << ": the gift card's sale";
        receiptsSeen = printers.receipt.connections().size();
        // Back to the menu.
        if (small()) {
            ASSERT_TRUE(tap(QStringLiteral("appBarBack")));
            ASSERT_TRUE(at(QStringLiteral("/home")));
        } else {
            ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
            ASSERT_TRUE(tap(QStringLiteral("drawerEntry_home")));
        }
        ASSERT_TRUE(shows(QStringLiteral("productSearch")));
    }

    // A gift card's code redeemed: it pays what it holds (the fixture's card holds 75 000 đ, or
    // $75.00), the rest in cash; Brooklyn takes the card as its own method.
    void redeemGiftCard() {
        StepScope s(*this, "sale_gift_card_redeemed");
        known = records->orderIds();
        ASSERT_TRUE(findProduct(QStringLiteral("tiramisu"), QStringLiteral("p24")));
        if (shows(QStringLiteral("addToCartButton"), 1500)) {
            ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        }
        ASSERT_TRUE(findProduct(QString::fromUtf8("thịt nướng"), QStringLiteral("p22")));
        if (shows(QStringLiteral("addToCartButton"), 1500)) {
            ASSERT_TRUE(tap(QStringLiteral("addToCartButton")));
        }
        const Expected e = priced(shop(), {{priceAt(shop(), 4900000), 1}, {priceAt(shop(), 3000000), 1}});
        const double held = shop().dong ? 7500000 : 7500;
        const double byCard = std::min(held, e.total);
        ASSERT_TRUE(checkout(shop().dong ? int(cash) : int(giftCardMethod)));
        expectDue(e.total);
        if (!shows(QStringLiteral("redeemCodeField"), 3000)) {
            ASSERT_TRUE(tap((small() ? QStringLiteral("mobileAction_") : QStringLiteral("action_")) + QStringLiteral("giftCard")));
        }
        ASSERT_TRUE(typeInto(QStringLiteral("redeemCodeField"), QStringLiteral("GIFT-0001")));
        ASSERT_TRUE(tap(QStringLiteral("redeemCodeAdd")));
        // The card's amount sheet offers what it holds, up to what is due.
        ASSERT_TRUE(shows(QStringLiteral("giftCardAmountField")));
        ui.waitFor([&] { return shownCents(shop(), textOf(QStringLiteral("giftCardAmountField"))) == byCard; });
        EXPECT_EQ(shownCents(shop(), textOf(QStringLiteral("giftCardAmountField"))), byCard)
            << stepName << ": the card offers " << textOf(QStringLiteral("giftCardAmountField")).toStdString();
        ASSERT_TRUE(tap(QStringLiteral("giftCardApply")));
        ASSERT_TRUE(shows(QStringLiteral("giftCardCode_0"))) << visibleNames().toStdString();
        shot(QStringLiteral("gift_card_code"));
        ASSERT_TRUE(tap(QStringLiteral("sheetClose")));
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("redeemCodeField")); }));
        if (byCard < e.total) {
            ASSERT_TRUE(payCash());
        } else {
            ASSERT_TRUE(confirmPayment());
        }
        ASSERT_TRUE(home());
        // The card redeemed with the payment is part of it: the order's receipt, which lists the
        // card beside the cash, is printed once.
        const std::string id = checkSale(e, {{"cash", e.total - byCard}}, {{"p24", 1, {}}, {"p22", 1, {}}}, {}, 1);
        const Json order = records->order(QString::fromStdString(id));
        EXPECT_EQ(test::BackofficeRecords::paid(order), e.total) << stepName << ": the card and the cash together: " << order.dump();
    }

    // ---- refunds ----
    // An order of the day opened from the order history, its refund started.
    bool startRefund(const std::string& orderId) {
        // A notice still up over the phone's header takes the first tap for itself, as it would a
        // finger's: the cashier taps the entry again once it is gone.
        if (!tapUntil(QStringLiteral("headerEntry_posOrders"), [&] { return route() == QLatin1String("/posOrder"); })) return false;
        const QString card = QStringLiteral("orderCard_") + QString::fromStdString(orderId);
        if (!ui.waitFor([&] { return ui.findVisible(card) != nullptr; }, 10000)) {
            ADD_FAILURE() << stepName << ": the history does not list " << orderId << "; visible: " << visibleNames().toStdString();
            return false;
        }
        scrollTo(card);
        if (!tap(card)) return false;
        if (!tap(QStringLiteral("action_refund"))) return false;
        return shows(QStringLiteral("refundFlow"));
    }
    bool finishRefund() {
        if (!tap(QStringLiteral("refundConfirm"))) return false;
        if (!tap(QStringLiteral("refundReason_returned_goods"))) return false;
        shot(QStringLiteral("refund_reason"));
        if (!tap(QStringLiteral("refundSubmit"))) return false;
        if (!tap(QStringLiteral("refundResultConfirm"))) return false;
        return ui.waitFor([&] { return !shown(QStringLiteral("refundFlow")); }, 8000);
    }
    void leaveHistory() {
        for (int i = 0; i < 3 && route() != QStringLiteral("/home"); ++i)
            if (!tapFirst({QStringLiteral("appBarBack"), QStringLiteral("tabletBack"), QStringLiteral("sheetClose")}, 3000)) break;
        at(QStringLiteral("/home"));
    }
    // The combo refunded whole: the back office holds it refunded, the kitchen no longer shows it.
    void refundWhole() {
        StepScope s(*this, "refund_whole");
        const Sale* combo = saleOf("sale_combo_sub_option");
        ASSERT_NE(combo, nullptr) << "the combo was not sold";
        ASSERT_TRUE(startRefund(combo->id));
        ASSERT_TRUE(tap(QStringLiteral("refundAllItems")));
        ASSERT_TRUE(finishRefund());
        Json order;
        EXPECT_TRUE(ui.waitFor([&] { return (order = records->order(QString::fromStdString(combo->id))).value("status", "") == "refunded"; }, 10000))
            << stepName << ": " << order.dump();
        EXPECT_EQ(test::BackofficeRecords::refunded(order), combo->e.total) << order.dump();
        refundedCash += combo->e.total;
        EXPECT_TRUE(ui.waitFor([&] { return records->kitchenOrder(combo->id).is_null(); }, 10000))
            << stepName << ": the refunded order stays on the kitchen display";
        leaveHistory();
    }
    // Part of the quick sale given back: an amount typed (20 000 đ or $2.00) in cash; the order stays completed with that much refunded.
    void refundPartial() {
        StepScope s(*this, "refund_partial");
        const Sale* sale = saleOf("sale_quick_with_change");
        ASSERT_NE(sale, nullptr) << "the quick sale was not made";
        ASSERT_TRUE(startRefund(sale->id));
        const double back = shop().dong ? 2000000 : 200;
        ASSERT_TRUE(tap(QStringLiteral("refundTab_amount")));
        ASSERT_TRUE(tap(QStringLiteral("refundAmountField")));
        ui.type(shop().dong ? QStringLiteral("20000") : QStringLiteral("2.00"));
        shot(QStringLiteral("refund_amount"));
        ASSERT_TRUE(finishRefund());
        Json order;
        EXPECT_TRUE(ui.waitFor([&] { return test::BackofficeRecords::refunded(order = records->order(QString::fromStdString(sale->id))) > 0; }, 10000))
            << stepName << ": " << order.dump();
        EXPECT_EQ(order.value("status", ""), "completed") << order.dump();
        EXPECT_EQ(test::BackofficeRecords::refunded(order), back) << order.dump();
        refundedCash += back;
        leaveHistory();
    }
    // The cake of the discounted sale given back by itself: it refunds what the customer paid
    // for it, its own discounted price less its share of the order's 10 % with its share of the
    // fee (Quận 1) or of the tax on top (Brooklyn), not its menu price. On the desktop in Quận 1:
    // the lines 32 000 + (49 000 - 7 350) = 73 650 đ, the order's discount 7 365 đ, its fee
    // 3 069 đ; the cake 41 650 - 7 365 x 41 650 / 73 650 + 3 069 x 41 650 / 73 650 = 39 221 đ.
    void refundDiscountedLine() {
        StepScope s(*this, "refund_discounted_line");
        const Sale* sale = saleOf("sale_discounts_fee");
        ASSERT_NE(sale, nullptr) << "the discounted sale was not made";
        const double cake = priceAt(shop(), 4900000);
        const double cakeOff = cake - coin(shop(), cake * 15 / 100);
        const double share = cakeOff / sale->e.lines;
        const double taxOnTop = shop().taxIncluded ? 0.0 : cakeOff * shop().taxRate / 100 * (1 - sale->e.discount / sale->e.lines);
        const double paidForCake = coin(shop(), cakeOff - sale->e.discount * share + sale->e.fee * share + taxOnTop);
        ASSERT_LT(paidForCake, cakeOff + (shop().taxIncluded ? 0.0 : cakeOff * shop().taxRate / 100)) << "the discount shows";
        ASSERT_TRUE(startRefund(sale->id));
        const QString row = namedReading(QStringLiteral("refundItem_"), QStringLiteral("tiramisu"));
        ASSERT_FALSE(row.isEmpty()) << stepName << ": no refund row of the cake; visible: " << visibleNames().toStdString();
        // The row's amount, as the cashier reads it before choosing it.
        QStringList texts;
        std::function<void(QQuickItem*)> read = [&](QQuickItem* i) {
            if (!i || !i->isVisible()) return;
            const QString t = i->property("text").toString();
            if (!t.isEmpty()) texts << t;
            for (QQuickItem* c : i->childItems()) read(c);
        };
        read(shown(row));
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const QString& t) { return shownCents(shop(), t) == paidForCake; }))
            << stepName << ": the cake's row reads " << texts.join(u'|').toStdString() << " instead of "
            << money(paidForCake).toStdString();
        ASSERT_TRUE(tap(row));
        shot(QStringLiteral("refund_line"));
        ASSERT_TRUE(finishRefund());
        Json order;
        EXPECT_TRUE(ui.waitFor([&] { return test::BackofficeRecords::refunded(order = records->order(QString::fromStdString(sale->id))) > 0; }, 10000))
            << stepName << ": " << order.dump();
        EXPECT_EQ(test::BackofficeRecords::refunded(order), paidForCake) << order.dump();
        EXPECT_EQ(order.value("status", ""), "completed") << order.dump();
        for (const Json& line : order.value("orderItems", Json::array()))
            EXPECT_EQ(line.value("qtyRefunded", 0), line.value("productId", "") == "p24" ? 1 : 0) << line.dump();
        refundedCash += paidForCake;
        // The receipt printed again from the order reads the refund as the back office holds it.
        const QString card = QStringLiteral("orderCard_") + QString::fromStdString(sale->id);
        if (shown(QStringLiteral("action_print")) ? tap(QStringLiteral("action_print")) : tapIn(card, QStringLiteral("cardAction_print")))
            expectReceipt(sale->id, sale->e.total, {money(paidForCake)});
        leaveHistory();
    }
    const Sale* saleOf(const std::string& step) const {
        for (const Sale& s : sales)
            if (s.step == step) return &s;
        return nullptr;
    }

    // The shift closed by signing out with "End shift": the totals slip is printed as the back
    // office rendered it, reading the start cash.
    void closeShift() {
        StepScope s(*this, "close_shift");
        ASSERT_TRUE(at(QStringLiteral("/home")));
        ASSERT_TRUE(tap(QStringLiteral("drawerButton")));
        ASSERT_TRUE(tap(QStringLiteral("drawerLogout")));
        ASSERT_TRUE(tap(QStringLiteral("logoutEndShift")));
        // With a printer for shift slips the closed shift's slips are offered: the totals. The
        // sign-out waits behind them (its spinner shows under the popup).
        ASSERT_TRUE(tap(QStringLiteral("shiftPrint_total"), 10000, true));
        ui.screenshotAsItIs(QStringLiteral("day_%1_shift_slips").arg(run()));
        const size_t before = printers.receipt.connections().size();
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm"), 10000, true));
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        std::vector<test::EscposTranscript> slips;
        EXPECT_TRUE(ui.waitFor([&] { return !(slips = test::printedSince(printers.receipt, before)).empty(); }, 10000))
            << stepName << ": no shift slip was printed";
        const QString path = QStringLiteral("/api/v2/receipts/shift-total");
        const test::EscposTranscript rendered = test::decodeEscpos(app.demo->renderedDocument(path));
        if (!slips.empty()) {
            EXPECT_EQ(test::pictureFault(slips.front(), rendered), "") << stepName << ": the slip";
            test::saveReceiptPng(printers.receipt.connections().back().bytes, QStringLiteral("day_%1_shift_slip").arg(run()));
        }
        // The slip reads the day's cash as the steps took and gave it back: the start, the cash
        // sales, the cash refunds and what the drawer holds.
        const QString text = app.demo->renderedText(path).join(u'\n');
        const double cashSales = taken["cash"];
        for (const double amount : {startingCash, cashSales, refundedCash, startingCash + cashSales - refundedCash})
            EXPECT_TRUE(text.contains(money(amount))) << stepName << ": the slip does not read " << money(amount).toStdString() << ":\n"
                                                       << text.toStdString();
    }

    double startingCash = 0;
    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    test::RoadWalk walk = [this] {
        test::RoadWalk w(app.ui, [this] { return app.route(); }, run());
        w.prefix = QStringLiteral("day");
        w.fingerTaps = true;
        return w;
    }();
    test::ShopPrinters printers;
    std::unique_ptr<test::BackofficeRecords> records;
    std::set<std::string> known;
    size_t receiptsSeen = 0;
    size_t kitchenSeen = 0;
    int ticket = 0;
    std::string stepName = "start";
    std::vector<std::pair<std::string, qint64>> stepTimes;
    QElapsedTimer clock;
};

TEST_P(CashierDay, FromSignInToTheClosedShift) {
    signIn();
    if (HasFatalFailure()) return;
    startCash();
    if (HasFatalFailure()) return;
    takePrintersOver();
    // Each step starts at the home screen; one that failed half-way is left as it stands and
    // the cashier goes back home, so that the steps after it still run and report.
    using Step = void (CashierDay::*)();
    std::vector<Step> steps{&CashierDay::sellSizesOptionsAddOns, &CashierDay::sellComboWithSubOption,
                            &CashierDay::sellQuickSaleWithChange, &CashierDay::sellDiscountsAndFee, &CashierDay::sellOnline};
    if (shop().dong) steps.push_back(&CashierDay::qrCancelledThenCash);
    for (Step more : {&CashierDay::splitByAmountAndMethod, &CashierDay::sellGiftCard, &CashierDay::redeemGiftCard,
                      &CashierDay::refundWhole, &CashierDay::refundPartial, &CashierDay::refundDiscountedLine})
        steps.push_back(more);
    for (Step step : steps) {
        backHome();
        (this->*step)();
    }
    backHome();
    closeShift();
}

INSTANTIATE_TEST_SUITE_P(Roads, CashierDay,
                         ::testing::Values(DayCase{test::kDesktopCanvas, kQuan1, "vi"}, DayCase{test::kSmallCanvas, kBrooklyn, "en"},
                                           DayCase{test::kDesktopCanvas, kBrooklyn, "en"}, DayCase{test::kSmallCanvas, kQuan1, "vi"}),
                         caseName);

}  // namespace
