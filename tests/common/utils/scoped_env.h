#pragma once
// Test scopes for the process-wide settings the utilities read: the terminal's time zone, the
// shop currency and time zone, and the application language.
#include "common/core/shop_context.h"
#include "common/utils/app_language.h"

#include <QByteArray>
#include <ctime>
#include <optional>

namespace pos::test {

// The terminal's local zone for one test (each test executable is its own process).
class ScopedLocalZone {
public:
    explicit ScopedLocalZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedLocalZone() {
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

class ScopedShop {
public:
    explicit ScopedShop(Currency currency, std::optional<QString> timeZone = std::nullopt) {
        setShopContextProvider([currency, timeZone] { return ShopContext{.currency = currency, .timeZone = timeZone}; });
    }
    ~ScopedShop() { setShopContextProvider({}); }
};

class ScopedLanguage {
public:
    explicit ScopedLanguage(QString code) {
        setAppLanguageProvider([code] { return code; });
    }
    ~ScopedLanguage() { setAppLanguageProvider({}); }
};

}  // namespace pos::test
