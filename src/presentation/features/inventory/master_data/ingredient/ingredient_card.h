#pragma once
// What the ingredient list's card shows of one ingredient, as QML reads it: the title, the
// status, the chips in their order and the actions it offers.
#include <QString>
#include <QVariantMap>
#include <optional>

namespace pos::inventory {

struct IngredientModel;

namespace IngredientCard {
// A chip's text: at most 16 characters, else its first 16 and "…".
QString chipText(const QString& text);
// An amount in whole currency units in the shop currency ("$12.50", "120 đ").
QString money(double units);
// { id, name, active, canDelete, hasSku, sku, chips: [{kind, icon, text, tone, tappable}] }.
QVariantMap of(const IngredientModel& ingredient);
}  // namespace IngredientCard

}  // namespace pos::inventory
