#pragma once
// The lost-goods operations of the inventory back end, all in lost_goods.graphql:
// GetLostReports (a page of reports, newest first), CreateLostReport (one report) and
// GetTransactionByLostId (the stock transactions booked for one report). Their records are
// generated (lost_goods_graphql.h); the list's page is written by hand.
#include "data/repositories/inventory/lost_goods/lost_goods_graphql.h"
