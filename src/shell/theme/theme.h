#pragma once
// The one light theme (orange primary on light grey pages) and the shared layout constants.
// Sizes are design units on a 1280 × 900 canvas (375 × 900 on small devices): a length is scaled
// by the width factor, a text size too, a corner radius by the smaller of the width and height
// factors. QML reads both objects as `Theme` and `AppConstants`.
#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QSizeF>
#include <algorithm>
#include <vector>

class QJSEngine;
class QQmlEngine;

namespace pos {

// Screen scaling: the design canvas and the factors of the current window.
struct ScreenScale {
    static QSizeF designSize(bool smallDevice) { return smallDevice ? QSizeF(375, 900) : QSizeF(1280, 900); }
    double widthFactor = 1.0;
    double heightFactor = 1.0;
    static ScreenScale forScreen(QSizeF screen, bool smallDevice);
    double w(double units) const { return units * widthFactor; }
    double sp(double units) const { return units * widthFactor; }
    double r(double units) const { return units * std::min(widthFactor, heightFactor); }
};

class Theme : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Theme)
    QML_SINGLETON
    Q_PROPERTY(QColor primary READ primary CONSTANT FINAL)
    Q_PROPERTY(QColor secondary READ secondary CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QColor card READ card CONSTANT FINAL)
    Q_PROPERTY(QColor hint READ hint CONSTANT FINAL)
    Q_PROPERTY(QColor unselected READ unselected CONSTANT FINAL)
    Q_PROPERTY(QColor error READ error CONSTANT FINAL)
    Q_PROPERTY(QColor onError READ onError CONSTANT FINAL)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT FINAL)
    Q_PROPERTY(QColor text READ text CONSTANT FINAL)
    Q_PROPERTY(QColor icon READ icon CONSTANT FINAL)
    Q_PROPERTY(QColor disabledText READ disabledText CONSTANT FINAL)
    Q_PROPERTY(QColor warning READ warning CONSTANT FINAL)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT FINAL)
    // Text roles: sizes (design units) and weights.
    Q_PROPERTY(int displayLarge READ displayLarge CONSTANT FINAL)
    Q_PROPERTY(int displayMedium READ displayMedium CONSTANT FINAL)
    Q_PROPERTY(int displaySmall READ displaySmall CONSTANT FINAL)
    Q_PROPERTY(int headlineMedium READ headlineMedium CONSTANT FINAL)
    Q_PROPERTY(int headlineSmall READ headlineSmall CONSTANT FINAL)
    Q_PROPERTY(int titleLarge READ titleLarge CONSTANT FINAL)
    Q_PROPERTY(int titleMedium READ titleMedium CONSTANT FINAL)
    Q_PROPERTY(int titleSmall READ titleSmall CONSTANT FINAL)
    Q_PROPERTY(int bodyLarge READ bodyLarge CONSTANT FINAL)
    Q_PROPERTY(int bodyMedium READ bodyMedium CONSTANT FINAL)
    Q_PROPERTY(int labelLarge READ labelLarge CONSTANT FINAL)
    Q_PROPERTY(int labelMedium READ labelMedium CONSTANT FINAL)
    Q_PROPERTY(int labelSmall READ labelSmall CONSTANT FINAL)
    // The layers of the window's overlay (z), lowest first: the PIN entries, the loading overlay
    // (which covers a PIN entry while its PIN is checked), the confirmation and notice dialogs,
    // the toasts.
    Q_PROPERTY(int pinLayer READ pinLayer CONSTANT FINAL)
    Q_PROPERTY(int loadingLayer READ loadingLayer CONSTANT FINAL)
    Q_PROPERTY(int dialogLayer READ dialogLayer CONSTANT FINAL)
    Q_PROPERTY(int toastLayer READ toastLayer CONSTANT FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static Theme* create(QQmlEngine* engine, QJSEngine*);
    // Not default-constructible: QML must take the one instance through create().
    explicit Theme(QObject* parent) : QObject(parent) {}
    static QColor primary() { return QColor(0xFB, 0x73, 0x31); }
    static QColor secondary() { return QColor(0xFE, 0xC3, 0x62); }
    static QColor background() { return QColor(0xF1, 0xF2, 0xF3); }
    static QColor card() { return Qt::white; }
    static QColor hint() { return QColor(0, 0, 0, 66); }
    static QColor unselected() { return QColor(0xA7, 0xAD, 0xB2); }
    static QColor error() { return QColor(0xF3, 0x33, 0x35); }
    static QColor onError() { return QColor(0xFF, 0xFB, 0xFA); }
    static QColor onSurface() { return QColor(0x22, 0x31, 0x3F); }
    static QColor text() { return QColor(0x22, 0x31, 0x3F); }
    static QColor icon() { return QColor(0x4E, 0x5A, 0x65); }
    static QColor disabledText() { return QColor(0x7A, 0x83, 0x8C); }
    static QColor warning() { return QColor(0xEE, 0x62, 0x27); }  // the offline banner
    static QString fontFamily();
    static int displayLarge() { return 32; }
    static int displayMedium() { return 24; }
    static int displaySmall() { return 18; }
    static int headlineMedium() { return 16; }
    static int headlineSmall() { return 14; }
    static int titleLarge() { return 22; }
    static int titleMedium() { return 16; }
    static int titleSmall() { return 14; }
    static int bodyLarge() { return 16; }
    static int bodyMedium() { return 14; }
    static int labelLarge() { return 14; }
    static int labelMedium() { return 12; }
    static int labelSmall() { return 11; }
    static int pinLayer() { return 50; }
    static int loadingLayer() { return 100; }
    static int dialogLayer() { return 200; }
    static int toastLayer() { return 1000; }
};

// Shared sizes, computed once at first use from the scale in force then, and fixed afterwards
// (a later change of window size does not change them).
class AppConstants : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppConstants)
    QML_SINGLETON
    Q_PROPERTY(double kIconButtonSize READ kIconButtonSize CONSTANT FINAL)
    Q_PROPERTY(double kIconButtonSmallSize READ kIconButtonSmallSize CONSTANT FINAL)
    Q_PROPERTY(double kButtonHight READ kButtonHight CONSTANT FINAL)
    Q_PROPERTY(double kMobileButtonHight READ kMobileButtonHight CONSTANT FINAL)
    Q_PROPERTY(double kDefaultPadding READ kDefaultPadding CONSTANT FINAL)
    Q_PROPERTY(double kCardBorder READ kCardBorder CONSTANT FINAL)
    Q_PROPERTY(double kStandardBorder READ kStandardBorder CONSTANT FINAL)
    Q_PROPERTY(double withRightSide READ withRightSide CONSTANT FINAL)
public:
    // The object QML shows (the engine's own, else the application's).
    static AppConstants* create(QQmlEngine* engine, QJSEngine*);
    struct Values {
        double kIconButtonSize, kIconButtonSmallSize, kButtonHight, kMobileButtonHight, kDefaultPadding;
        double kCardBorder, kStandardBorder, withRightSide;
        double bottomSheetSide, bottomSheetBottom, mobileBottomSheetSide, mobileBottomSheetBottom;
    };
    static Values compute(const ScreenScale& s);
    // First call fixes the values; later scales are ignored.
    static const Values& values(const ScreenScale& firstScale = {});
    static void resetForTests();

    // The minutes of every hour at which product prices are recomputed.
    static const std::vector<int>& refreshProductMinutes();

    // Not default-constructible: QML must take the one instance through create().
    explicit AppConstants(QObject* parent) : QObject(parent) {}
    double kIconButtonSize() const { return values().kIconButtonSize; }
    double kIconButtonSmallSize() const { return values().kIconButtonSmallSize; }
    double kButtonHight() const { return values().kButtonHight; }
    double kMobileButtonHight() const { return values().kMobileButtonHight; }
    double kDefaultPadding() const { return values().kDefaultPadding; }
    double kCardBorder() const { return values().kCardBorder; }
    double kStandardBorder() const { return values().kStandardBorder; }
    double withRightSide() const { return values().withRightSide; }
};

}  // namespace pos
