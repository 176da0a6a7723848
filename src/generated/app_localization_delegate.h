#pragma once
// The catalogue's locale delegate: which locales the terminal has texts for, and loading the
// catalogue for one of them.
#include <QString>
#include <QStringList>

namespace pos {

class S;

class AppLocalizationDelegate {
public:
    // "en", "es", "vi", in this order (language codes alone).
    static QStringList supportedLocales();
    // True when the locale's language (deprecated codes replaced) is one of the supported ones;
    // script and country are not compared ("es_MX" is supported, "fr" is not).
    static bool isSupported(const QString& locale);
    // The result of S::load for that locale.
    static const S& load(const QString& locale);
    // A rebuild of the root view never reloads the catalogue; only a locale change does.
    bool shouldReload(const AppLocalizationDelegate&) const { return false; }
};

}  // namespace pos
