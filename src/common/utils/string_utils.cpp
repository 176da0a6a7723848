#include "common/utils/string_utils.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <memory>

namespace pos {

namespace {

bool isAsciiLetterOrDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

}  // namespace

QString removeDiacritics(const QString& text) {
    bool plain = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain) return text;
    // One transliterator per thread: ICU's are not to be shared between threads while in use.
    thread_local const std::unique_ptr<icu::Transliterator> folding = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(icu::Transliterator::createInstance(
            icu::UnicodeString(u"NFD; [[:Mn:][:Me:]] Remove; [:Latin:] Latin-ASCII; NFC"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(t) : nullptr;
    }();
    if (!folding) return text;  // ICU without its transliteration data: the text as it stands
    icu::UnicodeString folded(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    folding->transliterate(folded);
    return QString(reinterpret_cast<const QChar*>(folded.getBuffer()), folded.length());
}

namespace StringUtils {

QString getFirstCharacter(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("#");
    // A character outside the basic plane is one code point written as two units.
    const qsizetype width = (trimmed.at(0).isHighSurrogate() && trimmed.size() > 1) ? 2 : 1;
    const QString first = trimmed.left(width);
    const QString base = removeDiacritics(first);
    if (base.isEmpty() || !isAsciiLetterOrDigit(base.at(0))) return QStringLiteral("#");
    return first.toUpper();
}

}  // namespace StringUtils

}  // namespace pos
