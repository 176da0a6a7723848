#pragma once
// The application language code ("en", "es", "vi") as the utilities read it at each call: relative
// times, compact numbers and names inside date patterns. The language holder installs the provider
// when it starts; until then the texts are English.
#include <QString>
#include <functional>

namespace pos {

using AppLanguageProvider = std::function<QString()>;
void setAppLanguageProvider(AppLanguageProvider provider);  // empty resets to English
QString appLanguage();

}  // namespace pos
