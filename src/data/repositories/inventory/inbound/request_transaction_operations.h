#pragma once
// The stock-request (request transaction) operations of the inventory back end
// (stock_request.graphql): GetRequestTransactions, GetReport and
// DeleteRequestTransaction, GetRequestTransactionDetail, UpdateRequestTransaction,
// ConfirmQuantityRequestTransaction and UpdateRequestTransactionStatus, and CreateTransaction.
// Their records, and the readers of the
// request inputs from plain key/value maps, are generated (stock_request_graphql.h).
#include "data/repositories/inventory/inbound/stock_request_graphql.h"
