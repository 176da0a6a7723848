#pragma once
// How one cart line reads on the cart views, and the quantity stepper's rule.
#include "data/models/catalog/product.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace pos::CartLines {

// {uuid, name, details, note, quantity, quantityText ("2x"), amountText, beforeDiscountText
// (empty unless a discount changed the price), seatText (empty without seats or a seat),
// billable, sizeName, options, linkedGroups (the parts under the name, as OrderItemParts gives
// them), startText, endText, startValue, endValue (the billed time's fields)}. Amounts are the unit amount times the quantity.
QVariantMap row(const Product& line, bool hasSeat);
// The line's size, options and linked products in one text.
QString details(const Product& line);
// The line one step up or down; none for a billable line, or for "−" below a quantity of 2 (the
// line goes instead).
std::optional<Product> stepped(const Product& line, bool subtract);
// Phone digits as the field shows them, "(000)-000-0000".
QString maskedPhone(const QString& digits);

}  // namespace pos::CartLines
