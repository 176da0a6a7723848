#include "presentation/features/inventory/master_data/ingredient/ingredient_card.h"

#include "common/core/gadget_rows.h"
#include "common/utils/money_format.h"
#include "data/models/inventory/master_data.h"
#include "presentation/features/inventory/common/unit_cost_text.h"
#include "shell/theme/theme.h"

#include <QVariantList>
#include <cmath>

namespace pos::inventory {

namespace {
QVariant ingredientChip(const QString& kind, const QString& icon, const QString& text, Tone tone,
                        bool tappable = false, bool cut = true) {
    return rowValue(IngredientCardChip{kind, icon, cut ? IngredientCard::chipText(text) : text, int(tone), tappable});
}
}  // namespace

QString IngredientCard::chipText(const QString& text) { return text.size() > 16 ? text.left(16) + QChar(0x2026) : text; }

QString IngredientCard::money(double units) { return formatCurrency(units, CurrencyFormat{.isCent = false}); }

QVariantMap IngredientCard::of(const IngredientModel& ingredient) { return gadget_rows::mapOf(row(ingredient)); }

IngredientCardRow IngredientCard::row(const IngredientModel& ingredient) {
    const QString sku = ingredient.sku.value_or(QString());
    const QString name = ingredient.name.value_or(QString());
    QVariantList chips;
    if (!sku.isEmpty())
        chips << ingredientChip(QStringLiteral("sku"), QStringLiteral("qr_code"), sku, Tone::Detail, true);
    const QString measure = ingredient.purchaseMeasureUnit && ingredient.purchaseMeasureUnit->name
                                ? *ingredient.purchaseMeasureUnit->name
                                : QString();
    if (!measure.isEmpty())
        chips << ingredientChip(QStringLiteral("measure"), QStringLiteral("scale"), measure, Tone::Detail);
    const double warning = ingredient.warningStock.value_or(0);
    if (warning > 0)
        chips << ingredientChip(QStringLiteral("warning"), QStringLiteral("warning_amber"),
                                QString::number(std::llround(warning)), Tone::Alert);
    const auto& measures = ingredient.recipeMeasures;
    const qsizetype measureCount = measures ? qsizetype(measures->size()) : 0;
    if (measureCount > 0)
        chips << ingredientChip(QStringLiteral("measures"), QStringLiteral("menu"), QString::number(measureCount),
                                Tone::Detail);
    const double cost = ingredient.costPerUnit.value_or(0);
    if (cost > 0) {
        chips << ingredientChip(QStringLiteral("cost"), QStringLiteral("payments"), money(cost), Tone::Money);
        if (measures) {
            for (const auto& m : *measures) {
                const double ratio = m.ratio.value_or(0);
                if (ratio <= 0 || !m.measureUnit || !m.measureUnit->name) continue;
                // A small measure's price keeps its decimals ("Gram: 0,24 đ", not "Gram: 0 đ"),
                // and a price is never cut.
                chips << ingredientChip(QStringLiteral("unitPrice"), QStringLiteral("swap_horiz"),
                                        *m.measureUnit->name + QStringLiteral(": ") + unitCostText(measureUnitCost(cost, ratio)),
                                        Tone::Money, false, false);
            }
        }
    }
    return IngredientCardRow{ingredient.id.value_or(QString()),
                             name.isEmpty() ? QStringLiteral("—") : name,
                             ingredient.active,
                             ingredient.canDelete.value_or(false),
                             !sku.isEmpty(),
                             sku,
                             name,
                             chips};
}

}  // namespace pos::inventory
