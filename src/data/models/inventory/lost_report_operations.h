#pragma once
// The lost-goods operations of the inventory back end, all in graphql/lost_goods.graphql:
// GetLostReports (a page of reports, newest first), CreateLostReport (one report) and
// GetTransactionByLostId (the stock transactions booked for one report). Their records are
// generated (generated/lost_goods_operations.h); the list's page is written by hand.
#include "data/models/inventory/generated/lost_goods_operations.h"
