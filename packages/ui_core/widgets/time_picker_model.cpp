#include "ui_core/widgets/time_picker_model.h"

namespace pos {

std::optional<int> TimePickerModel::parse(const QString& text, int max) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 0 || v > max) return std::nullopt;
    return v;
}

void TimePickerModel::setInitial(int hour, int minute) {
    hour_ = std::clamp(hour, 0, 23);
    minute_ = std::clamp(minute, 0, 59);
    invalid_ = false;
    Q_EMIT changed();
}

void TimePickerModel::setInvalid(bool invalid) {
    invalid_ = invalid;
    Q_EMIT changed();
}

bool TimePickerModel::hourEdited(const QString& text, bool submitted) {
    const auto h = parse(text, 23);
    bool moveOn = false;
    if (h) {
        hour_ = *h;
        moveOn = submitted || text.size() == 2;
    }
    setInvalid(!h);
    return moveOn;
}

bool TimePickerModel::minuteEdited(const QString& text, bool submitted) {
    const auto m = parse(text, 59);
    if (m) minute_ = *m;
    setInvalid(!m);
    return m && submitted;
}

}  // namespace pos
