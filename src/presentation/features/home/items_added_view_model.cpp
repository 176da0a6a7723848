#include "presentation/features/home/items_added_view_model.h"

#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "presentation/common/cart/cart_bloc.h"
#include "shell/services/registry_lookup.h"

namespace pos {

namespace ItemsAddedRules {

ItemsAddedRow row(const Product& line) {
    // One text per chosen option group ("Sugar: less") and per chosen linked product
    // ("Pearl x2"), under the size.
    QStringList options, linked;
    for (const ProductOptionType& g : line.productOptionTypes) {
        QStringList chosen;
        for (const ProductOption& o : ProductOptionExt::options(g))
            if (o.isSelected) chosen << o.name.value_or(QString());
        if (!chosen.isEmpty()) options << g.name.value_or(QString()) + QStringLiteral(": ") + chosen.join(QStringLiteral(", "));
    }
    if (const auto groups = ProductExt::crrLinkedProductGroups(line))
        for (const LinkedProductGroup& g : *groups)
            for (const LinkedProduct& lp : g.linkedProducts)
                if (lp.qty > 0) linked << QStringLiteral("%1 x%2").arg(lp.name.value_or(QString())).arg(lp.qty);
    const double quantity = double(line.quantity);
    return ItemsAddedRow{
        .uuid = line.uuid.value_or(QString()),
        .title = QStringLiteral("%1 (%2)").arg(line.name.value_or(QString())).arg(line.quantity),
        .photo = line.photo.value_or(QString()),
        .sizeText = line.productSizes.empty() ? QString() : ProductExt::crrSize(line),
        .choiceLines = options + linked,
        .amountText = formatCurrency(ProductExt::totalPriceAndBillable(line) * quantity),
        .beforeDiscountText = ProductExt::cartDiscount(line) ? formatCurrency(line.priceWithoutDiscount * quantity) : QString(),
    };
}

QVariantList rows(const Cart& cart, const QString& productId) {
    QVariantList out;
    if (productId.isEmpty()) return out;
    for (const Product& line : cart.items)
        if (line.id == productId) out << rowValue(row(line));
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
