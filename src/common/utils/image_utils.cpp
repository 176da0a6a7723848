#include "common/utils/image_utils.h"

#include "generated/s.h"

#include <QByteArray>
#include <QRegularExpression>
#include <cctype>

namespace pos {

namespace ImageUtils {

bool isBase64Image(const std::optional<QString>& text) {
    if (!text) return false;
    static const QRegularExpression prefix(QStringLiteral("^data:image/(.+);base64,"));
    if (!prefix.match(*text).hasMatch()) return false;
    const QString data = text->section(QLatin1Char(','), 1, 1);
    const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Base64 text comes in groups of four characters; anything else does not decode.
    return decoded.decodingStatus == QByteArray::Base64DecodingStatus::Ok && data.size() % 4 == 0;
}

}  // namespace ImageUtils

QString getImageUrl(const QString& address, const QString& resourceUrl) {
    if (address.startsWith(QLatin1String("http"))) return address;
    return resourceUrl + QLatin1Char('/') + address;
}

namespace StringColorExtension {

std::optional<quint32> toColor(const QString& text) {
    QString hex = text.trimmed();
    if (hex.startsWith(QLatin1Char('#'))) hex.remove(0, 1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (const QChar c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c.toLatin1())) || c.unicode() > 0x7f) return std::nullopt;
    }
    bool ok = false;
    const quint32 value = hex.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return hex.size() == 6 ? (0xFF000000u | value) : value;
}

}  // namespace StringColorExtension

namespace Utils {

QString languageName(const QString& code) {
    if (code == QLatin1String("vi")) return S().vi();
    if (code == QLatin1String("es")) return S().es();
    if (code == QLatin1String("en")) return S().en();
    return QString();
}

}  // namespace Utils

}  // namespace pos
