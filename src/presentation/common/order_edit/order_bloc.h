#pragma once
// The holder of the order being edited: loading a placed order, marking its lines for removal,
// time-billed stays, the header, the discounts and coupon priced by the back end, and saving the
// edit (void) or sending it to recall. The lines added in the edit are sold into an edit cart of
// the cart holder, which this holder mirrors.
#include "common/core/latest_only.h"
#include "common/core/state_holder.h"
#include "data/repositories/order/order_edit_request.h"
#include "presentation/common/order_edit/order_events.h"
#include "presentation/common/order_edit/order_state.h"

#include <QCoroTask>
#include <functional>
#include <memory>

namespace pos {

class CartBloc;
class DiscountBloc;
class OrderEditInteractor;
struct CartState;

struct OrderBlocOptions {
    std::function<bool()> isOmbrix{};  // seats exist only in that brand's builds; default: the build's brand
};

class OrderBloc : public Bloc<OrderState> {
    Q_OBJECT
public:
    OrderBloc(std::shared_ptr<CartBloc> cart, std::shared_ptr<DiscountBloc> discounts,
              std::shared_ptr<OrderEditInteractor> interactor, OrderBlocOptions options = {});

    // Getters over the current state.
    bool isEditOrder() const { return state().order.has_value(); }
    const EditOrderMetadata& metadata() const { return state().metadata; }
    const std::vector<Discount>& discountsSelected() const { return state().discountsSelected; }
    const std::optional<QString>& approvedById() const { return state().approvedById; }
    double discountAmount() const { return state().discountAmount; }
    double subTotal() const { return OrderStateExt::subTotal(state()); }
    double totalTaxAmount() const { return OrderStateExt::totalTaxAmount(state()); }
    double extraFee() const { return OrderStateExt::extraFee(state()); }
    double totalAmount() const { return OrderStateExt::totalAmount(state()); }
    bool invalidDineIn() const { return OrderStateExt::invalidDineIn(state()); }
    bool invalidTogo() const { return OrderStateExt::invalidTogo(state()); }
    bool invalidCustomer() const { return OrderStateExt::invalidCustomer(state()); }
    bool hasSeat() const;
    // The cart the edit's new lines are sold into (empty while no order is loaded).
    const QString& editCartId() const { return editCartId_; }

    // Whether a stay of this product is still running on the order or among the added lines.
    bool checkBillableProcessing(const QString& productId) const;
    static bool compareProducts(const Product& a, const Product& b);
    // The order as the back end has it now, or nothing when it cannot be read; changes no state.
    QCoro::Task<std::optional<Order>> getOrder(QString orderId);
    // The save body of the current edit (the same for void and recall).
    VoidOrderRequest voidRequest() const;

private:
    void registerLoadHandlers();
    void registerLineHandlers();
    void registerDiscountHandlers();
    void registerSaveHandlers();
    void onCartState(const CartState& cart);

    QCoro::Task<> onAddOrder(AddOrderEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onAddOrderWithId(AddOrderWithIdEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onGetProducts(OrderGetProductsEvent e, Emitter<OrderState> emit);
    void reset(Emitter<OrderState>& emit, bool keepTable);
    QCoro::Task<> onRemove(OrderRemoveOrderItemEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onUndo(OrderUndoOrderItemEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onDuplicate(OrderDuplicateItemEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onBillable(UpdateBillableMetadataEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onApplyDiscount(Emitter<OrderState> emit);
    QCoro::Task<> onGetCoupon(OrderGetCouponEvent e, Emitter<OrderState> emit);
    QCoro::Task<> onSave(OrderCallback callback, bool recall, Emitter<OrderState> emit);
    QCoro::Task<> onCheckUniqueTicket(OrderCheckUniqueTicketEvent e, Emitter<OrderState> emit);

    // A save whose outcome is unknown, kept until the back office has shown what became of it:
    // the edit is not sent again before. `before`: the order as loaded; `load`: its generation.
    struct UnresolvedSave {
        VoidOrderRequest request;
        Order before;
        bool recall = false;
        quint64 load = 0;
    };
    enum class EditSaveCheck { applied, notApplied };
    // Reads the order back; nothing when it cannot be read or shows neither outcome.
    QCoro::Task<std::optional<EditSaveCheck>> checkSave(UnresolvedSave save);
    // A save the back office took (answered, or found after a lost reply): the edit ends.
    void finishSave(const VoidOrderRequest& done, bool recalled, const QString& cartId, quint64 load,
                    const OrderCallback& callback, Emitter<OrderState>& emit);

    // The state with the loaded order's lines replaced.
    OrderState withLines(std::vector<OrderItem> lines) const;
    bool included() const;

    std::shared_ptr<CartBloc> cart_;
    std::shared_ptr<DiscountBloc> discounts_;
    std::shared_ptr<OrderEditInteractor> interactor_;
    OrderBlocOptions options_;
    Subscription cartLink_;
    QString editCartId_;
    // Every load and reset starts a new generation: answers of an earlier one are dropped.
    LatestOnly loadSeq_;
    // Only the answer of the latest discount request is applied.
    LatestOnly applySeq_;
    std::optional<UnresolvedSave> unresolvedSave_;
};

}  // namespace pos
