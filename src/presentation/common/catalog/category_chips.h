#pragma once
// The categories of the catalogue as a category list draws them: by priority, then name, each
// {id, name, selected, unavailable}; and the name of the chosen one. Shared by the homes and the
// small-device add-items screen of an order.
#include "data/models/catalog/category.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

namespace pos {

struct ProductState;

namespace CategoryChips {
QVariantMap chip(const Category& c, const ProductState& s);
QVariantList chips(const ProductState& s);
// The chosen category's name; the empty text when none is chosen.
QString chosenName(const ProductState& s);
// The category of that id, none when it is unknown or unavailable (a tap on it does nothing).
std::optional<Category> choosable(const ProductState& s, const QString& id);
}  // namespace CategoryChips

}  // namespace pos
