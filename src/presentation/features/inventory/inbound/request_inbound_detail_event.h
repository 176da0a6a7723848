#pragma once
// The events of RequestInboundDetailBloc. An action answers through its callback exactly once:
// nothing on success, "error" when the back end said no or the state did not allow it, the
// raised error's text otherwise.
#include "data/models/inventory/request_inbound_models.h"
#include "presentation/features/inventory/inbound/stock_load_event.h"

#include <QString>
#include <functional>
#include <optional>

namespace pos::inventory {

using RequestInboundDetailCallback = std::function<void(const std::optional<QString>& error)>;

// Reads the request, then the ingredient catalogue; then the stock of an approved request.
struct GetRequestInboundDetailEvent {
    QString id;
};

struct SetModifiedEvent {};

// Approve (`approved`) or reject (`rejected`) the loaded request.
struct UpdateStatusRequestInboundEvent {
    RequestInboundDetailCallback onComplete;
    RequestTransactionStatusEnum status = RequestTransactionStatusEnum::approved;
};

// Starts every line's actual quantity from its requested quantity (the sheet is opening).
struct InitIngredientActualQuantityEvent {};

struct UpdateIngredientActualQuantityEvent {
    QString ingredientId;
    double quantity = 0;
};

// Sends the actual quantities of an approved request.
struct ConfirmQuantityEvent {
    RequestInboundDetailCallback onComplete;
};

}  // namespace pos::inventory
