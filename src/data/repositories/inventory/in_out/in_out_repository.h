#pragma once
// The in-and-out history repository: one page of stock transaction lines, newest first, through
// the inventory client. A failure is raised (gql::CallError with the back end's text, or the
// read's own error) after it was logged; a page without data is an empty last page.
#include "data/models/inventory/in_out_models.h"

#include <QCoroTask>
#include <QString>
#include <optional>
#include <vector>

namespace pos::gql {
class Client;
}

namespace pos::inventory {

struct InOutTransactionsQuery {
    std::optional<std::vector<QString>> dateRange{};  // [from, to], see inOutDateRange
    std::optional<QString> fromId{};
    std::optional<QString> ingredientName{};
    qint64 limit = 10;
    QString sort = QStringLiteral("createdAt:desc");
    qint64 start = 0;
    std::optional<QString> toId{};
    std::optional<QString> transactionCode{};
    std::optional<TransactionTypeEnum> transactionType{};  // `unknown` has no wire text: raises
};

class InvInOutRepository {
public:
    virtual ~InvInOutRepository() = default;
    // The page ends (hasReachMax) when it came back empty or when its rows pass the total; a
    // page that ends exactly at the total does not, the next (empty) one does.
    virtual QCoro::Task<InvInOutResult> getTransactions(InOutTransactionsQuery query) = 0;
};

class InvInOutRepositoryImpl final : public InvInOutRepository {
public:
    explicit InvInOutRepositoryImpl(gql::Client& client) : client_(client) {}
    QCoro::Task<InvInOutResult> getTransactions(InOutTransactionsQuery query) override;

private:
    gql::Client& client_;
};

}  // namespace pos::inventory
