#pragma once
// Lost goods: a report that a quantity of one ingredient went missing in one warehouse ("lost"),
// or that a lost quantity came back ("make_up"), and the stock transaction the back end books
// for it.
//
// The records are read from the JSON form of the lost-goods operations' results, with the rules
// of the audit records: every field optional, quantities any JSON number held as a real, a nested
// record or list read only when its key holds a value. A transaction's line list is the one
// exception: missing or null, it reads as empty.
#include "common/core/codec.h"
#include "common/core/date_time.h"
#include "data/models/inventory/audit_models.h"
#include "data/models/inventory/master_data.h"
#include "data/models/inventory/request_inbound_models.h"

#include <QString>
#include <optional>
#include <vector>

namespace pos::inventory {

// The two statuses a report is booked with.
inline constexpr const char* kLostStatus = "lost";
inline constexpr const char* kMakeUpStatus = "make_up";

// One lost-goods report. The list does not select the status, so its rows carry none.
struct LostReportModel {
    std::optional<QString> id{};
    std::optional<QString> ingredientId{};
    std::optional<QString> warehouseId{};
    std::optional<double> qtyLost{};  // in `measureUnitCode`
    std::optional<QString> createdByName{};
    std::optional<QString> measureUnitCode{};
    std::optional<double> ratio{};  // of that unit to the ingredient's purchase unit
    std::optional<QString> status{};
    std::optional<DateTime> createdAt{};
    std::optional<WarehouseModel> warehouse{};               // its name and deletion date
    std::optional<lost_report::IngredientModel> ingredient{};  // its id, name and active flag
    std::optional<UnitModel> unit{};                         // its name

    static LostReportModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const LostReportModel&) const = default;
};

namespace LostReportModelExt {
// A report whose warehouse has not been deleted (or that names no warehouse record).
bool hasActiveWarehouse(const LostReportModel& report);
}  // namespace LostReportModelExt

// A stock transaction. For a lost report the back end fills the id, code, creation time, type
// and, per line, the requested quantity and the ingredient's name.
struct TransactionModel {
    std::optional<QString> id{};
    std::optional<DateTime> createdAt{};
    std::optional<QString> createdBy{};
    std::optional<QString> updatedBy{};
    std::optional<DateTime> updatedAt{};
    std::optional<QString> deletedBy{};
    std::optional<DateTime> deletedAt{};
    std::optional<QString> code{};
    std::optional<QString> sourceId{};
    std::optional<QString> sourceName{};
    std::optional<QString> destinationId{};
    std::optional<QString> destinationName{};
    std::optional<QString> transactionType{};  // the wire text, as it came
    std::optional<double> totalAmount{};
    std::optional<QString> referencesId{};
    std::vector<RequestTransactionItemModel> ingredients{};
    std::optional<DateTime> transferDate{};
    std::optional<bool> deletedSource{};
    std::optional<bool> deletedDestination{};

    static TransactionModel fromJson(const ::pos::json::Json& j);
    ::pos::json::OJson toJson() const;
    bool operator==(const TransactionModel&) const = default;
};

// One page of reports; `hasReachMax` is true when no page follows.
struct LostReportListResult {
    std::vector<LostReportModel> lostReports;
    qint64 total = 0;  // matches over all pages
    bool hasReachMax = false;

    // No reports, total 0, no page following.
    static const LostReportListResult& empty();
    bool operator==(const LostReportListResult&) const = default;
};

}  // namespace pos::inventory
