#pragma once
// All pushed-event records at once, for code that handles several kinds; new code includes the
// header of the kind it reads (data/remote/mqtt/…).
#include "data/remote/mqtt/ip_white_list_events.h"
#include "data/remote/mqtt/mqtt_topic.h"
#include "data/remote/mqtt/order_events.h"
#include "data/remote/mqtt/payment_events.h"
#include "data/remote/mqtt/product_events.h"
#include "data/remote/mqtt/table_events.h"
