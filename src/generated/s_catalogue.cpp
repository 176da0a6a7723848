#include "generated/s.h"

#include "generated/message_runtime.h"

#include <deque>
#include <stdexcept>

namespace pos {

namespace {

// Every instance made by a load stays alive: callers may keep a reference to an older one, and
// every instance reads the process-wide state anyway.
std::deque<S>& instances() {
    static std::deque<S> all;
    return all;
}

}  // namespace

const S& S::current() {
    if (instances().empty()) throw std::logic_error("the message catalogue is used before it was loaded");
    return instances().back();
}

bool S::isLoaded() { return !instances().empty(); }

const S& S::load(const QString& locale) {
    const QString name = messages::canonicalLocaleName(locale);
    messages::initializeMessages(name);  // no table for the name: English defaults show
    messages::setCurrentLocaleName(name);
    instances().push_back(S());
    const S& made = instances().back();
    messages::notifyLanguageChanged();
    return made;
}

QString S::localeName() { return messages::currentLocaleName(); }

QStringList AppLocalizationDelegate::supportedLocales() {
    return {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("vi")};
}

bool AppLocalizationDelegate::isSupported(const QString& locale) {
    const QString language = messages::languagePart(locale);
    return !language.isEmpty() && supportedLocales().contains(language);
}

const S& AppLocalizationDelegate::load(const QString& locale) { return S::load(locale); }

}  // namespace pos
