#include "presentation/features/home/items_added_view_model.h"

#include "generated/message_runtime.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/features/cart/cart_lines.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace ItemsAddedRules {
QVariantList rows(const Cart& cart, const QString& productId) {
    QVariantList out;
    if (productId.isEmpty()) return out;
    for (const Product& line : cart.items)
        if (line.id == productId) out << CartLines::row(line, false);
    return out;
}
}  // namespace ItemsAddedRules

ItemsAddedViewModel::ItemsAddedViewModel(QObject* parent)
    : ItemsAddedViewModel(fromRegistry<CartBloc>("Items-added sheet"), parent) {}

ItemsAddedViewModel::ItemsAddedViewModel(std::shared_ptr<CartBloc> carts, QObject* parent)
    : QObject(parent), carts_(std::move(carts)) {
    if (carts_) sub_ = carts_->listen([this](const CartState&) { rebuild(); });
    messages::addLanguageListener(this, [this] {
        lines_.clear();  // amounts are written in the new language's way
        rebuild();
    });
}

ItemsAddedViewModel::~ItemsAddedViewModel() { messages::removeLanguageListener(this); }

void ItemsAddedViewModel::setProductId(const QString& id) {
    if (productId_ == id) return;
    productId_ = id;
    lines_.clear();
    rebuild();
    Q_EMIT changed();
}

void ItemsAddedViewModel::rebuild() {
    if (!carts_) return;
    QVariantList next = ItemsAddedRules::rows(carts_->activeCart(), productId_);
    if (next == lines_) return;
    lines_ = std::move(next);
    Q_EMIT changed();
}

}  // namespace pos
