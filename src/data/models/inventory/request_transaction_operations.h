#pragma once
// The stock-request (request transaction) operations of the inventory back end:
// GetRequestTransactions, GetReport and DeleteRequestTransaction
// (graphql/queries/get_request_transactions.graphql), GetRequestTransactionDetail
// (graphql/queries/get_request_transaction_detail.graphql), UpdateRequestTransaction,
// ConfirmQuantityRequestTransaction and UpdateRequestTransactionStatus
// (graphql/mutations/request_transaction_mutations.graphql) and CreateTransaction
// (graphql/mutations/transaction_mutations.graphql). Their records, and the readers of the
// request inputs from plain key/value maps, are generated (generated/stock_request_operations.h).
#include "data/models/inventory/audit_operations.h"
#include "data/models/inventory/generated/stock_request_operations.h"
