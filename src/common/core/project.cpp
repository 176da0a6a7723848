#include "common/core/project.h"

#include <optional>

#ifndef POS_PROJECT_NAME
#define POS_PROJECT_NAME "vantorel"
#endif

namespace pos {

namespace {
std::optional<QString>& projectOverride() {
    static std::optional<QString> value;
    return value;
}
std::optional<Platform::Flags>& platformOverride() {
    static std::optional<Platform::Flags> value;
    return value;
}
Platform::Flags compiledPlatform() {
    Platform::Flags f;
#if defined(Q_OS_WIN)
    f.window = true;
#elif defined(Q_OS_ANDROID)
    f.android = true;
#elif defined(Q_OS_IOS)
    f.ios = true;
#endif
    return f;
}
Platform::Flags platform() { return platformOverride().value_or(compiledPlatform()); }
}  // namespace

QString Project::projectName() { return projectOverride().value_or(QStringLiteral(POS_PROJECT_NAME)); }
bool Project::isVantorel() { return projectName() == QLatin1String("vantorel"); }
bool Project::isOmbrix() { return projectName() == QLatin1String("ombrix"); }
bool Project::isPeltara() { return projectName() == QLatin1String("peltara"); }
bool Project::isDrevik() { return projectName() == QLatin1String("drevik"); }
void Project::overrideForTests(const QString& name) { projectOverride() = name; }
void Project::resetOverride() { projectOverride().reset(); }

bool Platform::isWindow() { return platform().window; }
bool Platform::isAndroid() { return platform().android; }
bool Platform::isIos() { return platform().ios; }
void Platform::overrideForTests(Flags flags) { platformOverride() = flags; }
void Platform::resetOverride() { platformOverride().reset(); }

}  // namespace pos
