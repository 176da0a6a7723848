#pragma once
// A unit cost as a line shows it beside its quantity and total: in the shop currency, with as
// many decimals as it needs (up to four) so that "quantity × unit cost = total" adds up on
// screen; 12.5 đ reads "12,5 đ", not "13 đ". A cost the currency's own decimals hold reads as
// every other amount.
#include <QString>

namespace pos::inventory {

QString unitCostText(double cost);

}  // namespace pos::inventory
