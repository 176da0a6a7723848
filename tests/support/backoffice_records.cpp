#include "support/backoffice_records.h"

#include "support/loopback_service.h"

#include <gtest/gtest.h>
#include <algorithm>

namespace pos::test {

using Json = nlohmann::json;

BackofficeRecords::BackofficeRecords(DemoBackoffice& demo, QString shopId, QString userId, QString cookId)
    : demo_(demo), shopId_(std::move(shopId)), userId_(std::move(userId)), cookId_(std::move(cookId)) {}

QString BackofficeRecords::tokenOf(const QString& userId) {
    const QString token = demo_.token(userId, shopId_);
    if (token.isEmpty()) ADD_FAILURE() << "the back office gives no token for " << userId.toStdString();
    return token;
}

namespace {
Json dataOf(const std::pair<int, QByteArray>& reply, const QString& path) {
    const Json j = Json::parse(reply.second.toStdString(), nullptr, false);
    if (reply.first != 200 || !j.is_object()) {
        ADD_FAILURE() << "the back office answers " << reply.first << " to " << path.toStdString() << ": "
                      << reply.second.left(400).toStdString();
        return nullptr;
    }
    return j.value("data", Json());
}
}  // namespace

Json BackofficeRecords::get(const QString& path) {
    if (userToken_.isEmpty()) userToken_ = tokenOf(userId_);
    return dataOf(callLoopback(demo_.port(), "GET", path, {}, userToken_), path);
}

Json BackofficeRecords::orders(int pageSize) {
    const Json page = get(QStringLiteral("/api/v1/kiosk/pos/orders?orderStatus=all&pageIndex=1&pageSize=%1").arg(pageSize));
    return page.is_object() ? page.value("data", Json::array()) : Json::array();
}

Json BackofficeRecords::order(const QString& id) { return get(QStringLiteral("/api/v1/kiosk/pos/order/") + id); }

Json BackofficeRecords::newestOrder() {
    const Json list = orders(1);
    return list.empty() ? Json() : list.front();
}

std::set<std::string> BackofficeRecords::orderIds() {
    std::set<std::string> ids;
    for (const Json& o : orders(500)) ids.insert(o.value("id", std::string()));
    return ids;
}

Json BackofficeRecords::ordersSince(const std::set<std::string>& known) {
    Json out = Json::array();
    for (const Json& o : orders(500))
        if (!known.contains(o.value("id", std::string()))) out.push_back(o);
    std::reverse(out.begin(), out.end());
    return out;
}

Json BackofficeRecords::kitchenOrders() {
    if (cookToken_.isEmpty()) cookToken_ = tokenOf(cookId_);
    const QString path = QStringLiteral("/api/v1/kds/management/orders");
    const Json list = dataOf(callLoopback(demo_.port(), "GET", path, {}, cookToken_), path);
    return list.is_array() ? list : Json::array();
}

Json BackofficeRecords::kitchenOrder(const std::string& orderId) {
    // The display lists an order of the counter under the order's own id.
    for (const Json& o : kitchenOrders())
        if (o.value("id", std::string()) == orderId) return o;
    return nullptr;
}

Json BackofficeRecords::pendingOnlinePayments() {
    const Json all = controlReplyData(demo_.call("GET", QStringLiteral("/__control/online-payment/pending")));
    Json out = Json::array();
    if (all.is_array())
        for (const Json& p : all)
            if (p.value("shopId", std::string()) == shopId_.toStdString()) out.push_back(p);
    return out;
}

bool BackofficeRecords::decideOnlinePayment(const std::string& transactionId, const char* outcome) {
    const Json body{{"shopId", shopId_.toStdString()}, {"transactionId", transactionId}, {"outcome", outcome}};
    return demo_.call("POST", QStringLiteral("/__control/online-payment/decide"), QByteArray::fromStdString(body.dump())).first ==
           200;
}

Json BackofficeRecords::shiftFigures() { return get(QStringLiteral("/api/v1/kiosk/management/shift/") + shopId_); }

Json BackofficeRecords::succeededPayments(const Json& order) {
    Json out = Json::array();
    for (const Json& t : order.value("orderTransactions", Json::array()))
        if (t.value("status", std::string()) == "succeeded" && t.value("transactionType", std::string()) != "tip")
            out.push_back(t);
    return out;
}

double BackofficeRecords::paid(const Json& order, const char* method) {
    double sum = 0;
    for (const Json& t : succeededPayments(order))
        if (!method || t.value("paymentMethod", std::string()) == method)
            sum += t.value("amount", 0.0) - (t.contains("tip") && t["tip"].is_number() ? t["tip"].get<double>() : 0.0);
    return sum;
}

double BackofficeRecords::refunded(const Json& order) {
    return order.contains("refundedAmount") && order["refundedAmount"].is_number() ? order["refundedAmount"].get<double>() : 0.0;
}

}  // namespace pos::test
