#include "presentation/widgets/order_sheets/create_discount_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/clock.h"
#include "common/core/shop_context.h"
#include "common/utils/keypad_input.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/discount/discount_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/order_sheets/order_sheet_rules.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <array>

namespace pos {

namespace {
constexpr const char* kScreen = "Create discount sheet";
constexpr std::array<int, 4> kQuickPercents{10, 20, 50, 100};
}  // namespace

CreateDiscountViewModel::CreateDiscountViewModel(QObject* parent)
    : CreateDiscountViewModel(fromRegistry<DiscountBloc>(kScreen), fromRegistry<OrderBloc>(kScreen),
                              fromRegistry<CartBloc>(kScreen), fromRegistry<UserCubit>(kScreen), parent) {}

CreateDiscountViewModel::CreateDiscountViewModel(std::shared_ptr<DiscountBloc> discounts, std::shared_ptr<OrderBloc> order,
                                                 std::shared_ptr<CartBloc> carts, std::shared_ptr<UserCubit> user,
                                                 QObject* parent)
    : QObject(parent),
      discounts_(std::move(discounts)),
      order_(std::move(order)),
      carts_(std::move(carts)),
      user_(std::move(user)) {}

void CreateDiscountViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

void CreateDiscountViewModel::setManagerId(const QString& id) {
    if (managerId_ == id) return;
    managerId_ = id;
    Q_EMIT changed();
}

void CreateDiscountViewModel::setValueText(const QString& t) {
    if (value_ == t) return;
    value_ = t;
    Q_EMIT changed();
}

void CreateDiscountViewModel::setReason(const QString& t) {
    if (reason_ == t) return;
    reason_ = t;
    Q_EMIT changed();
}

QString CreateDiscountViewModel::currencySymbol() const {
    return shopContext().currency == Currency::vnd ? QStringLiteral("đ") : QStringLiteral("$");
}

int CreateDiscountViewModel::functionKey() const {
    if (percent_) return static_cast<int>(KeyboardLFnType::dot);
    return static_cast<int>(shopContext().currency == Currency::vnd ? KeyboardLFnType::thousand : KeyboardLFnType::decimal);
}

QStringList CreateDiscountViewModel::suggestions() const {
    QStringList out;
    for (int p : kQuickPercents) out << QStringLiteral("%1 %").arg(p);
    return out;
}

void CreateDiscountViewModel::setType(bool percent) {
    percent_ = percent;
    value_.clear();
    Q_EMIT changed();
}

void CreateDiscountViewModel::suggest(int index) {
    if (index < 0 || index >= int(kQuickPercents.size())) return;
    value_ = QString::number(kQuickPercents[size_t(index)]);
    percent_ = true;
    Q_EMIT changed();
}

void CreateDiscountViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

void CreateDiscountViewModel::confirm() {
    const std::optional<ManualDiscountValue> value = ManualDiscountRules::value(value_, percent_);
    if (!value) {
        showError(S::current().discountInvalid());
        return;
    }
    if (!discounts_) return;
    const bool edit = order_ && order_->isEditOrder();
    const QString cartId = edit ? order_->editCartId() : (carts_ ? carts_->activeCartId() : QString());
    const QString shopId =
        user_ && user_->state().currentShop ? user_->state().currentShop->shopId.value_or(QString()) : QString();
    const std::optional<QString> approvedBy = managerId_.isEmpty() ? std::nullopt : std::optional<QString>(managerId_);
    const CreateDiscountRequest request = CreateDiscountRequest::make(shopId, *value, reason_, approvedBy, appClock().nowMs());
    LoadingOverlay::instance().show();
    const auto answer = boundCallback(this, [this, cartId](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        if (error) {
            showError(S::current().networkFailed());
            return;
        }
        choose(cartId);
    });
    discounts_->add(CreateDiscountEvent{request, cartId, answer});
}

void CreateDiscountViewModel::choose(const QString& cartId) {
    const std::optional<Discount> manual = discounts_->manualDiscount(cartId);
    if (!manual) return;
    if (order_ && order_->isEditOrder())
        order_->add(UpdateSelectDiscountEvent{*manual});
    else if (carts_)
        carts_->add(UpdateDiscountEvent{*manual});
    else
        return;
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
        t->showSuccess(S::current().createDiscountSuccess(), S::current().notification());
    Q_EMIT done();
}

}  // namespace pos
