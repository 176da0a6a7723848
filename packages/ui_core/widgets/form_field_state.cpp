#include "ui_core/widgets/form_field_state.h"

#include "common/utils/validator.h"

namespace pos {

void FormFieldState::setName(const QString& n) {
    name_ = n;
    Q_EMIT changed();
}

void FormFieldState::setRequired(bool r) {
    required_ = r;
    Q_EMIT changed();
}

void FormFieldState::setValidator(const QString& v) {
    validator_ = v;
    if (interacted_) errorText_ = check(value_).value_or(QString());
    Q_EMIT changed();
}

std::optional<QString> FormFieldState::check(const QVariant& value) const {
    const std::optional<QString> text =
        value.isValid() && !value.isNull() ? std::optional<QString>(value.toString()) : std::nullopt;
    if (validator_ == QLatin1String("required")) return Validator::required(value);
    if (validator_ == QLatin1String("email")) return Validator::emailFormat(text);
    if (validator_ == QLatin1String("mobile")) return Validator::validateMobile(text);
    return std::nullopt;
}

void FormFieldState::didChange(const QVariant& value) {
    value_ = value;
    interacted_ = true;
    errorText_ = check(value_).value_or(QString());
    Q_EMIT changed();
}

void FormFieldState::setValue(const QVariant& value) {
    value_ = value;
    Q_EMIT changed();
}

bool FormFieldState::validate() {
    errorText_ = check(value_).value_or(QString());
    Q_EMIT changed();
    return errorText_.isEmpty();
}

}  // namespace pos
