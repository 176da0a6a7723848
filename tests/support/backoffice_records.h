#pragma once
// What the demo back office holds, read back the way a road test checks a screen against it: a
// shop's orders with their lines and payments (the REST reads a signed-in terminal makes), the
// kitchen display's orders (read as the shop's cook), the online payments waiting for their
// outcome and the open shift's figures (the control API). Each read answers the reply's "data",
// or null after recording a test failure that names the route.
//
//   test::BackofficeRecords records(*app.demo, "shop-hcm");
//   const auto order = records.newestOrder();
//   EXPECT_EQ(test::BackofficeRecords::paid(order, "cash"), dong(29000));
#include "common/core/json_library.h"
#include "support/demo_backoffice.h"

#include <QString>
#include <set>
#include <string>

namespace pos::test {

class BackofficeRecords {
public:
    BackofficeRecords(DemoBackoffice& demo, QString shopId, QString userId = QStringLiteral("user-manager"),
                      QString cookId = QStringLiteral("user-kitchen"));

    QString shopId() const { return shopId_; }

    // An authorised read as the user at the shop.
    nlohmann::json get(const QString& path);
    // The shop's orders, newest first (the history's first page of `pageSize`).
    nlohmann::json orders(int pageSize = 50);
    nlohmann::json order(const QString& id);
    // The newest order the shop holds, or null when it holds none.
    nlohmann::json newestOrder();
    // The ids of every order the shop holds now: a step notes them before it sells, and then
    // finds the one order its sale made among those that are new.
    std::set<std::string> orderIds();
    // The orders made since `known` was taken, oldest first.
    nlohmann::json ordersSince(const std::set<std::string>& known);

    // The kitchen display's open orders, read as the shop's cook, and the one of an order.
    nlohmann::json kitchenOrders();
    nlohmann::json kitchenOrder(const std::string& orderId);

    // The online payments waiting for their outcome at this shop, oldest first.
    nlohmann::json pendingOnlinePayments();
    // Decides a waiting online payment now ("succeeded" or "failed"); false when it no longer waits.
    bool decideOnlinePayment(const std::string& transactionId, const char* outcome = "succeeded");

    // The open shift's figures of the signed-in user (GET /api/v1/kiosk/management/shift/:shopId).
    nlohmann::json shiftFigures();

    // What an order's payments of `method` (every method when null) took, tips left out, over the
    // payments that succeeded; and those payments.
    static double paid(const nlohmann::json& order, const char* method = nullptr);
    static nlohmann::json succeededPayments(const nlohmann::json& order);
    // The order's refunds as the back office recorded them: the payments of type "refund".
    static double refunded(const nlohmann::json& order);

private:
    QString tokenOf(const QString& userId);
    DemoBackoffice& demo_;
    QString shopId_;
    QString userId_;
    QString cookId_;
    QString userToken_;
    QString cookToken_;
};

}  // namespace pos::test
