#include "common/utils/app_language.h"

namespace pos {

namespace {
AppLanguageProvider& providerSlot() {
    static AppLanguageProvider provider;
    return provider;
}
}  // namespace

void setAppLanguageProvider(AppLanguageProvider provider) { providerSlot() = std::move(provider); }

QString appLanguage() {
    const auto& provider = providerSlot();
    if (!provider) return QStringLiteral("en");
    const QString code = provider();
    return code.isEmpty() ? QStringLiteral("en") : code;
}

}  // namespace pos
