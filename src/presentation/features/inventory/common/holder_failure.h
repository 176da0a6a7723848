#pragma once
// What the audit and lost-goods holders make of a repository call that raised: the error's own
// text, and a yes/no call whose raised error counts as no (logged after `what`).
#include <QString>
#include <exception>
#include <QCoroTask>

namespace pos::inventory {

// The raised error's text; "Unknown error" for something that is not a std::exception.
QString holderFailureText(const std::exception_ptr& failure);

QCoro::Task<bool> holderFlagOf(QCoro::Task<bool> call, QString what);

}  // namespace pos::inventory
