#pragma once
// The in-and-out history of the inventory back end: GetTransactions
// (transaction_history.graphql), a page of stock transaction lines, newest first.
// Its root field is `getTransactionItemsDetail`, after which its records are named. Its records
// are generated (transaction_history_graphql.h); the history's page and filter are
// written by hand.
#include "data/repositories/inventory/in_out/transaction_history_graphql.h"
