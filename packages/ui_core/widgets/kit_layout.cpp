#include "ui_core/widgets/kit_layout.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace pos {

double KitLayout::bottomSheetWidth(double screenWidth, bool smallDevice, bool fullScreen) {
    if (fullScreen || smallDevice) return screenWidth;
    return std::min(screenWidth, std::max(screenWidth * 0.6, 800.0));
}

double KitLayout::bottomSheetMinHeight(double screenHeight, bool smallDevice, bool fullScreen) {
    if (smallDevice) return screenHeight * 0.5;
    return fullScreen ? screenHeight : screenHeight;
}

double KitLayout::popupWidth(double screenWidth, bool smallDevice) {
    if (smallDevice) return screenWidth;
    return std::min(screenWidth, std::max(screenWidth * 0.4, 400.0));
}

int KitLayout::dashCount(double width) { return width < 4 ? 0 : static_cast<int>(std::floor(width / 4)); }

bool KitLayout::marqueeOverflows(double availableWidth, double textWidth) { return textWidth > 0 && availableWidth <= textWidth; }

int KitLayout::marqueeDurationMs(double textWidth) { return static_cast<int>(kMarqueeMsPerPx * (textWidth + kMarqueeGap)); }

QString KitLayout::iconSource(const QString& assetPath) {
    if (assetPath.isEmpty()) return {};
    if (assetPath.startsWith(QLatin1String("qrc:")) || assetPath.startsWith(QLatin1String("file:"))) return assetPath;
    if (QFile::exists(QStringLiteral(":/") + assetPath)) return QStringLiteral("qrc:/") + assetPath;
    return QStringLiteral("qrc:/qt/qml/Pos/Widgets/icons/") + QFileInfo(assetPath).fileName();
}

bool KitLayout::isMissingLocalPicture(const QString& address) {
    const QUrl url(address);
    if (url.scheme() == QLatin1String("file")) return !QFileInfo::exists(url.toLocalFile());
    if (url.scheme() == QLatin1String("qrc")) return !QFile::exists(QStringLiteral(":") + url.path());
    return false;
}

}  // namespace pos
