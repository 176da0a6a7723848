#pragma once
// Placing a sale under the rule of every call that moves money or places an order
// (common/core/unsure_move.h): the placement is sent once; where its reply does not tell, the
// order history is read for what the back office made of it; it is sent again only where the
// history shows nothing like it. An order is taken as the sale's only where it can be told apart
// from every other sale (the one look-alike made after it left that no other cart placed);
// otherwise the orders found are the cashier's to decide. Each holder of carts (the selling
// carts, the gift-card sale) keeps one, every cart of it under its own key.
#include "common/core/date_time.h"
#include "common/core/unsure_move.h"
#include "common/network/base_response.h"
#include "data/repositories/order/place_order_request.h"
#include "presentation/common/cart/placement_lookup.h"

#include <QCoroTask>
#include <QSet>
#include <exception>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace pos {

// What one tap on Place came to.
struct PlacementTry {
    MoveOutcome outcome = MoveOutcome::unknown;
    PlaceOrderRequest request{};                // the placement the outcome is of
    std::optional<PlaceOrderRes> order{};       // done: the order placed
    bool afterCheck = false;                    // done: found on the history after a reply that did not tell
    std::exception_ptr refusal{};               // refused: why
    bool lookupFailed = false;                  // unknown: the history could not be read
    std::vector<PlacedCandidate> candidates{};  // unknown: the orders it cannot tell apart from other sales
    bool gone = false;                          // the holder closed meanwhile: nothing is to be shown
};

// The reply of a placement made of the order found for it on the back office.
PlaceOrderRes placedOrderFound(const QString& orderId);

class SalePlacements {
public:
    using Send = std::function<QCoro::Task<BaseResponse<PlaceOrderRes>>(PlaceOrderRequest)>;
    // The orders that may be what the back office made of a placement sent at a time; those of
    // the ids given are marked as held elsewhere. A failed read raises.
    using Lookup = std::function<QCoro::Task<PlacementLookup>(PlaceOrderRequest, DateTime, std::vector<QString>)>;

    // `what` names the sale in the log ("order", "gift-card order").
    SalePlacements(Send send, Lookup lookup, QString what);

    // One tap on Place of the cart `key`. An earlier placement of it whose outcome is unknown is
    // looked up first, and nothing is sent while the history cannot tell; then `request()` is
    // made and sent once. `gone()` tells that the holder closed: nothing is sent after that.
    QCoro::Task<PlacementTry> place(QString key, std::function<PlaceOrderRequest()> request, std::function<bool()> gone);

    // Whether a placement of `key` waits for the back office or the cashier to tell.
    bool unresolved(const QString& key) const;
    // The cashier took `orderId` of the orders `shown` as the sale of `key`: the placement it is
    // of, or nothing when it is none of them or another cart holds it (never this sale's).
    std::optional<PlaceOrderRequest> take(const QString& key, const QString& orderId, const std::vector<PlacedCandidate>& shown);
    // The cashier named every order `shown` as another sale: later lookups of `key` leave them out.
    void otherSales(const QString& key, const std::vector<PlacedCandidate>& shown);

private:
    struct PlacementMove {
        QString key;
        PlaceOrderRequest request{};
        DateTime sentAt{};
        // Every tap on Place of one cart is the same sale.
        bool operator==(const PlacementMove& other) const { return key == other.key; }
    };
    // What the send and the reads of one tap saw.
    struct Seen {
        PlaceOrderRequest request{};
        std::optional<PlaceOrderRes> reply{};
        std::exception_ptr refusal{};
        std::optional<QString> placedId{};
        bool lookupFailed = false;
        std::vector<PlacedCandidate> candidates{};
        bool gone = false;
    };
    QCoro::Task<MoveSeen> sendOnce(PlacementMove& move, const std::function<PlaceOrderRequest()>& request,
                                   const std::function<bool()>& gone, Seen& seen);
    QCoro::Task<MoveSeen> readBack(PlacementMove move, Seen& seen);
    void placed(const QString& key, const std::optional<QString>& orderId);

    Send send_;
    Lookup lookup_;
    QString what_;
    std::map<QString, UnsureMove<PlacementMove>> unsure_;  // by cart; entries are kept, their move reset
    std::map<QString, QSet<QString>> otherSales_;           // by cart: orders the cashier named as other sales
    std::vector<QString> placedIds_;                        // the orders placed from these carts
};

}  // namespace pos
