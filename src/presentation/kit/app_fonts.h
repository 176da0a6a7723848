#pragma once
// The terminal's own faces: "Inter" for every text and "Material Icons" for the kit's icons
// (MaterialIcon.qml). Both come from the Debian font packages (fonts-inter,
// fonts-material-design-icons-iconfont) and are added to the application's font database at
// start-up, before the first window, so no text falls back to another face and no icon to a
// blank box. Header-only so that the test main can call it without linking the screen kit.
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

namespace pos {

struct AppFontsResult {
    bool inter = false;
    bool icons = false;
};

// Loads the faces from `interDir` and `iconFile` (the Debian places by default). Answers which of
// the two families is now available; a missing file leaves the other face untouched.
inline AppFontsResult loadAppFonts(const QString& interDir = QStringLiteral("/usr/share/fonts/opentype/inter"),
                                   const QString& iconFile = QStringLiteral(
                                       "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf")) {
    AppFontsResult out;
    // The upright text faces the screens use (regular to black); italics and the display cut are
    // not used.
    const QStringList weights{QStringLiteral("Regular"), QStringLiteral("Medium"),    QStringLiteral("SemiBold"),
                              QStringLiteral("Bold"),    QStringLiteral("ExtraBold"), QStringLiteral("Black"),
                              QStringLiteral("Light")};
    const QDir dir(interDir);
    for (const QString& w : weights) {
        const QString file = dir.filePath(QStringLiteral("Inter-%1.otf").arg(w));
        if (QFileInfo::exists(file) && QFontDatabase::addApplicationFont(file) >= 0) out.inter = true;
    }
    if (QFileInfo::exists(iconFile) && QFontDatabase::addApplicationFont(iconFile) >= 0) out.icons = true;
    // Installed system-wide, the faces are found through fontconfig as well.
    const QStringList families = QFontDatabase::families();
    out.inter = out.inter || families.contains(QStringLiteral("Inter"));
    out.icons = out.icons || families.contains(QStringLiteral("Material Icons"));
    return out;
}

}  // namespace pos
