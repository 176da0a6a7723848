#include "presentation/widgets/order_sheets/discount_item_view_model.h"

#include "common/core/bound_task.h"
#include "common/utils/keypad_input.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/catalog/product_detail_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace {
constexpr const char* kDiscountItemViewModelScreen = "Discount item sheet";
}  // namespace

DiscountItemViewModel::DiscountItemViewModel(QObject* parent)
    : DiscountItemViewModel(fromRegistry<CartBloc>(kDiscountItemViewModelScreen),
                            fromRegistry<UserCubit>(kDiscountItemViewModelScreen),
                            fromRegistry<ProductDetailBloc>(kDiscountItemViewModelScreen), parent) {}

DiscountItemViewModel::DiscountItemViewModel(std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                                             std::shared_ptr<ProductDetailBloc> detail, QObject* parent)
    : QObject(parent), carts_(std::move(carts)), user_(std::move(user)), detail_(std::move(detail)) {}

// The line's own editor lives as long as the sheet.
DiscountItemViewModel::~DiscountItemViewModel() {
    if (detail_) detail_->close();
}

void DiscountItemViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void DiscountItemViewModel::setManagerId(const QString& id) {
    if (managerId_ == id) return;
    managerId_ = id;
    Q_EMIT changed();
}

std::optional<Product> DiscountItemViewModel::line() const {
    if (!carts_ || uuid_.isEmpty()) return std::nullopt;
    for (const Product& p : carts_->activeCart().items)
        if (p.uuid == uuid_) return p;
    return std::nullopt;
}

void DiscountItemViewModel::setLineUuid(const QString& uuid) {
    if (uuid_ == uuid) return;
    uuid_ = uuid;
    const std::optional<Product> l = line();
    prices_ = l ? DiscountItemRules::pricesOf(*l) : DiscountItemRules::LinePrices{};
    discountTarget_ = false;
    newPrice_.clear();
    discount_.clear();
    // A line with a manual price opens with it, and the discount it makes.
    if (prices_.manualPrice) setNewPriceText(DiscountItemRules::priceText(*prices_.manualPrice));
    Q_EMIT changed();
}

QString DiscountItemViewModel::lineName() const {
    const std::optional<Product> l = line();
    return l ? l->name.value_or(QString()) : QString();
}

void DiscountItemViewModel::setNewPriceText(const QString& t) {
    if (newPrice_ == t) return;
    newPrice_ = t;
    if (!discountTarget_) discount_ = DiscountItemRules::discountText(prices_.base, newPrice_, percent_, shopContext().currency);
    Q_EMIT changed();
}

void DiscountItemViewModel::setDiscountText(const QString& t) {
    if (discount_ == t) return;
    discount_ = t;
    if (discountTarget_) newPrice_ = DiscountItemRules::newPriceText(prices_.base, discount_, percent_);
    Q_EMIT changed();
}

void DiscountItemViewModel::setDiscountTarget(bool on) {
    if (discountTarget_ == on) return;
    discountTarget_ = on;
    Q_EMIT changed();
}

QString DiscountItemViewModel::currencySymbol() const {
    return shopContext().currency == Currency::vnd ? QStringLiteral("đ") : QStringLiteral("$");
}

int DiscountItemViewModel::functionKey() const {
    if (percent_) return static_cast<int>(KeyboardLFnType::dot);
    return static_cast<int>(shopContext().currency == Currency::vnd ? KeyboardLFnType::thousand : KeyboardLFnType::decimal);
}

void DiscountItemViewModel::setType(bool percent) {
    percent_ = percent;
    discount_.clear();
    newPrice_.clear();
    Q_EMIT changed();
}

void DiscountItemViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

void DiscountItemViewModel::confirm() {
    const DiscountItemRules::Decision d = DiscountItemRules::confirm(prices_, newPrice_, discount_, percent_);
    switch (d.outcome) {
    case DiscountItemRules::Outcome::removeDiscount: updateLine(std::nullopt); return;
    case DiscountItemRules::Outcome::invalid: showError(S::current().discountInvalid()); return;
    case DiscountItemRules::Outcome::unchanged: Q_EMIT done(); return;
    case DiscountItemRules::Outcome::create: break;
    }
    const std::optional<Product> l = line();
    if (!l || !carts_) return;
    const QString shopId =
        user_ && user_->state().currentShop ? user_->state().currentShop->shopId.value_or(QString()) : QString();
    const std::optional<QString> approvedBy = managerId_.isEmpty() ? std::nullopt : std::optional<QString>(managerId_);
    LoadingOverlay::instance().show();
    const auto answer = boundCallback(this, [this](DiscountItemResult r) {
        LoadingOverlay::instance().hide();
        if (r.error || !r.discount) {
            showError(S::current().networkFailed());
            return;
        }
        updateLine(r.discount);
    });
    carts_->add(CreateDiscountItemEvent{*l, d.request, shopId, approvedBy, answer});
}

void DiscountItemViewModel::updateLine(const std::optional<DiscountModel>& discount) {
    const std::optional<Product> l = line();
    if (!l || !carts_ || !detail_) return;
    const Product changed = DiscountItemRules::withManualDiscount(*l, discount);
    const auto loaded = boundCallback(this, [this](std::optional<QString> error) {
        if (error) return;
        const std::optional<Product> priced = detail_->reduceProductToCart();
        if (!priced) return;
        carts_->add(AddItemEvent{*priced, true, {}});
        Q_EMIT done();
    });
    detail_->add(EditProductCartEvent{changed, loaded});
}

}  // namespace pos
