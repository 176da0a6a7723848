#pragma once
// What the recipe sheet lists for a product: for an ordinary product one block per size recipe
// (cheapest size first) with the add-on recipes offered with that size, and the add-on block;
// for a combo one block per combo group with the recipes of its items.
#include "data/models/catalog/category.h"
#include "data/models/catalog/product.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pos {

struct RecipeBlock {
    QString sizeName;         // the size the recipe belongs to; empty without one
    QStringList ingredients;  // one line per ingredient: name (qty unit)
    QStringList addOns;       // the add-on recipes offered with the size, one line each
    bool operator==(const RecipeBlock&) const = default;
};

struct RecipeSections {
    std::vector<RecipeBlock> blocks;
    QStringList looseAddOns;  // every add-on recipe, shown when at least one has no size
    bool operator==(const RecipeSections&) const = default;
};

struct ComboRecipeGroup {
    QString name;
    QStringList lines;  // "item: ingredient (qty unit), …"
    bool operator==(const ComboRecipeGroup&) const = default;
};

namespace RecipeText {
// name (qty unit); the quantity as received.
QString ingredientLine(const RecipeIngredient& i);
// recipe name: ingredient, ingredient …
QString addOnLine(const Recipe& r);

RecipeSections forProduct(const Product& product, const std::vector<Recipe>& recipes);
std::vector<ComboRecipeGroup> forCombo(const Product& product, const std::vector<Recipe>& recipes);
}  // namespace RecipeText

}  // namespace pos
