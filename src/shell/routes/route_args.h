#pragma once
// Argument records of the named routes. A route tests its argument by its exact record kind;
// anything else (no argument included) takes the route's fallback. Fields that carry records of
// other areas (a table, an order, a product or cart line) travel as QVariant until those screens
// take them over.
#include <QString>
#include <QVariant>
#include <any>
#include <optional>

namespace pos {

using RouteArguments = std::any;  // empty: no argument

struct HomeArgs {
    bool flag = true;
};
struct PaymentArgs {
    QString orderId;
    bool isGiftCard = false;
};
struct TableOrderArgs {
    QVariant table;
};
// true when the kitchen or serving page is the root of the stack, false when pushed over a page.
struct ServingOrderArgs {
    bool flag = false;
};
struct SplitOrderArgs {
    QVariant order;
};
struct PosOrderArgs {
    bool isOnlineOrder = false;
};
struct StartShiftArgs {
    bool newShift = false;
};
struct SettingScreenArgs {
    std::optional<int> firstIndex;
    std::optional<int> secondIndex;
};
struct CartArgs {
    bool isGiftCardCart = false;
    bool showBottomBar = false;
};
struct OrderEditArgs {
    bool fromPayment = false;
};
struct ProductDetailArgs {
    QVariant product;
    QVariant cartItem;
    bool isEdit = false;
};
struct PosOrderDetailNestedArgs {
    QString orderId;
    QString title;
};

template <class T>
const T* routeArg(const RouteArguments& args) {
    return std::any_cast<T>(&args);
}

}  // namespace pos
