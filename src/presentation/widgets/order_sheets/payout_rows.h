#pragma once
// The label-value rows of one payout instrument, top to bottom, as the payout card stacks them:
// a card shows its last four digits, any other instrument its bank code and account.
#include "data/models/order/payment_method.h"

#include <QString>
#include <vector>

namespace pos::PayoutInfoRules {

struct Row {
    QString label;
    QString value;  // the empty text where the value is missing
    bool operator==(const Row&) const = default;
};

std::vector<Row> rows(const UserPayout& payout, const PaymentInstrument& instrument);

}  // namespace pos::PayoutInfoRules
