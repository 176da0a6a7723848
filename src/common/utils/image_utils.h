#pragma once
// Image addresses, colours written as text and language names.
#include <QString>
#include <optional>

namespace pos {

namespace ImageUtils {
// "data:image/<kind>;base64,<data>" whose data decodes as Base64.
bool isBase64Image(const std::optional<QString>& text);
}  // namespace ImageUtils

// An "http"/"https" address unchanged; any other address as a path on the resource address
// (`resourceUrl` + "/" + address, as it stands).
QString getImageUrl(const QString& address, const QString& resourceUrl);

namespace StringColorExtension {
// "#FF5722" or "FF5722" (opaque) or "80FF5722" (with alpha) as 0xAARRGGBB; none otherwise.
std::optional<quint32> toColor(const QString& text);
}  // namespace StringColorExtension

namespace Utils {
// "vi", "es", "en" as their names in the current language; any other code gives an empty text.
QString languageName(const QString& code);
}  // namespace Utils

}  // namespace pos
