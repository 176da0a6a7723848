#pragma once
// The one rule that turns a failure into the error code the screens map to their messages.
#include <QString>
#include <exception>
#include <optional>

namespace pos {

// The code of a failure that carries a reply body: the body's "error", or "error" when the body
// names none (also a body that is not JSON, and the failures raised for replies that arrived
// but cannot count as done). Nothing for a failure without a reply body (refused, timed out,
// cancelled) and for anything that is not the HTTP client's.
std::optional<QString> replyErrorCode(std::exception_ptr failure);

// The same code, with `fallback` for every failure that has none.
QString errorCodeOf(std::exception_ptr failure, const QString& fallback = QStringLiteral("error"));

}  // namespace pos
