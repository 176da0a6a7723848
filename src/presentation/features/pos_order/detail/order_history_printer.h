#pragma once
// What the order detail asks of the printer: one call per kind of job. The printer holder of
// the terminal stands behind it; the detail never waits for a print.
#include <QString>
#include <vector>

namespace pos {

class OrderHistoryPrinter {
public:
    virtual ~OrderHistoryPrinter() = default;
    // The card transactions of a refund, one slip each.
    virtual void printTransactionList(const std::vector<QString>& transactionIds) = 0;
};

}  // namespace pos
