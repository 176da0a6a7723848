#pragma once
// The inventory's side of the rule of unknown outcomes (common/core/unsure_move.h): what a
// mutation's answer shows of it, and the stock figure a booking changes, read back from the
// service when the answer does not tell.
#include "common/core/unsure_move.h"
#include "data/models/inventory/graphql_call_shape.h"

#include <QCoroTask>
#include <QString>
#include <memory>
#include <optional>

namespace pos::inventory {

class AuditDetailRepository;

// Two stock quantities closer than this are one (the service rounds to thousandths).
inline constexpr double kStockTolerance = 0.0005;

// What a mutation's answer showed: done when it answered true, unknown when its failure leaves
// that open, else refused (logged after `what`). A refusal's words from the service go into
// `refusal` when one is given (it is left alone otherwise).
QCoro::Task<MoveSeen> mutationSeen(QCoro::Task<gql::CallOutcome<bool>> call, QString what,
                                   std::shared_ptr<std::optional<QString>> refusal = {});

// One booking that moves an ingredient's stock in a warehouse by `change` (in the stock's unit),
// with the stock read just before it left when it could be read.
struct StockMove {
    QString warehouseId;
    QString ingredientId;
    double change = 0;
    QString request;  // the request as sent: a second try of the same booking sends the same
    std::optional<double> before;
    // The same booking: the stock read before it does not count.
    bool operator==(const StockMove& o) const {
        return warehouseId == o.warehouseId && ingredientId == o.ingredientId && change == o.change && request == o.request;
    }
};

// The ingredient's stock in the warehouse as the service holds it now (0 for an ingredient the
// warehouse has no row of); none when the stock cannot be read.
QCoro::Task<std::optional<double>> stockNow(AuditDetailRepository& stock, QString warehouseId, QString ingredientId);

// Whether the stock read now shows the booking.
QCoro::Task<MoveSeen> stockMoveSeen(AuditDetailRepository& stock, StockMove move);

// A change of one record's status (a request approved, rejected or confirmed, an audit balanced):
// the status the record had when the change left and the one it asks.
struct StatusMove {
    QString id;
    QString from;
    QString to;
    bool operator==(const StatusMove&) const = default;
};

// What the record's status read now shows: the one asked is done, the one before is not done;
// another, or none read, cannot tell.
MoveSeen statusMoveSeen(const StatusMove& move, const std::optional<QString>& now);

// A new record (a stock request) that adds one to the count of its kind, with the count read just
// before it left when it could be.
struct NewRecordMove {
    QString request;  // the request as sent: a second try of the same record sends the same
    std::optional<double> countBefore;
    bool operator==(const NewRecordMove& o) const { return request == o.request; }
};

// A new audit, whose answer carries no id: told by the count of the warehouse's audits found by
// its name, read just before it left when it could be.
struct NewAuditMove {
    QString warehouseId;
    QString name;
    QString request;  // the audit as sent: a second try of the same audit sends the same
    std::optional<double> countBefore;
    bool operator==(const NewAuditMove& o) const { return request == o.request; }
};

// A change of a saved audit (its name, status, warehouse and counted lines), told by the audit read
// back: as sent is done, as read just before it left is not, anything else cannot tell.
struct AuditUpdateMove {
    QString id;
    QString request;                // the audit as sent, as the audit reads when it holds it
    std::optional<QString> before;  // the audit as read just before it left
    bool operator==(const AuditUpdateMove& o) const { return id == o.id && request == o.request; }
};

// What a read-back showed, for the log: `done` or `notDone` as they stand, else "not told apart".
QString seenText(MoveSeen seen, const QString& done, const QString& notDone);

// The text a stock or status change whose outcome the service did not tell answers its screen with.
QString unsureMoveText();

}  // namespace pos::inventory
