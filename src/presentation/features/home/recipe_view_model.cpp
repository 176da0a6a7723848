#include "presentation/features/home/recipe_view_model.h"

#include "common/core/gadget_rows.h"
#include "common/core/service_locator.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "generated/s.h"
#include "presentation/common/catalog/product_detail_bloc.h"
#include "presentation/features/home/product_detail_view_model.h"
#include "presentation/features/home/recipe_sections.h"

namespace pos {

namespace {
std::shared_ptr<ProductDetailBloc> freshHolder() {
    try {
        return getIt().isRegistered<ProductDetailBloc>() ? getIt().get<ProductDetailBloc>() : nullptr;
    } catch (...) {
        logger(lcUi()).e(QStringLiteral("Recipe sheet: the holder could not be made"), std::current_exception());
    }
    return nullptr;
}
const std::vector<Recipe> kNoRecipes;
}  // namespace

RecipeViewModel::RecipeViewModel(QObject* parent) : RecipeViewModel(freshHolder(), parent) {}

RecipeViewModel::RecipeViewModel(std::shared_ptr<ProductDetailBloc> recipes, QObject* parent)
    : QObject(parent), recipes_(std::move(recipes)) {
    if (recipes_) sub_ = recipes_->listen([this](const ProductDetailState&) { Q_EMIT changed(); });
}

RecipeViewModel::~RecipeViewModel() {
    sub_ = Subscription();
    if (recipes_) recipes_->close();
}

void RecipeViewModel::setSource(QObject* s) {
    if (source_ == s) return;
    source_ = s;
    const auto* sheet = qobject_cast<ProductDetailViewModel*>(s);
    if (sheet && sheet->holder() && sheet->holder()->state().product) showProduct(*sheet->holder()->state().product);
    Q_EMIT changed();
}

void RecipeViewModel::showProduct(const Product& product) {
    product_ = product;
    if (recipes_ && product.id) recipes_->add(GetProductRecipesEvent{*product.id});
    Q_EMIT changed();
}

bool RecipeViewModel::loading() const { return recipes_ && recipes_->state().statusRecipes == ProductStatus::loading; }
bool RecipeViewModel::isCombo() const { return product_ && product_->type == ProductType::bundle; }

bool RecipeViewModel::isEmpty() const {
    if (loading() || !product_) return !loading();
    if (isCombo()) return comboGroups().isEmpty();
    return blocks().isEmpty() && looseAddOns().isEmpty();
}

QVariantList RecipeViewModel::blocks() const {
    QVariantList out;
    if (!product_ || isCombo()) return out;
    const auto& recipes = recipes_ ? recipes_->state().productRecipes : kNoRecipes;
    const QString title = S::current().ingredient();
    for (const RecipeBlock& b : RecipeText::forProduct(*product_, recipes).blocks) {
        out << rowValue(RecipeBlockRow{.title = title, .sizeName = b.sizeName, .ingredients = b.ingredients, .addOns = b.addOns});
    }
    return out;
}

QStringList RecipeViewModel::looseAddOns() const {
    if (!product_ || isCombo()) return {};
    return RecipeText::forProduct(*product_, recipes_ ? recipes_->state().productRecipes : kNoRecipes).looseAddOns;
}

QVariantList RecipeViewModel::comboGroups() const {
    QVariantList out;
    if (!product_ || !isCombo()) return out;
    for (const ComboRecipeGroup& g : RecipeText::forCombo(*product_, recipes_ ? recipes_->state().productRecipes : kNoRecipes))
        out << rowValue(RecipeComboRow{.name = g.name, .lines = g.lines});
    return out;
}

}  // namespace pos
