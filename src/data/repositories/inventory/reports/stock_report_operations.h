#pragma once
// The stock report operations of the inventory back end, all in stock_report.graphql.
// Their records are generated (stock_report_graphql.h) but for the top ingredients'
// result (stock_report_top_ingredients.h).
//
// The quantities of a report line are JSON objects keyed by measure-unit code: `inStock`,
// `inStockBegin` … `inStockEnd` and `warningStock` map a code to the quantity in that unit (a
// number, or a text holding one), `measureUnits` maps each code to its label. They are kept as
// they arrived, in the reply's key order: a line is shown in the unit of its first
// `measureUnits` key.
#include "data/repositories/inventory/reports/stock_report_graphql.h"
#include "data/models/inventory/stock_report_models.h"

#include "common/core/json_library.h"
