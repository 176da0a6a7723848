#pragma once
// Sizes and small rules of the screen kit that depend on the screen or the device class: sheet
// and popup constraints, dashed separators, the marquee's pass, and where an icon comes from.
#include <QObject>
#include <QSizeF>
#include <QString>

namespace pos {

class KitLayout : public QObject {
    Q_OBJECT
public:
    static constexpr double kMarqueeGap = 72;  // logical pixels between passes
    static constexpr double kMarqueeMsPerPx = 27;

    using QObject::QObject;

    // Width of a bottom sheet, and its minimum height (0: content height up to the screen).
    Q_INVOKABLE static double bottomSheetWidth(double screenWidth, bool smallDevice, bool fullScreen);
    Q_INVOKABLE static double bottomSheetMinHeight(double screenHeight, bool smallDevice, bool fullScreen);
    // Width of a popup's content when the caller gives no constraints.
    Q_INVOKABLE static double popupWidth(double screenWidth, bool smallDevice);
    Q_INVOKABLE static int dashCount(double width);
    Q_INVOKABLE static bool marqueeOverflows(double availableWidth, double textWidth);
    Q_INVOKABLE static int marqueeDurationMs(double textWidth);
    // The source of an asset icon ("assets/icons/ic_close.svg"): the application's asset when it
    // has one, else the kit's own copy.
    Q_INVOKABLE static QString iconSource(const QString& assetPath);
    // Whether a picture's address names a local file (file: or qrc:) that is not there: such a
    // picture is known to fail without being asked for.
    Q_INVOKABLE static bool isMissingLocalPicture(const QString& address);
};

}  // namespace pos
