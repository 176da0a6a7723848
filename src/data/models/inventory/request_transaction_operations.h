#pragma once
// The stock-request (request transaction) operations of the inventory back end
// (graphql/stock_request.graphql): GetRequestTransactions, GetReport and
// DeleteRequestTransaction, GetRequestTransactionDetail, UpdateRequestTransaction,
// ConfirmQuantityRequestTransaction and UpdateRequestTransactionStatus, and CreateTransaction.
// Their records, and the readers of the
// request inputs from plain key/value maps, are generated (generated/stock_request_operations.h).
#include "data/models/inventory/audit_operations.h"
#include "data/models/inventory/generated/stock_request_operations.h"
