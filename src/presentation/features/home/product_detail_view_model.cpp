#include "presentation/features/home/product_detail_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/core/project.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/cart/cart_bloc.h"
#include "presentation/common/catalog/product_detail_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/home/home_view_model.h"
#include "presentation/features/home/product_detail_rows.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "shell/window/app_handler.h"

#include <algorithm>

namespace pos {

namespace {

// The rows a row holds, which C++ may read as maps too.
template <class Row>
QList<Row> detailRowList(QList<Row> rows) {
    gadget_rows::registerMapConversion<Row>();
    return rows;
}

QList<ProductOptionChip> optionsOf(const ProductOptionType& g) {
    QList<ProductOptionChip> options;
    const bool atMax = ProductOptionExt::maxChoice(g);
    for (const ProductOption& o : ProductOptionExt::options(g)) {
        const bool disabled = !o.isSelected && (atMax || ItemVisibilityEnumX::invalid(o.visibility));
        options << ProductOptionChip{.id = o.id.value_or(QString()),
                                     .name = o.name.value_or(QString()),
                                     .selected = o.isSelected,
                                     .disabled = disabled};
    }
    return options;
}

// "(Multi-choices allowance) (Max: 2)" for a multi-choice group, empty for a single choice.
QString multiChoiceHint(const ProductOptionType& g) {
    if (!g.isMultiChoice) return {};
    const S& texts = S::current();
    QString hint = QStringLiteral("(") + texts.multiChoices() + QStringLiteral(")");
    if (g.maximum) hint += texts.toppingMax(QVariant(*g.maximum));
    return hint;
}

ProductOptionGroupRow optionGroupRow(const ProductOptionType& g) {
    return ProductOptionGroupRow{.id = g.id.value_or(QString()),
                                 .title = g.name.value_or(QString()),
                                 .hint = multiChoiceHint(g),
                                 .required = !g.isMultiChoice,
                                 .options = detailRowList(optionsOf(g))};
}

QVariant optionGroup(const ProductOptionType& g) { return rowValue(optionGroupRow(g)); }

bool productDetailViewModelSmallDevice() {
    return getIt().isRegistered<AppHandler>() && getIt().get<AppHandler>()->isSmallDevice();
}

}  // namespace

namespace ProductDetailTexts {
QString comboRange(const LinkedProductGroup& g) {
    const S& s = S::current();
    return s.rangeTopping(static_cast<int>(g.minTopping), s.itemValue(static_cast<int>(g.maxTopping.value_or(0))));
}
}  // namespace ProductDetailTexts

ProductDetailViewModel::ProductDetailViewModel(QObject* parent)
    : ProductDetailViewModel(fromRegistry<ProductDetailBloc>("Product sheet"), fromRegistry<CartBloc>("Product sheet"),
                             fromRegistry<UserCubit>("Product sheet"), parent) {}

ProductDetailViewModel::ProductDetailViewModel(std::shared_ptr<ProductDetailBloc> detail, std::shared_ptr<CartBloc> carts,
                                               std::shared_ptr<UserCubit> user, QObject* parent)
    : QObject(parent), detail_(std::move(detail)), carts_(std::move(carts)), user_(std::move(user)) {
    if (detail_) sub_ = detail_->listen([this](const ProductDetailState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ProductDetailViewModel::~ProductDetailViewModel() {
    messages::removeLanguageListener(this);
    sub_ = Subscription();
    // The sheet's own holder ends with the sheet.
    if (detail_) detail_->close();
}

void ProductDetailViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT toastsChanged();
}

const ProductDetailState& ProductDetailViewModel::st() const {
    static const ProductDetailState empty;
    return detail_ ? detail_->state() : empty;
}

QString ProductDetailViewModel::status() const {
    switch (st().status) {
    case ProductStatus::loading: return QStringLiteral("loading");
    case ProductStatus::success: return QStringLiteral("success");
    case ProductStatus::failure: return QStringLiteral("failure");
    case ProductStatus::initial: break;
    }
    return QStringLiteral("initial");
}

bool ProductDetailViewModel::hasProduct() const { return st().product.has_value(); }
QString ProductDetailViewModel::name() const { return st().product ? st().product->name.value_or(QString()) : QString(); }
bool ProductDetailViewModel::isCombo() const { return detail_ && detail_->isCombo(); }
bool ProductDetailViewModel::tracksRecipe() const { return st().product && ProductExt::trackingRecipe(*st().product); }

QVariantList ProductDetailViewModel::sizes() const {
    QVariantList out;
    const ProductDetailState& s = st();
    if (!s.product || s.product->type == ProductType::configurable) return out;
    for (const ProductSize& size : s.productSizes) {
        const QString price = formatCurrency(ProductSizeExt::getBasePriceWithDynamic(size, s.product->settingPrices));
        out << rowValue(ProductSizeChip{
            .id = size.id.value_or(QString()),
            .name = size.size.value_or(QString()),
            .priceText = price,
            .oldPriceText = ProductSizeExt::isDiscount(size) ? formatCurrency(size.price) : QString(),
            .selected = s.sizeSelected && s.sizeSelected->id == size.id});
    }
    return out;
}

QVariantList ProductDetailViewModel::optionGroups() const {
    QVariantList out;
    for (const ProductOptionType& g : st().productOptionTypes)
        if (!ProductOptionExt::options(g).empty()) out << optionGroup(g);
    return out;
}

QVariantList ProductDetailViewModel::optionPanels() const {
    QVariantList out;
    for (const ProductOptionType& g : st().productOptionTypes) out << optionGroup(g);
    return out;
}

QVariantList ProductDetailViewModel::linkedGroups() const {
    QVariantList out;
    const bool combo = isCombo();
    for (const LinkedProductGroup& g : st().linkedProductGroups) {
        const std::vector<LinkedProduct> available = LinkedGroupExt::availableLinkedProducts(g);
        if (g.linkedProducts.empty() || (combo && available.empty())) continue;
        const bool limit = combo ? LinkedGroupExt::maxToppingComboSelection(g) : LinkedGroupExt::maxToppingSelection(g);
        QList<LinkedItemCard> items;
        for (const LinkedProduct& lp : available) {
            const bool disabled = lp.visibility == ItemVisibilityEnum::unavailable || (limit && lp.qty <= 0);
            QList<ProductOptionGroupRow> options;
            if (combo && lp.qty > 0)
                for (const ProductOptionType& og : lp.productOptionTypes)
                    if (!ProductOptionExt::options(og).empty()) options << optionGroupRow(og);
            items << LinkedItemCard{
                .id = lp.id.value_or(QString()),
                .name = lp.name.value_or(QString()),
                .priceText = combo ? QString() : formatCurrency(LinkedProductExt::basePrice(lp)),
                .oldPriceText = !combo && LinkedProductExt::isDiscount(lp) ? formatCurrency(lp.price) : QString(),
                .qty = static_cast<int>(lp.qty),
                .disabled = disabled,
                .options = detailRowList(std::move(options))};
        }
        const S& texts = S::current();
        QString hint;
        if (combo)
            hint = ProductDetailTexts::comboRange(g);
        else if (g.maxTopping)
            hint = texts.toppingMax(QVariant(*g.maxTopping));
        // The expandable panels hide the mark and the maximum of a modifiers group.
        const auto shownMax = LinkedGroupExt::displayMaxTopping(g);
        out << rowValue(LinkedGroupRow{.id = g.id.value_or(QString()),
                                       .title = g.name.value_or(QString()),
                                       .hint = hint,
                                       .required = g.required,
                                       .modifiers = g.type == LinkedProductType::modifiers,
                                       .panelRequired = LinkedGroupExt::shouldShowRequired(g),
                                       .panelHint = shownMax ? texts.toppingMax(QVariant(*shownMax)) : QString(),
                                       .items = detailRowList(std::move(items))});
    }
    return out;
}

bool ProductDetailViewModel::showsModifiers() const {
    const ProductDetailState& s = st();
    return !s.productOptionTypes.empty() || !s.productSizes.empty();
}

int ProductDetailViewModel::quantity() const { return st().product ? static_cast<int>(st().product->quantity) : 0; }
QString ProductDetailViewModel::priceText() const { return formatCurrency(detail_ ? detail_->finalPrice() : 0); }
bool ProductDetailViewModel::canAdd() const { return detail_ && st().product && detail_->validate() && !adding_; }
QString ProductDetailViewModel::note() const { return st().note; }
QString ProductDetailViewModel::photo() const { return st().product ? st().product->photo.value_or(QString()) : QString(); }

bool ProductDetailViewModel::panelsExpanded() const {
    if (!user_ || !user_->state().currentShop) return true;
    return user_->state().currentShop->setting.layout.expandAddOnModifier;
}

bool ProductDetailViewModel::expandablePickers() const { return Project::isOmbrix(); }

bool ProductDetailViewModel::showsModifierTabs() const { return Project::isOmbrix() && hasProduct() && !isCombo(); }

QVariantList ProductDetailViewModel::modifierTabs() const {
    const ProductDetailState& s = st();
    const auto& groups = s.linkedProductGroups;
    const bool modifier = !s.productOptionTypes.empty() ||
                          std::any_of(groups.begin(), groups.end(),
                                      [](const LinkedProductGroup& g) { return g.type == LinkedProductType::modifiers; });
    const bool addOns = std::any_of(groups.begin(), groups.end(), [](const LinkedProductGroup& g) {
        return g.type == LinkedProductType::addons && !g.linkedProducts.empty();
    });
    QVariantList out;
    if (modifier)
        out << rowValue(ModifierTabRow{.key = QStringLiteral("modifier"), .title = S::current().modifiers()});
    if (addOns)
        out << rowValue(ModifierTabRow{.key = QStringLiteral("addOns"), .title = S::current().toppings()});
    return out;
}

void ProductDetailViewModel::open(const QString& productId) {
    if (!detail_ || productId.isEmpty()) return;
    isEdit_ = false;
    QString shopId;
    if (user_ && user_->state().currentShop) shopId = user_->state().currentShop->shopId.value_or(QString());
    detail_->add(GetProductByIdEvent{productId, shopId});
    Q_EMIT changed();
}

void ProductDetailViewModel::openLine(const QString& uuid) {
    if (!detail_ || !carts_) return;
    for (const Product& line : carts_->activeCart().items) {
        if (line.uuid != uuid) continue;
        isEdit_ = true;
        lineUuid_ = uuid;
        detail_->add(EditProductCartEvent{line, {}});
        Q_EMIT changed();
        return;
    }
}

void ProductDetailViewModel::selectSize(const QString& sizeId) {
    const ProductDetailState& s = st();
    if (s.sizeSelected && s.sizeSelected->id == sizeId) return;  // a size cannot be deselected
    for (const ProductSize& size : s.productSizes)
        if (size.id == sizeId) {
            detail_->add(SetProductSizeEvent{size});
            return;
        }
}

void ProductDetailViewModel::toggleOption(const QString& groupId, const QString& optionId) {
    for (const ProductOptionType& g : st().productOptionTypes) {
        if (g.id != groupId) continue;
        const bool atMax = ProductOptionExt::maxChoice(g);
        for (const ProductOption& o : ProductOptionExt::options(g)) {
            if (o.id != optionId) continue;
            if (!o.isSelected && (atMax || ItemVisibilityEnumX::invalid(o.visibility))) return;
            detail_->add(ReduceOptionTypeEvent{o, !o.isSelected});
            return;
        }
    }
}

void ProductDetailViewModel::stepLinked(const QString& groupId, const QString& linkedId, int delta) {
    const bool combo = isCombo();
    for (const LinkedProductGroup& g : st().linkedProductGroups) {
        if (g.id != groupId) continue;
        const bool limit = combo ? LinkedGroupExt::maxToppingComboSelection(g) : LinkedGroupExt::maxToppingSelection(g);
        for (const LinkedProduct& lp : g.linkedProducts) {
            if (lp.id != linkedId) continue;
            if (lp.visibility != ItemVisibilityEnum::visible && lp.visibility != ItemVisibilityEnum::unavailable) return;
            if (lp.visibility == ItemVisibilityEnum::unavailable || (limit && lp.qty <= 0)) return;
            detail_->add(ReduceLinkedProductEvent{lp, g, lp.qty + (delta < 0 ? -1 : 1)});
            return;
        }
    }
}

void ProductDetailViewModel::toggleLinkedOption(const QString& groupId, const QString& linkedId, const QString& optionId) {
    for (const LinkedProductGroup& g : st().linkedProductGroups) {
        if (g.id != groupId) continue;
        for (const LinkedProduct& lp : g.linkedProducts) {
            if (lp.id != linkedId) continue;
            for (const ProductOptionType& og : lp.productOptionTypes)
                for (const ProductOption& o : ProductOptionExt::options(og))
                    if (o.id == optionId) {
                        if (!o.isSelected && (ProductOptionExt::maxChoice(og) || ItemVisibilityEnumX::invalid(o.visibility)))
                            return;
                        detail_->add(ReduceLinkedProductOptionsEvent{o, !o.isSelected, groupId, linkedId});
                        return;
                    }
        }
    }
}

void ProductDetailViewModel::plus() {
    if (st().product) detail_->add(ReduceProductEvent{st().product->quantity + 1});
}

void ProductDetailViewModel::minus() {
    if (!st().product) return;
    const qint64 q = st().product->quantity;
    if (q > 1 || (q == 1 && isEdit_ && productDetailViewModelSmallDevice())) detail_->add(ReduceProductEvent{q - 1});
}

void ProductDetailViewModel::setNote(const QString& note) {
    if (detail_) detail_->add(EditNoteEvent{note});
}

void ProductDetailViewModel::add() {
    if (!canAdd() || !carts_) return;
    const auto line = detail_->reduceProductToCart();
    if (!line) return;
    const Product* inCart = nullptr;
    if (isEdit_)
        for (const Product& l : carts_->activeCart().items)
            if (l.uuid == lineUuid_) inCart = &l;
    if (isEdit_ && line->quantity <= 0) {
        // The line leaves the cart and the page has nothing left to change.
        if (inCart) carts_->add(RemoveItemCartEvent{*inCart});
        Q_EMIT added();
        return;
    }
    // A line removed elsewhere meanwhile would be "updated" into nothing: it goes back in as
    // a new one instead.
    const bool replaces = isEdit_ && inCart;
    // A new line of a time-billed service is checked first; changing a line is not.
    if (!isEdit_)
        if (const auto refusal = HomeRules::billableRefusal(*line, *carts_)) {
            if (auto* t = qobject_cast<ToastCenter*>(toasts_.data())) t->showError(*refusal, S::current().notification());
            return;
        }
    adding_ = true;
    Q_EMIT changed();
    const auto answer = boundCallback(this, [this](std::optional<QString> error) {
        adding_ = false;
        Q_EMIT changed();
        if (!error) {
            Q_EMIT added();
            return;
        }
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
            t->showError(HomeRules::cartErrorText(*error), S::current().notification());
    });
    carts_->add(AddItemEvent{*line, replaces, answer});
}

}  // namespace pos
