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

// The rule of every call that moves money or places an order: once the request may have
// reached the back office, a reply that is missing (dropped, timed out), cut, unreadable (not
// JSON, not an object, an envelope or payload of the wrong kind) or a 5xx leaves the outcome
// unknown. Only an answer the back office gave as a refusal (a 4xx, a readable envelope that
// says it was not done, a connection that never opened) counts as not done.
bool sentOutcomeUnknown(std::exception_ptr failure);

}  // namespace pos
