#pragma once
// The stock request list: the rows loaded so far (pages joined in order), the last page loaded,
// whether another can follow, and the four filters (code search text, vendor or warehouse,
// transaction type, status).
#include "data/models/inventory/request_inbound_models.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

enum class RequestInboundStatus { initial, loading, success, failure };

struct RequestInboundState {
    RequestInboundStatus status = RequestInboundStatus::initial;
    std::vector<RequestTransactionModel> requestTransactions;
    int page = 1;
    int pageSize = 10;
    bool hasReachMax = false;
    std::optional<QString> filter{};
    std::optional<QString> selectedVendorOrWarehouseId{};
    std::optional<TransactionTypeEnum> selectedTransactionType{};
    std::optional<RequestTransactionStatusEnum> selectedTransactionStatus{};

    bool operator==(const RequestInboundState&) const = default;

    // Given fields replace, the others keep; a filter cannot be cleared here.
    struct Patch {
        std::optional<std::vector<RequestTransactionModel>> requestTransactions{};
        std::optional<int> page{};
        std::optional<bool> hasReachMax{};
        std::optional<QString> filter{};
        std::optional<QString> selectedVendorOrWarehouseId{};
        std::optional<TransactionTypeEnum> selectedTransactionType{};
        std::optional<RequestTransactionStatusEnum> selectedTransactionStatus{};
    };
    RequestInboundState copyWith(RequestInboundStatus nextStatus, const Patch& patch) const;
    RequestInboundState copyWith(RequestInboundStatus nextStatus) const;

    // The filters only: a given field takes its value, an absent one included (the only way to
    // clear a filter); everything else keeps.
    struct FilterPatch {
        std::optional<std::optional<QString>> filter{};
        std::optional<std::optional<QString>> selectedVendorOrWarehouseId{};
        std::optional<std::optional<TransactionTypeEnum>> selectedTransactionType{};
        std::optional<std::optional<RequestTransactionStatusEnum>> selectedTransactionStatus{};
    };
    RequestInboundState copyWithNullable(const FilterPatch& patch) const;
};

}  // namespace pos::inventory
