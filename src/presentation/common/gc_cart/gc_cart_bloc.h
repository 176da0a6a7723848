#pragma once
// The gift-card sale: its own cart of gift-card lines, the buyer and the outcome of placing it.
#include "common/core/state_holder.h"
#include "common/network/base_response.h"
#include "data/models/catalog/shop.h"
#include "data/models/order/customer.h"
#include "data/remote/order/place_order_request.h"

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
};

class GCCartInteractorImpl final : public GCCartInteractor {
public:
    GCCartInteractorImpl(std::shared_ptr<OrderRepository> orders, std::shared_ptr<DataManager> data)
        : orders_(std::move(orders)), data_(std::move(data)) {}
    std::optional<Shop> getShop() override;
    QCoro::Task<BaseResponse<PlaceOrderRes>> placeOrder(PlaceOrderRequest request) override;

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
    // Empty, except "order_state_unknown" when placing timed out or lost its connection.
    QString error;

    struct Patch {
        std::optional<std::vector<GiftCard>> items{};
        std::optional<PlaceOrderRes> order{};
        std::optional<GCCartStatus> status{};
        std::optional<QString> error{};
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
struct RemoveItemGCCartEvent { GiftCard giftCard; };
struct UpdateCustomerGCEvent { std::optional<Customer> customer; };
struct ClearGCCartEvent {};
struct PlaceOrderGCEvent {};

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
    std::shared_ptr<GCCartInteractor> interactor_;
};

}  // namespace pos
