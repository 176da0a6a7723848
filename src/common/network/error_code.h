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

// The text a failed call hands its callback: the reply body's error code ("error" when the body
// names none or is not JSON), else the failure's own text.
QString failureCodeOrText(std::exception_ptr failure);

// Whether the request may have reached the back end although no reply came: it timed out or
// lost its connection (a connection dropped after the request went out may show as any of these).
bool outcomeUnknown(std::exception_ptr failure);

}  // namespace pos
