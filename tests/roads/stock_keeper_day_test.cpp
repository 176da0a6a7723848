// A stock keeper's day in the demo shop, walked through the terminal's window against the demo
// back office and the demo inventory service as the README starts them (their shipped fixtures):
// sign in, open the inventory section from the home's drawer, and work a day of stock. After each
// step the road reads the service's ledger with GraphQL reads of its own and holds what it holds
// against what the screens showed: amounts, quantities with their units, dates. Any QML message
// fails the run (the test main's guard), and so does a blank picture; each step leaves a picture
// of the window in <build>/screenshots/stock_<run>_*.
//
// One road, on the desktop canvas in Vietnamese and on the small one in English.
#include "../data/remote/inventory/demo_inventory.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "presentation/widgets/verification/pin_entry.h"
#include "presentation/widgets/verification/verification_center.h"
#include "presentation/app/app_root.h"
#include "common/core/service_locator.h"
#include "data/local/manager/data_manager.h"
#include "fakes/fake_network_printer.h"
#include "support/demo_terminal.h"
#include "support/printer_transcript.h"
#include "support/road_walk.h"
#include "support/screen_check.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

using namespace pos;
using Json = nlohmann::json;

// Named: the roads are built as one unit, beside the other days' own helpers.
namespace stock_keeper_day {

struct DayCase {
    test::Canvas canvas;
    const char* language;
};

std::string caseName(const ::testing::TestParamInfo<DayCase>& info) {
    return std::string(info.param.canvas.name) + "_" + info.param.language;
}

const QString kStockKeeperPhone = QStringLiteral("0900000012");
const QString kStockKeeperPin = QStringLiteral("9753");
const QString kManagerPin = QStringLiteral("1234");
constexpr const char* kTenant = "tenant-demo";
// The stock and warning reports write a quantity as the other inventory screens do.
constexpr bool kReportsWriteQuantitiesAsQuantities = true;

class StockKeeperDay : public ::testing::TestWithParam<DayCase> {
public:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        service = std::make_unique<test::DemoInventory>();
        ASSERT_TRUE(service->running());
        labelPrinter.record();
        app.language = QString::fromLatin1(GetParam().language);
        app.small = GetParam().canvas.small;
        EnvModel::Patch env;
        env.inventoryBaseUrl = service->endpoint();
        const QString startError = app.startTerminal(QStringLiteral("pos-stock-day-test"), env);
        ASSERT_TRUE(startError.isEmpty()) << startError.toStdString();
        ToastCenter* toasts = app.terminal->root()->toasts();
        QObject::connect(toasts, &ToastCenter::toastsChanged, toasts, [this] { logToasts(); });
        // The PIN checks go to this terminal's back office.
        VerificationCenter::instance().setVerifier(nullptr);
        walk = std::make_unique<test::RoadWalk>(ui, [this] { return app.route(); }, run());
        walk->prefix = QStringLiteral("stock");
        token = app.demo->token(QStringLiteral("user-stock"));
        clock.start();
    }
    void TearDown() override {
        DialogCenter::instance().dismissAll();
        VerificationCenter::instance().dismissAll();
        std::string times;
        for (const auto& [name, ms] : stepTimes) times += "  " + name + " " + std::to_string(ms) + " ms\n";
        std::cout << "[ stock keeper day " << caseName({GetParam(), 0}) << " ] " << clock.elapsed() << " ms\n" << times;
    }

    bool small() const { return GetParam().canvas.small; }
    bool vi() const { return QLatin1String(GetParam().language) == QLatin1String("vi"); }
    QString run() const { return QString::fromStdString(caseName({GetParam(), 0})); }
    // An amount of dong as the shop writes it in every language ("37,5 đ").
    static QString money(const char* amount) {
        QString s = QString::fromLatin1(amount);
        s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s + QString::fromUtf16(u"\u00A0đ");
    }
    // A quantity as the screens write it: the language's decimal mark, no more decimals than it has.
    QString quantity(double q) const { return decimal(QByteArray::number(q, 'g', 12).constData()); }
    // A decimal as the language writes it ("37,5" in Vietnamese, "37.5" in English).
    QString decimal(const char* en) const {
        QString s = QString::fromLatin1(en);
        if (vi()) s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }

    // A step is named in every failure it records and timed; it leaves a picture of the window.
    struct StepScope {
        StockKeeperDay& day;
        ::testing::ScopedTrace trace;
        QElapsedTimer t;
        StepScope(StockKeeperDay& d, const std::string& name) : day(d), trace(__FILE__, __LINE__, "step: " + name) {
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
    bool tap(const char* n) { return walk->tap(QString::fromLatin1(n)); }
    bool tapIn(const QString& p, const QString& c) { return walk->tapIn(p, c); }
    bool shows(const QString& n, int ms = 10000) { return walk->shows(n, ms); }
    QQuickItem* shown(const QString& n) { return walk->shown(n); }
    QString textOf(const QString& n) { return walk->textOf(n); }
    QString stuck() { return walk->stuckPicture(); }
    // The item named `name` inside the shown item named `outer`.
    QQuickItem* inside(const QString& outer, const QString& name) { return test::RoadWalk::within(shown(outer), name); }
    QString textIn(const QString& outer, const QString& name) {
        QQuickItem* i = inside(outer, name);
        return i ? i->property("text").toString() : QStringLiteral("<none>");
    }
    QString cellText(const char* column, int row) {
        const QString cell = QStringLiteral("tableCell_%1_%2").arg(QLatin1String(column)).arg(row);
        swipeIntoView(cell);
        return textIn(QStringLiteral("tableCell_%1_%2").arg(QLatin1String(column)).arg(row), QStringLiteral("tableCellText"));
    }
    // A finger's swipe sideways over the table that holds the cell, until the cell's middle is in
    // the window (a narrow screen shows the table's first columns).
    void swipeIntoView(const QString& cell) {
        for (int i = 0; i < 4 && !shown(cell); ++i) {
            QQuickItem* item = ui.findVisible(cell);
            if (!item) return;
            QQuickItem* flick = item->parentItem();
            while (flick && !flick->inherits("QQuickFlickable")) flick = flick->parentItem();
            if (!flick) return;
            const QRectF box = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
            const double dx = std::min(box.width() * 0.6, item->mapToScene(QPointF(item->width() / 2, 0)).x() - box.center().x());
            if (dx <= 0) return;
            const QPoint from = QPointF(box.center().x() + dx / 2, box.center().y()).toPoint();
            QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, from);
            constexpr int kSteps = 12;
            for (int k = 1; k <= kSteps; ++k) QTest::mouseMove(ui.window(), from - QPoint(int(dx * k / kSteps), 0), 20);
            QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(int(dx), 0), 200);
            ui.waitFor([&] { return !flick->property("moving").toBool(); }, 3000);
            ui.settle();
        }
    }
    // A tap on the row or button that reads `text` (a list whose rows carry no name), drawn on top.
    bool tapText(const QString& text) {
        const auto find = [&]() -> QQuickItem* {
            const QRectF window(QPointF(0, 0), QSizeF(ui.window()->size()));
            QQuickItem* found = nullptr;
            std::function<void(QQuickItem*)> look = [&](QQuickItem* i) {
                if (found || !i || !i->isVisible() || i->opacity() <= 0) return;
                const QPointF middle = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
                if (i->metaObject()->indexOfProperty("font") >= 0 && i->property("text").toString() == text && window.contains(middle))
                    for (QQuickItem* up = test::drawnTopmostAt(ui.window(), middle); up && !found; up = up->parentItem())
                        if (up == i || up == i->parentItem()) found = i;
                for (QQuickItem* c : i->childItems()) look(c);
            };
            look(ui.window()->contentItem());
            return found;
        };
        if (!ui.waitFor([&] { return find() != nullptr; }, 10000)) {
            ADD_FAILURE() << walk->step << ": nothing reading " << text.toStdString() << " " << stuck().toStdString();
            return false;
        }
        walk->tapItem(find());
        return true;
    }
    // Types the text one key at a time, a frame drawn between keys.
    void typeKeys(const QString& text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(ui.window(), &press);
            QCoreApplication::sendEvent(ui.window(), &release);
            ASSERT_TRUE(ui.waitForFrame());
        }
    }
    // Scrolls the flickable that holds the item until it stands clear of the window's foot.
    void bringIntoView(QQuickItem* item) {
        ui.waitForFrame();
        QQuickItem* flick = item ? item->parentItem() : nullptr;
        while (flick && !flick->inherits("QQuickFlickable")) flick = flick->parentItem();
        if (!flick) return;
        const QRectF inFlick = item->mapRectToItem(flick, QRectF(0, 0, item->width(), item->height()));
        const double windowBottom = ui.window()->height() - 80;
        const double bottomInWindow = item->mapToScene(QPointF(0, item->height())).y();
        double shift = std::max(0.0, inFlick.bottom() + 8 - flick->height());
        shift = std::max(shift, bottomInWindow - windowBottom);
        if (shift <= 0) return;
        const double most = std::max(0.0, flick->property("contentHeight").toDouble() - flick->height());
        flick->setProperty("contentY", std::min(most, flick->property("contentY").toDouble() + shift));
        ui.waitForFrame();
    }
    // Focuses the field by a tap at its place, empties it as a person does and types `text`.
    void typeInto(QQuickItem* field, const QString& text) {
        ASSERT_NE(field, nullptr) << walk->step << " " << stuck().toStdString();
        bringIntoView(field);
        walk->tapItem(field);
        ASSERT_TRUE(ui.waitFor([&] { return field->hasActiveFocus(); })) << field->objectName().toStdString();
        // What the field held goes first, from its end, a key at a time.
        QTest::keyClick(ui.window(), Qt::Key_End);
        for (int i = field->property("text").toString().size(); i > 0; --i) QTest::keyClick(ui.window(), Qt::Key_Backspace);
        typeKeys(text);
    }
    void typeInto(const char* name, const QString& text) {
        ASSERT_TRUE(shows(QString::fromLatin1(name))) << walk->step << ": no " << name << " " << stuck().toStdString();
        typeInto(shown(QString::fromLatin1(name)), text);
    }
    // Opens a select field's sheet and taps the option titled `title`; the titles offered.
    QStringList pick(QQuickItem* field, const QString& title) {
        QStringList titles;
        EXPECT_NE(field, nullptr) << walk->step;
        if (!field) return titles;
        bringIntoView(field);
        ui.settle();
        TapThrottle::resetForTests();
        ui.clickAt(field->mapToScene(QPointF(field->width() / 3, field->height() / 2)));
        if (!shows(QStringLiteral("selectOptionRow_0"))) return titles;
        ui.settle();
        QString chosen;
        for (int i = 0; QQuickItem* row = ui.findVisible(QStringLiteral("selectOptionRow_%1").arg(i)); ++i) {
            QQuickItem* label = nullptr;
            for (QQuickItem* k : row->findChildren<QQuickItem*>(QStringLiteral("selectOptionTitle"))) label = k;
            titles << (label ? label->property("text").toString() : QString());
            // An option reads its name, or its name and more ("Bottle (btl)").
            const bool match = titles.last() == title || titles.last().startsWith(title + QLatin1Char(' '));
            if (match && chosen.isEmpty()) chosen = row->objectName();
        }
        if (!chosen.isEmpty()) {
            EXPECT_TRUE(tap(chosen));
            EXPECT_TRUE(ui.waitFor([&] { return !ui.findVisible(QStringLiteral("selectOptionRow_0")); }));
            ui.settle();
        }
        return titles;
    }
    // The visible item named `name` drawn last (the newest of the sheets and questions).
    static QQuickItem* topmost(QQuickItem* within, const QString& name) {
        QQuickItem* found = nullptr;
        for (QQuickItem* child : within->childItems()) {
            if (!child->isVisible() || child->opacity() <= 0) continue;
            if (child->objectName() == name) found = child;
            if (QQuickItem* deeper = topmost(child, name)) found = deeper;
        }
        return found;
    }
    // Says yes to the open question at its confirm button.
    void confirmQuestion() {
        ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() != nullptr; })) << walk->step << " " << stuck().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return !LoadingOverlay::instance().isVisible(); }));
        ui.settle();
        QQuickItem* yes = topmost(ui.window()->contentItem(), QStringLiteral("groupConfirm"));
        ASSERT_NE(yes, nullptr);
        walk->tapItem(yes);
        ASSERT_TRUE(ui.waitFor([] { return DialogCenter::instance().top() == nullptr; }));
    }
    // A PIN tapped on the open PIN sheet's keypad and confirmed.
    void typePin(const QString& pin) {
        ASSERT_TRUE(ui.waitFor([] { return VerificationCenter::instance().current() != nullptr; })) << walk->step << " " << stuck().toStdString();
        ASSERT_TRUE(shows(QStringLiteral("pinInput")));
        for (const QChar digit : pin) ASSERT_TRUE(tap(QStringLiteral("key_") + digit));
        ASSERT_EQ(VerificationCenter::instance().current()->pin(), pin) << stuck().toStdString();
        ASSERT_TRUE(tap("sheetConfirm"));
    }
    void managerTypesPin() {
        typePin(kManagerPin);
        if (testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([] { return VerificationCenter::instance().current() == nullptr; }, 8000)) << stuck().toStdString();
    }
    QQuickItem* confirmButtonIn(const char* group) { return inside(QString::fromLatin1(group), QStringLiteral("groupConfirm")); }

    // ---- the inventory service: what it was sent, and its ledger read with GraphQL ----
    int sent(const std::string& operation) {
        int n = 0;
        for (const auto& r : service->requests()) {
            const auto body = Json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) ++n;
        }
        return n;
    }
    Json lastVariables(const std::string& operation) {
        Json found;
        for (const auto& r : service->requests()) {
            const auto body = Json::parse(r.value("body", std::string("{}")), nullptr, false);
            if (body.is_object() && body.value("operationName", std::string()) == operation) found = body["variables"];
        }
        return found;
    }
    // One GraphQL read as the stock keeper, its "data" (a failure when it answers errors).
    Json read(const char* query, const Json& variables = Json::object()) {
        QNetworkRequest request{QUrl(service->endpoint())};
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
        request.setRawHeader("x-tenant-id", kTenant);
        const Json body = {{"query", query}, {"variables", variables}};
        QNetworkReply* reply = network.post(request, QByteArray::fromStdString(body.dump()));
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (!reply->isFinished()) loop.exec();
        const QByteArray answer = reply->isFinished() && reply->isOpen() ? reply->readAll() : QByteArray();
        reply->deleteLater();
        const Json j = Json::parse(answer.toStdString(), nullptr, false);
        EXPECT_TRUE(j.is_object() && !j.contains("errors")) << walk->step << ": " << query << " answers " << answer.left(400).toStdString();
        return j.is_object() ? j.value("data", Json()) : Json();
    }
    // The service's request of that code with its lines, read as the terminal reads its list and
    // its detail.
    Json requestCoded(const std::string& code) {
        const Json page = read("query { getRequestTransactions(start: 0, limit: 100) { data { id code } } }");
        for (const Json& r : page["getRequestTransactions"].value("data", Json::array()))
            if (r.value("code", std::string()) == code)
                return read("query($id: ID!) { getRequestTransaction(id: $id) { id code status totalAmount transactionType sourceId destinationId "
                            "ingredients { ingredientId measureUnitCode requestQuantity actualQuantity unitCost ratio total } } }",
                            {{"id", r.value("id", std::string())}})
                    .value("getRequestTransaction", Json());
        return {};
    }
    // The stock of an ingredient in a warehouse, in its purchase unit (the service keeps a row in
    // the unit it was last counted in, with that unit's ratio to the purchase unit).
    double stockOf(const char* warehouse, const char* ingredient) {
        const Json rows = read("query($w: String) { getIngredientQuantityByWarehouseId(start: 0, limit: 200, warehouseId: $w) "
                               "{ ingredientId inStockQty measureUnitCode ratio } }",
                               {{"w", warehouse}});
        for (const Json& r : rows.value("getIngredientQuantityByWarehouseId", Json::array()))
            if (r.value("ingredientId", std::string()) == ingredient) return r.value("inStockQty", 0.0) / r.value("ratio", 1.0);
        return 0.0;
    }

    // ---- the day ----
    void signIn() {
        StepScope s(*this, "sign_in");
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("brandField"), QStringLiteral("demo")));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("phoneField"), kStockKeeperPhone));
        ASSERT_TRUE(walk->typeInto(QStringLiteral("pinField"), kStockKeeperPin));
        ASSERT_TRUE(tap(QStringLiteral("enterButton")));
        ASSERT_TRUE(tap(QStringLiteral("shopRow_0")));
        ASSERT_TRUE(ui.waitFor(
            [&] { return app.route() == QLatin1String("/home") || shown(QStringLiteral("confirmButton")) || shown(QStringLiteral("continueShiftButton")); },
            15000))
            << stuck().toStdString();
        if (app.route() != QLatin1String("/home")) {
            ASSERT_TRUE(tap(shown(QStringLiteral("continueShiftButton")) ? QStringLiteral("continueShiftButton") : QStringLiteral("confirmButton")));
        }
        ASSERT_TRUE(at(QStringLiteral("/home")));
    }
    void openSection() {
        StepScope s(*this, "open_section");
        ASSERT_TRUE(tap("drawerButton"));
        ASSERT_TRUE(tap("drawerEntry_inventory"));
        ASSERT_TRUE(at(QStringLiteral("/inventory")));
        ASSERT_TRUE(shows(QStringLiteral("inventoryRootScreen"), 15000));
    }
    // A menu entry: from the desktop's sidebar, or the small device's home menu.
    void openMenu(const char* entry) {
        const QString name = QStringLiteral("inventoryMenuItem_") + QLatin1String(entry);
        revealMenu(name);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(name));
        ui.settle();
    }
    // Brings the section's menu up until the item named `name` in it shows.
    void revealMenu(const QString& name) {
        if (small()) {
            // Back to the section's home menu first.
            for (int i = 0; i < 4 && !shown(name); ++i) {
                const auto back = [&] { return shown(QStringLiteral("appBarBack")) ? QStringLiteral("appBarBack") : QStringLiteral("tabletBack"); };
                if (!ui.waitFor([&] { return shown(name) || shown(back()) || shown(QStringLiteral("inventoryMobileMenuButton")); }, 3000)) break;
                if (shown(name)) break;
                // A page of the section opens the menu from its bar; a nested page goes back first.
                ASSERT_TRUE(tap(shown(QStringLiteral("inventoryMobileMenuButton")) ? QStringLiteral("inventoryMobileMenuButton") : back()));
                ui.settle();
            }
        } else if (!shown(name)) {
            ASSERT_TRUE(tap("sidebarToggleButton"));
            ASSERT_TRUE(ui.waitFor([&] {
                QQuickItem* slot = ui.find(QStringLiteral("inventorySidebarSlot"));
                return slot && slot->width() >= 300;
            }));
        }
    }

    // The inner text field of a form field (a master-data field wraps its input).
    QQuickItem* fieldInput(const char* name) {
        QQuickItem* outer = shown(QString::fromLatin1(name));
        if (!outer) return nullptr;
        if (outer->metaObject()->indexOfProperty("cursorPosition") >= 0) return outer;
        std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* i) -> QQuickItem* {
            for (QQuickItem* c : i->childItems()) {
                if (c->isVisible() && c->metaObject()->indexOfProperty("cursorPosition") >= 0) return c;
                if (QQuickItem* d = find(c)) return d;
            }
            return nullptr;
        };
        QQuickItem* input = find(outer);
        return input ? input : outer;
    }
    void typeIntoField(const char* name, const QString& text) {
        ASSERT_TRUE(shows(QString::fromLatin1(name))) << walk->step << ": no " << name << " " << stuck().toStdString();
        typeInto(fieldInput(name), text);
    }
    const char* addButton(const char* prefix) {
        static std::string name;
        name = std::string(prefix) + (small() ? "AddFab" : "AddButton");
        return name.c_str();
    }

    // One master-data record added through its form: the menu, its add button, each field typed
    // key by key, save; the service then holds a record with every value as typed, and the form
    // closes.
    void addThroughForm(const char* menu, const char* prefix, const std::vector<std::pair<const char*, QString>>& fields,
                        const char* mutation, const char* query, const char* list,
                        const std::vector<std::pair<const char*, std::string>>& kept) {
        openMenu(menu);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(QString::fromLatin1(addButton(prefix))));
        const QString first = QString::fromLatin1(fields.front().first);
        ASSERT_TRUE(shows(first));
        for (const auto& [field, value] : fields) typeIntoField(field, value);
        if (HasFatalFailure()) return;
        const int before = sent(mutation);
        ASSERT_TRUE(tap(QStringLiteral("%1SaveButton").arg(QString::fromLatin1(prefix))));
        answerUntilSent(mutation, before);
        if (HasFatalFailure()) return;
        bool held = false;
        for (const Json& r : read(query).value(list, Json::array())) {
            bool all = true;
            for (const auto& [key, value] : kept) all = all && r.value(key, std::string()) == value;
            held = held || all;
        }
        EXPECT_TRUE(held) << "the service holds the " << prefix << " as typed";
        ASSERT_TRUE(ui.waitFor([&] { return !shown(first); }, 8000)) << stuck().toStdString();
    }

    // Master data, typed key by key: a unit "Bottle" (btl), a vendor, and oat milk bought by the
    // bottle with a recipe measure of 1000 ml to the bottle; the service holds each as typed.
    void masterData() {
        StepScope s(*this, "master_data");
        addThroughForm("units", "unit", {{"unitNameField", QStringLiteral("Bottle")}, {"unitCodeField", QStringLiteral("btl")}},
                       "CreateUnit", "query { getAllUnit { id name code } }", "getAllUnit", {{"name", "Bottle"}, {"code", "btl"}});
        if (HasFatalFailure()) return;
        walk->shot(QStringLiteral("unit_added"));
        addThroughForm("vendors", "vendor",
                       {{"vendorNameField", QStringLiteral("Oat Works")}, {"vendorPhoneField", QStringLiteral("0912345678")}},
                       "CreateVendor", "query { getAllVendors { id name phoneNumber } }", "getAllVendors",
                       {{"name", "Oat Works"}, {"phoneNumber", "0912345678"}});
        if (HasFatalFailure()) return;

        openMenu("materials");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap(QString::fromLatin1(addButton("ingredient"))));
        ASSERT_TRUE(shows(QStringLiteral("ingredientNameField")));
        typeIntoField("ingredientNameField", QStringLiteral("Oat milk"));
        typeIntoField("ingredientCostField", QStringLiteral("20"));
        if (HasFatalFailure()) return;
        const QStringList purchase = pick(shown(QStringLiteral("ingredientPurchaseField")), QStringLiteral("Bottle"));
        ASSERT_TRUE(std::any_of(purchase.begin(), purchase.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Bottle")); }))
            << "the new unit is offered: " << purchase.join(", ").toStdString();
        typeIntoField("ingredientWarningField", QStringLiteral("3"));
        typeIntoField("ingredientSkuField", QStringLiteral("OAT-1B"));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("ingredientAddMeasure"));
        const QString row = shown(QStringLiteral("ingredientMeasureRow_1")) ? QStringLiteral("1") : QStringLiteral("0");
        const QStringList measures = pick(shown(QStringLiteral("measureUnit_") + row), QStringLiteral("Millilitre"));
        ASSERT_TRUE(std::any_of(measures.begin(), measures.end(), [](const QString& t) { return t.startsWith(QStringLiteral("Millilitre")); }))
            << measures.join(", ").toStdString();
        typeIntoField(("measureRatio_" + row.toStdString()).c_str(), QStringLiteral("1000"));
        if (HasFatalFailure()) return;
        walk->shot(QStringLiteral("ingredient_form"));
        const int ingredients = sent("CreateIngredient");
        ASSERT_TRUE(tap("ingredientSaveButton"));
        answerUntilSent("CreateIngredient", ingredients);
        if (HasFatalFailure()) return;
        const Json found = read("query { getIngredients(start: 0, limit: 20, filter: \"Oat\") { data { id name sku purchaseMeasureCode "
                                "costPerUnit warningStock recipeMeasures { measureUnitCode ratio } } } }");
        Json oat;
        for (const Json& i : found["getIngredients"].value("data", Json::array()))
            if (i.value("sku", std::string()) == "OAT-1B") oat = i;
        ASSERT_TRUE(oat.is_object()) << found.dump();
        EXPECT_EQ(oat.value("name", std::string()), "Oat milk");
        EXPECT_EQ(oat.value("purchaseMeasureCode", std::string()), "btl") << oat.dump();
        EXPECT_DOUBLE_EQ(oat.value("warningStock", 0.0), 3) << oat.dump();
        bool ml = false;
        for (const Json& m : oat.value("recipeMeasures", Json::array()))
            ml = ml || (m.value("measureUnitCode", std::string()) == "ml" && m.value("ratio", 0.0) == 1000);
        EXPECT_TRUE(ml) << "1000 ml to the bottle: " << oat.dump();
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("ingredientNameField")); }, 8000)) << stuck().toStdString();
    }

    // Fresh Farm Dairy → Main kitchen: milk bought by the litre at 15 đ, its line switched to
    // millilitres; the line's cost follows its unit, and what is sent, kept and shown agree.
    void inboundInAnotherUnit() {
        StepScope s(*this, "inbound_other_unit");
        openMenu("requestInbound");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("inboundCreate"));
        ASSERT_TRUE(shows(QStringLiteral("requestInboundModifyScreen")));
        for (const char* end : {"modifySourceField", "modifyDestinationField"}) {
            // The field opens its picker once the vendors and warehouses have come; until then a
            // tap does nothing, and a person taps again.
            for (int i = 0; i < 5 && !shown(QStringLiteral("pickerCard_0")); ++i) {
                ASSERT_TRUE(tap(end));
                shows(QStringLiteral("pickerCard_0"), 2000);
            }
            ASSERT_TRUE(tap("pickerCard_0"));
            ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("inventoryPickerSheet")); }));
        }
        typeInto("skuField", QStringLiteral("MILK-1L"));
        if (HasFatalFailure()) return;
        QTest::keyClick(ui.window(), Qt::Key_Return);
        ASSERT_TRUE(shows(QStringLiteral("lineCard_0"), 8000)) << stuck().toStdString() << " TOASTS " << toastsSince(0).join(" | ").toStdString();
        EXPECT_EQ(textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineUnitCost")), QStringLiteral("15")) << "a litre costs 15 đ";

        const QStringList units = pick(inside(QStringLiteral("lineCard_0"), QStringLiteral("lineUnit")), QStringLiteral("Millilitre"));
        ASSERT_TRUE(units.contains(QStringLiteral("Millilitre"))) << units.join(", ").toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineUnitName")) == QStringLiteral("Millilitre"); }));
        EXPECT_EQ(textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineUnitCost")), QStringLiteral("0,015"));
        typeInto(inside(QStringLiteral("lineCard_0"), QStringLiteral("lineQuantity")), QStringLiteral("2500"));
        if (HasFatalFailure()) return;
        EXPECT_EQ(textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineTotalFormula")), QStringLiteral("2500 × ") + money("0.015") + QStringLiteral(" = "));
        // The total is an amount as the request's list and detail write it: whole dong, the half up.
        EXPECT_EQ(textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineTotalText")), money("38"));
        walk->shot(QStringLiteral("inbound_line"));

        const int creates = sent("CreateTransaction");
        ASSERT_TRUE(shows(QStringLiteral("lineShortcutBar"))) << "the quantity typed in is still focused, its bar of keys shows";
        tapConfirmIn("modifyButtons", "CreateTransaction");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("CreateTransaction") == creates + 1; }, 8000)) << stuck().toStdString();
        const Json input = lastVariables("CreateTransaction")["request"];
        ASSERT_EQ(input["ingredients"].size(), 1u) << input.dump();
        const Json line = input["ingredients"][0];
        EXPECT_EQ(line.value("measureUnitCode", std::string()), "ml");
        EXPECT_EQ(line.value("requestQuantity", 0.0), 2500.0);
        EXPECT_DOUBLE_EQ(line.value("unitCost", 0.0), 0.015) << "the cost of a millilitre: " << line.dump();
        inboundCode = input.value("code", std::string());
        const Json kept = requestCoded(inboundCode);
        ASSERT_TRUE(kept.is_object()) << inboundCode;
        ASSERT_EQ(kept["ingredients"].size(), 1u) << kept.dump();
        EXPECT_EQ(kept["ingredients"][0].value("measureUnitCode", std::string()), "ml");
        // The service keeps cents: 1,5 cents a millilitre, 3750 cents the line and the request.
        EXPECT_DOUBLE_EQ(kept["ingredients"][0].value("unitCost", 0.0), 1.5) << kept.dump();
        EXPECT_DOUBLE_EQ(kept["ingredients"][0].value("total", 0.0), 3750) << "2500 ml at 0,015 đ: " << kept.dump();
        EXPECT_DOUBLE_EQ(kept.value("totalAmount", 0.0), 3750) << kept.dump();

        // The detail: 2500 ml at 0,015 đ, 37,5 đ written as the list writes it: 38 đ.
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("requestInboundModifyScreen")); }, 8000));
        ASSERT_TRUE(tap(QStringLiteral("inboundRow_") + QString::fromStdString(inboundCode)));
        ASSERT_TRUE(ui.waitFor([&] { return !cellText("unitCost", 0).startsWith(QLatin1Char('<')); }, 8000)) << stuck().toStdString();
        EXPECT_EQ(cellText("quantity", 0), QStringLiteral("2500"));
        EXPECT_EQ(cellText("unitCost", 0), money("0.015"));
        EXPECT_EQ(cellText("total", 0), money("38"));
    }

    // Approval: the stock keeper's own PIN is refused (he may not approve his own request), the
    // manager's is taken, and the service holds the request approved.
    void approveWithManagersPin() {
        StepScope s(*this, "approve");
        const Json before = requestCoded(inboundCode);
        ASSERT_EQ(before.value("status", std::string()), "requested") << before.dump();
        const int updates = sent("UpdateRequestTransactionStatus");
        ASSERT_TRUE(tap("requestDetailApprove"));
        confirmQuestion();
        if (HasFatalFailure()) return;
        typePin(kStockKeeperPin);
        if (HasFatalFailure()) return;
        // Refused: the sheet stays open, empty again, and nothing is approved.
        ASSERT_TRUE(ui.waitFor([] {
            PinEntry* entry = VerificationCenter::instance().current();
            return entry && !entry->busy() && entry->pin().isEmpty();
        }, 8000)) << "his own PIN: " << stuck().toStdString();
        walk->shot(QStringLiteral("own_pin_refused"));
        EXPECT_EQ(sent("UpdateRequestTransactionStatus"), updates) << "nothing approved with the stock keeper's own PIN";
        EXPECT_EQ(requestCoded(inboundCode).value("status", std::string()), "requested");
        managerTypesPin();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("UpdateRequestTransactionStatus") == updates + 1; }, 8000)) << stuck().toStdString();
        EXPECT_EQ(lastVariables("UpdateRequestTransactionStatus")["request"].value("status", std::string()), "approved")
            << lastVariables("UpdateRequestTransactionStatus").dump();
        EXPECT_TRUE(ui.waitFor([&] { return requestCoded(inboundCode).value("status", std::string()) == "approved"; }, 8000));
        EXPECT_TRUE(shows(QStringLiteral("requestDetailConfirm"))) << "an approved request is confirmed next";
    }

    // Confirmation at 2000 ml: two litres came in, worth 30 đ, booked once in the ledger.
    void confirmReceived() {
        StepScope s(*this, "confirm");
        const double milkBefore = stockOf("wh-main", "ing-milk");
        ASSERT_TRUE(tap("requestDetailConfirm"));
        ASSERT_TRUE(shows(QStringLiteral("confirmLine_0"), 8000));
        typeInto(inside(QStringLiteral("confirmLine_0"), QStringLiteral("confirmLineActual")), QStringLiteral("2000"));
        if (HasFatalFailure()) return;
        tapConfirmIn("confirmQuantityButtons", "ConfirmQuantityRequestTransaction");
        if (HasFatalFailure()) return;
        confirmQuestion();
        if (HasFatalFailure()) return;
        managerTypesPin();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("ConfirmQuantityRequestTransaction") == 1; }, 8000));
        ASSERT_TRUE(ui.waitFor([&] { return requestCoded(inboundCode).value("status", std::string()) == "confirmed"; }, 8000));
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), milkBefore + 2) << "two litres more in the main kitchen";
        // The ledger books the request once: 2000 ml at 1,5 cents a millilitre, 3000 cents.
        const Json kept = requestCoded(inboundCode);
        const Json items = read("query($r: String) { getTransactionItemsDetail(start: 0, limit: 50, requestTransactionId: $r) "
                                "{ data { transactionId ingredientId measureUnitCode actualQuantity unitCost total createdAt } total } }",
                                {{"r", kept.value("id", std::string())}})["getTransactionItemsDetail"];
        ASSERT_EQ(items.value("data", Json::array()).size(), 1u) << items.dump();
        const Json& l = items["data"][0];
        EXPECT_EQ(l.value("measureUnitCode", std::string()), "ml") << l.dump();
        EXPECT_DOUBLE_EQ(l.value("actualQuantity", 0.0), 2000.0) << l.dump();
        EXPECT_DOUBLE_EQ(l.value("actualQuantity", 0.0) * l.value("unitCost", 0.0), 3000.0) << "30 đ in cents: " << l.dump();
        EXPECT_TRUE(ui.waitFor([&] { return cellText("total", 0) == money("30"); }, 8000))
            << cellText("total", 0).toStdString() << " " << stuck().toStdString();
        EXPECT_EQ(cellText("actual", 0), QStringLiteral("2000"));
    }

    // An outbound request: two kilograms of coffee beans back from a warehouse to a vendor,
    // approved with the manager's PIN and confirmed; the warehouse holds two less and the ledger
    // books the move out once.
    void outboundRequest() {
        StepScope s(*this, "outbound");
        openMenu("requestInbound");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("inboundCreate"));
        ASSERT_TRUE(shows(QStringLiteral("requestInboundModifyScreen")));
        ASSERT_TRUE(tap("modifyTypeField"));
        ASSERT_TRUE(tapText(S::current().transferFromWarehousesToVendors()));
        for (const char* end : {"modifySourceField", "modifyDestinationField"}) {
            for (int i = 0; i < 5 && !shown(QStringLiteral("pickerCard_0")); ++i) {
                ASSERT_TRUE(tap(end));
                shows(QStringLiteral("pickerCard_0"), 2000);
            }
            ASSERT_TRUE(tap("pickerCard_0"));
            ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("inventoryPickerSheet")); }));
        }
        // Out of a warehouse only what it holds is offered, known once its stock is read: the
        // header counts it (on a phone the scanner alone shows, over the same count).
        ASSERT_TRUE(ui.waitFor([&] {
            QQuickItem* offered = ui.find(QStringLiteral("pickerHeaderBadge"));
            return offered && offered->property("count").toInt() > 0;
        }, 8000)) << "the warehouse's materials are never offered " << stuck().toStdString();
        typeInto("skuField", QStringLiteral("COF-1KG"));
        if (HasFatalFailure()) return;
        QTest::keyClick(ui.window(), Qt::Key_Return);
        ASSERT_TRUE(shows(QStringLiteral("lineCard_0"), 8000)) << stuck().toStdString() << " notices: " << toastsSince(0).join(" | ").toStdString();
        typeInto(inside(QStringLiteral("lineCard_0"), QStringLiteral("lineQuantity")), QStringLiteral("2"));
        if (HasFatalFailure()) return;
        const QString cost = textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineUnitCost"));
        const QString total = textIn(QStringLiteral("lineCard_0"), QStringLiteral("lineTotalText"));
        walk->shot(QStringLiteral("outbound_line"));
        const int creates = sent("CreateTransaction");
        ASSERT_TRUE(shows(QStringLiteral("lineShortcutBar"))) << "the quantity typed in is still focused, its bar of keys shows";
        tapConfirmIn("modifyButtons", "CreateTransaction");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("CreateTransaction") == creates + 1; }, 8000)) << stuck().toStdString();
        const std::string code = lastVariables("CreateTransaction")["request"].value("code", std::string());
        const Json kept = requestCoded(code);
        ASSERT_TRUE(kept.is_object()) << code;
        EXPECT_EQ(kept.value("transactionType", std::string()), "transfer_from_warehouses_to_vendors") << kept.dump();
        ASSERT_EQ(kept["ingredients"].size(), 1u) << kept.dump();
        const Json& line = kept["ingredients"][0];
        EXPECT_EQ(line.value("ingredientId", std::string()), "ing-coffee");
        EXPECT_EQ(line.value("measureUnitCode", std::string()), "kg");
        EXPECT_DOUBLE_EQ(line.value("requestQuantity", 0.0), 2);
        // What the line showed is what the service keeps (in cents).
        EXPECT_DOUBLE_EQ(line.value("unitCost", 0.0), lastVariables("CreateTransaction")["request"]["ingredients"][0].value("unitCost", 0.0) * 100)
            << "the cost shown " << cost.toStdString() << " is what is kept: " << line.dump();
        EXPECT_DOUBLE_EQ(line.value("total", 0.0), line.value("unitCost", 0.0) * 2) << line.dump();
        EXPECT_EQ(total, formatCurrency(line.value("total", 0.0))) << line.dump();
        const std::string warehouse = kept.value("sourceId", std::string());
        const double before = stockOf(warehouse.c_str(), "ing-coffee");

        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("requestInboundModifyScreen")); }, 8000));
        ASSERT_TRUE(tap(QStringLiteral("inboundRow_") + QString::fromStdString(code)));
        ASSERT_TRUE(ui.waitFor([&] { return !cellText("quantity", 0).startsWith(QLatin1Char('<')); }, 8000)) << stuck().toStdString();
        EXPECT_EQ(cellText("quantity", 0), QStringLiteral("2"));
        EXPECT_EQ(cellText("total", 0), total);
        const int updates = sent("UpdateRequestTransactionStatus");
        ASSERT_TRUE(tap("requestDetailApprove"));
        answerUntilSent("UpdateRequestTransactionStatus", updates);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return requestCoded(code).value("status", std::string()) == "approved"; }, 8000));
        ASSERT_TRUE(tap("requestDetailConfirm"));
        ASSERT_TRUE(shows(QStringLiteral("confirmLine_0"), 8000));
        typeInto(inside(QStringLiteral("confirmLine_0"), QStringLiteral("confirmLineActual")), QStringLiteral("2"));
        if (HasFatalFailure()) return;
        const int confirms = sent("ConfirmQuantityRequestTransaction");
        tapConfirmIn("confirmQuantityButtons", "ConfirmQuantityRequestTransaction");
        if (HasFatalFailure()) return;
        answerUntilSent("ConfirmQuantityRequestTransaction", confirms);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return requestCoded(code).value("status", std::string()) == "confirmed"; }, 8000));
        EXPECT_DOUBLE_EQ(stockOf(warehouse.c_str(), "ing-coffee"), before - 2) << "two kilograms went out";
        const Json items = read("query($r: String) { getTransactionItemsDetail(start: 0, limit: 50, requestTransactionId: $r) "
                                "{ data { transactionType ingredientId measureUnitCode actualQuantity } } }",
                                {{"r", kept.value("id", std::string())}})["getTransactionItemsDetail"];
        ASSERT_EQ(items.value("data", Json::array()).size(), 1u) << items.dump();
        EXPECT_EQ(items["data"][0].value("transactionType", std::string()), "transfer_from_warehouses_to_vendors") << items.dump();
        EXPECT_DOUBLE_EQ(items["data"][0].value("actualQuantity", 0.0), 2) << items.dump();
    }

    // The notices shown since the count `before`, newest last.
    // Every notice shown since the road began, in order: one that went away before the next
    // came is still counted (a count of the notices up now would miss the next).
    void logToasts() {
        for (const QVariant& t : app.terminal->root()->toasts()->toasts()) {
            const QVariantMap row = t.toMap();
            const int id = row.value(QStringLiteral("id")).toInt();
            if (id <= lastToastId) continue;
            lastToastId = id;
            toastLog << row.value(QStringLiteral("message")).toString();
        }
    }
    int toastCount() {
        logToasts();
        return int(toastLog.size());
    }
    QStringList toastsSince(int before) {
        logToasts();
        return toastLog.mid(before);
    }
    QStringList toastLog;
    int lastToastId = 0;
    // A finger's drag from the right of the item towards its start, slow enough to leave no fling.
    void swipeLeft(QQuickItem* item) {
        ASSERT_NE(item, nullptr) << walk->step << " " << stuck().toStdString();
        ui.settle();
        const QPoint from = item->mapToScene(QPointF(item->width() * 0.8, item->height() / 2)).toPoint();
        const int by = int(item->width() * 0.4);
        QTest::mousePress(ui.window(), Qt::LeftButton, Qt::NoModifier, from);
        for (int i = 1; i <= 12; ++i) QTest::mouseMove(ui.window(), from - QPoint(by * i / 12, 0), 16);
        QTest::mouseRelease(ui.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(by, 0), 16);
        ui.settle();
    }
    Json lostReports() {
        return read("query { getLostReports(start: 0, limit: 50) { data { id ingredientId warehouseId qtyLost measureUnitCode ratio "
                    "createdAt } } }")["getLostReports"].value("data", Json::array());
    }

    // A kilogram of sugar lost in the main kitchen, booked; a make-up of two (more than was lost)
    // is refused with what is wrong and sends nothing; a make-up of the kilogram puts it back.
    void lossAndMakeUp() {
        StepScope s(*this, "loss");
        const double sugarBefore = stockOf("wh-main", "ing-sugar");
        std::set<std::string> known;
        for (const Json& r : lostReports()) known.insert(r.value("id", std::string()));
        openMenu("lostGoods");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("lostGoodsCreate"));
        ASSERT_TRUE(shows(QStringLiteral("lostGoodsCreateSheet")));
        const QStringList warehouses = pick(shown(QStringLiteral("lostCreateWarehouse")), QStringLiteral("Main kitchen"));
        ASSERT_TRUE(warehouses.contains(QStringLiteral("Main kitchen"))) << warehouses.join(", ").toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return !LoadingOverlay::instance().isVisible(); }, 8000));
        typeIntoField("quickAddSearch", QStringLiteral("SUG-1KG"));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(tap("quickAddTile_0"));
        ASSERT_TRUE(shows(QStringLiteral("countedCard_0")));
        typeInto(inside(QStringLiteral("countedCard_0"), QStringLiteral("countedActual")), QStringLiteral("1"));
        if (HasFatalFailure()) return;
        walk->shot(QStringLiteral("loss_form"));
        const int creates = sent("CreateLostReport");
        ASSERT_TRUE(tap("lostCreateCompleted"));
        answerUntilSent("CreateLostReport", creates);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("lostGoodsCreateSheet")); }, 8000)) << stuck().toStdString();
        Json loss;
        for (const Json& r : lostReports())
            if (!known.count(r.value("id", std::string()))) loss = r;
        ASSERT_TRUE(loss.is_object()) << "the service holds the loss";
        EXPECT_EQ(loss.value("ingredientId", std::string()), "ing-sugar") << loss.dump();
        EXPECT_EQ(loss.value("warehouseId", std::string()), "wh-main") << loss.dump();
        EXPECT_DOUBLE_EQ(loss.value("qtyLost", 0.0), 1) << loss.dump();
        EXPECT_EQ(loss.value("measureUnitCode", std::string()), "kg") << loss.dump();
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), sugarBefore - 1) << "a kilogram less";
        const QString row = QStringLiteral("lostGoodsRow_") + QString::fromStdString(loss.value("id", std::string()));
        ASSERT_TRUE(shows(row, 8000)) << stuck().toStdString();
        EXPECT_EQ(textIn(row, QStringLiteral("lostQuantityValue")), QStringLiteral("1"));
        walk->shot(QStringLiteral("loss_listed"));
        const Json reportsAtLoss = lostReports();

        // The make-up: above the loss first.
        const auto makeUp = [&](const QString& typed) {
            if (!shown(QStringLiteral("lostGoodsBalanceSheet"))) {
                // The row's actions slide in from its end: at its button where it has one.
                if (QQuickItem* open = inside(row, QStringLiteral("slideOpenButton")))
                    walk->tapItem(open);
                else
                    swipeLeft(shown(row));
                ui.waitFor([&] { return inside(row, QStringLiteral("lostGoodsSlide")) && inside(row, QStringLiteral("lostGoodsSlide"))->property("isOpen").toBool(); }, 3000);
                walk->shot(QStringLiteral("loss_actions"));
                EXPECT_TRUE(tap("slideAction_balance"));
                EXPECT_TRUE(shows(QStringLiteral("lostGoodsBalanceSheet")));
            }
            typeIntoField("lostBalanceQuantity", typed);
            const int before = toastCount();
            EXPECT_TRUE(tap("lostBalanceCompleted"));
            ui.waitFor([&] { return toastCount() > before; }, 8000);
            return toastsSince(before);
        };
        const int balances = sent("CreateLostReport");
        const QStringList tooMuch = makeUp(QStringLiteral("2"));
        if (HasFatalFailure()) return;
        EXPECT_TRUE(tooMuch.contains(S::current().invLostMakeUpTooMuch(QStringLiteral("1 Kilogram")))) << tooMuch.join(" | ").toStdString();
        EXPECT_EQ(sent("CreateLostReport"), balances) << "a make-up above the loss sends nothing";
        EXPECT_TRUE(shown(QStringLiteral("lostGoodsBalanceSheet"))) << "the sheet stays";
        walk->shot(QStringLiteral("make_up_too_much"));
        const QStringList done = makeUp(QStringLiteral("1"));
        if (HasFatalFailure()) return;
        EXPECT_TRUE(done.contains(S::current().updateSuccessfully())) << done.join(" | ").toStdString();
        ASSERT_EQ(sent("CreateLostReport"), balances + 1);
        const Json sentMakeUp = lastVariables("CreateLostReport")["request"];
        EXPECT_EQ(sentMakeUp.value("status", std::string()), "make_up") << sentMakeUp.dump();
        EXPECT_DOUBLE_EQ(sentMakeUp.value("qtyLost", 0.0), 1) << sentMakeUp.dump();
        EXPECT_TRUE(ui.waitFor([&] { return stockOf("wh-main", "ing-sugar") == sugarBefore; }, 8000)) << "the kilogram is back";
        // The service books a make-up against the ingredient's losses in the warehouse, the oldest
        // first: what is still lost of sugar there is a kilogram less, and each row shows what the
        // service holds of it.
        const auto sugarLost = [&](const Json& reports) {
            double kg = 0;
            for (const Json& r : reports)
                if (r.value("ingredientId", std::string()) == "ing-sugar" && r.value("warehouseId", std::string()) == "wh-main")
                    kg += r.value("qtyLost", 0.0) / r.value("ratio", 1.0);
            return kg;
        };
        const double lostBefore = sugarLost(reportsAtLoss);
        Json reports;
        EXPECT_TRUE(ui.waitFor([&] { reports = lostReports(); return std::abs(sugarLost(reports) - (lostBefore - 1)) < 1e-9; }, 8000))
            << sugarLost(reports) << " kg of sugar still lost, " << lostBefore << " before";
        for (const Json& r : reports) {
            const QString name = QStringLiteral("lostGoodsRow_") + QString::fromStdString(r.value("id", std::string()));
            if (!ui.findVisible(name)) continue;
            EXPECT_TRUE(ui.waitFor([&] { return textIn(name, QStringLiteral("lostQuantityValue")) == quantity(r.value("qtyLost", 0.0)); }, 8000))
                << r.dump() << " shows " << textIn(name, QStringLiteral("lostQuantityValue")).toStdString();
        }
    }

    // The live cards of a list whose delegates are named `prefix` + a number, in the window.
    QList<QQuickItem*> cards(const QString& prefix) { return walk->shownStartingWith(prefix); }

    // The stock report: the milk's card reads the stock the service gives for the terminal's own
    // query, in the unit the card shows (23,5 l after the balance).
    void stockReport() {
        StepScope s(*this, "stock_report");
        const int reads = sent("GetIngredientStock");
        openMenu("ingredientStock");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("GetIngredientStock") > reads; }, 8000));
        const Json v = lastVariables("GetIngredientStock");
        Json answer = read("query($start: Int, $limit: Int, $dateRange: [String!], $warehouseId: String, $ingredientName: String) "
                           "{ getIngredientStock(start: $start, limit: $limit, dateRange: $dateRange, warehouseId: $warehouseId, "
                           "ingredientName: $ingredientName) { data { ingredientName inStock } } }",
                           {{"start", v.value("start", 0)}, {"limit", v.value("limit", 10)}, {"dateRange", v.value("dateRange", Json())},
                            {"warehouseId", v.value("warehouseId", Json())}, {"ingredientName", v.value("ingredientName", Json())}});
        Json milk;
        for (const Json& r : answer["getIngredientStock"].value("data", Json::array()))
            if (r.value("ingredientName", std::string()) == "Milk") milk = r;
        ASSERT_TRUE(milk.is_object()) << answer.dump().substr(0, 600);
        std::map<QString, std::string> codeOf;
        for (const Json& u : read("query { getAllUnit { name code } }").value("getAllUnit", Json::array()))
            codeOf[QString::fromStdString(u.value("name", std::string()))] = u.value("code", std::string());
        QQuickItem* card = nullptr;
        ASSERT_TRUE(ui.waitFor([&] {
            for (QQuickItem* q : walk->shownStartingWith(QStringLiteral("stockCardQuantity"))) {
                QQuickItem* c = q->parentItem();
                while (c && !test::RoadWalk::within(c, QStringLiteral("stockCardId"))) c = c->parentItem();
                if (c && test::RoadWalk::textsOf(c).contains(QStringLiteral("Milk"))) card = c;
            }
            return card != nullptr;
        }, 10000)) << stuck().toStdString();
        bringIntoView(card);
        const QString shownQty = test::RoadWalk::within(card, QStringLiteral("stockCardQuantity"))->property("text").toString();
        const QStringList unitTexts = test::RoadWalk::textsOf(test::RoadWalk::within(card, QStringLiteral("stockCardUnit")));
        ASSERT_FALSE(unitTexts.isEmpty());
        const QString unit = unitTexts.first();
        ASSERT_TRUE(codeOf.count(unit)) << unit.toStdString();
        const Json inStock = milk.value("inStock", Json::object());
        const std::string code = codeOf[unit];
        ASSERT_TRUE(inStock.contains(code)) << inStock.dump() << " " << code;
        const double expected = inStock[code].is_string() ? std::stod(inStock[code].get<std::string>()) : inStock[code].get<double>();
        // The figure is the service's stock in the unit shown.
        QString number = shownQty;
        EXPECT_DOUBLE_EQ(number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), expected)
            << shownQty.toStdString() << " for the milk's stock in " << unit.toStdString() << ": " << inStock.dump();
        // Written as a quantity, as the other inventory screens write one ("29,5" on a
        // Vietnamese screen, never "29.50").
        if (kReportsWriteQuantitiesAsQuantities) {
            EXPECT_EQ(shownQty, quantity(expected)) << "the milk's stock in " << unit.toStdString() << ": " << inStock.dump();
        }
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-milk"), 23.5) << "what the audit's balance left";
        walk->shot(QStringLiteral("stock_card"));
    }

    // The warning report narrowed to warning and out of stock lists only what runs low: every row the service gives for the terminal's
    // own query is a warning or out of stock, the screen shows those rows by name, and sugar (no
    // warning level) and milk (23,5 l over its 5) are not among them.
    void warningReport() {
        StepScope s(*this, "warning_report");
        const int reads = sent("GetWarningStock");
        openMenu("warningStock");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return sent("GetWarningStock") > reads; }, 8000));
        ASSERT_TRUE(shows(QStringLiteral("warningStockList"), 8000)) << stuck().toStdString();
        // The report opens on every level; the stock keeper narrows it to what runs low and out.
        for (const char* chip : {"warningStockStatus1", "warningStockStatus2"}) {
            const int before = sent("GetWarningStock");
            ASSERT_TRUE(tap(chip));
            ASSERT_TRUE(ui.waitFor([&] { return sent("GetWarningStock") > before; }, 8000));
        }
        Json variables = lastVariables("GetWarningStock");
        EXPECT_EQ(variables.value("status", Json()), Json::array({"warning_stock", "out_of_stock"})) << variables.dump();
        const Json answer = read("query($start: Int, $limit: Int, $warehouseId: String, $status: [String!]) { getWarningStock(start: $start, "
                                 "limit: $limit, warehouseId: $warehouseId, status: $status) { data { ingredientName status inStock } total } }",
                                 {{"start", variables.value("start", 0)}, {"limit", variables.value("limit", 10)},
                                  {"warehouseId", variables.value("warehouseId", Json())}, {"status", variables.value("status", Json())}});
        QStringList expected;
        for (const Json& r : answer["getWarningStock"].value("data", Json::array())) {
            EXPECT_NE(r.value("status", std::string()), "in_stock") << "the report lists only low stock: " << r.dump();
            expected << QString::fromStdString(r.value("ingredientName", std::string()));
        }
        ASSERT_FALSE(expected.isEmpty()) << answer.dump();
        QStringList names;
        ASSERT_TRUE(ui.waitFor([&] {
            names.clear();
            for (QQuickItem* n : walk->shownStartingWith(QStringLiteral("warningCardName"))) names << n->property("text").toString();
            return !names.isEmpty() && expected.startsWith(names.first());
        }, 8000)) << names.join(", ").toStdString() << " / " << expected.join(", ").toStdString();
        for (const QString& n : names) EXPECT_TRUE(expected.contains(n)) << n.toStdString() << " is not low: " << expected.join(", ").toStdString();
        EXPECT_FALSE(names.contains(QStringLiteral("Sugar")));
        EXPECT_FALSE(names.contains(QStringLiteral("Milk")));
    }

    // The in-and-out history: the milk that came in by the confirmed request shows as the ledger
    // books it, its quantity with its unit and its total as an amount.
    void inOutHistory() {
        StepScope s(*this, "in_out_history");
        const Json kept = requestCoded(inboundCode);
        const Json items = read("query($r: String) { getTransactionItemsDetail(start: 0, limit: 50, requestTransactionId: $r) "
                                "{ data { code ingredientName measureUnitCode actualQuantity unitCost total } } }",
                                {{"r", kept.value("id", std::string())}})["getTransactionItemsDetail"];
        ASSERT_EQ(items.value("data", Json::array()).size(), 1u) << items.dump();
        const Json& line = items["data"][0];
        openMenu("inOutTransactions");
        if (HasFatalFailure()) return;
        // The card of the milk, found by its name and its quantity as a person reads the list,
        // scrolling down to it past the newer moves.
        const auto findCard = [&]() -> QQuickItem* {
            for (QQuickItem* name : walk->shownStartingWith(QStringLiteral("transactionName"))) {
                if (name->property("text").toString() != QLatin1String("Milk")) continue;
                QQuickItem* c = name->parentItem();
                while (c && !test::RoadWalk::within(c, QStringLiteral("transactionTotal"))) c = c->parentItem();
                if (c && test::RoadWalk::textsOf(c).join(QLatin1Char(' ')).contains(QStringLiteral("2000"))) return c;
            }
            return nullptr;
        };
        const QString list = small() ? QStringLiteral("inOutMobileList") : QStringLiteral("inOutList");
        ASSERT_TRUE(shows(list, 10000)) << stuck().toStdString();
        ASSERT_TRUE(ui.waitFor([&] { return !walk->shownStartingWith(QStringLiteral("transactionName")).isEmpty(); }, 10000)) << stuck().toStdString();
        QQuickItem* card = findCard();
        for (int i = 0; i < 12 && !card; ++i) {
            walk->drag(shown(list), -300);
            card = findCard();
        }
        ASSERT_NE(card, nullptr) << "no card of the milk's 2000 ml " << stuck().toStdString();
        bringIntoView(card);
        const QStringList texts = test::RoadWalk::textsOf(card);
        const QString all = texts.join(QLatin1Char(' '));
        walk->shot(QStringLiteral("in_out_card"));
        EXPECT_TRUE(all.contains(QStringLiteral("2000 ml")) || all.contains(QStringLiteral("2000 Millilitre"))) << all.toStdString();
        // 2000 ml at 0,015 đ (1,5 cents) a millilitre: 30 đ.
        EXPECT_DOUBLE_EQ(line.value("unitCost", 0.0), 1.5) << line.dump();
        EXPECT_DOUBLE_EQ(line.value("total", 0.0), 3000) << line.dump();
        EXPECT_TRUE(texts.contains(money("0.015"))) << "the unit cost " << line.dump() << " in " << all.toStdString();
        EXPECT_TRUE(texts.contains(money("30"))) << "the total " << line.dump() << " in " << all.toStdString();

        // The audit's balance moved 2,5 l of milk out at 15 đ: 37,5 đ, written as the request's
        // list, detail and lines write an amount: 38 đ.
        QQuickItem* balance = nullptr;
        for (QQuickItem* name : walk->shownStartingWith(QStringLiteral("transactionName"))) {
            if (name->property("text").toString() != QLatin1String("Milk")) continue;
            QQuickItem* c = name->parentItem();
            while (c && !test::RoadWalk::within(c, QStringLiteral("transactionTotal"))) c = c->parentItem();
            if (c && test::RoadWalk::textsOf(c).contains(quantity(2.5) + QStringLiteral(" l"))) balance = c;
        }
        for (int i = 0; i < 12 && !balance; ++i) {
            walk->drag(shown(list), 300);
            for (QQuickItem* name : walk->shownStartingWith(QStringLiteral("transactionName"))) {
                QQuickItem* c = name->parentItem();
                while (c && !test::RoadWalk::within(c, QStringLiteral("transactionTotal"))) c = c->parentItem();
                if (c && name->property("text").toString() == QLatin1String("Milk") &&
                    test::RoadWalk::textsOf(c).contains(quantity(2.5) + QStringLiteral(" l")))
                    balance = c;
            }
        }
        ASSERT_NE(balance, nullptr) << "no card of the balance's 2,5 l " << stuck().toStdString();
        bringIntoView(balance);
        EXPECT_TRUE(test::RoadWalk::textsOf(balance).contains(money("38"))) << test::RoadWalk::textsOf(balance).join(" ").toStdString();
        walk->shot(QStringLiteral("in_out_balance"));
    }

    // The dashboard: the recent requests are the service's newest, each dated in the shop's
    // language's order and its amount written as an amount.
    void dashboard() {
        StepScope s(*this, "dashboard");
        openMenu("dashboard");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return ui.findVisible(QStringLiteral("dashboardRecent_0")) != nullptr; }, 10000)) << stuck().toStdString();
        // Below the figures on a phone: a finger brings the recent requests up.
        for (int i = 0; i < 8 && !shown(QStringLiteral("dashboardRecent_0")); ++i) walk->drag(shown(QStringLiteral("dashboardPage")), -400);
        ASSERT_TRUE(shows(QStringLiteral("dashboardRecent_0"))) << stuck().toStdString();
        walk->shot(QStringLiteral("dashboard_recent"));
        const Json page = read("query { getRequestTransactions(start: 0, limit: 5, sort: \"createdAt:desc\") { data { code execDate totalAmount } } }");
        const Json newest = page["getRequestTransactions"].value("data", Json::array());
        ASSERT_FALSE(newest.empty()) << page.dump();
        for (int i = 0; i < 3 && i < int(newest.size()); ++i) {
            const QString card = QStringLiteral("dashboardRecent_%1").arg(i);
            if (!ui.findVisible(card)) break;
            bringIntoView(ui.findVisible(card));
            const QString code = textIn(card, QStringLiteral("dashboardRecentCode"));
            Json r;
            for (const Json& n : newest)
                if (QString::fromStdString(n.value("code", std::string())) == code) r = n;
            ASSERT_TRUE(r.is_object()) << code.toStdString() << " is not among the service's newest: " << newest.dump();
            const QDateTime exec = QDateTime::fromString(QString::fromStdString(r.value("execDate", std::string())), Qt::ISODateWithMs).toLocalTime();
            const QString date = textIn(card, QStringLiteral("dashboardRecentDate"));
            // The card gives the day and the month, in the language's order.
            const QString day = exec.toString(vi() ? QStringLiteral("dd/MM") : QStringLiteral("MM/dd"));
            EXPECT_EQ(date, day) << code.toStdString() << " dated " << date.toStdString() << ", not in the order of " << day.toStdString();
            const QString amount = textIn(card, QStringLiteral("dashboardRecentAmount"));
            EXPECT_TRUE(amount.endsWith(formatCurrency(r.value("totalAmount", 0.0)))) << code.toStdString() << ": " << amount.toStdString()
                                                                                    << " for " << r.dump();
        }
    }

    // One tap on the confirm button of the button group `group`, as a person taps it with the
    // field typed in still focused: something comes of it (`operation` is sent, a question or the
    // manager's PIN is asked, or the group goes), or the tap did nothing.
    void tapConfirmIn(const char* group, const std::string& operation) {
        const int before = sent(operation);
        QQuickItem* button = confirmButtonIn(group);
        ASSERT_NE(button, nullptr) << walk->step << ": no " << group << " " << stuck().toStdString();
        // A person taps it once it can be tapped: out of a warehouse it waits for the stock read
        // that follows the request's own.
        ASSERT_TRUE(ui.waitFor([&] {
            QQuickItem* shownButton = confirmButtonIn(group);
            return shownButton && !shownButton->property("disabled").toBool();
        }, 8000)) << walk->step << ": the confirm button of " << group << " stays disabled " << stuck().toStdString();
        button = confirmButtonIn(group);
        walk->tapItem(button);
        ASSERT_TRUE(ui.waitFor([&] { return sent(operation) > before || DialogCenter::instance().top() || VerificationCenter::instance().current() ||
                                            !confirmButtonIn(group); }, 8000))
            << walk->step << ": one tap on the confirm button of " << group << " did nothing " << stuck().toStdString();
    }
    // The labels of an ingredient printed on the shop's label station "Label, 50 × 30 mm,
    // 200 DPI" (a fake printer of this process): a raster as wide as the label's dots (50 mm at
    // 200 DPI is 400 dots, not a receipt's 576), every strip of it.
    void labels() {
        StepScope s(*this, "labels");
        // The stock keeper's settings hold no hardware: the label station is the one the shop set
        // up on this terminal, stored as the printer settings store it.
        const Json station = {{"id", "pp-label"}, {"name", "Label"}, {"ip", labelPrinter.address().toStdString()},
                              {"port", labelPrinter.port()}, {"type", "tcp"}, {"billTypes", Json::array()}, {"deviceType", "thermal"},
                              {"paperSize", "mm80"}, {"mode", "label"},
                              {"setting", {{"paperWidth", 50}, {"paperHeight", 30}, {"dpi", "dpi200"}}}};
        getIt().get<DataManager>()->updatePrinter(POSPrinterDevice::fromJson(station));
        openMenu("materials");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(shows(QStringLiteral("ingredientCard_0"), 8000));
        const size_t before = labelPrinter.connections().size();
        if (small()) {
            swipeLeft(shown(QStringLiteral("ingredientCard_0")));
            ASSERT_TRUE(tap("slideAction_print"));
        } else {
            ASSERT_TRUE(tapIn(QStringLiteral("ingredientCard_0"), QStringLiteral("ingredientAction_print")));
        }
        ASSERT_TRUE(shows(QStringLiteral("labelModeQr")));
        EXPECT_EQ(textOf(QStringLiteral("labelPrinterName")), QStringLiteral("Label"));
        walk->shot(QStringLiteral("label_mode"));
        ASSERT_TRUE(tap("labelModeQr"));
        ASSERT_TRUE(labelPrinter.waitForClosed(int(before) + 1, 15000)) << "nothing reached the label printer " << stuck().toStdString();
        const QByteArray bytes = labelPrinter.connections().at(before).bytes;
        const test::EscposTranscript t = test::decodeEscpos(bytes);
        ASSERT_GT(t.rasterStrips, 0) << t.text().left(600).toStdString();
        size_t rows = 0;
        for (const test::PrintedLine& l : t.printed) {
            if (l.rasterWidth > 0) {
                EXPECT_EQ(l.rasterWidth, 400) << "50 mm at 200 DPI";
                rows += l.dots.size();
            }
        }
        // 30 mm at 200 DPI is 236 rows: the picture stays on its label.
        EXPECT_LE(rows, 240u) << t.rasterStrips << " strips";
        test::saveReceiptPng(bytes, QStringLiteral("stock_label_") + run(), 400);
    }

    // Whatever the terminal asks after a tap (a question, the manager's PIN), answered yes, until
    // the service has been sent `operation` once more than `before`.
    void answerUntilSent(const std::string& operation, int before) {
        for (int i = 0; i < 3 && sent(operation) == before; ++i) {
            ui.waitFor([&] { return sent(operation) > before || DialogCenter::instance().top() || VerificationCenter::instance().current(); }, 8000);
            if (DialogCenter::instance().top()) confirmQuestion();
            else if (VerificationCenter::instance().current()) managerTypesPin();
            if (HasFatalFailure()) return;
        }
        ASSERT_TRUE(ui.waitFor([&] { return sent(operation) > before; }, 8000)) << operation << " never sent " << stuck().toStdString();
    }
    // The counted card of an ingredient, found by its SKU in the audit's quick add.
    void countBySku(const char* sku, int card, const QString& unit, const QString& counted) {
        // What the warehouse holds is offered once its stock is read, and the header counts it.
        ASSERT_TRUE(ui.waitFor([&] {
            QQuickItem* offered = ui.find(QStringLiteral("quickAddBadgeText"));
            return offered && offered->property("text").toString().toInt() > 0;
        }, 8000)) << "the warehouse's materials are never offered " << stuck().toStdString();
        typeInto("quickAddScan", QString::fromLatin1(sku));
        if (HasFatalFailure()) return;
        QTest::keyClick(ui.window(), Qt::Key_Return);
        const QString name = QStringLiteral("countedCard_%1").arg(card);
        ASSERT_TRUE(shows(name, 8000)) << sku << " not added " << stuck().toStdString();
        if (!unit.isEmpty()) {
            const QStringList units = pick(inside(name, QStringLiteral("countedUnit")), unit);
            ASSERT_TRUE(units.contains(unit)) << sku << ": " << units.join(", ").toStdString();
            ASSERT_TRUE(ui.waitFor([&] { return textIn(name, QStringLiteral("countedUnit")).contains(unit) || pickedUnitShows(name, unit); }))
                << textIn(name, QStringLiteral("countedUnit")).toStdString();
        }
        typeInto(inside(name, QStringLiteral("countedActual")), counted);
    }
    bool pickedUnitShows(const QString& card, const QString& unit) {
        return test::RoadWalk::textsOf(inside(card, QStringLiteral("countedUnit"))).contains(unit);
    }
    // The audit list's row named `name`, once the list shows it.
    QString auditRowNamed(const QString& name) {
        QString row;
        ui.waitFor([&] {
            for (int i = 0; QQuickItem* r = ui.findVisible(QStringLiteral("auditRow_%1").arg(i)); ++i)
                if (textIn(r->objectName(), QStringLiteral("auditName")) == name) row = r->objectName();
            return !row.isEmpty();
        }, 8000);
        return row;
    }

    // An evening count of the main kitchen: milk in millilitres, sugar in kilograms. "Hoàn thành"
    // closes the form with the audit already in the list; no figure adds millilitres to kilograms,
    // and the balance books what was counted.
    void auditInTwoUnits() {
        StepScope s(*this, "audit_two_units");
        openMenu("audit");
        if (HasFatalFailure()) return;
        ASSERT_TRUE(shows(QStringLiteral("auditRow_0"), 8000));
        ASSERT_TRUE(tap(shown(QStringLiteral("auditAddButton")) ? QStringLiteral("auditAddButton") : QStringLiteral("auditAddFab")));
        ASSERT_TRUE(shows(QStringLiteral("inventoryAuditModifyScreen")));
        pick(shown(QStringLiteral("auditWarehouseField")), QStringLiteral("Main kitchen"));
        ASSERT_TRUE(shows(QStringLiteral("auditNameField"), 8000));
        typeInto("auditNameField", QStringLiteral("Evening count"));
        if (HasFatalFailure()) return;
        countBySku("MILK-1L", 0, QStringLiteral("Millilitre"), QStringLiteral("23500"));
        if (HasFatalFailure()) return;
        // The count is typed with the language's decimal mark (a comma on a Vietnamese screen).
        countBySku("SUG-1KG", 1, QString(), decimal("7.5"));
        if (HasFatalFailure()) return;
        walk->shot(QStringLiteral("audit_counted"));
        const int creates = sent("CreateInventoryAudit");
        ASSERT_TRUE(tap("auditCompleted"));
        answerUntilSent("CreateInventoryAudit", creates);
        if (HasFatalFailure()) return;
        const Json request = lastVariables("CreateInventoryAudit")["request"];
        ASSERT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("inventoryAuditModifyScreen")); }, 8000)) << stuck().toStdString();
        const QString row = auditRowNamed(QStringLiteral("Evening count"));
        ASSERT_FALSE(row.isEmpty()) << "the list holds the new audit as the form closes: " << request.dump() << " " << stuck().toStdString();

        // The service's audit, read back: each line in its own unit.
        const Json page = read("query { getAudits(start: 0, limit: 50) { data { id name status inventoryAuditItems "
                               "{ ingredientId inStockQty actualQty differenceQty measureUnitCode } } } }");
        Json audit;
        for (const Json& a : page["getAudits"].value("data", Json::array()))
            if (a.value("name", std::string()) == "Evening count") audit = a;
        ASSERT_TRUE(audit.is_object()) << page.dump();
        auditId = audit.value("id", std::string());
        std::map<std::string, Json> lines;
        for (const Json& l : audit.value("inventoryAuditItems", Json::array())) lines[l.value("ingredientId", std::string())] = l;
        ASSERT_EQ(lines.size(), 2u) << audit.dump();
        EXPECT_EQ(lines["ing-milk"].value("measureUnitCode", std::string()), "ml") << audit.dump();
        EXPECT_DOUBLE_EQ(lines["ing-milk"].value("actualQty", 0.0), 23500) << audit.dump();
        EXPECT_DOUBLE_EQ(lines["ing-milk"].value("inStockQty", 0.0), 26000) << "26 litres after the request: " << audit.dump();
        EXPECT_EQ(lines["ing-sugar"].value("measureUnitCode", std::string()), "kg") << audit.dump();
        EXPECT_DOUBLE_EQ(lines["ing-sugar"].value("actualQty", 0.0), 7.5) << audit.dump();
        EXPECT_DOUBLE_EQ(lines["ing-sugar"].value("inStockQty", 0.0), 8) << audit.dump();

        const QString difference = QStringLiteral("-2500 ml · ") + decimal("-0.5") + QStringLiteral(" kg");
        EXPECT_EQ(textIn(row, QStringLiteral("auditDifference")), S::current().differenceValue() + QStringLiteral(": ") + difference);
        walk->shot(QStringLiteral("audit_listed"));

        // The detail's totals, unit by unit.
        ASSERT_TRUE(tap(row));
        ASSERT_TRUE(shows(QStringLiteral("auditDetailTotal_actual"), 8000)) << stuck().toStdString();
        EXPECT_TRUE(ui.waitFor([&] { return textOf(QStringLiteral("auditDetailTotal_actual")) == QStringLiteral("23500 ml · ") + decimal("7.5") + QStringLiteral(" kg"); }))
            << textOf(QStringLiteral("auditDetailTotal_actual")).toStdString();
        EXPECT_EQ(textOf(QStringLiteral("auditDetailTotal_difference")), difference);
        walk->shot(QStringLiteral("audit_detail"));

        // Balanced: the stock becomes what was counted.
        const int balances = sent("UpdateBalanceAudit");
        ASSERT_TRUE(tap("auditDetailBalance"));
        answerUntilSent("UpdateBalanceAudit", balances);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(ui.waitFor([&] { return stockOf("wh-main", "ing-milk") == 23.5; }, 8000)) << stockOf("wh-main", "ing-milk");
        EXPECT_DOUBLE_EQ(stockOf("wh-main", "ing-sugar"), 7.5);
        const Json balanced = read("query($id: ID!) { getInventoryAudit(id: $id) { status balanceDate } }", {{"id", auditId}});
        EXPECT_EQ(balanced["getInventoryAudit"].value("status", std::string()), "balance") << balanced.dump();
    }

    // ---- the road's own state ----
    test::FakeNetworkPrinter labelPrinter;
    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    std::unique_ptr<test::DemoInventory> service;
    std::unique_ptr<test::RoadWalk> walk;
    QNetworkAccessManager network;
    QString token;
    std::string inboundCode;
    std::string auditId;
    std::vector<std::pair<std::string, qint64>> stepTimes;
    QElapsedTimer clock;
};

TEST_P(StockKeeperDay, FromMasterDataToTheDashboard) {
    using Step = void (StockKeeperDay::*)();
    for (Step step : {&StockKeeperDay::signIn, &StockKeeperDay::openSection, &StockKeeperDay::masterData, &StockKeeperDay::inboundInAnotherUnit,
                      &StockKeeperDay::approveWithManagersPin, &StockKeeperDay::confirmReceived, &StockKeeperDay::outboundRequest,
                      &StockKeeperDay::auditInTwoUnits, &StockKeeperDay::lossAndMakeUp,
                      &StockKeeperDay::inOutHistory, &StockKeeperDay::stockReport, &StockKeeperDay::warningReport, &StockKeeperDay::dashboard,
                      &StockKeeperDay::labels}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, StockKeeperDay,
                         ::testing::Values(DayCase{test::kDesktopCanvas, "vi"}, DayCase{test::kSmallCanvas, "en"}), caseName);

}  // namespace stock_keeper_day
