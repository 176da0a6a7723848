// Cashier shifts: check-in with the opening cash, the open shift in its three forms, pay-outs,
// manager withdrawals, cash counts, the cash safe, check-out, the employees on shift, the batch
// close figures and the shift and clock-in history; the shift-management report, and each shop's
// cash safe (its setting and its balance). A shift's cash and sales are worked out from its own
// records (its opening cash, withdrawals and count) and the shop's orders of its period.
//
// At most one shift is open per shop and employee (the token names both). Reading the open shift
// when there is none answers a successful envelope with null data, as the real back office does;
// the operations that need an open shift answer 400 "not_in_shift", which sends the terminal
// back to its start-shift screen. Everything lives in memory until /__control/reset; tests (and a
// demo that wants a history to browse) add past shifts through /__control/shifts.
#include "demo_server.h"
#include "order_store.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace {

using demo::Json;
using demo::Reply;
using demo::Request;
using RoutesShiftSession = demo::DemoServer::Session;

QString nowIso() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs); }

// The body as a JSON object; absent when it is anything else (an empty body is an empty object).
std::optional<Json> objectBody(const Request& req) {
    if (req.body.trimmed().isEmpty()) return Json::object();
    try {
        Json j = Json::parse(req.body.toStdString());
        if (j.is_object()) return j;
    } catch (const std::exception&) {}
    return std::nullopt;
}

Reply badBody(const Request& req) {
    return demo::error(400, QStringLiteral("invalid_body"), QStringLiteral("The body is not a JSON object"), req.path);
}
Reply notInShift(const Request& req) {
    return demo::error(400, QStringLiteral("not_in_shift"), QStringLiteral("No shift is open"), req.path);
}

// A finite, non-negative number under key, or absent.
std::optional<double> amountOf(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

std::optional<QString> textOf(const Json& body, const char* key) {
    const auto it = body.find(key);
    if (it == body.end() || !it->is_string()) return std::nullopt;
    return demo::qs(it->get<std::string>());
}

// {"open": {shop: {user: shift}}, "closed": [shift...], "next": n}
Json& shiftStore(demo::DemoServer& server) {
    Json& s = server.state()["shifts"];
    if (!s.is_object()) s = Json{{"open", Json::object()}, {"closed", Json::array()}, {"next", 1}};
    return s;
}

Json* openShift(demo::DemoServer& server, const QString& shopId, const QString& userId) {
    Json& open = shiftStore(server)["open"];
    const auto shop = open.find(demo::ss(shopId));
    if (shop == open.end()) return nullptr;
    const auto shift = shop->find(demo::ss(userId));
    return shift == shop->end() ? nullptr : &*shift;
}

Json employeeOf(const RoutesShiftSession& who) {
    const Json user = who.user.value("user", Json::object());
    return Json{{"id", user.value("id", Json())},
                {"firstname", user.value("firstname", Json())},
                {"lastname", user.value("lastname", Json())}};
}

// The shop a body names must be the shop of the token: the terminal always sends its current
// shop, and a shift opened elsewhere would never show in the summary.
std::optional<Reply> checkShop(const Request& req, const Json& body, const RoutesShiftSession& who) {
    const auto it = body.find("shopId");
    if (it == body.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) return badBody(req);
    const QString shop = demo::qs(it->get<std::string>());
    if (!shop.isEmpty() && shop != who.shopId)
        return demo::error(400, QStringLiteral("shop_mismatch"), QStringLiteral("The shop is not the signed-in shop"), req.path);
    return std::nullopt;
}

std::string languageOf(demo::DemoServer& server, const QString& shopId) {
    return demo::pricing::shopFacts(server, shopId).language;
}

// The full shift as the summary and the cashier's shift screen read it: its cash and its sales
// from the shop's orders of its period.
Json summaryOf(demo::DemoServer& server, const QString& shopId, const Json& shift) {
    const demo::orders::ShiftSales sales = demo::orders::shiftSales(server, shopId, shift, languageOf(server, shopId));
    const demo::orders::ShiftCash& cash = sales.cash;
    Json s = Json::object();
    for (const char* k : {"id", "checkInTime", "checkOutTime", "startingCash", "withdrawals", "employee"})
        s[k] = shift.value(k, Json());
    s["soldOrders"] = sales.soldOrders;
    // "Cancelled & refunded orders": those that failed and those given back, whole or in part.
    s["errorOrders"] = sales.failedOrRefundedOrders();
    s["incompleteOrders"] = sales.openOrders;
    s["refundOrders"] = sales.refundedOrders;
    s["errorAmount"] = sales.failedAmount;
    s["incompleteAmount"] = sales.openAmount;
    s["grossTotal"] = sales.grossSale;
    s["tipTotal"] = sales.tips;
    s["lessTotalTip"] = sales.tips;
    s["creditTip"] = sales.cardTips;
    s["tipRefundByCash"] = 0;
    s["cashHandover"] = 0;
    s["extraFeeAmount"] = sales.extraFee;
    s["totalAmount"] = sales.grossSale + sales.extraFee;
    s["cashSale"] = cash.cashSales;
    s["creditSale"] = sales.cardSales;
    s["drawerCashSale"] = cash.cashSales - cash.cashRefunds;
    s["totalRefunded"] = sales.refundedAmount;
    s["netCash"] = cash.net;
    s["totalWithdrawalsAmount"] = cash.withdrawals;
    s["cashCount"] = shift.value("cashCount", Json(0));
    s["cashOverAndShort"] = shift.value("cashOverAndShort", Json::object());
    s["cashOverAndShortAmount"] =
        shift.value("cashCount", Json()).is_number() ? Json(shift["cashCount"].get<double>() - cash.net) : Json();
    Json payments = Json::array();
    for (const auto& p : sales.payments)
        payments.push_back({{"paymentMethod", p["paymentMethod"]}, {"total", p["total"]}, {"quantity", p["quantity"]}});
    s["payments"] = payments;
    s["products"] = sales.products;
    s["toppings"] = sales.toppings;
    s["stockLog"] = nullptr;
    return s;
}

Json shortOf(const Json& shift) {
    Json s = Json::object();
    for (const char* k : {"id", "checkInTime", "checkOutTime", "employeeId", "tenantId", "shopId", "startingCash", "withdrawals"})
        s[k] = shift.value(k, Json());
    return s;
}

// The shift-management form: the shift's cash and sales from its own records.
Json modelOf(demo::DemoServer& server, const QString& shopId, const Json& shift) {
    const demo::orders::ShiftSales sales = demo::orders::shiftSales(server, shopId, shift, languageOf(server, shopId));
    const demo::orders::ShiftCash& cash = sales.cash;
    Json payouts = Json::array();
    for (const auto& w : shift.value("withdrawals", Json::array()))
        if (w.value("type", Json()) == "purchase_payout")
            payouts.push_back({{"reason", w.value("reason", Json())}, {"amount", w.value("amount", 0.0)}});
    Json m = Json::object();
    for (const char* k : {"id", "checkInTime", "checkOutTime", "employee"}) m[k] = shift.value(k, Json());
    m["categories"] = sales.categories;
    m["toppings"] = sales.toppings;
    m["itemQuantity"] = sales.itemQuantity;
    m["voidedOrders"] = sales.voidedOrders;
    m["voidedAmount"] = sales.voidedAmount;
    m["discountedOrders"] = sales.discountedOrders;
    m["discountedAmount"] = sales.discountedAmount;
    m["refundedOrders"] = sales.refundedOrders;
    m["refundedAmount"] = sales.refundedAmount;
    m["openOrders"] = sales.openOrders;
    m["openOrderAmount"] = sales.openAmount;
    m["servedCustomers"] = sales.servedCustomers;
    m["totalServedCustomers"] = sales.totalCustomers;
    m["ordersTaken"] = sales.ordersTaken;
    m["extraFee"] = sales.extraFee;
    m["taxes"] = sales.taxes;
    m["grossSale"] = sales.grossSale;
    m["netSale"] = sales.grossSale - sales.taxes;
    m["drawerCashSale"] = cash.cashSales - cash.cashRefunds;
    m["totalCreditTipWithdrawal"] = 0;
    m["totalTipWithdrawal"] = 0;
    m["totalCreditTip"] = sales.cardTips;
    m["totalTips"] = sales.tips;
    m["totalNetTips"] = sales.tips;
    m["startingCash"] = cash.starting;
    m["lessStartCash"] = cash.starting;
    m["managerWithdrawals"] = cash.managerWithdrawals;
    m["purchasePayout"] = cash.purchasePayouts;
    m["totalAmountWithdrawal"] = cash.withdrawals;
    m["tipSharing"] = Json::array();
    Json payments = Json::array();
    for (const auto& p : sales.payments)
        payments.push_back({{"paymentMethod", p["paymentMethod"]}, {"name", p["name"]}, {"total", p["total"]}});
    m["payments"] = payments;
    m["purchasePayouts"] = payouts;
    m["stockLog"] = nullptr;
    m["netCash"] = cash.net;
    m["shortOverAmount"] =
        shift.value("cashCount", Json()).is_number() ? Json(shift["cashCount"].get<double>() - cash.net) : Json();
    m["cashOverAndShort"] = shift.value("cashOverAndShort", Json());
    m["cashCount"] = shift.value("cashCount", Json());
    m["cashSafeUsed"] = shift.value("cashSafeUsed", Json());
    return m;
}

void closeShift(demo::DemoServer& server, const QString& shopId, const QString& userId) {
    Json& store = shiftStore(server);
    Json* shift = openShift(server, shopId, userId);
    if (!shift) return;
    (*shift)["checkOutTime"] = demo::ss(nowIso());
    store["closed"].push_back(*shift);
    store["open"][demo::ss(shopId)].erase(demo::ss(userId));
}

// Every shift of the employee at the shop, open or closed, oldest first.
Json shiftsOf(demo::DemoServer& server, const RoutesShiftSession& who) {
    Json& store = shiftStore(server);
    Json out = Json::array();
    for (const auto& s : store["closed"])
        if (s.value("shopId", "") == demo::ss(who.shopId) && s.value("employeeId", "") == demo::ss(who.userId)) out.push_back(s);
    if (const Json* open = openShift(server, who.shopId, who.userId)) out.push_back(*open);
    return out;
}

std::optional<QDateTime> instantOf(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QDateTime t = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!t.isValid()) t = QDateTime::fromString(*text, Qt::ISODate);
    if (!t.isValid()) return std::nullopt;
    return t;
}

bool checkedInWithin(const Json& shift, const QDateTime& from, const QDateTime& to) {
    const auto in = instantOf(textOf(shift, "checkInTime"));
    return in && *in >= from && *in < to;
}

const Json& shopFixture(demo::DemoServer& server, const QString& shopId) {
    static const Json none = Json::object();
    const Json& f = server.fixture(QStringLiteral("management"));
    if (!f.is_object()) return none;
    const auto it = f.find(demo::ss(shopId));
    return it != f.end() && it->is_object() ? *it : none;
}

// The cashier's shift screen shows the ingredient stock of the shop's fixture ("shiftSales"
// "stockLog": the stock is the inventory's, not kept here); every other figure is the shift's own.
Json withSales(demo::DemoServer& server, const QString& shopId, Json summary) {
    const Json sales = shopFixture(server, shopId).value("shiftSales", Json::object());
    if (sales.is_object() && sales.contains("stockLog")) summary["stockLog"] = sales["stockLog"];
    return summary;
}

// The shop's entry of the shift-management fixture (fixtures/shift.json), or an empty object.
const Json& shiftFixtureOf(demo::DemoServer& server, const QString& shopId) {
    static const Json none = Json::object();
    const Json& f = server.fixture(QStringLiteral("shift"));
    if (!f.is_object()) return none;
    const auto it = f.find(demo::ss(shopId));
    return it != f.end() && it->is_object() ? *it : none;
}

// The shift's tips shared out by the fixture's percentages ({"employeeId", "employeeFullname",
// "tipPercentage"}): each share is its percentage of `tips` in whole units of the currency (whole
// dong, cents of a dollar); when the percentages make 100, the last share takes what rounding
// left, so the shares add up to the tips.
Json tipSharesOf(const Json& staff, const Json& tips, const std::string& currency) {
    const double total = tips.is_number() ? tips.get<double>() : 0.0;
    const double unit = currency == "vnd" ? 100.0 : 1.0;
    Json out = Json::array();
    if (!staff.is_array()) return out;
    double percent = 0, shared = 0;
    for (const auto& e : staff) percent += e.value("tipPercentage", Json(0.0)).is_number() ? e["tipPercentage"].get<double>() : 0;
    const bool whole = std::abs(percent - 100) < 1e-9;
    for (std::size_t i = 0; i < staff.size(); ++i) {
        const Json& e = staff[i];
        const double pct = e.value("tipPercentage", Json(0.0)).is_number() ? e["tipPercentage"].get<double>() : 0;
        double share = std::round(total * pct / 100 / unit) * unit;
        if (whole && i + 1 == staff.size()) share = total - shared;
        shared += share;
        out.push_back({{"employeeId", e.value("employeeId", Json())},
                       {"employeeFullname", e.value("employeeFullname", Json())},
                       {"tipPercentage", pct},
                       {"tipAmount", share}});
    }
    return out;
}

// Whether a deposit lowers the shift's cash-safe figure (and a withdrawal raises it) at the
// shop, as a test set it (POST /__control/cash-safe-figure); else a deposit raises it.
bool cashSafeUsedLowers(demo::DemoServer& server, const QString& shopId) {
    const Json& set = server.state()["cashSafeUsedLowers"];
    return set.is_object() && set.value(demo::ss(shopId), false);
}

// Whether the shop uses a cash safe: as a test set it (POST /__control/cash-safe), else as the
// fixture says (off without an entry).
bool cashSafeActive(demo::DemoServer& server, const QString& shopId) {
    const Json& set = server.state()["cashSafeActive"];
    if (set.is_object()) {
        const auto it = set.find(demo::ss(shopId));
        if (it != set.end() && it->is_boolean()) return it->get<bool>();
    }
    const Json safe = shiftFixtureOf(server, shopId).value("cashSafe", Json::object());
    const auto active = safe.find("isActive");
    return active != safe.end() && active->is_boolean() && active->get<bool>();
}

// The shift-management report of the open shift: the stock log comes from the shop's fixture
// ("report": the stock is the inventory's, not kept here) and the tips are shared by the
// fixture's percentages ("tipSharing"); every other figure is the shift's own.
Json withReport(demo::DemoServer& server, const QString& shopId, Json model) {
    const Json report = shiftFixtureOf(server, shopId).value("report", Json::object());
    if (report.is_object() && report.contains("stockLog")) model["stockLog"] = report["stockLog"];
    // A test's figures (POST /__control/shift-report) go over both, the shift's own included.
    bool sharesGiven = false;
    const Json& overlays = server.state()["shiftReport"];
    if (overlays.is_object()) {
        const auto it = overlays.find(demo::ss(shopId));
        if (it != overlays.end() && it->is_object())
            for (const auto& [key, value] : it->items())
                if (key != "id") {
                    model[key] = value;
                    sharesGiven = sharesGiven || key == "tipSharing";
                }
    }
    if (!sharesGiven)
        model["tipSharing"] = tipSharesOf(report.is_object() ? report.value("tipSharing", Json::array()) : Json::array(),
                                          model.value("totalTips", Json(0.0)), demo::pricing::shopFacts(server, shopId).currency);
    return model;
}

using RoutesShiftBody = std::function<Reply(const Request&, const RoutesShiftSession&)>;
void shiftRoute(demo::DemoServer& server, const char* method, const QString& path, RoutesShiftBody body) {
    server.route(QString::fromLatin1(method), path, [&server, body](const Request& req) {
        const auto session = server.currentUser(req);
        if (!session) return demo::unauthorized();
        return body(req, *session);
    });
}

}  // namespace

DEMO_ROUTES(shift) {
    const QString v1 = QStringLiteral("/api/v1/kiosk/management/shift");
    const QString v2 = QStringLiteral("/api/v2/kiosk/management/shift");

    // Opening a shift while one is open closes the old one first (the start-shift screen's
    // "start a new shift").
    shiftRoute(server, "POST", v1 + "/check-in", [&server](const Request& req, const RoutesShiftSession& who) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        if (auto refused = checkShop(req, *body, who)) return *refused;
        const auto cash = amountOf(*body, "startingCash");
        if (!cash)
            return demo::error(400, QStringLiteral("invalid_starting_cash"),
                               QStringLiteral("The opening cash must be a number of cents, zero or more"), req.path);
        if (who.shopId.isEmpty())
            return demo::error(400, QStringLiteral("shop_required"), QStringLiteral("No shop is chosen"), req.path);
        closeShift(server, who.shopId, who.userId);
        Json& store = shiftStore(server);
        const int n = store.value("next", 1);
        store["next"] = n + 1;
        Json shift{
            {"id", "shift-" + std::to_string(n)}, {"incrementId", n},
            {"checkInTime", demo::ss(nowIso())},  {"checkOutTime", nullptr},
            {"employeeId", demo::ss(who.userId)}, {"tenantId", who.user.value("user", Json::object()).value("tenantId", Json())},
            {"shopId", demo::ss(who.shopId)},     {"startingCash", *cash},
            {"withdrawals", Json::array()},       {"employee", employeeOf(who)}};
        store["open"][demo::ss(who.shopId)][demo::ss(who.userId)] = shift;
        return demo::ok(shortOf(shift));
    });

    shiftRoute(server, "GET", v1 + "/summary", [&server](const Request&, const RoutesShiftSession& who) {
        const Json* shift = openShift(server, who.shopId, who.userId);
        return demo::ok(shift ? summaryOf(server, who.shopId, *shift) : Json());
    });

    auto checkOut = [&server](const Request& req, const RoutesShiftSession& who) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        if (auto refused = checkShop(req, *body, who)) return *refused;
        // Nothing to close is an answer, not a failure: "not_in_shift" here would send a
        // terminal that is signing out back to the start-shift screen.
        if (!openShift(server, who.shopId, who.userId)) return demo::ok(false);
        closeShift(server, who.shopId, who.userId);
        return demo::ok(true);
    };
    shiftRoute(server, "PUT", v1 + "/check-out", checkOut);
    shiftRoute(server, "PUT", v2 + "/check-out", checkOut);

    auto withdrawal = [&server](bool manager) {
        return [&server, manager](const Request& req, const RoutesShiftSession& who) {
            const auto body = objectBody(req);
            if (!body) return badBody(req);
            if (auto refused = checkShop(req, *body, who)) return *refused;
            const auto amount = amountOf(*body, "amount");
            if (!amount || *amount <= 0)
                return demo::error(400, QStringLiteral("invalid_amount"), QStringLiteral("The amount must be more than zero"),
                                   req.path);
            const auto type = textOf(*body, "type");
            if (manager && type && *type != QLatin1String("manager_withdrawal") && *type != QLatin1String("purchase_payout"))
                return demo::error(400, QStringLiteral("invalid_withdrawal_type"), {}, req.path);
            Json* shift = openShift(server, who.shopId, who.userId);
            if (!shift) return notInShift(req);
            Json& store = shiftStore(server);
            const int n = store.value("next", 1);
            store["next"] = n + 1;
            (*shift)["withdrawals"].push_back({{"id", "wd-" + std::to_string(n)},
                                               {"time", demo::ss(nowIso())},
                                               {"reason", body->value("reason", Json())},
                                               {"amount", *amount},
                                               {"type", manager ? body->value("type", Json()) : Json()},
                                               {"approvedById", manager ? body->value("approvedById", Json()) : Json()}});
            return demo::ok(true);
        };
    };
    shiftRoute(server, "PUT", v1 + "/withdrawal", withdrawal(false));
    shiftRoute(server, "PUT", v2 + "/withdrawal", withdrawal(true));

    shiftRoute(server, "PUT", v1 + "/add-cash-count", [&server](const Request& req, const RoutesShiftSession& who) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        if (auto refused = checkShop(req, *body, who)) return *refused;
        const auto count = amountOf(*body, "cashCount");
        if (!count) return demo::error(400, QStringLiteral("invalid_cash_count"), {}, req.path);
        const Json note = body->value("cashOverAndShort", Json());
        if (!note.is_null() && !note.is_object()) return badBody(req);
        Json* shift = openShift(server, who.shopId, who.userId);
        if (!shift) return notInShift(req);
        (*shift)["cashCount"] = *count;
        const double expected = demo::orders::shiftCash(server, who.shopId, *shift).net;
        (*shift)["cashOverAndShort"] = Json{{"id", (*shift).value("id", std::string()) + "-count"},
                                            {"reason", note.is_object() ? note.value("reason", Json()) : Json()},
                                            {"amount", *count - expected}};
        return demo::ok(true);
    });

    shiftRoute(server, "GET", v1 + "/cash-safe-setting", [&server](const Request&, const RoutesShiftSession& who) {
        return demo::ok(Json{{"isActive", cashSafeActive(server, who.shopId)}});
    });
    shiftRoute(server, "PUT", v1 + "/cash-safe", [&server](const Request& req, const RoutesShiftSession& who) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        const auto type = textOf(*body, "type");
        const auto action = textOf(*body, "actionType");
        const auto amount = amountOf(*body, "amount");
        if (!type || (*type != QLatin1String("withdraws") && *type != QLatin1String("deposits")) || !action ||
            (*action != QLatin1String("manager_withdraw") && *action != QLatin1String("cash_count")) || !amount)
            return demo::error(400, QStringLiteral("invalid_cash_safe_request"), {}, req.path);
        Json* shift = openShift(server, who.shopId, who.userId);
        if (!shift) return notInShift(req);
        const double move = *type == QLatin1String("deposits") ? *amount : -*amount;
        const double used = (*shift).value("cashSafeUsed", Json(0.0)).get<double>();
        // The shift's figure moves with the safe, or against it where a test asked for that.
        (*shift)["cashSafeUsed"] = used + (cashSafeUsedLowers(server, who.shopId) ? -move : move);
        Json& store = shiftStore(server);
        const int n = store.value("next", 1);
        store["next"] = n + 1;
        (*shift)["cashSafeMoves"].push_back({{"id", "cs-" + std::to_string(n)},
                                             {"time", demo::ss(nowIso())},
                                             {"type", demo::ss(*type)},
                                             {"actionType", demo::ss(*action)},
                                             {"amount", *amount},
                                             {"reason", body->value("reason", Json())},
                                             {"approvedById", body->value("approvedById", Json())}});
        // The shop's safe keeps its balance across shifts, until the next reset.
        Json& balances = server.state()["cashSafeBalance"];
        if (!balances.is_object()) balances = Json::object();
        balances[demo::ss(who.shopId)] = balances.value(demo::ss(who.shopId), 0.0) + move;
        return demo::ok(true);
    });

    shiftRoute(server, "GET", QStringLiteral("/api/v1/kiosk/employees/shift"),
               [&server](const Request&, const RoutesShiftSession& who) {
                   Json out = Json::array();
                   const Json& open = shiftStore(server)["open"];
                   const auto shop = open.find(demo::ss(who.shopId));
                   if (shop != open.end())
                       for (const auto& [user, shift] : shop->items()) out.push_back(shift.value("employee", Json::object()));
                   return demo::ok(out);
               });
    // The terminal's card figures of the shop's fixture ("closeBatch": totals, tips, the staff
    // who share them), with the employees on shift who are not listed there; after a batch
    // close the totals and tips of the open batch are 0.
    shiftRoute(server, "GET", QStringLiteral("/api/v1/kiosk/transactions/employees"),
               [&server](const Request&, const RoutesShiftSession& who) {
                   Json figures = shopFixture(server, who.shopId).value("closeBatch", Json::object());
                   if (demo::orders::store(server, who.shopId).value("batchClosed", false)) {
                       figures["transactionTotalAmount"] = 0;
                       figures["tipTotal"] = 0;
                   }
                   Json employees = figures.value("employees", Json::array());
                   const Json& open = shiftStore(server)["open"];
                   const auto shop = open.find(demo::ss(who.shopId));
                   if (shop != open.end())
                       for (const auto& [user, shift] : shop->items()) {
                           const Json e = shift.value("employee", Json::object());
                           const bool listed = std::any_of(employees.begin(), employees.end(), [&](const Json& x) {
                               return x.value("id", Json()) == e.value("id", Json());
                           });
                           if (!listed) employees.push_back(e);
                       }
                   return demo::ok(Json{{"transactionTotalAmount", figures.value("transactionTotalAmount", Json(0))},
                                        {"tipTotal", figures.value("tipTotal", Json(0))},
                                        {"employees", employees}});
               });

    // The employee's shifts that began on the day starting at "date".
    shiftRoute(server, "GET", QStringLiteral("/api/v1/shift/employee"),
               [&server](const Request& req, const RoutesShiftSession& who) {
                   const auto day = instantOf(req.queryValue(QStringLiteral("date")));
                   if (!day)
                       return demo::error(400, QStringLiteral("invalid_date"),
                                          QStringLiteral("\"date\" must be an ISO-8601 instant"), req.path);
                   Json out = Json::array();
                   for (const auto& s : shiftsOf(server, who))
                       if (checkedInWithin(s, *day, day->addDays(1))) out.push_back(summaryOf(server, who.shopId, s));
                   return demo::ok(out);
               });
    shiftRoute(server, "GET", v2 + "/clock-in-out", [&server](const Request& req, const RoutesShiftSession& who) {
        const auto from = instantOf(req.queryValue(QStringLiteral("startDate")));
        const auto to = instantOf(req.queryValue(QStringLiteral("endDate")));
        if (!from || !to)
            return demo::error(400, QStringLiteral("invalid_date"),
                               QStringLiteral("\"startDate\" and \"endDate\" must be ISO-8601 instants"), req.path);
        Json out = Json::array();
        for (const auto& s : shiftsOf(server, who))
            if (checkedInWithin(s, *from, to->addMSecs(1)))
                out.push_back({{"id", s["id"]},
                               {"checkInTime", s["checkInTime"]},
                               {"checkOutTime", s["checkOutTime"]},
                               {"incrementId", s["incrementId"]}});
        return demo::ok(out);
    });
    shiftRoute(server, "GET", v2 + "/clock-in-out/:id", [&server](const Request& req, const RoutesShiftSession& who) {
        for (const auto& s : shiftsOf(server, who)) {
            if (s.value("id", "") != demo::ss(req.param("id"))) continue;
            // What the period sold, from its own orders, as the open shift's report gives it.
            const QString shopId = QString::fromStdString(s.value("shopId", ""));
            Json detail = modelOf(server, shopId, s);
            for (const char* k : {"incrementId", "shopId", "tenantId"}) detail[k] = s.value(k, Json());
            detail["generatedReportOn"] = demo::ss(nowIso());
            detail["soldOrders"] = summaryOf(server, shopId, s)["soldOrders"];
            return demo::ok(withReport(server, shopId, std::move(detail)));
        }
        return demo::error(404, QStringLiteral("shift_not_found"), QStringLiteral("No shift with this id"), req.path);
    });

    // Test control: a past (or still open) shift of an employee at a shop, as if it had been
    // worked then. {"userId", "shopId", "checkInTime", "checkOutTime" (null: still open),
    // "startingCash", "withdrawals": [{"reason", "amount"}], "cashCount", "reason"}; answers its id.
    server.route("POST", QStringLiteral("/__control/shifts"), [&server](const Request& req) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        const auto userId = textOf(*body, "userId");
        const auto shopId = textOf(*body, "shopId");
        const auto in = instantOf(textOf(*body, "checkInTime"));
        const Json outText = body->value("checkOutTime", Json());
        const auto out =
            instantOf(outText.is_string() ? std::optional<QString>(demo::qs(outText.get<std::string>())) : std::nullopt);
        if (!userId || !shopId || !in || (!outText.is_null() && !out) || !server.findUser(*userId))
            return demo::error(400, QStringLiteral("invalid_shift"), {}, req.path);
        Json& store = shiftStore(server);
        const int n = store.value("next", 1);
        store["next"] = n + 1;
        Json withdrawals = Json::array();
        for (const auto& w : body->value("withdrawals", Json::array()))
            withdrawals.push_back({{"id", "wd-" + std::to_string(n) + "-" + std::to_string(withdrawals.size() + 1)},
                                   {"time", demo::ss(in->toUTC().toString(Qt::ISODateWithMs))},
                                   {"reason", w.value("reason", Json())},
                                   {"amount", w.value("amount", 0.0)},
                                   {"type", nullptr},
                                   {"approvedById", nullptr}});
        const Json* user = server.findUser(*userId);
        const Json info = user->value("user", Json::object());
        Json shift{{"id", "shift-" + std::to_string(n)},
                   {"incrementId", n},
                   {"checkInTime", demo::ss(in->toUTC().toString(Qt::ISODateWithMs))},
                   {"checkOutTime", out ? Json(demo::ss(out->toUTC().toString(Qt::ISODateWithMs))) : Json()},
                   {"employeeId", demo::ss(*userId)},
                   {"tenantId", info.value("tenantId", Json())},
                   {"shopId", demo::ss(*shopId)},
                   {"startingCash", amountOf(*body, "startingCash").value_or(0)},
                   {"withdrawals", withdrawals},
                   {"employee", Json{{"id", info.value("id", Json())},
                                     {"firstname", info.value("firstname", Json())},
                                     {"lastname", info.value("lastname", Json())}}}};
        if (const auto count = amountOf(*body, "cashCount")) {
            shift["cashCount"] = *count;
            shift["cashOverAndShort"] = Json{{"id", shift["id"].get<std::string>() + "-count"},
                                             {"reason", body->value("reason", Json())},
                                             {"amount", *count - demo::orders::shiftCash(server, *shopId, shift).net}};
        }
        if (out) {
            store["closed"].push_back(shift);
        } else {
            closeShift(server, *shopId, *userId);
            store["open"][demo::ss(*shopId)][demo::ss(*userId)] = shift;
        }
        return demo::ok(shift["id"]);
    });

    // The open shift of the shop in the path (a shop id, not a shift id). Last, so that the
    // fixed paths beside it match first.
    shiftRoute(server, "GET", v1 + "/:shopId", [&server](const Request& req, const RoutesShiftSession& who) {
        const Json* shift = openShift(server, req.param("shopId"), who.userId);
        return demo::ok(shift ? withSales(server, req.param("shopId"), summaryOf(server, req.param("shopId"), *shift)) : Json());
    });
    shiftRoute(server, "GET", v2 + "/:shopId", [&server](const Request& req, const RoutesShiftSession& who) {
        const Json* shift = openShift(server, req.param("shopId"), who.userId);
        return demo::ok(shift ? withReport(server, req.param("shopId"), modelOf(server, req.param("shopId"), *shift)) : Json());
    });

    // Test control: a shop's safe, its balance in cents (deposits add, withdrawals subtract)
    // and whether the shop uses it. GET /__control/cash-safe?shopId=shop-nyc
    server.route("GET", QStringLiteral("/__control/cash-safe"), [&server](const Request& req) {
        const auto shopId = req.queryValue(QStringLiteral("shopId"));
        if (!shopId || shopId->isEmpty())
            return demo::error(400, QStringLiteral("shop_required"), QStringLiteral("\"shopId\" names the shop"), req.path);
        const Json& balances = server.state()["cashSafeBalance"];
        const double balance = balances.is_object() ? balances.value(demo::ss(*shopId), 0.0) : 0.0;
        return demo::ok(Json{{"shopId", demo::ss(*shopId)}, {"balance", balance}, {"isActive", cashSafeActive(server, *shopId)}});
    });

    // Test control: figures of a shop's shift report (the open shift's and every period's), given
    // over the fixture and the shift's own until the next reset; a later call replaces them.
    // {"shopId": "shop-nyc", "report": {"stockLog": {...}, "cashCount": 1000, "cashSafeUsed": 0}}
    server.route("POST", QStringLiteral("/__control/shift-report"), [&server](const Request& req) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        const auto shopId = textOf(*body, "shopId");
        const auto report = body->find("report");
        if (!shopId || shopId->isEmpty() || report == body->end() || !report->is_object())
            return demo::error(400, QStringLiteral("invalid_shift_report"),
                               QStringLiteral("\"shopId\" must be a shop id and \"report\" an object"), req.path);
        Json& set = server.state()["shiftReport"];
        if (!set.is_object()) set = Json::object();
        set[demo::ss(*shopId)] = *report;
        return demo::ok(true);
    });

    // Test control: the figures a test gave for the shop's report (null when none).
    // GET /__control/shift-report?shopId=shop-nyc
    server.route("GET", QStringLiteral("/__control/shift-report"), [&server](const Request& req) {
        const auto shopId = req.queryValue(QStringLiteral("shopId"));
        const Json& set = server.state()["shiftReport"];
        if (!shopId || !set.is_object() || !set.contains(demo::ss(*shopId))) return demo::ok(Json());
        return demo::ok(set[demo::ss(*shopId)]);
    });

    // Test control: which way a shop's cash-safe figure ("cashSafeUsed") moves, until the next
    // reset: {"shopId": "shop-nyc", "deposits": "lower"} (or "raise", the default).
    server.route("POST", QStringLiteral("/__control/cash-safe-figure"), [&server](const Request& req) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        const auto shopId = textOf(*body, "shopId");
        const auto way = textOf(*body, "deposits");
        if (!shopId || shopId->isEmpty() || !way || (*way != QLatin1String("lower") && *way != QLatin1String("raise")))
            return demo::error(400, QStringLiteral("invalid_cash_safe_figure"),
                               QStringLiteral("\"shopId\" must be a shop id and \"deposits\" \"lower\" or \"raise\""), req.path);
        Json& set = server.state()["cashSafeUsedLowers"];
        if (!set.is_object()) set = Json::object();
        set[demo::ss(*shopId)] = *way == QLatin1String("lower");
        return demo::ok(true);
    });

    // Test control: whether a shop uses a cash safe, until the next reset.
    // {"shopId": "shop-nyc", "isActive": true}
    server.route("POST", QStringLiteral("/__control/cash-safe"), [&server](const Request& req) {
        const auto body = objectBody(req);
        if (!body) return badBody(req);
        const auto shopId = textOf(*body, "shopId");
        const auto active = body->find("isActive");
        if (!shopId || shopId->isEmpty() || active == body->end() || !active->is_boolean())
            return demo::error(400, QStringLiteral("invalid_cash_safe_setting"),
                               QStringLiteral("\"shopId\" must be a shop id and \"isActive\" true or false"), req.path);
        Json& set = server.state()["cashSafeActive"];
        if (!set.is_object()) set = Json::object();
        set[demo::ss(*shopId)] = active->get<bool>();
        return demo::ok(true);
    });
}
