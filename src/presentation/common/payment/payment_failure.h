#pragma once
// How a failed call of the payment holders becomes the text their screens show or map.
#include <QString>
#include <exception>

namespace pos::PaymentFailure {

inline const QString kNotInShift = QStringLiteral("not_in_shift");

// The shared reading: the reply body's error code ("error" when it names none), else the
// failure's own text.
QString reported(std::exception_ptr failure);
// A payment call: a time-out, a failed or dropped connection or an unreadable answer of success
// is "payment_state_unknown" (the back end may have taken it, so it is never sent again on its
// own); a refusal naming products is their message; else as `reported`.
QString ofPayment(std::exception_ptr failure);
// The failure's own text.
QString text(std::exception_ptr failure);

}  // namespace pos::PaymentFailure
