#include "presentation/features/payment/gift_card/gift_card_sale_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/money_format.h"
#include "data/models/catalog/user_info.h"
#include "generated/message_runtime.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/widgets/dialogs/unconfirmed_placement_question.h"
#include "presentation/common/catalog/customer_bloc.h"
#include "presentation/common/catalog/gift_card_bloc.h"
#include "presentation/common/gc_cart/gc_cart_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/payment/payment_view_support.h"
#include "shell/config/config.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

namespace {
using payment_view::fromRegistry;
using payment_view::s;

QString periodOf(const GiftCard& g) {
    if (!g.periodTimeType) return {};
    const int n = int(g.expiredDate.value_or(0));
    return *g.periodTimeType == PeriodTimeType::months ? s().monthValue(n) : s().yearValue(n);
}

QString expiryOf(const GiftCard& g, bool withTime) {
    const auto date = GiftCardExt::expired(g);
    return date ? DateTimeUtils::shownTime(*date, withTime ? ShownParts::dateTime : ShownParts::date) : QString();
}

void openPaymentOnRoot(const QString& orderId, bool smallDevice) {
    // On a small device the payment starts on its buyer page and returns to the gift cards.
    AppNavigate::pushNamed(QStringLiteral("/payment"), PaymentArgs{orderId, smallDevice});
}
}  // namespace

QString GiftCardSaleTexts::title() const { return s().giftCard(); }
QString GiftCardSaleTexts::quantity() const { return s().quantity(); }
QString GiftCardSaleTexts::ordered() const { return s().ordered(); }
QString GiftCardSaleTexts::expiration() const { return s().expiration(); }
QString GiftCardSaleTexts::value() const { return s().value(); }
QString GiftCardSaleTexts::price() const { return s().price(); }
QString GiftCardSaleTexts::placeOrder() const { return s().placeOrder(); }
QString GiftCardSaleTexts::clearOrder() const { return s().clearOrder(); }
QString GiftCardSaleTexts::subTotal() const { return s().subTotal(); }
QString GiftCardSaleTexts::totalAmount() const { return s().totalAmount(); }

GiftCardSaleViewModel::GiftCardSaleViewModel(QObject* parent)
    : GiftCardSaleViewModel(fromRegistry<GiftCardBloc>("Gift cards"), fromRegistry<GCCartBloc>("Gift cards"),
                            fromRegistry<UserCubit>("Gift cards"), openPaymentOnRoot, parent) {}

GiftCardSaleViewModel::GiftCardSaleViewModel(std::shared_ptr<GiftCardBloc> cards, std::shared_ptr<GCCartBloc> cart,
                                             std::shared_ptr<UserCubit> user, OpenPayment openPayment, QObject* parent)
    : QObject(parent),
      cards_(std::move(cards)),
      cart_(std::move(cart)),
      user_(std::move(user)),
      openPayment_(std::move(openPayment)),
      search_(new GiftCardSearchViewModel(cards_, this)) {
    // Without a loaded configuration the customer-relations switch counts as off.
    const bool crm = Config::isInitialized() && Config::crmEnabled();
    customers_ = new CustomerListViewModel(fromRegistry<CustomerBloc>("Gift cards"), crm, this);
    customers_->setOnChosen([this](const Customer& c) {
        // The customer the sale already has is taken off by the holder.
        if (cart_) cart_->add(UpdateCustomerGCEvent{c});
    });
    if (cards_) cardsSub_ = cards_->listen([this](const GiftCardState&) { Q_EMIT changed(); });
    if (cart_) {
        lastStatus_ = int(cart_->state().status);
        cartSub_ = cart_->listen([this](const GCCartState& st) { onCart(st); });
    }
    if (user_) connect(user_.get(), &StateHolderBase::stateChanged, this, &GiftCardSaleViewModel::changed);
    messages::addLanguageListener(this, [this] {
        Q_EMIT texts_->changed();
        Q_EMIT changed();
    });
}

GiftCardSaleViewModel::~GiftCardSaleViewModel() {
    messages::removeLanguageListener(this);
    cardsSub_.cancel();
    cartSub_.cancel();
}

void GiftCardSaleViewModel::setSmallDevice(bool on) {
    if (on == small_) return;
    small_ = on;
    Q_EMIT changed();
}

// Only a change of the placing status acts: the overlay, the toast, the payment of the sale.
void GiftCardSaleViewModel::onCart(const GCCartState& st) {
    Q_EMIT changed();
    const int status = int(st.status);
    if (status == lastStatus_) return;
    lastStatus_ = status;
    auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
    if (st.status == GCCartStatus::failure) {
        // Orders the back office cannot tell apart from this sale: the cashier decides.
        if (st.error == toString(CartErrorType::order_not_confirmed)) {
            spawn(decideUnconfirmed(st.unconfirmed), QStringLiteral("GiftCardSaleViewModel.unconfirmedPlacement"));
            return;
        }
        // Whether a sale whose reply was lost was placed is said as the back office showed it.
        if (toasts) toasts->showError(st.error.isEmpty() ? s().networkFailed() : cartErrorMessage(st.error), s().notification());
        return;
    }
    if (st.status != GCCartStatus::success) return;
    if (toasts) toasts->showSuccess(st.placedAfterCheck ? s().orderFoundAfterCheck() : s().orderSuccess(), s().notification());
    const QString orderId = st.order ? st.order->orderId.value_or(QString()) : QString();
    if (!orderId.isEmpty() && openPayment_) openPayment_(orderId, small_);
    cart_->add(ClearGCCartEvent{});
}

QVariantList GiftCardSaleViewModel::cards() const {
    QVariantList out;
    if (!cards_) return out;
    for (const GiftCard& g : cards_->state().giftCards) {
        const double price = g.price * double(g.quantity);
        const bool discounted = price != g.balance;
        out << rowValue(GiftCardTile{.name = g.name.value_or(QString()),
                                     .image = g.image.value_or(QString()),
                                     .price = formatCurrency(price),
                                     .balance = formatCurrency(g.balance),
                                     .discounted = discounted,
                                     .save = discounted ? s().saveValue(formatCurrency(g.balance - g.price)) : QString(),
                                     .expiry = expiryOf(g, small_),
                                     .badge = periodOf(g)});
    }
    return out;
}

bool GiftCardSaleViewModel::loading() const { return cards_ && cards_->state().status == ListStatus::loading; }
bool GiftCardSaleViewModel::hasReachMax() const { return cards_ && cards_->state().hasReachMax; }

GiftCardDetail GiftCardSaleViewModel::detail() const {
    if (!detailCard_) return {};
    const GiftCard& g = *detailCard_;
    return {.name = g.name.value_or(QString()),
            .image = g.image.value_or(QString()),
            .description = g.description.value_or(QString()),
            .price = formatCurrency(g.price),
            .value = formatCurrency(g.balance),
            .expiry = expiryOf(g, true)};
}

QString GiftCardSaleViewModel::detailButton() const { return detailEdit_ ? s().editItem() : s().add(); }

QString GiftCardSaleViewModel::detailAmount() const {
    return detailCard_ ? formatCurrency(detailCard_->price * double(quantity_)) : QString();
}

QVariantList GiftCardSaleViewModel::lines() const {
    QVariantList out;
    if (!cart_) return out;
    for (const GiftCard& g : cart_->state().items) {
        const QString expiry = expiryOf(g, false);
        out << rowValue(GiftCardLine{.uuid = g.uuid.value_or(QString()),
                                     .name = g.name.value_or(QString()),
                                     .quantity = int(g.quantity),
                                     .amount = formatCurrency(g.price * double(g.quantity)),
                                     .worth = s().giftCardWorth() + formatCurrency(g.balance),
                                     .expiry = expiry.isEmpty() ? QString() : s().expirationDate() + expiry});
    }
    return out;
}

QString GiftCardSaleViewModel::total() const { return formatCurrency(cart_ ? GCCartStateExt::total(cart_->state()) : 0.0); }
QString GiftCardSaleViewModel::count() const {
    return s().countItem(cart_ ? int(GCCartStateExt::itemQuantity(cart_->state())) : 0);
}
bool GiftCardSaleViewModel::canPlace() const { return cart_ && GCCartStateExt::validate(cart_->state()) && !placing(); }
bool GiftCardSaleViewModel::placing() const { return cart_ && cart_->state().status == GCCartStatus::loading; }

double GiftCardSaleViewModel::totalAmount() const { return cart_ ? GCCartStateExt::total(cart_->state()) : 0.0; }
int GiftCardSaleViewModel::itemQuantity() const { return cart_ ? int(GCCartStateExt::itemQuantity(cart_->state())) : 0; }

QString GiftCardSaleViewModel::customerName() const {
    const auto c = cart_ ? cart_->customer() : std::nullopt;
    if (!c) return {};
    return small_ ? CustomerExt::info(*c) : CustomerExt::name(*c);
}

bool GiftCardSaleViewModel::cartBarShown() const {
    const bool mayOrder = user_ && user_->state().user && UserExt::canCreateOrder(*user_->state().user);
    return mayOrder && cart_ && !cart_->state().items.empty();
}

void GiftCardSaleViewModel::start() {
    if (started_ || !cards_) return;
    started_ = true;
    cards_->add(GetGiftCardsEvent{});
}

void GiftCardSaleViewModel::refresh() {
    if (cards_) cards_->add(GetGiftCardsEvent{.page = 1});
}

void GiftCardSaleViewModel::loadMore() {
    if (cards_ && !hasReachMax() && !loading()) cards_->add(GetGiftCardsEvent{});
}

void GiftCardSaleViewModel::addCard(int index) {
    if (!cards_ || !cart_ || index < 0 || index >= int(cards_->state().giftCards.size())) return;
    cart_->add(AddItemGCEvent{cards_->state().giftCards[size_t(index)].copyWith({.quantity = 1}), false});
}

void GiftCardSaleViewModel::openCard(int index) {
    if (!cards_ || index < 0 || index >= int(cards_->state().giftCards.size())) return;
    detailCard_ = cards_->state().giftCards[size_t(index)];
    detailEdit_ = false;
    quantity_ = int(std::max<qint64>(1, detailCard_->quantity));
    Q_EMIT changed();
}

const GiftCard* GiftCardSaleViewModel::line(const QString& uuid) const {
    if (!cart_) return nullptr;
    for (const GiftCard& g : cart_->state().items)
        if (g.uuid.value_or(QString()) == uuid) return &g;
    return nullptr;
}

void GiftCardSaleViewModel::openLine(const QString& uuid) {
    const GiftCard* g = line(uuid);
    if (!g) return;
    detailCard_ = *g;
    detailEdit_ = true;
    quantity_ = int(g->quantity);
    Q_EMIT changed();
}

// Desktop: at least 1. Small devices: 0 only for a cart line, which "Update item" then removes.
void GiftCardSaleViewModel::changeQuantity(int quantity) {
    if (!detailCard_) return;
    const int lowest = small_ && detailEdit_ ? 0 : 1;
    if (quantity < lowest) return;
    quantity_ = quantity;
    Q_EMIT changed();
}

void GiftCardSaleViewModel::confirmDetail() {
    if (!detailCard_ || !cart_) return;
    if (quantity_ == 0 && detailEdit_)
        cart_->add(RemoveItemGCCartEvent{*detailCard_});
    else
        cart_->add(AddItemGCEvent{detailCard_->copyWith({.quantity = qint64(quantity_)}), detailEdit_});
    closeDetail();
}

void GiftCardSaleViewModel::closeDetail() {
    if (!detailCard_) return;
    detailCard_.reset();
    Q_EMIT changed();
}

// "−" on a line of one removes it; "+" has no bound.
void GiftCardSaleViewModel::stepLine(const QString& uuid, bool up) {
    const GiftCard* g = line(uuid);
    if (!g || !cart_) return;
    const qint64 next = g->quantity + (up ? 1 : -1);
    if (next <= 0) return cart_->add(RemoveItemGCCartEvent{*g});
    cart_->add(ReduceItemGCCartEvent{g->copyWith({.quantity = next}), std::nullopt});
}

void GiftCardSaleViewModel::removeLine(const QString& uuid) {
    if (const GiftCard* g = line(uuid); g && cart_) cart_->add(RemoveItemGCCartEvent{*g});
}

void GiftCardSaleViewModel::placeOrder() {
    if (canPlace()) cart_->add(PlaceOrderGCEvent{});
}

QCoro::Task<> GiftCardSaleViewModel::decideUnconfirmed(std::vector<PlacedCandidate> found) {
    const QPointer<GiftCardSaleViewModel> self(this);
    QCoro::Task<PlacementAnswer> asking = askAboutUnconfirmedPlacement(std::move(found), self.data());
    const PlacementAnswer answer = co_await std::move(asking);
    if (!self || !cart_ || answer.kind == PlacementAnswer::Kind::notNow) co_return;
    const bool thisSale = answer.kind == PlacementAnswer::Kind::thisSale;
    cart_->add(ResolvePlacementGCEvent{thisSale ? std::optional<QString>(answer.orderId) : std::nullopt});
}

void GiftCardSaleViewModel::clearOrder() {
    if (cart_) cart_->add(ClearGCCartEvent{});
}

void GiftCardSaleViewModel::openCustomers() {
    const auto c = cart_ ? cart_->customer() : std::nullopt;
    customers_->open(c ? c->id.value_or(QString()) : QString());
    Q_EMIT openCustomerSheet();
}

void GiftCardSaleViewModel::removeCustomer() {
    if (cart_ && cart_->customer()) cart_->add(UpdateCustomerGCEvent{std::nullopt});
}

void GiftCardSaleViewModel::back() {
    if (Navigator::root()) AppNavigate::pop();
}

}  // namespace pos
