#include "presentation/common/catalog/category_chips.h"

#include "common/core/gadget_rows.h"
#include "presentation/common/catalog/product_state.h"


namespace pos::CategoryChips {

CategoryChip chipRow(const Category& c, const ProductState& s) {
    return CategoryChip{.id = c.id.value_or(QString()),
                        .name = c.name.value_or(QString()),
                        .selected = s.category && s.category->id == c.id,
                        .unavailable = c.visibility == ItemVisibilityEnum::unavailable};
}

QVariant chip(const Category& c, const ProductState& s) { return rowValue(chipRow(c, s)); }

QVariantList chips(const ProductState& s) {
    QVariantList out;
    for (const Category& c : ProductStateExt::sortedCategories(s)) out << chip(c, s);
    return out;
}

QString chosenName(const ProductState& s) {
    if (!s.category) return {};
    for (const Category& c : ProductStateExt::sortedCategories(s))
        if (c.id == s.category->id) return c.name.value_or(QString());
    return {};
}

std::optional<Category> choosable(const ProductState& s, const QString& id) {
    for (const Category& c : s.categories) {
        if (c.id.value_or(QString()) != id) continue;
        if (c.visibility == ItemVisibilityEnum::unavailable) return std::nullopt;
        return c;
    }
    return std::nullopt;
}

}  // namespace pos::CategoryChips
