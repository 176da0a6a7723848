#pragma once
// The gift-card sale: its own cart of gift-card lines, the buyer and the outcome of placing it.
#include "common/core/date_time.h"
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/customer.h"
#include "data/repositories/order/place_order_request.h"
#include "presentation/common/cart/sale_placements.h"

#include <QCoroTask>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

class OrderRepository;
class DataManager;

class GCCartInteractor {
public:
    virtual ~GCCartInteractor() = default;
    virtual std::optional<Shop> getShop() = 0;
    virtual QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) = 0;
    // After a placement whose outcome is unknown: the orders that may be what the back office
    // made of `request` (sent at `sentAt`), those of `known` marked as held elsewhere. A failed
    // lookup raises.
    virtual QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                         std::vector<QString> known) = 0;
};

class GCCartInteractorImpl final : public GCCartInteractor {
public:
    GCCartInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<DataManager> data)
        : orders_(std::move(orders)), data_(std::move(data)) {}
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) override;
    QCoro::Task<PlacementLookup> findPlacedOrder(PlaceOrderRequest request, DateTime sentAt,
                                                 std::vector<QString> known) override;

private:
    std::shared_ptr<OrderRepository> orders_;
    std::shared_ptr<DataManager> data_;
};

enum class GCCartStatus { initial, loading, success, failure };

struct GCCartState {
    std::vector<GiftCard> items;
    GCCartStatus status = GCCartStatus::initial;
    std::optional<PlaceOrderRes> order;
    std::optional<Customer> customer;
    // Empty, or when placing failed "order_state_unknown" (the back office could not show what
    // became of it), "order_not_placed" (it shows the sale was not placed) or
    // "order_not_confirmed" (it shows orders like it that cannot be told apart from other sales).
    QString error;
    // The reply was lost and the order was found placed on the back office.
    bool placedAfterCheck = false;
    // With "order_not_confirmed": the orders of the history that may be the sale, for the
    // cashier to decide.
    std::vector<PlacedCandidate> unconfirmed;

    struct Patch {
        std::optional<std::vector<GiftCard>> items{};
        std::optional<PlaceOrderRes> order{};
        std::optional<GCCartStatus> status{};
        std::optional<QString> error{};
        std::optional<bool> placedAfterCheck{};
        std::optional<std::vector<PlacedCandidate>> unconfirmed{};
    };
    GCCartState copyWith(const Patch& p) const;  // keeps the customer
    GCCartState copyWithCustomer(std::optional<Customer> customer) const;
    bool operator==(const GCCartState&) const = default;
};

namespace GCCartStateExt {
double total(const GCCartState& s);
qint64 itemQuantity(const GCCartState& s);
bool validate(const GCCartState& s);
}  // namespace GCCartStateExt

struct AddItemGCEvent {
    GiftCard giftCard;
    bool isEdit = false;
};
struct ReduceItemGCCartEvent {
    GiftCard giftCard;
    std::optional<std::vector<GiftCard>> items{};
};
struct RemoveItemGCCartEvent {
    GiftCard giftCard;
};
struct UpdateCustomerGCEvent {
    std::optional<Customer> customer;
};
struct ClearGCCartEvent {};
struct PlaceOrderGCEvent {};
// The cashier's answer to a sale the back office did not confirm (the state's `unconfirmed`):
// `orderId` is the shown order that is this sale; without one none of them is, and the sale is
// placed once the back office shows nothing else like it.
struct ResolvePlacementGCEvent {
    std::optional<QString> orderId{};
};

class GCCartBloc : public Bloc<GCCartState> {
    Q_OBJECT
public:
    explicit GCCartBloc(std::shared_ptr<GCCartInteractor> interactor);
    std::optional<Customer> customer() const { return state().customer; }
    static bool sameGiftCard(const GiftCard& a, const GiftCard& b);
    // The place-order body of the gift-card sale.
    static PlaceOrderRequest placeOrderRequest(const GCCartState& s, const std::optional<Shop>& shop);

private:
    QCoro::Task<> onPlace(Emitter<GCCartState> emit);
    QCoro::Task<> onResolve(ResolvePlacementGCEvent e, Emitter<GCCartState> emit);
    void adoptPlaced(const PlaceOrderRequest& request, PlaceOrderRes placed, bool afterCheck, Emitter<GCCartState>& emit);

    std::shared_ptr<GCCartInteractor> interactor_;
    SalePlacements placements_;  // the one cart, under the empty key
};

}  // namespace pos
