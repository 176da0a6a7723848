#include "common/log/log_categories.h"

Q_LOGGING_CATEGORY(lcApp, "pos.app")
Q_LOGGING_CATEGORY(lcHttp, "pos.http")
Q_LOGGING_CATEGORY(lcMqtt, "pos.mqtt")
Q_LOGGING_CATEGORY(lcBox, "pos.box")
Q_LOGGING_CATEGORY(lcStore, "pos.store")
Q_LOGGING_CATEGORY(lcData, "pos.data")
Q_LOGGING_CATEGORY(lcPrint, "pos.print")
Q_LOGGING_CATEGORY(lcUi, "pos.ui")
