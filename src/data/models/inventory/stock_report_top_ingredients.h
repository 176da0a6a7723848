#pragma once
// The result of GetTopIngredientsByTransactions, written by hand: its rows are read leniently
// (IngredientTransactionStatModel), and a reply without the root field reads as no rows.
#include "data/models/inventory/stock_report_models.h"

#include "common/core/json_fwd.h"

#include <vector>

namespace pos::inventory {

struct Query$GetTopIngredientsByTransactions {
    std::vector<IngredientTransactionStatModel> getTopIngredientsByTransactions;
    // The root field must be a list, or absent or null (no rows); each row reads by its record.
    static Query$GetTopIngredientsByTransactions fromJson(const ::pos::json::OJson& data);
};

}  // namespace pos::inventory
