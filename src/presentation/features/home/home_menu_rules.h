#pragma once
// The catalogue panel of the second-generation desktop home: which of its lists it shows for the
// catalogue state.
#include <QString>

namespace pos {

struct ProductState;

namespace HomeMenuRules {
enum class Panel { nothing, searchResults, categories, menus, menuCategories, products };
// The first that applies: a search text (trimmed) shows the results; no menus but categories
// and no category chosen, the categories; menus and none chosen, the menus; a menu and no
// category, that menu's categories; a category, its products; otherwise nothing.
Panel panel(const ProductState& s);
QString panelName(Panel p);
}  // namespace HomeMenuRules

}  // namespace pos
