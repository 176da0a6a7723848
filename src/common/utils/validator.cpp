#include "common/utils/validator.h"

#include "generated/s.h"

#include <QRegularExpression>
#include <QVariantList>
#include <QVariantMap>

namespace pos {

namespace {

const QRegularExpression& phonePattern() {
    static const QRegularExpression re(QStringLiteral(R"((\(\d{3}\)-\d{3}-\d{4}))"));
    return re;
}

// Letters of the address grammar beyond ASCII.
#define POS_EMAIL_X "\\x{00A0}-\\x{D7FF}\\x{F900}-\\x{FDCF}\\x{FDF0}-\\x{FFEF}"

const QRegularExpression& emailPattern() {
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral(
            // local part: dot-separated atoms, or a quoted string
            "(?:(?:[a-z0-9!#$%&'*+\\-/=?^_`{|}~" POS_EMAIL_X "]+(?:\\.[a-z0-9!#$%&'*+\\-/=?^_`{|}~" POS_EMAIL_X "]+)*)"
            "|(?:\"(?:(?:(?:[ \\t]*\\r\\n)?[ "
            "\\t]+)?(?:[\\x{01}-\\x{08}\\x{0B}\\x{0C}\\x{0E}-\\x{1F}\\x{7F}\\x{21}\\x{23}-\\x{5B}\\x{5D}-\\x{7E}" POS_EMAIL_X "]"
            "|\\\\[\\x{01}-\\x{09}\\x{0B}\\x{0C}\\x{0D}-\\x{7F}" POS_EMAIL_X "]))*(?:(?:[ \\t]*\\r\\n)?[ \\t]+)?\"))"
            "@"
            // domain labels, each followed by a dot
            "(?:(?:[a-z0-9" POS_EMAIL_X "]|[a-z0-9" POS_EMAIL_X "][a-z0-9\\-._~" POS_EMAIL_X "]*[a-z0-9" POS_EMAIL_X "])\\.)+"
            // the last label begins and ends with a letter
            "(?:[a-z" POS_EMAIL_X "]|[a-z" POS_EMAIL_X "][a-z0-9\\-._~" POS_EMAIL_X "]*[a-z" POS_EMAIL_X "])")));
    return re;
}
#undef POS_EMAIL_X

const QRegularExpression& ipPattern() {
    static const QRegularExpression re(QRegularExpression::anchoredPattern(QStringLiteral(
        R"((25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?))")));
    return re;
}

bool isBlank(const QString& text) {
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && !c.isSpace()) return false;
    }
    return true;
}

}  // namespace

namespace ValidatingUtils {
bool isPhoneNumber(const QString& text) { return phonePattern().match(text).hasMatch(); }
bool isEmail(const QString& text) { return emailPattern().match(text.toLower()).hasMatch(); }
}  // namespace ValidatingUtils

namespace Validator {

std::optional<QString> required(const QVariant& value) {
    bool empty = !value.isValid() || value.isNull();
    if (!empty) {
        switch (value.typeId()) {
        case QMetaType::QString: empty = isBlank(value.toString()); break;
        case QMetaType::QVariantList:
        case QMetaType::QStringList: empty = value.toList().isEmpty(); break;
        case QMetaType::QVariantMap: empty = value.toMap().isEmpty(); break;
        case QMetaType::QVariantHash: empty = value.toHash().isEmpty(); break;
        default: break;
        }
    }
    if (empty) return S().fieldNotEmpty();
    return std::nullopt;
}

std::optional<QString> required(const std::optional<QString>& value) {
    if (!value || isBlank(*value)) return S().fieldNotEmpty();
    return std::nullopt;
}

std::optional<QString> emailFormat(const std::optional<QString>& value) {
    if (!value || isBlank(*value) || !ValidatingUtils::isEmail(*value)) return S().validEmail();
    return std::nullopt;
}

std::optional<QString> validateMobile(const std::optional<QString>& value) {
    if (!value || value->isEmpty() || ValidatingUtils::isPhoneNumber(*value)) return std::nullopt;
    return S().validPhone();
}

bool ip(const QString& text) { return ipPattern().match(text).hasMatch(); }

}  // namespace Validator

}  // namespace pos
