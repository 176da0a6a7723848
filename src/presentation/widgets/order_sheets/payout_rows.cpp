#include "presentation/widgets/order_sheets/payout_rows.h"

#include "generated/s.h"

namespace pos::PayoutInfoRules {

std::vector<Row> rows(const UserPayout& payout, const PaymentInstrument& instrument) {
    const S& s = S::current();
    std::vector<Row> out{{s.merchantId(), payout.merchantId.value_or(QString())},
                         {s.name(), instrument.name.value_or(QString())},
                         {s.verified(), payout.status.value_or(QString())}};
    if (PaymentInstrumentExt::isCard(instrument)) {
        out.push_back({s.lastFour(), instrument.lastFour.value_or(QString())});
    } else {
        out.push_back({s.bankCode(), instrument.bankCode.value_or(QString())});
        out.push_back({s.account(), instrument.maskedAccountNumber.value_or(QString())});
    }
    out.push_back({s.status(), s.instrumentStatus(instrument.enabled)});
    return out;
}

}  // namespace pos::PayoutInfoRules
