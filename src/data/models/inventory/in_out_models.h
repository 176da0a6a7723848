#pragma once
// The stock in-and-out history: one row per ingredient line of each stock transaction, the
// history's filter and one page as read from the back end.
//
// A row's type stays the back end's text (the screens map it to a kind themselves); its numbers
// take any JSON number and are held as reals; a malformed date fails the whole read.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "data/models/inventory/request_inbound_models.h"

#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace pos::inventory {

struct InOutTransactionItemModel {
    std::optional<QString> transactionId{};
    std::optional<QString> code{};
    std::optional<QString> transactionType{};
    std::optional<QString> sourceId{};
    std::optional<QString> sourceName{};
    std::optional<QString> destinationName{};
    std::optional<QString> destinationId{};
    std::optional<DateTime> createdAt{};
    std::optional<QString> ingredientId{};
    std::optional<QString> ingredientName{};
    std::optional<double> unitCost{};
    std::optional<double> actualQuantity{};
    std::optional<double> requestQuantity{};
    std::optional<double> total{};
    std::optional<QString> purchaseMeasureCode{};
    std::optional<QString> measureUnitCode{};
    std::optional<bool> deletedDestination{};
    std::optional<bool> deletedSource{};
    std::optional<QString> requestTransactionId{};
    std::optional<DateTime> transferDate{};

    static InOutTransactionItemModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const InOutTransactionItemModel&) const = default;
};

// What the history is filtered by; every part optional.
struct InvInOutFilter {
    std::optional<TransactionTypeEnum> transactionType{};
    std::optional<QString> transactionCode{};
    std::optional<QString> ingredientName{};
    std::optional<QString> fromId{};  // the source vendor or warehouse
    std::optional<QString> toId{};    // the destination vendor or warehouse
    std::optional<DateTime> fromDate{};
    std::optional<DateTime> toDate{};

    struct Patch {
        std::optional<TransactionTypeEnum> transactionType{};
        std::optional<QString> transactionCode{};
        std::optional<QString> ingredientName{};
        std::optional<QString> fromId{};
        std::optional<QString> toId{};
        std::optional<DateTime> fromDate{};
        std::optional<DateTime> toDate{};
    };
    // Given parts replace, the others stay: nothing can be cleared this way.
    InvInOutFilter copyWith(const Patch& p) const;

    // A given function's answer replaces its part, so a part can be cleared (answer nullopt).
    template <class T>
    using Set = std::function<std::optional<T>()>;
    struct NullablePatch {
        Set<TransactionTypeEnum> transactionType{};
        Set<QString> transactionCode{};
        Set<QString> ingredientName{};
        Set<QString> fromId{};
        Set<QString> toId{};
        Set<DateTime> fromDate{};
        Set<DateTime> toDate{};
    };
    InvInOutFilter copyWithNullable(const NullablePatch& p) const;

    bool operator==(const InvInOutFilter&) const = default;
};

// One page of rows: `total` counts the matches over all pages.
struct InvInOutResult {
    std::vector<InOutTransactionItemModel> transactions{};
    qint64 total = 0;
    bool hasReachMax = false;
    bool operator==(const InvInOutResult&) const = default;
};

// The "dateRange" of a filter: none without either date; otherwise the from date (the epoch
// when absent) and the to date (`now` when absent), each as local ISO text without a zone.
std::optional<std::vector<QString>> inOutDateRange(const InvInOutFilter& filter, const DateTime& now);

// The history's opening filter: the 30 days up to `now`, in local time.
InvInOutFilter lastThirtyDaysFilter(const DateTime& now);

}  // namespace pos::inventory
