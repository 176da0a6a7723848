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

// What a thing on screen is, for a view model or a row to say instead of a colour: an order's status,
// a table's state, a stock move's kind. The QML turns it into the palette's colours through
// `Theme.toneInk(tone)` (text, icons, borders) and `Theme.toneSurface(tone)` (the tag or tile behind),
// so every screen shows a tone alike. QML reads the members as `Tone.Success` and so on.
namespace tone {
Q_NAMESPACE
QML_NAMED_ELEMENT(Tone)
enum class Tone {
    Plain,      // plain text on a card: nothing to tell, on a white ground
    Neutral,    // plain text on the muted surface: nothing to tell
    Subdued,    // icon grey on the muted surface: the "all" of a filter
    Muted,      // secondary grey on the divider grey: not started, unknown
    Brand,      // orange on the pale orange: occupied, refunded, the brand's own
    Highlight,  // orange on the soft orange: a finished count
    Pending,    // light orange on the soft orange: asked and waiting for an answer
    Success,    // green on the pale green: in progress, done
    Positive,   // bright green on the pale green: stock in, balanced, active
    Caution,    // amber on the pale amber: waiting, printed, dine-in
    Warning,    // orange-red on the pale orange-red: failed, needs help, to go
    Negative,   // red on the pale red: rejected, out of stock, a loss
    Info,       // sky blue on the pale blue: completed, a normal kitchen ticket
    Action,     // deep blue on the pale blue: a draft, approved
    Detail,     // slate: a plain fact on a chip (a code, a unit)
    Alert,      // ochre: a warning level
    Money,      // deep green: a price or a cost
    Figure,     // near-black: a dashboard's plain figure
    Faint,      // light grey: a rank past the third
    Gold,       // the first of a ranking
    Silver,     // the second
    Bronze,     // the third
    // The kinds of a stock movement's ends and cards, told apart by hue; their surface is their ink
    // at 10 %.
    Supply,      // blue: a vendor
    Transfer,    // orange: a warehouse, stock going out
    Loss,        // grey: lost stock
    Disposal,    // red: destroyed stock
    Balance,     // green: a balance
    Sale,        // purple: an order
    Adjustment,  // teal: a balancing movement
};
Q_ENUM_NS(Tone)
}  // namespace tone
using Tone = tone::Tone;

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
    // The palette, one colour per role, named by what it is for. The QML writes no colour code of
    // its own: it reads these (a CTest fails on a literal). Two roles of one family differ visibly;
    // tones closer than that are one role.
    // Text and icons, darkest first.
    Q_PROPERTY(QColor textStrong READ textStrong CONSTANT FINAL)
    Q_PROPERTY(QColor figureText READ figureText CONSTANT FINAL)
    Q_PROPERTY(QColor text READ text CONSTANT FINAL)
    Q_PROPERTY(QColor textSoft READ textSoft CONSTANT FINAL)
    Q_PROPERTY(QColor tileLabel READ tileLabel CONSTANT FINAL)
    Q_PROPERTY(QColor noteText READ noteText CONSTANT FINAL)
    Q_PROPERTY(QColor icon READ icon CONSTANT FINAL)
    Q_PROPERTY(QColor detailText READ detailText CONSTANT FINAL)
    Q_PROPERTY(QColor captionText READ captionText CONSTANT FINAL)
    Q_PROPERTY(QColor summaryNote READ summaryNote CONSTANT FINAL)
    Q_PROPERTY(QColor countLabel READ countLabel CONSTANT FINAL)
    Q_PROPERTY(QColor chipText READ chipText CONSTANT FINAL)
    Q_PROPERTY(QColor detailInk READ detailInk CONSTANT FINAL)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT FINAL)
    Q_PROPERTY(QColor statusNeutral READ statusNeutral CONSTANT FINAL)
    Q_PROPERTY(QColor controlBorder READ controlBorder CONSTANT FINAL)
    Q_PROPERTY(QColor placeholder READ placeholder CONSTANT FINAL)
    Q_PROPERTY(QColor unselected READ unselected CONSTANT FINAL)
    Q_PROPERTY(QColor disabledIcon READ disabledIcon CONSTANT FINAL)
    Q_PROPERTY(QColor emptyIcon READ emptyIcon CONSTANT FINAL)
    Q_PROPERTY(QColor inactiveIcon READ inactiveIcon CONSTANT FINAL)
    Q_PROPERTY(QColor placeholderIcon READ placeholderIcon CONSTANT FINAL)
    Q_PROPERTY(QColor outlineStrong READ outlineStrong CONSTANT FINAL)
    Q_PROPERTY(QColor emptyChart READ emptyChart CONSTANT FINAL)
    Q_PROPERTY(QColor chartGrid READ chartGrid CONSTANT FINAL)
    // Lines and borders.
    Q_PROPERTY(QColor border READ border CONSTANT FINAL)
    Q_PROPERTY(QColor borderGrip READ borderGrip CONSTANT FINAL)
    Q_PROPERTY(QColor fieldBorder READ fieldBorder CONSTANT FINAL)
    Q_PROPERTY(QColor rowBorder READ rowBorder CONSTANT FINAL)
    Q_PROPERTY(QColor chipBorder READ chipBorder CONSTANT FINAL)
    Q_PROPERTY(QColor controlLine READ controlLine CONSTANT FINAL)
    Q_PROPERTY(QColor divider READ divider CONSTANT FINAL)
    Q_PROPERTY(QColor rowDivider READ rowDivider CONSTANT FINAL)
    // Surfaces.
    Q_PROPERTY(QColor paymentPage READ paymentPage CONSTANT FINAL)
    Q_PROPERTY(QColor shimmerBase READ shimmerBase CONSTANT FINAL)
    Q_PROPERTY(QColor background READ background CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceMuted READ surfaceMuted CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceCool READ surfaceCool CONSTANT FINAL)
    Q_PROPERTY(QColor surfaceSubtle READ surfaceSubtle CONSTANT FINAL)
    Q_PROPERTY(QColor card READ card CONSTANT FINAL)
    Q_PROPERTY(QColor warmWhite READ warmWhite CONSTANT FINAL)
    // Brand (orange).
    Q_PROPERTY(QColor primary READ primary CONSTANT FINAL)
    Q_PROPERTY(QColor primaryLight READ primaryLight CONSTANT FINAL)
    Q_PROPERTY(QColor onboardingGlow READ onboardingGlow CONSTANT FINAL)
    Q_PROPERTY(QColor primaryMuted READ primaryMuted CONSTANT FINAL)
    Q_PROPERTY(QColor primaryOutline READ primaryOutline CONSTANT FINAL)
    Q_PROPERTY(QColor primaryOutlineSoft READ primaryOutlineSoft CONSTANT FINAL)
    Q_PROPERTY(QColor primaryPale READ primaryPale CONSTANT FINAL)
    Q_PROPERTY(QColor primarySoft READ primarySoft CONSTANT FINAL)
    Q_PROPERTY(QColor primaryTint READ primaryTint CONSTANT FINAL)
    Q_PROPERTY(QColor primarySurface READ primarySurface CONSTANT FINAL)
    Q_PROPERTY(QColor primarySurfaceWarm READ primarySurfaceWarm CONSTANT FINAL)
    Q_PROPERTY(QColor primarySurfaceLight READ primarySurfaceLight CONSTANT FINAL)
    Q_PROPERTY(QColor primarySurfaceFaint READ primarySurfaceFaint CONSTANT FINAL)
    Q_PROPERTY(QColor primaryWash READ primaryWash CONSTANT FINAL)
    Q_PROPERTY(QColor primaryWashStrong READ primaryWashStrong CONSTANT FINAL)
    Q_PROPERTY(QColor primaryFaint READ primaryFaint CONSTANT FINAL)
    Q_PROPERTY(QColor primaryGrip READ primaryGrip CONSTANT FINAL)
    Q_PROPERTY(QColor primaryRange READ primaryRange CONSTANT FINAL)
    Q_PROPERTY(QColor primaryVeil READ primaryVeil CONSTANT FINAL)
    Q_PROPERTY(QColor brandDeep READ brandDeep CONSTANT FINAL)
    Q_PROPERTY(QColor editAccent READ editAccent CONSTANT FINAL)
    Q_PROPERTY(QColor alertAccent READ alertAccent CONSTANT FINAL)
    Q_PROPERTY(QColor editedSurface READ editedSurface CONSTANT FINAL)
    Q_PROPERTY(QColor bannerText READ bannerText CONSTANT FINAL)
    Q_PROPERTY(QColor shortage READ shortage CONSTANT FINAL)
    Q_PROPERTY(QColor stockWarm READ stockWarm CONSTANT FINAL)
    // Warning and caution.
    Q_PROPERTY(QColor warning READ warning CONSTANT FINAL)
    Q_PROPERTY(QColor caution READ caution CONSTANT FINAL)
    Q_PROPERTY(QColor cautionDeep READ cautionDeep CONSTANT FINAL)
    Q_PROPERTY(QColor alertInk READ alertInk CONSTANT FINAL)
    Q_PROPERTY(QColor cautionSurface READ cautionSurface CONSTANT FINAL)
    Q_PROPERTY(QColor cautionPale READ cautionPale CONSTANT FINAL)
    Q_PROPERTY(QColor warningPale READ warningPale CONSTANT FINAL)
    Q_PROPERTY(QColor warningOutline READ warningOutline CONSTANT FINAL)
    // Danger and negative.
    Q_PROPERTY(QColor error READ error CONSTANT FINAL)
    Q_PROPERTY(QColor danger READ danger CONSTANT FINAL)
    Q_PROPERTY(QColor negative READ negative CONSTANT FINAL)
    Q_PROPERTY(QColor requiredMark READ requiredMark CONSTANT FINAL)
    Q_PROPERTY(QColor dangerBright READ dangerBright CONSTANT FINAL)
    Q_PROPERTY(QColor overdueBorder READ overdueBorder CONSTANT FINAL)
    Q_PROPERTY(QColor negativeWash READ negativeWash CONSTANT FINAL)
    Q_PROPERTY(QColor negativeWashStrong READ negativeWashStrong CONSTANT FINAL)
    Q_PROPERTY(QColor dangerSurface READ dangerSurface CONSTANT FINAL)
    Q_PROPERTY(QColor negativeSurface READ negativeSurface CONSTANT FINAL)
    Q_PROPERTY(QColor negativeOutline READ negativeOutline CONSTANT FINAL)
    Q_PROPERTY(QColor negativePale READ negativePale CONSTANT FINAL)
    // Success and positive.
    Q_PROPERTY(QColor success READ success CONSTANT FINAL)
    Q_PROPERTY(QColor successWash READ successWash CONSTANT FINAL)
    Q_PROPERTY(QColor successWashStrong READ successWashStrong CONSTANT FINAL)
    Q_PROPERTY(QColor successSurface READ successSurface CONSTANT FINAL)
    Q_PROPERTY(QColor positive READ positive CONSTANT FINAL)
    Q_PROPERTY(QColor positiveWash READ positiveWash CONSTANT FINAL)
    Q_PROPERTY(QColor savings READ savings CONSTANT FINAL)
    Q_PROPERTY(QColor shiftOpen READ shiftOpen CONSTANT FINAL)
    Q_PROPERTY(QColor paidTone READ paidTone CONSTANT FINAL)
    Q_PROPERTY(QColor balanced READ balanced CONSTANT FINAL)
    Q_PROPERTY(QColor successDeep READ successDeep CONSTANT FINAL)
    Q_PROPERTY(QColor successBright READ successBright CONSTANT FINAL)
    Q_PROPERTY(QColor toastSuccess READ toastSuccess CONSTANT FINAL)
    // Information and blue actions.
    Q_PROPERTY(QColor info READ info CONSTANT FINAL)
    Q_PROPERTY(QColor infoTint READ infoTint CONSTANT FINAL)
    Q_PROPERTY(QColor stockBlue READ stockBlue CONSTANT FINAL)
    Q_PROPERTY(QColor scanAccent READ scanAccent CONSTANT FINAL)
    Q_PROPERTY(QColor scanAccentDeep READ scanAccentDeep CONSTANT FINAL)
    Q_PROPERTY(QColor scanOutline READ scanOutline CONSTANT FINAL)
    Q_PROPERTY(QColor scanSurface READ scanSurface CONSTANT FINAL)
    Q_PROPERTY(QColor scanSurfaceLight READ scanSurfaceLight CONSTANT FINAL)
    Q_PROPERTY(QColor editAction READ editAction CONSTANT FINAL)
    Q_PROPERTY(QColor highlightValue READ highlightValue CONSTANT FINAL)
    Q_PROPERTY(QColor menuOutline READ menuOutline CONSTANT FINAL)
    Q_PROPERTY(QColor batchClose READ batchClose CONSTANT FINAL)
    Q_PROPERTY(QColor infoSurface READ infoSurface CONSTANT FINAL)
    Q_PROPERTY(QColor infoSurfaceLight READ infoSurfaceLight CONSTANT FINAL)
    Q_PROPERTY(QColor infoPale READ infoPale CONSTANT FINAL)
    Q_PROPERTY(QColor chartLine READ chartLine CONSTANT FINAL)
    // The kinds of a stock movement, told apart by hue.
    Q_PROPERTY(QColor kindSupply READ kindSupply CONSTANT FINAL)
    Q_PROPERTY(QColor kindTransfer READ kindTransfer CONSTANT FINAL)
    Q_PROPERTY(QColor kindLoss READ kindLoss CONSTANT FINAL)
    Q_PROPERTY(QColor kindDisposal READ kindDisposal CONSTANT FINAL)
    Q_PROPERTY(QColor kindBalance READ kindBalance CONSTANT FINAL)
    Q_PROPERTY(QColor kindSale READ kindSale CONSTANT FINAL)
    Q_PROPERTY(QColor kindAdjustment READ kindAdjustment CONSTANT FINAL)
    Q_PROPERTY(QColor rankGold READ rankGold CONSTANT FINAL)
    Q_PROPERTY(QColor rankSilver READ rankSilver CONSTANT FINAL)
    Q_PROPERTY(QColor rankBronze READ rankBronze CONSTANT FINAL)
    // Overlays, shadows and fades.
    Q_PROPERTY(QColor pressOverlay READ pressOverlay CONSTANT FINAL)
    Q_PROPERTY(QColor shadowFaint READ shadowFaint CONSTANT FINAL)
    Q_PROPERTY(QColor shadowSoft READ shadowSoft CONSTANT FINAL)
    Q_PROPERTY(QColor fieldDisabled READ fieldDisabled CONSTANT FINAL)
    Q_PROPERTY(QColor skeletonShade READ skeletonShade CONSTANT FINAL)
    Q_PROPERTY(QColor scrimLight READ scrimLight CONSTANT FINAL)
    Q_PROPERTY(QColor scrim READ scrim CONSTANT FINAL)
    Q_PROPERTY(QColor scrimMedium READ scrimMedium CONSTANT FINAL)
    Q_PROPERTY(QColor scrimStrong READ scrimStrong CONSTANT FINAL)
    Q_PROPERTY(QColor scrimDeep READ scrimDeep CONSTANT FINAL)
    Q_PROPERTY(QColor clear READ clear CONSTANT FINAL)
    Q_PROPERTY(QColor clearWhite READ clearWhite CONSTANT FINAL)
    Q_PROPERTY(QColor shimmerClear READ shimmerClear CONSTANT FINAL)
    Q_PROPERTY(QColor textVeil READ textVeil CONSTANT FINAL)
    Q_PROPERTY(QColor textVeilHalf READ textVeilHalf CONSTANT FINAL)
    Q_PROPERTY(QColor inputTextDisabled READ inputTextDisabled CONSTANT FINAL)
    // Older names, kept for the screens that read them.
    Q_PROPERTY(QColor secondary READ secondary CONSTANT FINAL)
    Q_PROPERTY(QColor hint READ hint CONSTANT FINAL)
    Q_PROPERTY(QColor onError READ onError CONSTANT FINAL)
    Q_PROPERTY(QColor onSurface READ onSurface CONSTANT FINAL)
    Q_PROPERTY(QColor disabledText READ disabledText CONSTANT FINAL)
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
    // A tone's two colours: its ink (text, icon, border) and the surface behind it. QML hands a
    // tone as the number it is (a row's typed tone, a map's int, `Tone.Success`).
    Q_INVOKABLE QColor toneInk(int t) const { return inkOf(Tone(t)); }
    Q_INVOKABLE QColor toneSurface(int t) const { return surfaceOf(Tone(t)); }
    // The ink seen through: a badge's ground, a border (alpha 0 to 1).
    Q_INVOKABLE QColor toneTint(int t, double alpha) const {
        QColor c = inkOf(Tone(t));
        c.setAlphaF(float(alpha));
        return c;
    }
    static QColor inkOf(Tone t);
    static QColor surfaceOf(Tone t);
    static QColor textStrong();
    static QColor figureText();
    static QColor text();
    static QColor textSoft();
    static QColor tileLabel();
    static QColor noteText();
    static QColor icon();
    static QColor detailText();
    static QColor captionText();
    static QColor summaryNote();
    static QColor countLabel();
    static QColor chipText();
    static QColor detailInk();
    static QColor textSecondary();
    static QColor statusNeutral();
    static QColor controlBorder();
    static QColor placeholder();
    static QColor unselected();
    static QColor disabledIcon();
    static QColor emptyIcon();
    static QColor inactiveIcon();
    static QColor placeholderIcon();
    static QColor outlineStrong();
    static QColor emptyChart();
    static QColor chartGrid();
    static QColor border();
    static QColor borderGrip();
    static QColor fieldBorder();
    static QColor rowBorder();
    static QColor chipBorder();
    static QColor controlLine();
    static QColor divider();
    static QColor rowDivider();
    static QColor paymentPage();
    static QColor shimmerBase();
    static QColor background();
    static QColor surfaceMuted();
    static QColor surfaceCool();
    static QColor surfaceSubtle();
    static QColor card();
    static QColor warmWhite();
    static QColor primary();
    static QColor primaryLight();
    static QColor onboardingGlow();
    static QColor primaryMuted();
    static QColor primaryOutline();
    static QColor primaryOutlineSoft();
    static QColor primaryPale();
    static QColor primarySoft();
    static QColor primaryTint();
    static QColor primarySurface();
    static QColor primarySurfaceWarm();
    static QColor primarySurfaceLight();
    static QColor primarySurfaceFaint();
    static QColor primaryWash();
    static QColor primaryWashStrong();
    static QColor primaryFaint();
    static QColor primaryGrip();
    static QColor primaryRange();
    static QColor primaryVeil();
    static QColor brandDeep();
    static QColor editAccent();
    static QColor alertAccent();
    static QColor editedSurface();
    static QColor bannerText();
    static QColor shortage();
    static QColor stockWarm();
    static QColor warning();
    static QColor caution();
    static QColor cautionDeep();
    static QColor alertInk();
    static QColor cautionSurface();
    static QColor cautionPale();
    static QColor warningPale();
    static QColor warningOutline();
    static QColor error();
    static QColor danger();
    static QColor negative();
    static QColor requiredMark();
    static QColor dangerBright();
    static QColor overdueBorder();
    static QColor negativeWash();
    static QColor negativeWashStrong();
    static QColor dangerSurface();
    static QColor negativeSurface();
    static QColor negativeOutline();
    static QColor negativePale();
    static QColor success();
    static QColor successWash();
    static QColor successWashStrong();
    static QColor successSurface();
    static QColor positive();
    static QColor positiveWash();
    static QColor savings();
    static QColor shiftOpen();
    static QColor paidTone();
    static QColor balanced();
    static QColor successDeep();
    static QColor successBright();
    static QColor toastSuccess();
    static QColor info();
    static QColor infoTint();
    static QColor stockBlue();
    static QColor scanAccent();
    static QColor scanAccentDeep();
    static QColor scanOutline();
    static QColor scanSurface();
    static QColor scanSurfaceLight();
    static QColor editAction();
    static QColor highlightValue();
    static QColor menuOutline();
    static QColor batchClose();
    static QColor infoSurface();
    static QColor infoSurfaceLight();
    static QColor infoPale();
    static QColor chartLine();
    static QColor kindSupply();
    static QColor kindTransfer();
    static QColor kindLoss();
    static QColor kindDisposal();
    static QColor kindBalance();
    static QColor kindSale();
    static QColor kindAdjustment();
    static QColor rankGold();
    static QColor rankSilver();
    static QColor rankBronze();
    static QColor pressOverlay();
    static QColor shadowFaint();
    static QColor shadowSoft();
    static QColor fieldDisabled();
    static QColor skeletonShade();
    static QColor scrimLight();
    static QColor scrim();
    static QColor scrimMedium();
    static QColor scrimStrong();
    static QColor scrimDeep();
    static QColor clear();
    static QColor clearWhite();
    static QColor shimmerClear();
    static QColor textVeil();
    static QColor textVeilHalf();
    static QColor inputTextDisabled();
    static QColor secondary() { return QColor(0xFE, 0xC3, 0x62); }
    static QColor hint() { return QColor(0, 0, 0, 66); }
    static QColor onError() { return QColor(0xFF, 0xFB, 0xFA); }
    static QColor onSurface() { return QColor(0x22, 0x31, 0x3F); }
    static QColor disabledText() { return QColor(0x7A, 0x83, 0x8C); }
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
