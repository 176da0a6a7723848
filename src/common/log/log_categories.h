#pragma once
// The log categories of the terminal. Each names the area an entry comes from; all of them feed
// the one application logger (logger(lcHttp()).w(…)), and each can be silenced or narrowed with
// the usual Qt logging rules, e.g. QT_LOGGING_RULES="pos.http.info=false". Every level is on by
// default: the logger's own threshold (info) still decides what reaches the console and the file.
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcApp)    // "pos.app": start-up, registry, shell and platform services
Q_DECLARE_LOGGING_CATEGORY(lcHttp)   // "pos.http": back-office requests and their replies
Q_DECLARE_LOGGING_CATEGORY(lcMqtt)   // "pos.mqtt": the broker connection and pushed events
Q_DECLARE_LOGGING_CATEGORY(lcBox)    // "pos.box": the box store on disk
Q_DECLARE_LOGGING_CATEGORY(lcStore)  // "pos.store": preferences, secure storage, the data manager
Q_DECLARE_LOGGING_CATEGORY(lcData)   // "pos.data": records and repositories
Q_DECLARE_LOGGING_CATEGORY(lcPrint)  // "pos.print": printers and receipts
Q_DECLARE_LOGGING_CATEGORY(lcUi)     // "pos.ui": state holders, screens and dialogs
