#pragma once
// What a stock transaction card of the in-and-out history shows, as texts and colours: the
// kind's look, the code and date line, the order number of an order's code, the requested
// quantity and the amounts; and the grouping of the small-device list by transaction code.
#include "data/models/inventory/in_out_models.h"
#include "shell/theme/theme.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos {
class S;
}

namespace pos::inventory {

struct InOutKindLook {
    QString label;   // "" for an unknown kind
    Tone tone = Tone::Muted;
    QString icon;    // a name of the Material icon table
    bool operator==(const InOutKindLook&) const = default;
};

// The look of a row's kind, read leniently from its type text (unknown for none or any other).
InOutKindLook inOutKindLook(const std::optional<QString>& transactionType, const S& s);

// "-" for none; a whole number without decimals ("3"), anything else with two ("2.50").
QString inOutNumberText(std::optional<double> value);
// The quantity that moved (the confirmed one, else the requested one) in the shop language's
// decimals, a space and the unit ("2,5 kg" in Vietnamese, "- kg" for none).
QString inOutQuantityText(const InOutTransactionItemModel& row);
// Whether the card's quantity is the confirmed one (else the requested one).
bool inOutShowsMovedQuantity(const InOutTransactionItemModel& row);
// The transfer date, else the creation date, as "dd/MM/yyyy HH:mm" in the row's own zone; "-".
QString inOutCardDateText(const InOutTransactionItemModel& row);
// "1042" for the code "OrderNo-1042"; "" for a code without "OrderNo-" or none.
QString inOutOrderId(const std::optional<QString>& code);
// Unit cost (with the decimals a small measure needs) and total in the shop currency (cents),
// zero when absent.
QString inOutUnitCostText(const InOutTransactionItemModel& row);
QString inOutTotalText(const InOutTransactionItemModel& row);

// The rows of one trimmed code ("-" for none or blank), in list order.
struct InOutCodeGroup {
    QString code;
    std::vector<InOutTransactionItemModel> transactions;
    // The first row's transfer date, else its creation date.
    std::optional<DateTime> transferDate() const;
};
// Groups in the order of their first row; one pass.
std::vector<InOutCodeGroup> groupInOutByCode(const std::vector<InOutTransactionItemModel>& rows);

}  // namespace pos::inventory
