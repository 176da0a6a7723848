#include "escpos_generator/text_encoding.h"

#include "common/utils/string_utils.h"

#include <QStringView>
#include <unordered_map>
#include <utility>

namespace pos::escpos {

namespace {
// Control characters (C0, DEL, C1) are printer commands, never text: a note holding ESC p would
// open the drawer, GS V cut the paper. Line breaks and tabs stand for a space.
enum class ControlUse { none, space, drop };
ControlUse controlUse(char32_t c) {
    if (c == u'\t' || c == u'\n' || c == u'\r') return ControlUse::space;
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return ControlUse::drop;
    return ControlUse::none;
}

// What a character outside Latin-1 prints as: its letters without their marks when they are
// Latin-1, else one unknown mark. Folding goes through ICU, so each character is folded once
// (per thread) and kept: receipts repeat the same few characters over and over.
const QByteArray& latin1Fold(char32_t code, QStringView character) {
    thread_local std::unordered_map<char32_t, QByteArray> folded;
    if (const auto it = folded.find(code); it != folded.end()) return it->second;
    const QString plain = removeDiacritics(character.toString());
    bool fits = !plain.isEmpty();
    for (QChar p : plain) fits = fits && p.unicode() <= 0xFF;
    QByteArray bytes;
    if (fits) {
        for (QChar p : plain) bytes.append(char(p.unicode()));
    } else {
        bytes.append('?');
    }
    return folded.emplace(code, std::move(bytes)).first->second;
}
}  // namespace

QByteArray encodeLatin1(const QString& text) {
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text.at(i).unicode();
        const ControlUse control = controlUse(c);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n') continue;  // one break, one space
        if (control == ControlUse::space) out.append(' ');
        if (control != ControlUse::none) continue;
        switch (c) {
        case u'\u2019':
        case u'\u00B4': out.append('\''); continue;
        case u'\u00BB': out.append('"'); continue;
        case u'\u00A0': out.append(' '); continue;
        case u'\u2022': out.append('.'); continue;
        default: break;
        }
        if (c <= 0xFF) {
            out.append(char(c));
            continue;
        }
        // One unknown mark for a whole character, also when it takes two UTF-16 units.
        qsizetype len = 1;
        char32_t code = c;
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            len = 2;
            code = QChar::surrogateToUcs4(c, text.at(i + 1).unicode());
        }
        out.append(latin1Fold(code, QStringView(text).mid(i, len)));
        i += len - 1;
    }
    return out;
}

}  // namespace pos::escpos
