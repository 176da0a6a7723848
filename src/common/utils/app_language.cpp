#include "common/utils/app_language.h"

#include "generated/message_runtime.h"
#include "generated/s.h"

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
    const QString code = provider ? provider() : messages::languagePart(S::localeName());
    return code.isEmpty() ? QStringLiteral("en") : code;
}

}  // namespace pos
