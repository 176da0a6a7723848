#pragma once
// The application language code ("en", "es", "vi") as the utilities read it at each call: relative
// times, compact numbers and names inside date patterns. It is the language of the message
// catalogue's last load ("en" before the first one); tests may install a provider instead.
#include <QString>
#include <functional>

namespace pos {

using AppLanguageProvider = std::function<QString()>;
void setAppLanguageProvider(AppLanguageProvider provider);  // empty: follow the catalogue again
QString appLanguage();

}  // namespace pos
