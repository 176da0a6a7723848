#include "presentation/common/shift/shift_error_type.h"

#include "generated/s.h"

namespace pos {

QString toString(ShiftErrorType v) {
    switch (v) {
    case ShiftErrorType::shift_not_found: return QStringLiteral("ShiftErrorType.shift_not_found");
    case ShiftErrorType::shift_has_ended: return QStringLiteral("ShiftErrorType.shift_has_ended");
    }
    return {};
}

std::optional<ShiftErrorType> shiftErrorTypeFromString(const QString& code) {
    if (code == QLatin1String("shift_not_found")) return ShiftErrorType::shift_not_found;
    if (code == QLatin1String("shift_has_ended")) return ShiftErrorType::shift_has_ended;
    return std::nullopt;
}

QString ShiftErrorTypeExt::msg(ShiftErrorType v, const S& s) {
    switch (v) {
    case ShiftErrorType::shift_not_found: return s.shiftNotFound();
    case ShiftErrorType::shift_has_ended: return s.shiftHasEnded();
    }
    return s.networkFailed();
}

QString ShiftErrorTypeExt::messageOf(const QString& errorText, const S& s) {
    if (const auto member = shiftErrorTypeFromString(errorText)) return msg(*member, s);
    return s.networkFailed();
}

}  // namespace pos
