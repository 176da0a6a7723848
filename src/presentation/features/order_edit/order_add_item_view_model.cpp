#include "presentation/features/order_edit/order_add_item_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/features/order_edit/order_edit_rows.h"
#include "common/core/bound_task.h"
#include "common/utils/money_format.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/cart/cart_error.h"
#include "presentation/common/catalog/category_chips.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/order_edit/order_bloc.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <optional>

namespace pos {

namespace {
constexpr const char* kScreen = "Add new item";
}  // namespace

namespace OrderAddItemRules {

qint64 addedQuantity(const std::vector<Product>& added) {
    qint64 n = 0;
    for (const Product& p : added) n += p.quantity;
    return n;
}

double addedAmount(const std::vector<Product>& added) {
    double sum = 0;
    for (const Product& p : added) sum += ProductExt::totalPriceAndBillable(p) * double(p.quantity);
    return sum;
}

int bottomGap(bool anyAdded) { return anyAdded ? 200 : 48; }

}  // namespace OrderAddItemRules

OrderAddItemViewModel::OrderAddItemViewModel(QObject* parent)
    : OrderAddItemViewModel(fromRegistry<ProductBloc>(kScreen), fromRegistry<CartBloc>(kScreen), fromRegistry<OrderBloc>(kScreen),
                            parent) {}

OrderAddItemViewModel::OrderAddItemViewModel(std::shared_ptr<ProductBloc> products, std::shared_ptr<CartBloc> carts,
                                             std::shared_ptr<OrderBloc> order, QObject* parent)
    : QObject(parent), products_(std::move(products)), carts_(std::move(carts)), order_(std::move(order)) {
    if (products_) productSub_ = products_->listen([this](const ProductState&) { Q_EMIT productsChanged(); });
    if (order_) {
        lastAdded_ = order_->state().addOrderItems;
        // Only a change of the added items redraws the bar; other order changes leave it.
        orderSub_ = order_->listen([this](const OrderState& s) {
            if (s.addOrderItems == lastAdded_) return;
            lastAdded_ = s.addOrderItems;
            Q_EMIT addedChanged();
            Q_EMIT productsChanged();
        });
    }
}

void OrderAddItemViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

QVariantList OrderAddItemViewModel::categories() const {
    return products_ ? CategoryChips::chips(products_->state()) : QVariantList{};
}

QString OrderAddItemViewModel::categoryTitle() const {
    return hasCategory() ? CategoryChips::chosenName(products_->state()) : S::current().all();
}

bool OrderAddItemViewModel::hasCategory() const { return products_ && products_->state().category.has_value(); }

void OrderAddItemViewModel::selectCategory(const QString& id) {
    if (!products_) return;
    if (auto c = CategoryChips::choosable(products_->state(), id)) products_->add(SetProductCategoryEvent{*c});
}

void OrderAddItemViewModel::clearCategory() {
    if (products_ && products_->state().category) products_->add(SetProductCategoryEvent{*products_->state().category});
}

std::vector<Product> OrderAddItemViewModel::added() const {
    return order_ ? order_->state().addOrderItems : std::vector<Product>{};
}

QVariantList OrderAddItemViewModel::products() const {
    QVariantList out;
    if (!products_) return out;
    const std::vector<Product> inEdit = added();
    const ProductSelection shown = ProductStateExt::filterProducts(products_->state());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Product& p = shown[i];
        qint64 inCart = 0;
        for (const Product& a : inEdit)
            if (a.id == p.id) inCart += a.quantity;
        out << rowValue(OrderAddProductTile{.id = p.id.value_or(QString()),
                                            .name = p.name.value_or(QString()),
                                            .priceText = formatCurrency(ProductExt::basePrice(p)),
                                            .thumbnail = p.thumbnail.value_or(QString()),
                                            .unavailable = p.visibility == ItemVisibilityEnum::unavailable,
                                            .inCart = int(inCart)});
    }
    return out;
}

QString OrderAddItemViewModel::filter() const { return products_ ? products_->state().filter : QString(); }

bool OrderAddItemViewModel::hasAdded() const { return !added().empty(); }

QString OrderAddItemViewModel::addedCountText() const {
    return S::current().countItem(int(OrderAddItemRules::addedQuantity(added())));
}

QString OrderAddItemViewModel::addedAmountText() const { return formatCurrency(OrderAddItemRules::addedAmount(added())); }

int OrderAddItemViewModel::bottomGap() const { return OrderAddItemRules::bottomGap(hasAdded()); }

void OrderAddItemViewModel::setFilter(const QString& text) {
    if (products_ && text != filter()) products_->add(SetFilterEvent{text});
}

void OrderAddItemViewModel::refresh() {
    if (!products_ || refreshing_) return;
    refreshing_ = true;
    Q_EMIT refreshingChanged();
    const auto done = boundCallback(this, [this](std::optional<QString> error) {
        refreshing_ = false;
        Q_EMIT refreshingChanged();
        if (error) showError(S::current().networkFailed());
        Q_EMIT refreshed(error.has_value());
    });
    products_->add(GetProductsEvent{.callback = done, .force = true});
}

void OrderAddItemViewModel::tapProduct(const QString& id) {
    if (!products_ || !carts_) return;
    std::optional<Product> found;
    for (const Product& p : products_->state().products)
        if (p.id == id) {
            found = p;
            break;
        }
    if (!found || found->visibility == ItemVisibilityEnum::unavailable) return;
    if (!ProductExt::isBaseProduct(*found)) {
        ProductDetailArgs args;
        args.product = id;
        AppNavigate::pushNamed(QStringLiteral("/product"), args);
        return;
    }
    const auto line = products_->quickProduct(id);
    if (!line) return;
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        if (!error) return;
        const auto type = cartErrorTypeFromString(*error);
        showError(type ? message(*type) : *error);
    });
    carts_->add(AddItemEvent{*line, false, answer});
}

void OrderAddItemViewModel::showError(const QString& message) const {
    if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(message, S::current().notification());
}

}  // namespace pos
