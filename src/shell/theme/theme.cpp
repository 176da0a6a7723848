#include "shell/theme/theme.h"

#include "shell/services/qml_instance.h"

#include <QCoreApplication>

#include <QFontDatabase>
#include <optional>

namespace pos {

ScreenScale ScreenScale::forScreen(QSizeF screen, bool smallDevice) {
    const QSizeF d = designSize(smallDevice);
    ScreenScale s;
    if (screen.width() > 0) s.widthFactor = screen.width() / d.width();
    if (screen.height() > 0) s.heightFactor = screen.height() / d.height();
    return s;
}

QString Theme::fontFamily() {
    // "Inter" when installed with the application, else the system's sans face.
    static const QString family =
        QFontDatabase::families().contains(QStringLiteral("Inter")) ? QStringLiteral("Inter") : QStringLiteral("DejaVu Sans");
    return family;
}

AppConstants::Values AppConstants::compute(const ScreenScale& s) {
    Values v{};
    v.kIconButtonSize = s.w(48);
    v.kIconButtonSmallSize = s.w(40);
    v.kButtonHight = s.w(54);
    v.kMobileButtonHight = s.w(44);
    v.kDefaultPadding = s.w(16);
    v.kCardBorder = s.r(v.kDefaultPadding);  // the scaled padding, scaled again as a radius
    v.kStandardBorder = s.r(12);
    v.withRightSide = s.w(440);
    v.bottomSheetSide = s.w(24);
    v.bottomSheetBottom = s.w(24);
    v.mobileBottomSheetSide = s.w(16);
    v.mobileBottomSheetBottom = s.w(16);
    return v;
}

namespace {
std::optional<AppConstants::Values>& slot() {
    static std::optional<AppConstants::Values> v;
    return v;
}
}  // namespace

const AppConstants::Values& AppConstants::values(const ScreenScale& firstScale) {
    if (!slot()) slot() = compute(firstScale);
    return *slot();
}

void AppConstants::resetForTests() { slot().reset(); }

const std::vector<int>& AppConstants::refreshProductMinutes() {
    static const std::vector<int> m = {0, 1, 15, 16, 30, 31, 45, 46};
    return m;
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    static Theme* fallback = new Theme(QCoreApplication::instance());
    return qml::singleton<Theme>(engine, "Theme", fallback);
}

AppConstants* AppConstants::create(QQmlEngine* engine, QJSEngine*) {
    static AppConstants* fallback = new AppConstants(QCoreApplication::instance());
    return qml::singleton<AppConstants>(engine, "AppConstants", fallback);
}

}  // namespace pos
