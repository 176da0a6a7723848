#include "presentation/features/home/recipe_sections.h"

#include <algorithm>

namespace pos::RecipeText {

QString ingredientLine(const RecipeIngredient& i) {
    return i.ingredientName.value_or(QString()) + QStringLiteral(" (") + i.qty.value_or(QString()) + QLatin1Char(' ') +
           i.measureUnitCodeName.value_or(QString()) + QLatin1Char(')');
}

QString addOnLine(const Recipe& r) {
    QStringList parts;
    for (const RecipeIngredient& i : r.recipeIngredients.value_or(std::vector<RecipeIngredient>{})) parts << ingredientLine(i);
    return r.name.value_or(QString()) + QStringLiteral(": ") + parts.join(QStringLiteral(", "));
}

RecipeSections forProduct(const Product& product, const std::vector<Recipe>& recipes) {
    // The linked products offered with each size.
    std::vector<const LinkedProduct*> offered;
    for (const ProductSize& size : product.productSizes) {
        if (!size.linkedProductGroups) continue;
        for (const LinkedProductGroup& g : *size.linkedProductGroups)
            for (const LinkedProduct& lp : g.linkedProducts) offered.push_back(&lp);
    }

    std::vector<const Recipe*> addOns, sizeRecipes;
    bool anyLoose = false;
    for (const Recipe& r : recipes) {
        if (r.linkedProductId) {
            addOns.push_back(&r);
            if (!r.productSizeId) anyLoose = true;
        } else {
            sizeRecipes.push_back(&r);
        }
    }
    const auto sizeOf = [&product](const std::optional<QString>& id) -> const ProductSize* {
        if (!id) return nullptr;
        for (const ProductSize& s : product.productSizes)
            if (s.id == id) return &s;
        return nullptr;
    };
    struct Detail {
        const Recipe* recipe;
        double price;
    };
    std::vector<Detail> details;
    for (const Recipe* r : sizeRecipes) {
        const ProductSize* size = sizeOf(r->productSizeId);
        details.push_back({r, size ? size->price : 0.0});
    }
    std::stable_sort(details.begin(), details.end(), [](const Detail& a, const Detail& b) { return a.price < b.price; });

    RecipeSections out;
    for (const Detail& d : details) {
        RecipeBlock block;
        if (const ProductSize* size = sizeOf(d.recipe->productSizeId)) block.sizeName = size->size.value_or(QString());
        for (const RecipeIngredient& i : d.recipe->recipeIngredients.value_or(std::vector<RecipeIngredient>{}))
            block.ingredients << ingredientLine(i);
        for (const Recipe* a : addOns) {
            const bool withSize = std::any_of(offered.begin(), offered.end(), [&](const LinkedProduct* lp) {
                return lp->linkedProductId == a->linkedProductId && lp->productSizeId == d.recipe->productSizeId;
            });
            if (withSize) block.addOns << addOnLine(*a);
        }
        out.blocks.push_back(std::move(block));
    }
    if (anyLoose)
        for (const Recipe* a : addOns) out.looseAddOns << addOnLine(*a);
    return out;
}

std::vector<ComboRecipeGroup> forCombo(const Product& product, const std::vector<Recipe>& recipes) {
    std::vector<ComboRecipeGroup> out;
    for (const LinkedProductGroup& g : product.linkedProductGroups) {
        ComboRecipeGroup group{g.name.value_or(QString()), {}};
        for (const Recipe& r : recipes) {
            const auto entry = std::find_if(g.linkedProducts.begin(), g.linkedProducts.end(), [&](const LinkedProduct& lp) {
                return lp.linkedProductId.value_or(QString()) == r.linkedProductId.value_or(QString());
            });
            if (entry == g.linkedProducts.end()) continue;
            if (entry->linkedProductSizeId && entry->linkedProductSizeId != r.productSizeId) continue;
            group.lines << addOnLine(r.copyWith(entry->name.value_or(QString())));
        }
        if (!group.lines.isEmpty()) out.push_back(std::move(group));
    }
    return out;
}

}  // namespace pos::RecipeText
