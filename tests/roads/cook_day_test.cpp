// A cook's service walked through the terminal's window against the demo as the README starts it
// (its shipped fixtures). Hùng Phạm, who has the kitchen right only, signs in at Quận 1 and works
// the serving screen, then (the kitchen-display switch turned on as the README tells, the terminal
// started again) the kitchen display: orders placed meanwhile at the counter arrive with their
// options and notes once each; he makes dishes and whole orders, recalls one from the history;
// a refund of one unit and a merge of two tables' orders reach the display; the item summary says
// a refusal as a failure and loads again on its retry; he changes the display's settings and
// signs in again with his PIN. After each step the road reads back what the back office's kitchen
// and serving routes hold and fails on any disagreement with what the screen draws. Any QML
// message fails the run (the test main's guard), and so does a blank picture; each step leaves a
// picture of the window in <build>/screenshots/cook_<run>_*.
//
// The kitchen display has no small-canvas screens: one step starts the terminal on the small
// canvas and checks the coming-soon page it shows instead, and that its button signs out.
#include "generated/s.h"
#include "presentation/common/order_topic/order_topic_listener.h"
#include "presentation/features/kds/kds_home_view_model.h"
#include "presentation/features/serving_order/serving_order_view_model.h"
#include "shell/config/config.h"
#include "shell/routes/shell_switches.h"
#include "support/backoffice_records.h"
#include "support/demo_terminal.h"
#include "support/loopback_service.h"
#include "support/screen_check.h"
#include "ui_core/widgets/tap_throttle.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <functional>
#include <map>

using namespace pos;
using Json = nlohmann::json;

namespace {

struct CookCase {
    const char* language;
};
void PrintTo(const CookCase& c, std::ostream* os) { *os << "desktop canvas, " << c.language; }

std::string cookCaseName(const ::testing::TestParamInfo<CookCase>& info) { return std::string("desktop_") + info.param.language; }

// Prices of the fixture's catalogue, in cents of dong.
constexpr double kCoffeeM = 3500000;    // p01, size M
constexpr double kCroissant = 3500000;  // p23
constexpr double kBanhMi = 3000000;     // p22

class CookDay : public ::testing::TestWithParam<CookCase> {
public:
    void SetUp() override {
        if (!test::MosquittoBroker::available()) GTEST_SKIP() << "mosquitto is not installed";
        const QString servicesError = app.startServices();
        ASSERT_TRUE(servicesError.isEmpty()) << servicesError.toStdString();
        records = std::make_unique<test::BackofficeRecords>(*app.demo, QStringLiteral("shop-hcm"));
        app.language = QString::fromLatin1(GetParam().language);
        startTerminal();
        clock.start();
    }
    void TearDown() override {
        // The process's PIN questions and dialogs go with the day (the next case starts afresh).
        VerificationCenter::instance().dismissAll();
        DialogCenter::instance().dismissAll();
        app.stopTerminal();
        resetShellSwitches();
        Config::resetForTests();
        std::string times;
        for (const auto& [name, ms] : stepTimes) times += "  " + name + " " + std::to_string(ms) + " ms\n";
        std::cout << "[ cook day " << run().toStdString() << " ] " << clock.elapsed() << " ms\n" << times;
    }

    QString run() const { return QString::fromStdString(cookCaseName({GetParam(), 0})); }

    // The terminal starts as the README's demo starts it: it reads its feature switches from the
    // demo back office's copy of the configuration.
    void startTerminal() {
        EnvModel::Patch config;
        config.configUrl = app.demo->baseUrl() + QStringLiteral("/config/app_configs.json");
        const QString error = app.startTerminal(QStringLiteral("pos-cook-day-test"), config);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }
    // The terminal ended and started again (its data and the cook's sign-in kept).
    void restartTerminal(bool small) {
        resetShellSwitches();
        Config::resetForTests();
        app.small = small;
        EnvModel::Patch config;
        config.configUrl = app.demo->baseUrl() + QStringLiteral("/config/app_configs.json");
        const QString error = app.restartTerminal(QStringLiteral("pos-cook-day-test"), config);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    }

    // ---- the steps' frame ----
    struct StepScope {
        CookDay& day;
        ::testing::ScopedTrace trace;
        QElapsedTimer t;
        StepScope(CookDay& d, const std::string& name) : day(d), trace(__FILE__, __LINE__, "step: " + name) {
            day.stepName = name;
            t.start();
        }
        ~StepScope() {
            day.stepTimes.emplace_back(day.stepName, t.elapsed());
            day.shot(QString::fromStdString(day.stepName));
        }
    };
    void shot(const QString& what) {
        ui.screenshot(QStringLiteral("cook_%1_%2_%3").arg(run()).arg(++shots, 2, 10, QChar(u'0')).arg(what));
    }
    QString stuckShot() { return ui.screenshotAsItIs(QStringLiteral("cook_%1_stuck_%2").arg(run()).arg(++stuck)); }

    // ---- a person's hands ----
    QString route() { return app.route(); }
    bool at(const QString& name, int timeoutMs = 15000) {
        if (ui.waitFor([&] { return route() == name; }, timeoutMs)) return true;
        ADD_FAILURE() << stepName << ": still on " << route().toStdString() << " instead of " << name.toStdString() << ": "
                      << stuckShot().toStdString();
        return false;
    }
    // The item of that name a person sees: shown, and with its middle in the window.
    QQuickItem* shown(const QString& name) {
        const QRectF window(QPointF(0, 0), QSizeF(ui.window()->size()));
        QQuickItem* found = nullptr;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* i) {
            if (found || !i || !i->isVisible() || i->opacity() <= 0) return;
            if (i->objectName() == name && window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2)))) {
                found = i;
                return;
            }
            for (QQuickItem* c : i->childItems()) walk(c);
        };
        walk(ui.window()->contentItem());
        if (!found)
            if (QQuickItem* i = ui.findVisible(name);
                i && window.contains(i->mapToScene(QPointF(i->width() / 2, i->height() / 2))))
                found = i;
        return found;
    }
    bool shows(const QString& name, int timeoutMs = 10000) {
        if (ui.waitFor([&] { return shown(name) != nullptr; }, std::min(timeoutMs, 500))) return true;
        swipeTo(name);
        return ui.waitFor([&] { return shown(name) != nullptr; }, timeoutMs);
    }
    // A card past the edge of its row: the row is swiped along until the item is in sight.
    void swipeTo(const QString& name) {
        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (i->inherits("QQuickListView") && i->property("orientation").toInt() == Qt::Horizontal) rows << i;
            for (QQuickItem* c : i->childItems()) collect(c);
        };
        collect(ui.window()->contentItem());
        for (QPointer<QQuickItem> row : rows) {
            const qreal start = row->property("originX").toReal();
            row->setProperty("contentX", start);
            for (int guard = 0; guard < 40; ++guard) {
                ui.settle();
                if (!row) return;
                if (QQuickItem* item = ui.findVisible(name)) {
                    // Brought wholly into the row's sight.
                    const QRectF r = item->mapRectToItem(row, QRectF(0, 0, item->width(), item->height()));
                    qreal dx = r.right() > row->width() ? r.right() - row->width() : 0;
                    if (r.left() - dx < 0) dx = r.left();
                    if (dx != 0) row->setProperty("contentX", row->property("contentX").toReal() + dx);
                    ui.settle();
                    if (shown(name)) return;
                }
                if (row->property("atXEnd").toBool()) break;
                const qreal end = row->property("contentWidth").toReal() + start - row->width();
                row->setProperty("contentX", std::min(end, row->property("contentX").toReal() + row->width()));
            }
        }
    }
    // A tap at the item's middle once it shows, takes taps and has come to rest.
    bool tap(const QString& name, int timeoutMs = 10000) {
        if (!shows(name, timeoutMs)) {
            ADD_FAILURE() << stepName << ": nothing named " << name.toStdString() << " shows on " << route().toStdString() << " "
                          << stuckShot().toStdString();
            return false;
        }
        if (!ui.waitFor([&] { return !ui.loading(); }, timeoutMs))
            ADD_FAILURE() << stepName << ": the screen never stops loading";
        if (!ui.waitFor(
                [&] {
                    QQuickItem* item = shown(name);
                    return item && item->isEnabled() && !item->property("disabled").toBool() &&
                           !item->property("loading").toBool();
                },
                timeoutMs)) {
            ADD_FAILURE() << stepName << ": " << name.toStdString() << " stays disabled";
            return false;
        }
        QRectF last;
        ui.waitFor(
            [&] {
                QQuickItem* item = shown(name);
                const QRectF r = item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
                const bool still = r == last;
                last = r;
                return still;
            },
            2000);
        ui.settle();
        QQuickItem* item = shown(name);
        if (!item) return false;
        TapThrottle::resetForTests();
        ui.clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
        return true;
    }
    bool typeInto(const QString& field, const QString& text) {
        if (!tap(field)) return false;
        QQuickItem* item = shown(field);
        if (!item) return false;
        for (int i = item->property("text").toString().size(); i > 0; --i) {
            QKeyEvent back(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QCoreApplication::sendEvent(ui.window(), &back);
        }
        ui.type(text);
        return true;
    }

    // ---- what the screens draw ----
    // The texts an item draws, its own and its children's, in order.
    static QStringList texts(QQuickItem* item) {
        QStringList out;
        if (!item || !item->isVisible()) return out;
        const QVariant text = item->property("text");
        if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
        for (QQuickItem* child : item->childItems()) out << texts(child);
        return out;
    }
    // Every card drawn whose name starts with `prefix`, by the id that follows it: its texts.
    std::map<std::string, QStringList> drawn(const QString& prefix) {
        std::map<std::string, QStringList> out;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (!item->isVisible()) return;
            const QString name = item->objectName();
            if (name.startsWith(prefix)) {
                out[name.mid(prefix.size()).toStdString()] = texts(item);
                return;
            }
            for (QQuickItem* c : item->childItems()) walk(c);
        };
        walk(ui.window()->contentItem());
        return out;
    }
    // The same along the whole row of cards: the row is swiped a width at a time from its start
    // to its end, as the cook looks along it, and back to its start.
    std::map<std::string, QStringList> drawnAlong(const QString& prefix) {
        std::map<std::string, QStringList> out = drawn(prefix);
        QList<QQuickItem*> rows;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* i) {
            if (!i->isVisible()) return;
            if (i->inherits("QQuickListView") && i->property("orientation").toInt() == Qt::Horizontal) rows << i;
            for (QQuickItem* c : i->childItems()) collect(c);
        };
        collect(ui.window()->contentItem());
        // A row the screen drops meanwhile (a screen replaced) is left.
        for (QPointer<QQuickItem> row : rows) {
            const qreal start = row->property("originX").toReal();
            if (row->property("atXEnd").toBool() && row->property("contentX").toReal() <= start) continue;
            row->setProperty("contentX", start);
            for (int guard = 0; guard < 40; ++guard) {
                ui.settle();
                if (!row) break;
                out.merge(drawn(prefix));
                if (row->property("atXEnd").toBool()) break;
                const qreal end = row->property("contentWidth").toReal() + start - row->width();
                row->setProperty("contentX", std::min(end, row->property("contentX").toReal() + row->width()));
            }
            if (row) row->setProperty("contentX", start);
            ui.settle();
        }
        return out;
    }
    std::map<std::string, QStringList> kitchenCards() { return drawnAlong(QStringLiteral("kdsCard_")); }
    QString kitchenCard(const std::string& id) {
        const auto cards = kitchenCards();
        const auto it = cards.find(id);
        return it == cards.end() ? QString() : it->second.join(u'|');
    }
    QObject* kdsVm() {
        QQuickItem* screen = ui.find("kdsHomeScreen");
        return screen ? qvariant_cast<QObject*>(screen->property("model")) : nullptr;
    }
    bool kdsLoaded() {
        QObject* vm = kdsVm();
        return vm && !vm->property("loading").toBool() && !vm->property("refreshing").toBool();
    }

    // The kitchen display agrees with the back office's kitchen route: every open order the
    // cook is shown (not held) is drawn once, each of its dishes once with "made/to make", with
    // its options and note, and no card is drawn for an order the kitchen no longer holds.
    std::string kitchenDisagreement() {
        const Json held = records->kitchenOrders();
        const auto cards = kitchenCards();
        const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
        std::set<std::string> open;
        for (const Json& o : held) {
            const std::string id = o.value("id", "");
            const Json hold = o.value("holdOrderTime", Json());
            if (hold.is_string() && QString::fromStdString(hold.get<std::string>()) > now) continue;
            open.insert(id);
            const auto it = cards.find(id);
            if (it == cards.end()) return "no card of " + id + " is drawn";
            for (const Json& line : o.value("orderItems", Json::array())) {
                const QString name = QString::fromStdString(line.value("productName", ""));
                const QString counts = QStringLiteral("%1/%2").arg(line.value("deliveryQty", 0)).arg(line.value("qty", 0));
                if (it->second.count(counts + QStringLiteral("  ") + name) != 1)
                    return id + " does not draw " + (counts + "  " + name).toStdString() +
                           " once: " + it->second.join(u'|').toStdString();
                for (const Json& type : line.value("optionTypes", Json::array()))
                    for (const Json& option : type.value("options", Json::array()))
                        if (option.is_string() &&
                            !it->second.join(u'|').contains(QString::fromStdString(option.get<std::string>())))
                            return id + " does not draw the option " + option.get<std::string>();
                if (line.value("note", Json()).is_string() && !line["note"].get<std::string>().empty() &&
                    !it->second.contains(QString::fromStdString(line["note"].get<std::string>())))
                    return id + " does not draw the note " + line["note"].get<std::string>();
            }
        }
        for (const auto& [id, t] : cards)
            if (!open.contains(id)) return "the card of " + id + " is drawn, the kitchen does not hold it";
        // The serving screen reads the same store: it counts the dishes the kitchen has left.
        qint64 left = 0;
        for (const Json& o : held)
            for (const Json& line : o.value("orderItems", Json::array()))
                left += line.value("qty", 0) - line.value("deliveryQty", 0);
        const Json serving = records->get(QStringLiteral("/api/v1/kiosk/serving/by-orders/shop-hcm"));
        const qint64 unserved = serving.is_object() ? serving.value("unservedItems", qint64(-1)) : -1;
        if (unserved != left)
            return "the serving route counts " + std::to_string(unserved) + " dishes to bring, the kitchen " +
                   std::to_string(left) + " to make";
        return {};
    }
    void expectKitchenAgrees() {
        std::string fault;
        const bool agrees = ui.waitFor([&] { return kdsLoaded() && (fault = kitchenDisagreement()).empty(); }, 10000);
        EXPECT_TRUE(agrees) << stepName << ": " << fault << " " << stuckShot().toStdString();
    }

    // The serving screen agrees with the back office's serving route: every order with dishes
    // left to bring has its card, each waiting dish once with its counter, and no other card.
    std::string servingDisagreement() {
        const Json page = records->get(QStringLiteral("/api/v1/kiosk/serving/by-orders/shop-hcm"));
        const Json orders = page.is_object() ? page.value("data", Json::array()) : Json::array();
        const auto cards = drawnAlong(QStringLiteral("servingOrderCard_"));
        // The header counts the dishes still to bring as the back office does.
        const QString counts = texts(shown(QStringLiteral("servingCounts"))).join(u'|');
        const QString unserved = QString::number(page.is_object() ? page.value("unservedItems", 0) : 0);
        if (!texts(shown(QStringLiteral("servingCounts"))).contains(unserved))
            return "the header counts " + counts.toStdString() + ", the back office " + unserved.toStdString() +
                   " dishes to bring";
        std::set<std::string> open;
        for (const Json& o : orders) {
            const std::string id = o.value("id", o.value("orderId", ""));
            open.insert(id);
            if (!cards.contains(id)) return "no serving card of " + id + " is drawn";
            for (const Json& line : o.value("orderItems", o.value("items", Json::array()))) {
                const QString counter = QStringLiteral("servingOrderCounter_") + QString::fromStdString(line.value("id", ""));
                const QString name = QString::fromStdString(line.value("productName", ""));
                if (!cards.at(id).join(u'|').contains(name)) return id + " does not draw " + name.toStdString();
            }
        }
        for (const auto& [id, t] : cards)
            if (!open.contains(id)) return "the serving card of " + id + " is drawn, nothing of it waits";
        return {};
    }
    void expectServingAgrees() {
        std::string fault;
        const bool agrees = ui.waitFor([&] { return (fault = servingDisagreement()).empty(); }, 10000);
        EXPECT_TRUE(agrees) << stepName << ": " << fault << " " << stuckShot().toStdString();
    }

    // ---- the counter, meanwhile ----
    // A call the shop's counter terminal makes (signed in as the manager); its reply's data.
    Json counter(const QByteArray& method, const QString& path, const Json& body = Json()) {
        if (counterToken.isEmpty()) counterToken = app.demo->token();
        const auto [status, reply] = test::callLoopback(
            app.demo->port(), method, path, body.is_null() ? QByteArray() : QByteArray::fromStdString(body.dump()), counterToken);
        EXPECT_EQ(status, 200) << stepName << ": " << path.toStdString() << " " << reply.left(400).toStdString();
        const Json j = Json::parse(reply.toStdString(), nullptr, false);
        return j.is_object() ? j.value("data", Json()) : Json();
    }
    // A line of the catalogue as the cart sends it: a coffee of size M with little sugar and a
    // note, or a plain bakery line.
    static Json coffeeLine(int qty, const char* note) {
        return {{"productId", "p01"},
                {"productName", "Cà phê đen đá"},
                {"productSizeId", "p01-M"},
                {"productSizeName", "M"},
                {"qty", qty},
                {"price", kCoffeeM},
                {"note", note},
                {"optionTypes", Json::array({{{"id", "p01-sugar"},
                                              {"name", "Đường"},
                                              {"options", Json::array({{{"id", "o-s50"}, {"name", "Ít đường"}}})}}})}};
    }
    static Json plainLine(const char* id, const char* name, double price, int qty) {
        return {{"productId", id}, {"productName", name}, {"qty", qty}, {"price", price}};
    }
    std::string placeAtTable(const char* tableId, const char* tableName, Json lines) {
        const Json placed = counter("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                                    {{"shopId", "shop-hcm"},
                                     {"toGo", false},
                                     {"tableId", tableId},
                                     {"tableName", tableName},
                                     {"orderItems", std::move(lines)}});
        return placed.value("orderId", std::string());
    }
    std::string placeToGo(int ticket, Json lines) {
        const Json placed =
            counter("POST", QStringLiteral("/api/v1/kiosk/orders/place-order"),
                    {{"shopId", "shop-hcm"}, {"toGo", true}, {"ticketNumber", ticket}, {"orderItems", std::move(lines)}});
        return placed.value("orderId", std::string());
    }
    Json order(const std::string& id) { return records->order(QString::fromStdString(id)); }
    static std::string lineId(const Json& o, const std::string& productId) {
        for (const auto& i : o.value("orderItems", Json::array()))
            if (i.value("productId", "") == productId) return i.value("id", "");
        return {};
    }
    // The kitchen's line of a dish (its id as the display names it).
    std::string kitchenLine(const std::string& orderId, const std::string& productId) {
        const Json k = records->kitchenOrder(orderId);
        if (k.is_object())
            for (const auto& i : k.value("orderItems", Json::array()))
                if (i.value("productId", "") == productId) return i.value("id", "");
        return {};
    }

    // ---- the day ----
    // Hùng Phạm signs in at Quận 1; the start-shift screen asks him for no cash.
    void signIn(const QString& landing) {
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
        ASSERT_TRUE(typeInto(QStringLiteral("brandField"), QStringLiteral("demo")));
        ASSERT_TRUE(typeInto(QStringLiteral("phoneField"), QStringLiteral("0900000003")));
        ASSERT_TRUE(typeInto(QStringLiteral("pinField"), QStringLiteral("2468")));
        ASSERT_TRUE(tap(QStringLiteral("enterButton")));
        ASSERT_TRUE(tap(QStringLiteral("shopRow_0")));
        ASSERT_TRUE(ui.waitFor(
            [&] { return route() == landing || ui.findVisible("confirmButton") || ui.findVisible("continueShiftButton"); },
            15000))
            << stuckShot().toStdString();
        if (route() != landing) {
            ASSERT_TRUE(tap(ui.findVisible("continueShiftButton") ? QStringLiteral("continueShiftButton")
                                                                  : QStringLiteral("confirmButton")));
        }
        ASSERT_TRUE(at(landing));
    }

    // With the demo's switches as shipped the cook's screen is the serving screen; it draws
    // what the serving route holds (the demo's own waiting orders).
    void signInToServing() {
        StepScope s(*this, "sign_in_serving");
        signIn(QStringLiteral("/servingOrder"));
        if (HasFatalFailure()) return;
        ASSERT_TRUE(shows(QStringLiteral("servingOrderScreen")));
        // The screen hears the shop's orders before the counter places any.
        ASSERT_TRUE(ui.waitFor(
            [&] {
                auto* vm = qobject_cast<ServingOrderViewModel*>(
                    qvariant_cast<QObject*>(ui.find("servingOrderScreen")->property("model")));
                return vm && vm->listener() && vm->listener()->isSubscribed();
            },
            15000))
            << "the serving screen never listens to the shop's orders";
        expectServingAgrees();
    }

    // Two orders placed at the counter: a coffee with its option and note at T1, and a to-go
    // order with ticket 17. Each arrives once, with the option, the note and the ticket.
    void servingReceivesCounterOrders() {
        StepScope s(*this, "serving_counter_orders");
        dineIn = placeAtTable("tbl-hcm-1", "T1",
                              Json::array({coffeeLine(2, "Mang ra trước"), plainLine("p22", "Bánh mì thịt nướng", kBanhMi, 1)}));
        toGo = placeToGo(17, Json::array({plainLine("p23", "Bánh croissant bơ", kCroissant, 1)}));
        ASSERT_FALSE(dineIn.empty());
        ASSERT_FALSE(toGo.empty());
        const QString card = QStringLiteral("servingOrderCard_");
        ASSERT_TRUE(ui.waitFor([&] { return drawnAlong(card).contains(dineIn) && drawnAlong(card).contains(toGo); }, 10000))
            << stuckShot().toStdString();
        const QString dine = drawnAlong(card).at(dineIn).join(u'|');
        EXPECT_TRUE(dine.contains(QString::fromUtf8("Ít đường"))) << dine.toStdString();
        EXPECT_TRUE(dine.contains(QString::fromUtf8("Mang ra trước"))) << dine.toStdString();
        EXPECT_EQ(dine.count(QString::fromUtf8("Cà phê đen đá")), 1) << dine.toStdString();
        const QString away = drawnAlong(card).at(toGo).join(u'|');
        EXPECT_TRUE(away.contains(S::current().ticketNumber(QVariant(17)))) << away.toStdString();
        expectServingAgrees();
    }

    // The runner serves one coffee by its counter, then the whole to-go order: the back office
    // holds one coffee served, and the to-go order leaves the screen.
    void servingServes() {
        StepScope s(*this, "serving_serves");
        const std::string coffee = lineId(order(dineIn), "p01");
        ASSERT_FALSE(coffee.empty());
        ASSERT_TRUE(tap(QStringLiteral("servingOrderCounter_") + QString::fromStdString(coffee)));
        EXPECT_TRUE(ui.waitFor(
            [&] {
                const Json k = records->kitchenOrder(dineIn);
                for (const auto& i : k.value("orderItems", Json::array()))
                    if (i.value("productId", "") == "p01") return i.value("deliveryQty", 0) == 1;
                return false;
            },
            10000))
            << records->kitchenOrder(dineIn).dump();
        ASSERT_TRUE(tap(QStringLiteral("servingOrderServedAll_") + QString::fromStdString(toGo)));
        EXPECT_TRUE(ui.waitFor([&] { return !drawnAlong(QStringLiteral("servingOrderCard_")).contains(toGo); }, 10000));
        EXPECT_TRUE(records->kitchenOrder(toGo).is_null()) << records->kitchenOrder(toGo).dump();
        expectServingAgrees();
    }

    // The kitchen display's switch is turned on as the README tells and the terminal started
    // again: the cook signs in to the kitchen display, which draws what the kitchen holds (the
    // coffee served on the serving screen reads as made).
    void switchToKitchenDisplay() {
        StepScope s(*this, "kitchen_display");
        const auto [status, body] = app.demo->call("POST", QStringLiteral("/__control/app-config"), R"({"kds": true})");
        ASSERT_EQ(status, 200) << body.toStdString();
        restartTerminal(false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Config::kdsEnabled());
        ASSERT_TRUE(ui.waitFor([&] { return route() == "/onboarding" || route() == "/kds" || route() == "/startShift"; }, 15000));
        if (route() == QStringLiteral("/onboarding")) signIn(QStringLiteral("/kds"));
        if (route() == QStringLiteral("/startShift")) {
            ASSERT_TRUE(
                ui.waitFor([&] { return ui.findVisible("confirmButton") || ui.findVisible("continueShiftButton"); }, 10000));
            ASSERT_TRUE(tap(ui.findVisible("continueShiftButton") ? QStringLiteral("continueShiftButton")
                                                                  : QStringLiteral("confirmButton")));
        }
        ASSERT_TRUE(at(QStringLiteral("/kds")));
        ASSERT_TRUE(shows(QStringLiteral("kdsHomeScreen")));
        ASSERT_TRUE(ui.waitFor(
            [&] {
                QObject* vm = kdsVm();
                return vm && qobject_cast<KdsHomeViewModel*>(vm) && qobject_cast<KdsHomeViewModel*>(vm)->live();
            },
            15000))
            << "the kitchen display never listens to the shop's orders";
        expectKitchenAgrees();
        EXPECT_TRUE(kitchenCard(dineIn).contains(QStringLiteral("1/2  ") + QString::fromUtf8("Cà phê đen đá")))
            << kitchenCard(dineIn).toStdString();
    }

    // Orders placed at the counter while the display is open arrive through the broker once
    // each: a dine-in order at T2 with its option and note, a to-go order with its ticket.
    void kitchenReceivesCounterOrders() {
        StepScope s(*this, "kitchen_counter_orders");
        table2 = placeAtTable("tbl-hcm-2", "T2", Json::array({coffeeLine(1, "Không đá")}));
        toGo2 = placeToGo(18, Json::array({plainLine("p23", "Bánh croissant bơ", kCroissant, 2)}));
        ASSERT_FALSE(table2.empty());
        ASSERT_FALSE(toGo2.empty());
        ASSERT_TRUE(ui.waitFor([&] { return !kitchenCard(table2).isEmpty() && !kitchenCard(toGo2).isEmpty(); }, 10000))
            << stuckShot().toStdString();
        EXPECT_TRUE(kitchenCard(table2).contains(QString::fromUtf8("Không đá"))) << kitchenCard(table2).toStdString();
        EXPECT_TRUE(kitchenCard(table2).contains(QString::fromUtf8("Ít đường"))) << kitchenCard(table2).toStdString();
        EXPECT_TRUE(kitchenCard(table2).contains(QStringLiteral("- T2"))) << kitchenCard(table2).toStdString();
        // A runner calls a to-go guest by the ticket the card names.
        EXPECT_TRUE(kitchenCard(toGo2).contains(S::current().ticketNumber(QVariant(18)))) << kitchenCard(toGo2).toStdString();
        expectKitchenAgrees();
    }

    // The cook bumps the bánh mì of T1 by its line, then the whole T2 order: the kitchen holds
    // the bánh mì made and T2 no longer; the display agrees.
    void kitchenBumps() {
        StepScope s(*this, "kitchen_bumps");
        const std::string banhMi = kitchenLine(dineIn, "p22");
        ASSERT_FALSE(banhMi.empty());
        ASSERT_TRUE(tap(QStringLiteral("kdsLine_") + QString::fromStdString(banhMi)));
        EXPECT_TRUE(ui.waitFor(
            [&] { return kitchenCard(dineIn).contains(QStringLiteral("1/1  ") + QString::fromUtf8("Bánh mì thịt nướng")); },
            10000))
            << kitchenCard(dineIn).toStdString();
        ASSERT_TRUE(tap(QStringLiteral("kdsComplete_") + QString::fromStdString(table2)));
        EXPECT_TRUE(ui.waitFor([&] { return kitchenCard(table2).isEmpty() && records->kitchenOrder(table2).is_null(); }, 10000))
            << kitchenCard(table2).toStdString() << records->kitchenOrder(table2).dump();
        expectKitchenAgrees();
    }

    // The completed T2 order is recalled from the history: its card comes back to the row, its
    // dish to make again, and the kitchen holds it open.
    void kitchenRecalls() {
        StepScope s(*this, "kitchen_recall");
        ASSERT_TRUE(tap(QStringLiteral("kdsHistoryButton")));
        ASSERT_TRUE(shows(QStringLiteral("kdsHistoryRow")));
        ASSERT_TRUE(ui.waitFor([&] { return !kitchenCard(table2).isEmpty(); }, 10000)) << "the history does not show T2's order";
        shot(QStringLiteral("history"));
        ASSERT_TRUE(tap(QStringLiteral("kdsCard_") + QString::fromStdString(table2)));
        ASSERT_TRUE(shows(QStringLiteral("kdsRecallSheet")));
        shot(QStringLiteral("recall_sheet"));
        ASSERT_TRUE(tap(QStringLiteral("kdsRecallButton")));
        ASSERT_TRUE(ui.waitFor([&] { return !records->kitchenOrder(table2).is_null(); }, 10000))
            << "the kitchen does not hold the recalled order";
        ASSERT_TRUE(tap(QStringLiteral("kdsHomeButton")));
        ASSERT_TRUE(ui.waitFor(
            [&] { return kitchenCard(table2).contains(QStringLiteral("0/1  ") + QString::fromUtf8("Cà phê đen đá")); }, 10000))
            << kitchenCard(table2).toStdString();
        expectKitchenAgrees();
    }

    // One of the to-go order's two croissants is refunded at the counter: the card counts the
    // one left to make, and no croissant nobody paid for.
    void kitchenRefund() {
        StepScope s(*this, "kitchen_refund");
        counter("PUT", QStringLiteral("/api/v1/kiosk/orders/payment"),
                {{"orderId", toGo2}, {"paymentMethod", "cash"}, {"proceeds", 2 * kCroissant}});
        const std::string croissant = lineId(order(toGo2), "p23");
        ASSERT_FALSE(croissant.empty());
        counter("PUT", QStringLiteral("/api/v1/kiosk/orders/refund-items-by-cash"),
                {{"orderId", toGo2},
                 {"reason", "returned_goods"},
                 {"refundItem", {{"totalAmount", kCroissant}, {"orderItems", Json::array({{{"id", croissant}}})}}}});
        EXPECT_TRUE(ui.waitFor(
            [&] { return kitchenCard(toGo2).contains(QStringLiteral("0/1  ") + QString::fromUtf8("Bánh croissant bơ")); }, 10000))
            << kitchenCard(toGo2).toStdString();
        EXPECT_FALSE(kitchenCard(toGo2).contains(QStringLiteral("/2  "))) << kitchenCard(toGo2).toStdString();
        expectKitchenAgrees();
    }

    // Two tables' orders are merged at the counter: T3's order into T1's. One card holds both
    // orders' dishes, each once; T3's card leaves.
    void kitchenMerge() {
        StepScope s(*this, "kitchen_merge");
        table3 = placeAtTable("tbl-hcm-3", "T3", Json::array({plainLine("p25", "Bánh flan", 2500000, 1)}));
        ASSERT_FALSE(table3.empty());
        ASSERT_TRUE(ui.waitFor([&] { return !kitchenCard(table3).isEmpty(); }, 10000)) << stuckShot().toStdString();
        counter("PUT", QStringLiteral("/api/v1/kiosk/merge-order"), {{"fromOrderId", table3}, {"toOrderId", dineIn}});
        EXPECT_TRUE(ui.waitFor(
            [&] { return kitchenCard(table3).isEmpty() && kitchenCard(dineIn).contains(QString::fromUtf8("Bánh flan")); }, 10000))
            << kitchenCard(table3).toStdString() << " / " << kitchenCard(dineIn).toStdString();
        EXPECT_EQ(kitchenCard(dineIn).count(QString::fromUtf8("Bánh flan")), 1) << kitchenCard(dineIn).toStdString();
        expectKitchenAgrees();
    }

    // The item summary: it lists what the summary route counts; a refusal of the back office
    // reads as a failure (not as an empty summary) with a retry, which loads it again.
    void kitchenSummary() {
        StepScope s(*this, "kitchen_summary");
        QObject* vm = kdsVm();
        ASSERT_TRUE(vm);
        if (!vm->property("summaryShown").toBool()) {
            ASSERT_TRUE(tap(QStringLiteral("kdsSummaryButton")));
        }
        ASSERT_TRUE(shows(QStringLiteral("kdsSummary")));
        const Json reply = records->get(QStringLiteral("/api/v1/kds/management/summary-items"));
        const Json summary = reply.is_object() ? reply.value("summaryItems", Json::array()) : reply;
        ASSERT_TRUE(summary.is_array() && !summary.empty()) << summary.dump();
        const auto summaryShows = [&] {
            const QStringList t = texts(shown(QStringLiteral("kdsSummary")));
            for (const Json& row : summary) {
                const std::string name = row.value("productName", row.value("name", ""));
                if (!name.empty() && !t.join(u'|').contains(QString::fromStdString(name))) return false;
            }
            return true;
        };
        EXPECT_TRUE(ui.waitFor(summaryShows, 10000))
            << summary.dump() << " / " << texts(shown(QStringLiteral("kdsSummary"))).join(u'|').toStdString();
        app.demo->fault({{"path", "/api/v1/kds/management/summary-items"}, {"status", 500}, {"times", 1}});
        ASSERT_TRUE(tap(QStringLiteral("kdsRefresh")));
        ASSERT_TRUE(shows(QStringLiteral("kdsSummaryFailed"))) << stuckShot().toStdString();
        EXPECT_EQ(shown(QStringLiteral("kdsSummaryEmpty")), nullptr) << "a failure is not an empty summary";
        EXPECT_TRUE(texts(shown(QStringLiteral("kdsSummary"))).contains(S::current().kdsSummaryLoadFailed()));
        shot(QStringLiteral("summary_failed"));
        ASSERT_TRUE(tap(QStringLiteral("kdsSummaryRetry")));
        EXPECT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("kdsSummaryFailed")) && summaryShows(); }, 10000))
            << stuckShot().toStdString();
        expectKitchenAgrees();
    }

    // The display's settings: the cook picks a larger dish font and saves; back on the display
    // the cards' dishes are drawn at that size.
    void kitchenSettings() {
        StepScope s(*this, "kitchen_settings");
        QObject* vm = kdsVm();
        ASSERT_TRUE(vm);
        const int before = vm->property("itemFontSize").toInt();
        ASSERT_TRUE(tap(QStringLiteral("kdsSettingsButton")));
        ASSERT_TRUE(at(QStringLiteral("/kdsSetting")));
        ASSERT_TRUE(shows(QStringLiteral("kdsAppearancePage")) || tap(QStringLiteral("kdsSettingMenu_appearance")));
        ASSERT_TRUE(tap(QStringLiteral("kdsFontSizeRow")));
        // The size beside the one in use.
        QString pick;
        ASSERT_TRUE(ui.waitFor([&] {
            for (int i = 0; i < 8 && pick.isEmpty(); ++i) {
                QQuickItem* item = shown(QStringLiteral("kdsFontSize_%1").arg(i));
                if (item && !item->property("chosen").toBool()) pick = item->objectName();
            }
            return !pick.isEmpty();
        })) << "no other font size to pick";
        shot(QStringLiteral("settings_font_menu"));
        ASSERT_TRUE(tap(pick));
        ASSERT_TRUE(tap(QStringLiteral("kdsSaveAppearance")));
        EXPECT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("kdsSaveAppearance")); })) << "the change is not saved";
        shot(QStringLiteral("settings_saved"));
        ASSERT_TRUE(tap(QStringLiteral("tabletBack")));
        ASSERT_TRUE(at(QStringLiteral("/kds")));
        vm = kdsVm();
        ASSERT_TRUE(vm);
        EXPECT_TRUE(ui.waitFor([&] { return vm->property("itemFontSize").toInt() != before; })) << before;
        expectKitchenAgrees();
    }

    // "Enter PIN" of the side menu: the cook signs in again with his PIN and stays on the
    // kitchen display, his name in the menu.
    void kitchenPin() {
        StepScope s(*this, "kitchen_pin");
        ASSERT_TRUE(tap(QStringLiteral("kdsMenu")));
        ASSERT_TRUE(tap(QStringLiteral("kdsSwitchAccount")));
        ASSERT_TRUE(shows(QStringLiteral("pinInput")));
        shot(QStringLiteral("pin"));
        ASSERT_TRUE(tap(QStringLiteral("pinInput")));
        // The field takes the keys once it has the focus the tap gave it.
        EXPECT_TRUE(ui.waitFor([&] {
            QQuickItem* field = shown(QStringLiteral("pinInput"));
            return field && field->hasActiveFocus();
        })) << "the PIN field does not take the focus";
        ui.type(QStringLiteral("2468"));
        ASSERT_TRUE(tap(QStringLiteral("groupConfirm")));
        EXPECT_TRUE(ui.waitFor([&] { return !shown(QStringLiteral("pinInput")); }, 10000)) << stuckShot().toStdString();
        ASSERT_TRUE(at(QStringLiteral("/kds")));
        QObject* vm = kdsVm();
        ASSERT_TRUE(vm);
        EXPECT_EQ(vm->property("userName").toString(), QString::fromUtf8("Hùng Phạm"));
        expectKitchenAgrees();
    }

    // The small device: the kitchen display shows its coming-soon page, whose button signs out.
    void smallCanvasComingSoon() {
        StepScope s(*this, "small_coming_soon");
        restartTerminal(true);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(ui.waitFor([&] { return route() == "/onboarding" || route() == "/kds" || route() == "/startShift"; }, 15000));
        if (route() == QStringLiteral("/onboarding")) signIn(QStringLiteral("/kds"));
        if (route() == QStringLiteral("/startShift")) {
            ASSERT_TRUE(
                ui.waitFor([&] { return ui.findVisible("confirmButton") || ui.findVisible("continueShiftButton"); }, 10000));
            ASSERT_TRUE(tap(ui.findVisible("continueShiftButton") ? QStringLiteral("continueShiftButton")
                                                                  : QStringLiteral("confirmButton")));
        }
        ASSERT_TRUE(at(QStringLiteral("/kds")));
        ASSERT_TRUE(shows(QStringLiteral("comingSoonScreen")));
        EXPECT_TRUE(shows(QStringLiteral("comingSoonMessage")));
        EXPECT_EQ(shown(QStringLiteral("kdsRefresh")), nullptr) << "the display's header shows on the small canvas";
        shot(QStringLiteral("coming_soon"));
        ASSERT_TRUE(tap(QStringLiteral("comingSoonBack")));
        ASSERT_TRUE(at(QStringLiteral("/onboarding")));
    }

    test::DemoTerminal app;
    test::QuickFixture& ui = app.ui;
    std::unique_ptr<test::BackofficeRecords> records;
    QString counterToken;
    std::string dineIn, toGo, table2, toGo2, table3;
    std::string stepName = "start";
    std::vector<std::pair<std::string, qint64>> stepTimes;
    QElapsedTimer clock;
    int shots = 0;
    int stuck = 0;
};

TEST_P(CookDay, FromSignInThroughTheService) {
    using Step = void (CookDay::*)();
    for (Step step : {&CookDay::signInToServing, &CookDay::servingReceivesCounterOrders, &CookDay::servingServes,
                      &CookDay::switchToKitchenDisplay, &CookDay::kitchenReceivesCounterOrders, &CookDay::kitchenBumps,
                      &CookDay::kitchenRecalls, &CookDay::kitchenRefund, &CookDay::kitchenMerge, &CookDay::kitchenSummary,
                      &CookDay::kitchenSettings, &CookDay::kitchenPin, &CookDay::smallCanvasComingSoon}) {
        (this->*step)();
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, CookDay, ::testing::Values(CookCase{"vi"}, CookCase{"en"}), cookCaseName);

}  // namespace
