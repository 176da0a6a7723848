#include "presentation/widgets/order_sheets/discount_sheet_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/widgets/order_sheets/order_sheet_rows.h"
#include "common/core/bound_task.h"
#include "common/utils/date_time_utils.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/order_sheets/manager_approval.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>

namespace pos {

namespace {
constexpr const char* kDiscountSheetViewModelScreen = "Discount sheet";

bool sameId(const Discount& a, const Discount& b) { return a.id == b.id; }
}  // namespace

namespace DiscountSheetRules {

bool disabled(const Discount& d, bool hasItems, double subTotal, bool chosenManual) {
    if (chosenManual) return false;
    if (!hasItems) return true;
    const double minimum = d.discountActionSetting ? d.discountActionSetting->minimumSpendRequired.value_or(0) : 0;
    if (subTotal > minimum) return !DiscountExt::validDate(d);
    return true;
}

}  // namespace DiscountSheetRules

DiscountSheetViewModel::DiscountSheetViewModel(QObject* parent)
    : DiscountSheetViewModel(
          fromRegistry<DiscountBloc>(kDiscountSheetViewModelScreen), fromRegistry<OrderBloc>(kDiscountSheetViewModelScreen),
          fromRegistry<CartBloc>(kDiscountSheetViewModelScreen), fromRegistry<UserCubit>(kDiscountSheetViewModelScreen), parent) {
}

DiscountSheetViewModel::DiscountSheetViewModel(std::shared_ptr<DiscountBloc> discounts, std::shared_ptr<OrderBloc> order,
                                               std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent),
      discounts_(std::move(discounts)),
      order_(std::move(order)),
      carts_(std::move(carts)),
      user_(std::move(user)) {
    if (discounts_) discountSub_ = discounts_->listen([this](const DiscountState&) { Q_EMIT changed(); });
    if (order_) orderSub_ = order_->listen([this](const OrderState&) { Q_EMIT changed(); });
    if (carts_) cartSub_ = carts_->listen([this](const CartState&) { Q_EMIT changed(); });
    searchWait_.setSingleShot(true);
    searchWait_.setInterval(300);
    connect(&searchWait_, &QTimer::timeout, this, &DiscountSheetViewModel::search);
}

void DiscountSheetViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

bool DiscountSheetViewModel::orderEdit() const { return order_ && order_->isEditOrder(); }

QString DiscountSheetViewModel::shopId() const {
    return user_ && user_->state().currentShop ? user_->state().currentShop->shopId.value_or(QString()) : QString();
}

QString DiscountSheetViewModel::cartId() const {
    if (orderEdit()) return order_->editCartId();
    return carts_ ? carts_->activeCartId() : QString();
}

std::vector<Discount> DiscountSheetViewModel::chosen() const {
    if (orderEdit()) return order_->discountsSelected();
    return carts_ ? carts_->activeCart().discountsSelected : std::vector<Discount>{};
}

std::optional<Coupon> DiscountSheetViewModel::coupon() const {
    if (orderEdit()) return order_->state().coupon;
    return carts_ ? carts_->activeCart().coupon : std::nullopt;
}

std::vector<Discount> DiscountSheetViewModel::listed() const {
    std::vector<Discount> out;
    if (!discounts_) return out;
    if (const auto manual = discounts_->manualDiscount(cartId())) out.push_back(*manual);
    for (const Discount& d : discounts_->state().discounts) out.push_back(d);
    return out;
}

QVariantList DiscountSheetViewModel::discounts() const {
    QVariantList out;
    const bool edit = orderEdit();
    const bool hasItems = edit ? !OrderStateExt::items(order_->state()).empty() : carts_ && !carts_->activeCart().items.empty();
    const double sub = edit ? order_->subTotal() : (carts_ ? carts_->subTotal() : 0);
    const std::vector<Discount> picked = chosen();
    for (const Discount& d : listed()) {
        const auto hit = std::find_if(picked.begin(), picked.end(), [&d](const Discount& c) { return sameId(c, d); });
        const bool isChosen = hit != picked.end();
        const bool chosenManual = isChosen && hit->discountType == DiscountType::kiosk;
        const bool off = DiscountSheetRules::disabled(d, hasItems, sub, chosenManual);
        out << rowValue(DiscountChoiceRow{
            .id = d.id.value_or(QString()),
            .name = d.discountType == DiscountType::kiosk ? S::current().discount() : d.name.value_or(QString()),
            .value = DiscountExt::stringValue(d),
            .description = d.description.value_or(QString()),
            .chosen = isChosen && !off,
            .disabled = off});
    }
    return out;
}

bool DiscountSheetViewModel::loading() const { return discounts_ && discounts_->state().status == DiscountStatus::loading; }

QString DiscountSheetViewModel::countText() const { return S::current().discountCount(int(listed().size())); }

QString DiscountSheetViewModel::couponCode() const {
    const auto c = coupon();
    return c ? c->couponCode.value_or(QString()) : QString();
}
QString DiscountSheetViewModel::couponName() const {
    const auto c = coupon();
    return c ? c->name.value_or(QString()) : QString();
}
QString DiscountSheetViewModel::couponValue() const {
    const auto c = coupon();
    return c ? CouponExtension::stringValue(*c) : QString();
}

QString DiscountSheetViewModel::couponExpiry() const {
    const auto c = coupon();
    if (!c || !c->endAt) return {};
    return S::current().expirationDate() + DateTimeUtils::shownTime(*c->endAt, ShownParts::dateTime);
}

void DiscountSheetViewModel::createManual() {
    const auto open = [this](std::optional<QString> managerId) { Q_EMIT openCreate(managerId.value_or(QString())); };
    withManagerApproval(this, user_, open, QStringLiteral("DiscountSheetViewModel.createManual"));
}

void DiscountSheetViewModel::start() {
    if (discounts_) discounts_->add(GetDiscountEvent{shopId(), std::nullopt});
}

void DiscountSheetViewModel::setSearch(const QString& text) {
    searchText_ = text;
    searchWait_.start();
}

void DiscountSheetViewModel::search() {
    if (discounts_) discounts_->add(GetDiscountEvent{shopId(), searchText_.trimmed()});
}

void DiscountSheetViewModel::tap(const QString& id) {
    for (const QVariant& v : discounts()) {
        const QVariantMap card = v.toMap();
        if (card.value(QStringLiteral("id")).toString() != id) continue;
        if (card.value(QStringLiteral("disabled")).toBool()) return;
        break;
    }
    for (const Discount& d : listed()) {
        if (d.id.value_or(QString()) != id) continue;
        if (orderEdit()) {
            order_->add(UpdateSelectDiscountEvent{d});
            return;
        }
        if (!carts_) return;
        const std::vector<Discount> picked = chosen();
        const bool wasManual = std::any_of(picked.begin(), picked.end(), [&d](const Discount& c) {
            return sameId(c, d) && c.discountType == DiscountType::kiosk;
        });
        const QString cart = carts_->activeCartId();
        carts_->add(UpdateDiscountEvent{d});
        // Taken off the cart, a manual discount is deleted as well.
        if (wasManual && discounts_) discounts_->add(DeleteDiscountEvent{cart});
        return;
    }
}

void DiscountSheetViewModel::applyCoupon(const QString& code) {
    if (code.isEmpty()) return;
    LoadingOverlay::instance().show();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error)
            if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
                t->showError(S::current().couponCodeNotFound(), S::current().notification());
    });
    if (orderEdit())
        order_->add(OrderGetCouponEvent{answer, code});
    else if (carts_)
        carts_->add(CartGetCouponEvent{code, answer});
    else
        LoadingOverlay::instance().hide();
}

void DiscountSheetViewModel::removeCoupon() {
    if (orderEdit())
        order_->add(OrderRemoveCouponEvent{});
    else if (carts_)
        carts_->add(CartRemoveCouponEvent{});
}

}  // namespace pos
