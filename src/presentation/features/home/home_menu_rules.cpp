#include "presentation/features/home/home_menu_rules.h"

#include "presentation/common/catalog/product_state.h"

namespace pos::HomeMenuRules {

Panel panel(const ProductState& s) {
    if (!s.filter.trimmed().isEmpty()) return Panel::searchResults;
    const bool categories = !ProductStateExt::categoriesByMenu(s).empty();
    if (s.menus.empty() && categories && !s.category) return Panel::categories;
    if (!s.menus.empty() && !s.menu) return Panel::menus;
    if (!s.menus.empty() && s.menu && !s.category) return Panel::menuCategories;
    if (s.category) return Panel::products;
    return Panel::nothing;
}

QString panelName(Panel p) {
    switch (p) {
    case Panel::searchResults: return QStringLiteral("searchResults");
    case Panel::categories: return QStringLiteral("categories");
    case Panel::menus: return QStringLiteral("menus");
    case Panel::menuCategories: return QStringLiteral("menuCategories");
    case Panel::products: return QStringLiteral("products");
    case Panel::nothing: break;
    }
    return QStringLiteral("nothing");
}

}  // namespace pos::HomeMenuRules
