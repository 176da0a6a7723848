#pragma once
// The lost-goods repository: a page of reports, the booking of one report and the stock
// transaction booked for one, each one inventory operation through the inventory client.
//
// None raises. A page that fails carries its failure and no value, so that the list can tell it
// from an empty page (a failed page never says it was the last). A booking is true only when the
// back end answered true, and a failed one says whether it may still have been booked
// (`outcomeUnknown`); a transaction that cannot be read is none, like one that does not exist.
#include "data/models/inventory/graphql_call_shape.h"
#include "data/models/inventory/lost_goods_models.h"

#include <QCoroTask>
#include <QString>
#include <optional>

namespace pos::gql {
class Client;
}

namespace pos::inventory {

// One page of the list: "start", "limit" and "sort" always, the filters when given.
struct LostReportsQuery {
    std::optional<QString> filter{};  // sent as it stands, an empty text included
    qint64 limit = 10;
    QString sort = QStringLiteral("createdAt:desc");
    qint64 start = 0;  // reports to skip
    std::optional<QString> warehouseId{};
};

using LostReportPageOutcome = gql::CallOutcome<LostReportListResult>;

class LostGoodsRepository {
public:
    virtual ~LostGoodsRepository() = default;
    virtual QCoro::Task<LostReportPageOutcome> getLostReports(LostReportsQuery query) = 0;
    // Absent fields go as an empty text, 0, "lost" and ratio 1.
    virtual QCoro::Task<gql::CallOutcome<bool>> createLostReport(LostReportModel report) = 0;
    // The first transaction booked for the report; none when there is none.
    virtual QCoro::Task<std::optional<TransactionModel>> getLostReportById(QString id) = 0;
};

class LostGoodsRepositoryImpl final : public LostGoodsRepository {
public:
    explicit LostGoodsRepositoryImpl(gql::Client& client) : client_(client) {}
    QCoro::Task<LostReportPageOutcome> getLostReports(LostReportsQuery query) override;
    QCoro::Task<gql::CallOutcome<bool>> createLostReport(LostReportModel report) override;
    QCoro::Task<std::optional<TransactionModel>> getLostReportById(QString id) override;

private:
    gql::Client& client_;
};

}  // namespace pos::inventory
