#include "presentation/features/home/quick_sale_view_model.h"

#include "common/core/service_locator.h"
#include "common/core/shop_context.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "ui_core/utils/masked_text.h"

#include <QPointer>

namespace pos {

namespace {

bool shopSellsInDong() {
    const auto settings = fromRegistry<SettingCubit>("Quick sale");
    return (settings ? settings->state().currency : shopContext().currency) == Currency::vnd;
}

}  // namespace

QuickSaleViewModel::QuickSaleViewModel(QObject* parent)
    : QuickSaleViewModel(fromRegistry<ProductBloc>("Quick sale"), fromRegistry<CartBloc>("Quick sale"),
                         fromRegistry<UserCubit>("Quick sale"), shopSellsInDong(), parent) {}

QuickSaleViewModel::QuickSaleViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts,
                                       std::shared_ptr<UserCubit> user, bool dong, QObject* parent)
    : QObject(parent), products_(std::move(products)), carts_(std::move(carts)), user_(std::move(user)), dong_(dong) {}

void QuickSaleViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

void QuickSaleViewModel::setName(const QString& n) {
    if (name_ == n) return;
    name_ = n;
    if (!name_.trimmed().isEmpty()) nameError_.clear();
    Q_EMIT changed();
}

QString QuickSaleViewModel::priceText() const {
    return MoneyMaskedTextController::applyMask(value_, dong_ ? 0 : 2, dong_ ? QStringLiteral(".") : QStringLiteral(","));
}

void QuickSaleViewModel::setPriceText(const QString& typed) {
    MoneyMaskedTextController mask(dong_ ? QStringLiteral(".") : QStringLiteral(","), dong_ ? 0 : 2, value_);
    mask.setText(typed);
    value_ = mask.numberValue();
    if (value_ > 0) priceError_.clear();
    Q_EMIT changed();  // always: the field shows the masked text back
}

double QuickSaleViewModel::priceCents() const { return Ex::toCent(value_); }

void QuickSaleViewModel::confirm() {
    if (busy_) return;
    if (lastTap_.isValid() && lastTap_.elapsed() < kThrottleMs) return;
    lastTap_.start();
    const S& s = S::current();
    nameError_ = name_.trimmed().isEmpty() ? s.fieldNotEmpty() : QString();
    // A line priced 0 is not a sale: the cashier must type the price.
    priceError_ = value_ <= 0 ? s.quickSalePriceRequired() : QString();
    Q_EMIT changed();
    if (!nameError_.isEmpty() || !priceError_.isEmpty() || !products_) return;

    CreateProductRequest request;
    request.name = name_;
    request.price = priceCents();
    const double tax = user_ && user_->state().currentShop ? user_->state().currentShop->tax : 0;
    busy_ = true;
    Q_EMIT changed();
    // The cart is the one of the moment the request left; the sheet may be gone by the answer.
    const std::shared_ptr<CartBloc> carts = carts_;
    const QPointer<QuickSaleViewModel> self(this);
    products_->add(CreateProductEvent{request, tax, [self, carts](std::optional<Product> product, std::optional<QString> error) {
                                          // The item exists on the back office by now, so it reaches the cart even when the
                                          // sheet was closed meanwhile.
                                          if (product && !error && carts) carts->add(AddItemEvent{*product, false, {}});
                                          if (!self) return;
                                          self->busy_ = false;
                                          Q_EMIT self->changed();
                                          if (error) {
                                              if (auto* t = qobject_cast<ToastCenter*>(self->toasts_.data()))
                                                  t->showError(S::current().networkFailed(), S::current().notification());
                                              return;
                                          }
                                          if (product) Q_EMIT self->created();
                                      }});
}

}  // namespace pos
