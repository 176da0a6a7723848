#pragma once
// The back end's error codes of the shift's cash records (pay-outs, cash counts, the manager's
// cash operations), and the message a screen shows for any error text of a recording.
#include <QString>
#include <optional>

namespace pos {

class S;

// The member names are the back end's codes.
enum class ShiftErrorType { shift_not_found, shift_has_ended };

QString toString(ShiftErrorType v);  // "ShiftErrorType.shift_not_found"
std::optional<ShiftErrorType> shiftErrorTypeFromString(const QString& code);

namespace ShiftErrorTypeExt {
QString msg(ShiftErrorType v, const S& s);
// The message of a recording's error text: the member's message when the text is a member's
// name, else "Something went wrong, please try again!" (also for "error" and failure texts).
QString messageOf(const QString& errorText, const S& s);
}  // namespace ShiftErrorTypeExt

}  // namespace pos
