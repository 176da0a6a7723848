#include "presentation/features/inventory/common/inventory_quantity_utils.h"

#include "common/core/date_time.h"
#include "data/models/inventory/inventory_util.h"

#include <cmath>

namespace pos::inventory {

namespace {
std::optional<double> quantityOf(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok) return std::nullopt;
    return number;
}
}  // namespace

QString InventoryQuantityUtils::formatQty(double qty) const { return InventoryUtil::formatQty(qty); }

QString InventoryQuantityUtils::generateTransactionCode(const QDateTime& date, const QString& prefix) const {
    return InventoryUtil::generateTransactionCode(DateTime::fromQDateTime(date.toLocalTime()), prefix);
}

double InventoryQuantityUtils::transferQuantityFraction(double qty) const { return InventoryUtil::transferQuantityFraction(qty); }

bool InventoryQuantityUtils::compareStockQty(const QVariant& stock, const QVariant& requested) const {
    return InventoryUtil::compareStockQty(quantityOf(stock), quantityOf(requested));
}

void DecimalInputFilter::setDecimalRange(int range) {
    if (range == formatter_.decimalRange()) return;
    formatter_ = DecimalTextInputFormatter(range);
    Q_EMIT decimalRangeChanged();
}

QString DecimalInputFilter::edit(const QString& text, int cursorPosition) {
    const TextEditingValue proposed{text, cursorPosition, cursorPosition, -1, -1};
    const TextEditingValue next = formatter_.formatEditUpdate(value_, proposed);
    const bool changed = next != value_;
    value_ = next;
    if (changed) Q_EMIT textChanged();
    return value_.text;
}

void DecimalInputFilter::reset(const QString& text) {
    value_ = TextEditingValue{text, int(text.size()), int(text.size()), -1, -1};
    Q_EMIT textChanged();
}

}  // namespace pos::inventory
