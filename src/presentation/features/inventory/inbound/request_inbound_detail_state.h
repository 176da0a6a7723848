#pragma once
// The state of one stock request's detail: the request with its lines, the ingredient catalogue,
// the stock of the warehouse its goods leave (or enter) and the actual quantities being confirmed.
#include "data/models/inventory/request_inbound_models.h"
#include "data/models/inventory/request_line_stock.h"

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pos::inventory {

enum class RequestInboundDetailStatus { initial, loading, success, failure };

struct RequestInboundDetailState {
    RequestInboundDetailStatus status = RequestInboundDetailStatus::initial;
    // Absent until the first successful load; a later failed load keeps it.
    std::optional<RequestTransactionDetailModel> transactionDetail{};
    std::vector<IngredientModel> ingredients{};
    // The stock held in the request's warehouse.
    std::vector<IngredientQuantityItemModel> ingredientQuantities{};
    // The actual quantities being confirmed, by ingredient id.
    std::map<QString, double> ingredientActualQuantities{};
    // Set once the request was changed while the holder lived; never cleared.
    bool isModified = false;

    // `transactionDetail` cannot become absent again.
    struct Patch {
        std::optional<RequestInboundDetailStatus> status{};
        std::optional<RequestTransactionDetailModel> transactionDetail{};
        std::optional<std::vector<IngredientModel>> ingredients{};
        std::optional<std::vector<IngredientQuantityItemModel>> ingredientQuantities{};
        std::optional<std::map<QString, double>> ingredientActualQuantities{};
        std::optional<bool> isModified{};
    };
    // States made through copyWith share their stock join while its inputs (the request, the
    // catalogue and the stock) stay the same.
    RequestInboundDetailState copyWith(const Patch& p) const;

    // The stock join of this state, worked out on its first use (see RequestInboundDetailStateX).
    const IngredientStockMap& stockJoin() const;

    // Over the six fields; the join follows from them.
    bool operator==(const RequestInboundDetailState& other) const;

private:
    mutable std::shared_ptr<const IngredientStockMap> join_{};
};

// Values derived from the state.
namespace RequestInboundDetailStateX {
// The goods leave a warehouse (a transfer to a warehouse, to a vendor or to destruction), so its
// stock limits the quantities; false without a request.
bool isFormWarehouse(const RequestInboundDetailState& s);
// Each catalogue ingredient joined with the warehouse stock counted in its line's unit; empty
// unless an approved request is loaded. Worked out once per state.
const IngredientStockMap& mapIngredients(const RequestInboundDetailState& s);
// Whether the actual quantities may be confirmed: always for a request into a warehouse or one
// not approved (or none); out of a warehouse each actual quantity must be above zero and at most
// its ingredient's stock (2 decimals), and an ingredient without stock fails.
bool validateConfirmQuantity(const RequestInboundDetailState& s);
}  // namespace RequestInboundDetailStateX

}  // namespace pos::inventory
