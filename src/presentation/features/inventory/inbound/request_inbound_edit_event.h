#pragma once
// The events of RequestInboundEditBloc. The submit answers through its callback exactly once when
// the form validates: nothing on success, "error" when the back end said no, the raised error's
// text otherwise; a form that does not validate gets no answer.
#include "common/core/date_time.h"
#include "data/models/inventory/request_inbound_models.h"
#include "presentation/features/inventory/inbound/stock_load_event.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos::inventory {

using RequestInboundEditCallback = std::function<void(const std::optional<QString>& error)>;

// Loads the catalogues; a request to edit brings its type, ends and lines, else `transactionType`
// is the new request's type.
struct InitRequestInboundEvent {
    std::optional<RequestTransactionDetailModel> detail{};
    std::optional<TransactionTypeEnum> transactionType{};
};

// The form's values as they stand; the lines come from the state.
struct SubmitRequestInboundEvent {
    std::optional<DateTime> execDate{};
    std::optional<QString> sourceId{};
    std::optional<QString> destinationId{};
    std::optional<QString> code{};
    std::optional<TransactionTypeEnum> transactionType{};
    RequestInboundEditCallback onResult{};
};

// Each function given sets its field (to absent too).
struct UpdateRequestInboundEvent {
    std::function<std::optional<TransactionTypeEnum>()> transactionType{};
    std::function<std::vector<TransactionItemModel>()> requestIngredients{};
    std::function<std::optional<QString>()> sourceId{};
    std::function<std::optional<QString>()> destinationId{};
};

struct AddIngredientInboundEvent {
    QString ingredientId;
};

struct UpdateIngredientInboundEvent {
    TransactionItemModel item;
};

struct DeleteIngredientInboundEvent {
    QString ingredientId;
};

// A new source empties the lines; a new destination keeps them. The stock is read again.
struct UpdateSourceDestinationEvent {
    std::function<std::optional<QString>()> sourceId{};
    std::function<std::optional<QString>()> destinationId{};
};

}  // namespace pos::inventory
