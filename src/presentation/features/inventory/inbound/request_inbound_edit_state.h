#pragma once
// The form state of the stock request create-and-edit screen: the request edited (none for a new
// one), the vendor, warehouse and ingredient catalogues, the stock of the warehouse the request's
// type makes relevant, and the request's type, ends and lines as the user has them now.
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/request_inbound_models.h"
#include "data/models/inventory/request_line_stock.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos::inventory {

struct RequestInboundEditState {
    std::optional<RequestTransactionDetailModel> detail{};
    std::vector<VendorModel> vendors{};
    std::vector<WarehouseModel> warehouses{};
    std::vector<IngredientModel> ingredients{};
    // The stock rows of the warehouse picked by the stock rule (see RequestInboundEditBloc).
    std::vector<IngredientQuantityItemModel> ingredientQuantities{};
    std::optional<TransactionTypeEnum> transactionType{};
    std::vector<TransactionItemModel> requestIngredients{};
    std::optional<QString> sourceId{};
    std::optional<QString> destinationId{};

    // Given lists replace, the others keep.
    struct Patch {
        std::optional<std::vector<IngredientQuantityItemModel>> ingredientQuantities{};
        std::optional<std::vector<TransactionItemModel>> requestIngredients{};
    };
    RequestInboundEditState copyWith(const Patch& p) const;

    // Each function given replaces its field by what it answers (absent included).
    struct NullablePatch {
        std::function<std::optional<TransactionTypeEnum>()> transactionType{};
        std::function<std::vector<TransactionItemModel>()> requestIngredients{};
        std::function<std::optional<QString>()> sourceId{};
        std::function<std::optional<QString>()> destinationId{};
    };
    RequestInboundEditState copyWithNullable(const NullablePatch& p) const;

    bool operator==(const RequestInboundEditState&) const = default;
};

// Values derived from the state, worked out on each call.
namespace RequestInboundEditStateX {
// The type takes stock out of a warehouse (to a warehouse, to a vendor, to destruction).
bool isFormWarehouse(const RequestInboundEditState& s);
// Each catalogue ingredient joined with the loaded stock in its line's unit.
IngredientStockMap mapIngredients(const RequestInboundEditState& s);
// Out of a warehouse whose stock is not loaded yet (with a catalogue): nothing may be added.
bool isIngredientInvalid(const RequestInboundEditState& s);
// The active ingredients the form offers for adding, in catalogue order: none while the source
// stock is missing; all of them for an import from vendors or without stock rows; otherwise those
// with a stock row there (for a new request only rows holding more than 0).
std::vector<IngredientModel> inStockIngredients(const RequestInboundEditState& s);
// Whether the request may be submitted: a type, both ends, at least one line, every line complete
// (ingredient, unit cost, quantity, unit and ratio) and, out of a warehouse, every line within the
// stock there.
bool validate(const RequestInboundEditState& s);
// A line has every value a request line needs.
bool isCompleteLine(const TransactionItemModel& line);
// The recipe measure a new line of the ingredient takes: its first with both a unit and a ratio.
const IngredientRecipeMeasureModel* usableRecipeMeasure(const IngredientModel& ingredient);
}  // namespace RequestInboundEditStateX

}  // namespace pos::inventory
