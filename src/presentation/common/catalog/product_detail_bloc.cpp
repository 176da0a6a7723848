#include "presentation/common/catalog/product_detail_bloc.h"

#include "common/core/rounding.h"
#include "common/log/logger.h"
#include "data/local/manager/data_manager.h"
#include "presentation/common/catalog/product_interactor.h"
#include "presentation/common/pricing/pricing_chain.h"

#include <algorithm>

namespace pos {

ProductDetailState ProductDetailState::copyWith(const Patch& p) const {
    ProductDetailState s = *this;
    if (p.linkedProductGroups) s.linkedProductGroups = *p.linkedProductGroups;
    if (p.note) s.note = *p.note;
    if (p.product) s.product = *p.product;
    if (p.productOptionTypes) s.productOptionTypes = *p.productOptionTypes;
    if (p.productRecipes) s.productRecipes = *p.productRecipes;
    if (p.productSizes) s.productSizes = *p.productSizes;
    if (p.sizeSelected) s.sizeSelected = *p.sizeSelected;
    if (p.status) s.status = *p.status;
    if (p.statusRecipes) s.statusRecipes = *p.statusRecipes;
    return s;
}

ProductDetailState ProductDetailState::copyWithoutSelectedSized(std::vector<LinkedProductGroup> groups) const {
    ProductDetailState s = *this;
    s.sizeSelected.reset();
    s.linkedProductGroups = std::move(groups);
    return s;
}

namespace ProductDetailRules {

namespace {
QString keyOf(const ProductOption& o) { return o.optionId.value_or(QString()); }
bool invalid(const std::optional<ItemVisibilityEnum>& v) {
    return v == ItemVisibilityEnum::hidden || v == ItemVisibilityEnum::unavailable;
}
}  // namespace

bool sameIds(QStringList a, QStringList b) {
    if (a.size() != b.size()) return false;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    return a == b;
}

std::vector<ProductOptionType> selectOption(const std::vector<ProductOptionType>& groups, const ProductOption& option,
                                            bool value) {
    std::vector<ProductOptionType> out;
    out.reserve(groups.size());
    for (const ProductOptionType& g : groups) {
        if (g.id != option.productOptionTypeId) {
            out.push_back(g);
            continue;
        }
        std::vector<ProductOption> options;
        for (const ProductOption& o : ProductOptionExt::options(g)) {
            if (o.id == option.id) {
                options.push_back(o.copyWith(value));
            } else if (value && !g.isMultiChoice) {
                options.push_back(o.copyWith(false));
            } else {
                options.push_back(o);
            }
        }
        out.push_back(g.copyWith(std::move(options)));
    }
    return out;
}

std::vector<ProductOptionType> configureOptionTypes(const std::vector<ProductOptionType>& groups, const ProductSize& variant,
                                                    const std::vector<ProductSize>& sizes) {
    const QStringList ids = ProductSizeExt::configureOptions(variant);
    const bool variantInvalid = invalid(variant.visibility);
    const auto sizeFor = [&sizes](const QStringList& wanted) -> const ProductSize* {
        for (const ProductSize& s : sizes)
            if (sameIds(ProductSizeExt::configureOptions(s), wanted)) return &s;
        return nullptr;
    };
    std::vector<ProductOptionType> out;
    out.reserve(groups.size());
    for (const ProductOptionType& g : groups) {
        const auto& options = ProductOptionExt::options(g);
        QString chosenKey;
        for (const ProductOption& o : options) {
            if (ids.contains(keyOf(o))) {
                chosenKey = keyOf(o);
                break;
            }
        }
        std::vector<ProductOption> next;
        for (const ProductOption& o : options) {
            const QString key = keyOf(o);
            const bool chosen = key == chosenKey;
            ItemVisibilityEnum visibility = o.visibility;
            if (chosen) {
                visibility = ItemVisibilityEnum::visible;
            } else if (!chosenKey.isEmpty()) {
                QStringList other = ids;
                for (QString& id : other)
                    if (id == chosenKey) id = key;
                const ProductSize* leadsTo = sizeFor(other);
                visibility = leadsTo ? leadsTo->visibility.value_or(ItemVisibilityEnum::visible) : ItemVisibilityEnum::visible;
            }
            next.push_back(o.copyWith(chosen && !variantInvalid, visibility));
        }
        out.push_back(g.copyWith(std::move(next)));
    }
    return out;
}

std::vector<LinkedProductGroup> mergeModifierQuantities(const std::vector<LinkedProductGroup>& next,
                                                        const std::vector<LinkedProductGroup>& current) {
    std::vector<LinkedProductGroup> out;
    out.reserve(next.size());
    for (const LinkedProductGroup& g : next) {
        if (g.type != LinkedProductType::modifiers) {
            out.push_back(g);
            continue;
        }
        const auto old = std::find_if(current.begin(), current.end(), [&](const LinkedProductGroup& c) {
            return c.id == g.id && c.type == LinkedProductType::modifiers;
        });
        if (old == current.end()) {
            out.push_back(g);
            continue;
        }
        std::vector<LinkedProduct> entries;
        for (const LinkedProduct& p : g.linkedProducts) {
            const auto was = std::find_if(old->linkedProducts.begin(), old->linkedProducts.end(),
                                          [&](const LinkedProduct& o) { return o.id == p.id; });
            if (was != old->linkedProducts.end() && was->qty > 0) {
                entries.push_back(p.copyWith({.quantity = was->qty}));
            } else {
                entries.push_back(p);
            }
        }
        out.push_back(g.copyWith(std::move(entries)));
    }
    return out;
}

}  // namespace ProductDetailRules

namespace {

bool isType(const std::optional<Product>& p, ProductType t) { return p && p->type == t; }

std::vector<LinkedProductGroup> groupsOf(const Product& p, const std::optional<ProductSize>& size) {
    if (!p.applyToppingBySize) return p.linkedProductGroups;
    if (!size) return {};
    return size->linkedProductGroups.value_or(std::vector<LinkedProductGroup>{});
}

std::optional<ProductSize> selected(const ProductSize& s) { return s.copyWith({.isSelected = true}); }

}  // namespace

namespace {

// The configuration as a cart line: the chosen size marked (carrying the chosen groups when
// add-ons go by size), the option and linked groups, the note. Prices are not set here.
Product configuredLine(const ProductDetailState& s) {
    const Product& p = *s.product;
    std::vector<ProductSize> sizes;
    bool found = false;
    for (const ProductSize& size : s.productSizes) {
        if (s.sizeSelected && size.id == s.sizeSelected->id) {
            ProductSize chosen = s.sizeSelected->copyWith({.isSelected = true});
            if (p.applyToppingBySize) chosen = chosen.copyWith({.linkedProductGroups = s.linkedProductGroups});
            sizes.push_back(std::move(chosen));
            found = true;
        } else {
            sizes.push_back(size.copyWith({.isSelected = false}));
        }
    }
    if (s.sizeSelected && !found) {
        // A chosen size the list does not hold (a line edited after the catalogue changed)
        // still prices the line.
        ProductSize chosen = s.sizeSelected->copyWith({.isSelected = true});
        if (p.applyToppingBySize) chosen = chosen.copyWith({.linkedProductGroups = s.linkedProductGroups});
        sizes.push_back(std::move(chosen));
    }
    return p.copyWith({.linkedProductGroups = s.linkedProductGroups,
                       .note = s.note,
                       .productOptionTypes = s.productOptionTypes,
                       .productSizes = sizes});
}

}  // namespace

DetailLinePrice detailLinePrice(const ProductDetailState& s, bool priceIncludesTax) {
    if (!s.product) return {};
    const Pricing::LineValues v = Pricing::lineValues(configuredLine(s), priceIncludesTax);
    return DetailLinePrice{v.totalPrice, v.priceWithoutDiscount, v.taxAmount};
}

ProductDetailBloc::ProductDetailBloc(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ProductInteractor> interactor)
    : Bloc(ProductDetailState{}, QStringLiteral("ProductDetailBloc")),
      dataManager_(std::move(dataManager)),
      interactor_(std::move(interactor)) {
    using St = ProductDetailState;
    on<GetProductByIdEvent>([this](GetProductByIdEvent e, Emitter<St> emit) { return getProduct(std::move(e), emit); });
    on<EditProductCartEvent>([](EditProductCartEvent e, Emitter<St> emit) -> QCoro::Task<> {
        try {
            const Product& line = e.product;
            std::optional<ProductSize> size;
            const auto chosen = std::find_if(line.productSizes.begin(), line.productSizes.end(),
                                             [](const ProductSize& s) { return s.isSelected; });
            if (chosen != line.productSizes.end()) {
                size = *chosen;
            } else if (!line.productSizes.empty()) {
                size = selected(line.productSizes.front());
            }
            std::vector<ProductOptionType> options = line.productOptionTypes;
            if (line.type == ProductType::configurable && size)
                options = ProductDetailRules::configureOptionTypes(options, *size, line.productSizes);
            St next = emit.state().copyWith({.linkedProductGroups = groupsOf(line, size),
                                             .note = line.note.value_or(QString()),
                                             .product = line,
                                             .productOptionTypes = options,
                                             .productSizes = line.productSizes,
                                             .status = ProductStatus::success});
            next.sizeSelected = size;
            emit(std::move(next));
            if (e.callback) e.callback(std::nullopt);
        } catch (...) {
            logger().e(QStringLiteral("Opening the cart line failed"), std::current_exception());
            if (e.callback) e.callback(describeException(std::current_exception()));
        }
        co_return;
    });
    on<SetProductSizeEvent>([this](SetProductSizeEvent e, Emitter<St> emit) -> QCoro::Task<> {
        setProductSize(e.size, emit);
        co_return;
    });
    on<ResetSelectedSize>([](ResetSelectedSize, Emitter<St> emit) -> QCoro::Task<> {
        const St& s = emit.state();
        const bool bySize = s.product && s.product->applyToppingBySize;
        emit(s.copyWithoutSelectedSized(bySize ? std::vector<LinkedProductGroup>{} : s.linkedProductGroups));
        co_return;
    });
    on<ReduceOptionTypeEvent>([this](ReduceOptionTypeEvent e, Emitter<St> emit) -> QCoro::Task<> {
        reduceOptionType(e, emit);
        co_return;
    });
    on<ReduceLinkedProductEvent>([this](ReduceLinkedProductEvent e, Emitter<St> emit) -> QCoro::Task<> {
        reduceLinkedProduct(e, emit);
        co_return;
    });
    on<ReduceLinkedProductOptionsEvent>([](ReduceLinkedProductOptionsEvent e, Emitter<St> emit) -> QCoro::Task<> {
        std::vector<LinkedProductGroup> groups = emit.state().linkedProductGroups;
        for (LinkedProductGroup& g : groups) {
            if (g.id != e.groupId) continue;
            std::vector<LinkedProduct> entries = g.linkedProducts;
            for (LinkedProduct& lp : entries)
                if (lp.id == e.linkedProductId)
                    lp = lp.copyWith(
                        {.productOptionTypes = ProductDetailRules::selectOption(lp.productOptionTypes, e.option, e.value)});
            g = g.copyWith(std::move(entries));
        }
        emit(emit.state().copyWith({.linkedProductGroups = groups}));
        co_return;
    });
    on<ReduceProductEvent>([](ReduceProductEvent e, Emitter<St> emit) -> QCoro::Task<> {
        const St& s = emit.state();
        if (!s.product) co_return;
        // A negative quantity would put negative totals in the cart.
        if (e.quantity < 0) co_return;
        if (s.product->type == ProductType::billable && e.quantity >= 2) co_return;
        emit(s.copyWith({.product = s.product->copyWith({.quantity = e.quantity})}));
    });
    on<EditNoteEvent>([](EditNoteEvent e, Emitter<St> emit) -> QCoro::Task<> {
        emit(emit.state().copyWith({.note = e.note}));
        co_return;
    });
    on<GetProductRecipesEvent>(
        [this](GetProductRecipesEvent e, Emitter<St> emit) { return getProductRecipes(std::move(e), emit); });
}

bool ProductDetailBloc::priceIncludesTax() const { return dataManager_ && dataManager_->getPriceIncludedTax(); }

QCoro::Task<> ProductDetailBloc::getProduct(GetProductByIdEvent e, Emitter<ProductDetailState> emit) {
    ProductDetailState loading;
    loading.status = ProductStatus::loading;
    emit(loading);
    try {
        const auto reply = co_await interactor_->getProductById(e.productId, e.shopId);
        if (!reply.data) {
            ProductDetailState failed;
            failed.status = ProductStatus::failure;
            emit(failed);
            co_return;
        }
        const Product& p = *reply.data;
        std::optional<ProductSize> size;
        std::vector<ProductOptionType> options = p.productOptionTypes;
        if (p.type == ProductType::configurable) {
            const auto visible = std::find_if(p.productSizes.begin(), p.productSizes.end(),
                                              [](const ProductSize& s) { return s.visibility == ItemVisibilityEnum::visible; });
            if (visible != p.productSizes.end()) {
                size = selected(*visible);
                options = ProductDetailRules::configureOptionTypes(p.productOptionTypes, *size, p.productSizes);
            }
        } else if (!p.productSizes.empty()) {
            size = selected(p.productSizes.front());
        }
        const std::optional<ProductSize> firstSize =
            p.productSizes.empty() ? std::nullopt : std::optional<ProductSize>(p.productSizes.front());
        ProductDetailState next = state().copyWith({.linkedProductGroups = groupsOf(p, firstSize),
                                                    .product = p,
                                                    .productOptionTypes = options,
                                                    .productSizes = p.productSizes,
                                                    .status = ProductStatus::success});
        next.sizeSelected = size;
        emit(std::move(next));
    } catch (...) {
        logger().e(QStringLiteral("Loading the product failed"), std::current_exception());
        ProductDetailState failed;
        failed.status = ProductStatus::failure;
        emit(failed);
    }
}

QCoro::Task<> ProductDetailBloc::getProductRecipes(GetProductRecipesEvent e, Emitter<ProductDetailState> emit) {
    emit(state().copyWith({.statusRecipes = ProductStatus::loading}));
    try {
        const auto reply = co_await interactor_->getProductRecipes(e.productId);
        if (reply.data) {
            emit(state().copyWith({.productRecipes = *reply.data, .statusRecipes = ProductStatus::success}));
            co_return;
        }
    } catch (...) {
        logger().e(QStringLiteral("Loading the recipes failed"), std::current_exception());
    }
    emit(state().copyWith({.statusRecipes = ProductStatus::failure}));
}

void ProductDetailBloc::setProductSize(const ProductSize& size, const Emitter<ProductDetailState>& emit) {
    const ProductDetailState& s = emit.state();
    std::vector<ProductOptionType> options = s.productOptionTypes;
    if (isType(s.product, ProductType::configurable))
        options = ProductDetailRules::configureOptionTypes(options, size, s.productSizes);
    std::vector<LinkedProductGroup> groups = s.linkedProductGroups;
    if (s.product && s.product->applyToppingBySize)
        groups = ProductDetailRules::mergeModifierQuantities(size.linkedProductGroups.value_or(std::vector<LinkedProductGroup>{}),
                                                             s.linkedProductGroups);
    emit(s.copyWith({.linkedProductGroups = groups, .productOptionTypes = options, .sizeSelected = *selected(size)}));
}

void ProductDetailBloc::reduceOptionType(const ReduceOptionTypeEvent& e, const Emitter<ProductDetailState>& emit) {
    const bool configurable = isType(emit.state().product, ProductType::configurable);
    if (configurable && !e.value) return;
    const auto groups = ProductDetailRules::selectOption(emit.state().productOptionTypes, e.option, e.value);
    emit(emit.state().copyWith({.productOptionTypes = groups}));
    if (!configurable) return;
    QStringList keys;
    for (const ProductOptionType& g : groups)
        for (const ProductOption& o : ProductOptionExt::options(g))
            if (o.isSelected) keys << o.optionId.value_or(QString());
    for (const ProductSize& size : emit.state().productSizes) {
        if (ProductDetailRules::sameIds(ProductSizeExt::configureOptions(size), keys)) {
            add(SetProductSizeEvent{size});
            return;
        }
    }
    add(ResetSelectedSize{});
}

void ProductDetailBloc::reduceLinkedProduct(const ReduceLinkedProductEvent& e, const Emitter<ProductDetailState>& emit) {
    const ProductDetailState& s = emit.state();
    const qint64 qty = std::max<qint64>(0, e.quantity);
    std::vector<LinkedProductGroup> groups = s.linkedProductGroups;
    for (std::size_t gi = 0; gi < groups.size(); ++gi) {
        if (groups[gi].id != e.group.id) continue;
        auto& entries = groups[gi].linkedProducts;
        for (std::size_t li = 0; li < entries.size(); ++li) {
            if (entries[li].id != e.linkedProduct.id) continue;
            if (isCombo() && !LinkedGroupExt::canChangeComboQuantity(s.linkedProductGroups, gi, li, qty)) return;
            std::vector<LinkedProduct> changed = entries;
            changed[li] = changed[li].copyWith({.quantity = qty});
            groups[gi] = groups[gi].copyWith(std::move(changed));
            emit(s.copyWith({.linkedProductGroups = groups}));
            return;
        }
    }
}

bool ProductDetailBloc::isCombo() const { return isType(state().product, ProductType::bundle); }
bool ProductDetailBloc::isConfigurableType() const { return isType(state().product, ProductType::configurable); }

bool ProductDetailBloc::validate() const {
    const ProductDetailState& s = state();
    if (!s.productSizes.empty() && !s.sizeSelected) return false;
    for (const ProductOptionType& g : s.productOptionTypes)
        if (!ProductOptionExt::validate(g)) return false;
    const bool combo = isCombo();
    for (const LinkedProductGroup& g : s.linkedProductGroups)
        if (combo ? !LinkedGroupExt::validateCombo(g) : !LinkedGroupExt::validate(g)) return false;
    return true;
}

double ProductDetailBloc::subTotalPrice() const { return detailLinePrice(state(), priceIncludesTax()).subTotalPrice; }
double ProductDetailBloc::priceWithoutDiscount() const {
    return detailLinePrice(state(), priceIncludesTax()).priceWithoutDiscount;
}
double ProductDetailBloc::taxAmount() const { return detailLinePrice(state(), priceIncludesTax()).taxAmount; }

double ProductDetailBloc::finalPrice() const {
    const auto& p = state().product;
    if (!p || p->quantity < 1) return 0;
    return subTotalPrice() * double(p->quantity);
}

std::optional<Product> ProductDetailBloc::reduceProductToCart() const {
    const ProductDetailState& s = state();
    if (!s.product) return std::nullopt;
    Product line = configuredLine(s);
    Pricing::price(line, priceIncludesTax());
    return line;
}

}  // namespace pos
