#pragma once
// What an order on the back end allows and still owes, computed on every call from the order,
// its lines and transactions, the signed-in session and the build's brand. Nothing is rounded.
#include "data/models/order/order.h"

#include <utility>
#include <vector>

namespace pos {

namespace OrderExt {
// Amount still to pay: grand total less what succeeded transactions paid without their tips;
// never below 0.
double unpaidAmount(const Order& o);
bool isPaid(const Order& o);
double tipAmount(const Order& o);
// Received per method, in the order methods first appear; tips included; methods whose sum is
// 0 or less are dropped.
std::vector<std::pair<PaymentMethodTypeEnum, double>> succeededTransactions(const Order& o);
double cashReceived(const Order& o);
double creditReceived(const Order& o);  // card terminal and credit

std::vector<OrderItem> remainItems(const Order& o);
std::vector<OrderItem> kitchenItems(const Order& o);
qint64 kitchenItemCount(const Order& o);
bool isServing(const Order& o);
bool hasBillableOrGiftCard(const Order& o);

bool canAction(const Order& o);
bool canEdit(const Order& o);
bool canPay(const Order& o);
bool canCancel(const Order& o);
bool canPrint(const Order& o);
bool canRecall(const Order& o);
}  // namespace OrderExt

}  // namespace pos
