#pragma once
// Small shared operations of the inventory screens: the code of a new stock request, the display
// text of a quantity, the rounding and comparison of stock quantities, and the join of a request's
// lines with a warehouse's stock.
#include "common/core/date_time.h"
#include "data/models/inventory/request_inbound_models.h"
#include "data/models/inventory/request_line_stock.h"

#include <QString>
#include <optional>

namespace pos::inventory {

class InventoryUtil {
public:
    // PREFIX-yyyyMMddhhmm: the prefix trimmed and in capitals ("INV" when blank), then the date in
    // its own time with the hour on the 12-hour clock (14:05 gives 02, 00:30 gives 12).
    static QString generateTransactionCode(const DateTime& date, const QString& prefix);

    // A whole quantity without decimals (5, -3, and 0 for -0.0); otherwise the shortest text that
    // reads back as the same number, in plain decimals from one millionth up to below 10^21 and
    // in exponent form outside ("1e-7", "1e+21").
    static QString formatQty(double qty);

    // The quantity rounded to 6 decimals, a half away from zero, on its exact stored value.
    static double transferQuantityFraction(double qty);

    // Whether a stock quantity covers a requested one, both at 2 decimals: true when both are
    // above zero and the request is at most the stock. A missing quantity never covers.
    static bool compareStockQty(std::optional<double> stock, std::optional<double> requested);

    // One entry per ingredient of the catalogue, keyed by its id ("" without one): the stock row
    // of that id converted into the line's measure (quantity × line ratio ÷ stock ratio, rounded
    // to 6 decimals only when the ratios differ), the line's unit (else the purchase unit, else
    // ""), the line's ratio (else 1) and the cost divided by 100. Of two rows or lines with one
    // id the later counts. Empty for an empty catalogue, and for a request out of a warehouse
    // whose stock is not known (no rows); other requests join missing stock as zeros.
    static IngredientStockMap mapIngredientQuantities(const std::vector<IngredientModel>& ingredients,
                                                      const std::vector<TransactionItemModel>& lines,
                                                      const std::vector<IngredientQuantityItemModel>& stockRows,
                                                      bool isFormWarehouse);
};

}  // namespace pos::inventory
