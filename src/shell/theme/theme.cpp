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

// The palette.
QColor Theme::textStrong() { return QColor::fromRgba(0xFF1F2933u); }
QColor Theme::figureText() { return QColor::fromRgba(0xFF1D2939u); }
QColor Theme::text() { return QColor::fromRgba(0xFF22313Fu); }
QColor Theme::textSoft() { return QColor::fromRgba(0xFF2D3A45u); }
QColor Theme::tileLabel() { return QColor::fromRgba(0xFF3C4650u); }
QColor Theme::noteText() { return QColor::fromRgba(0xFF4A5560u); }
QColor Theme::icon() { return QColor::fromRgba(0xFF4E5A65u); }
QColor Theme::detailText() { return QColor::fromRgba(0xFF52606Du); }
QColor Theme::captionText() { return QColor::fromRgba(0xFF5B6670u); }
QColor Theme::summaryNote() { return QColor::fromRgba(0xFF5B6B7Bu); }
QColor Theme::countLabel() { return QColor::fromRgba(0xFF5E6A75u); }
QColor Theme::chipText() { return QColor::fromRgba(0xFF5F6770u); }
QColor Theme::detailInk() { return QColor::fromRgba(0xFF5F6B7Au); }
QColor Theme::textSecondary() { return QColor::fromRgba(0xFF7A838Cu); }
QColor Theme::statusNeutral() { return QColor::fromRgba(0xFF8A9099u); }
QColor Theme::controlBorder() { return QColor::fromRgba(0xFF9AA1A8u); }
QColor Theme::placeholder() { return QColor::fromRgba(0xFFA0A7AEu); }
QColor Theme::unselected() { return QColor::fromRgba(0xFFA7ADB2u); }
QColor Theme::disabledIcon() { return QColor::fromRgba(0xFFB0B5BAu); }
QColor Theme::emptyIcon() { return QColor::fromRgba(0xFFB5BBC1u); }
QColor Theme::inactiveIcon() { return QColor::fromRgba(0xFFC4C8CCu); }
QColor Theme::placeholderIcon() { return QColor::fromRgba(0xFFC8CCD0u); }
QColor Theme::outlineStrong() { return QColor::fromRgba(0xFFCBD2D9u); }
QColor Theme::emptyChart() { return QColor::fromRgba(0xFFD0D5DDu); }
QColor Theme::chartGrid() { return QColor::fromRgba(0xFFE8E8E8u); }
QColor Theme::border() { return QColor::fromRgba(0xFFD3D6D9u); }
QColor Theme::borderGrip() { return QColor::fromRgba(0x4DD3D6D9u); }
QColor Theme::fieldBorder() { return QColor::fromRgba(0xFFD5D9DDu); }
QColor Theme::rowBorder() { return QColor::fromRgba(0xFFDDE0E3u); }
QColor Theme::chipBorder() { return QColor::fromRgba(0xFFE3E5E8u); }
QColor Theme::controlLine() { return QColor::fromRgba(0xFFE4E8ECu); }
QColor Theme::divider() { return QColor::fromRgba(0xFFE9EAECu); }
QColor Theme::rowDivider() { return QColor::fromRgba(0xFFEEF0F2u); }
QColor Theme::paymentPage() { return QColor::fromRgba(0xFFE9EDF0u); }
QColor Theme::shimmerBase() { return QColor::fromRgba(0xFFEEEEEEu); }
QColor Theme::background() { return QColor::fromRgba(0xFFF1F2F3u); }
QColor Theme::surfaceMuted() { return QColor::fromRgba(0xFFF4F5F5u); }
QColor Theme::surfaceCool() { return QColor::fromRgba(0xFFF3F6FAu); }
QColor Theme::surfaceSubtle() { return QColor::fromRgba(0xFFF8F9F9u); }
QColor Theme::card() { return QColor::fromRgba(0xFFFFFFFFu); }
QColor Theme::warmWhite() { return QColor::fromRgba(0xFFFFFDFBu); }
QColor Theme::primary() { return QColor::fromRgba(0xFFFB7331u); }
QColor Theme::primaryLight() { return QColor::fromRgba(0xFFFC8F5Au); }
QColor Theme::onboardingGlow() { return QColor::fromRgba(0xFFFB9A62u); }
QColor Theme::primaryMuted() { return QColor::fromRgba(0xFFFDA882u); }
QColor Theme::primaryOutline() { return QColor::fromRgba(0xFFFDC7ADu); }
QColor Theme::primaryOutlineSoft() { return QColor::fromRgba(0xFFFECEB7u); }
QColor Theme::primaryPale() { return QColor::fromRgba(0xFFFFD9BFu); }
QColor Theme::primarySoft() { return QColor::fromRgba(0xFFFEE3D6u); }
QColor Theme::primaryTint() { return QColor::fromRgba(0xFFFFEDE3u); }
QColor Theme::primarySurface() { return QColor::fromRgba(0xFFFFF2EBu); }
QColor Theme::primarySurfaceWarm() { return QColor::fromRgba(0xFFFFF1E6u); }
QColor Theme::primarySurfaceLight() { return QColor::fromRgba(0xFFFFF6F1u); }
QColor Theme::primarySurfaceFaint() { return QColor::fromRgba(0xFFFFF9F7u); }
QColor Theme::primaryWash() { return QColor::fromRgba(0x1AFB7331u); }
QColor Theme::primaryWashStrong() { return QColor::fromRgba(0x1FFB7331u); }
QColor Theme::primaryFaint() { return QColor::fromRgba(0x05FB7331u); }
QColor Theme::primaryGrip() { return QColor::fromRgba(0x99FB7331u); }
QColor Theme::primaryRange() { return QColor::fromRgba(0x26FB7331u); }
QColor Theme::primaryVeil() { return QColor::fromRgba(0x7DFB7331u); }
QColor Theme::brandDeep() { return QColor::fromRgba(0xFFF05A22u); }
QColor Theme::editAccent() { return QColor::fromRgba(0xFFF25A2Cu); }
QColor Theme::alertAccent() { return QColor::fromRgba(0xFFF2542Du); }
QColor Theme::editedSurface() { return QColor::fromRgba(0xFFFDECE7u); }
QColor Theme::bannerText() { return QColor::fromRgba(0xFFC2410Cu); }
QColor Theme::shortage() { return QColor::fromRgba(0xFFE8590Cu); }
QColor Theme::stockWarm() { return QColor::fromRgba(0xFFEE873Cu); }
QColor Theme::warning() { return QColor::fromRgba(0xFFEE6227u); }
QColor Theme::caution() { return QColor::fromRgba(0xFFFFC226u); }
QColor Theme::cautionDeep() { return QColor::fromRgba(0xFFD9A000u); }
QColor Theme::alertInk() { return QColor::fromRgba(0xFFB7791Fu); }
QColor Theme::cautionSurface() { return QColor::fromRgba(0xFFFFF8E5u); }
QColor Theme::cautionPale() { return QColor::fromRgba(0xFFFFF9E9u); }
QColor Theme::warningPale() { return QColor::fromRgba(0xFFFDEFE9u); }
QColor Theme::warningOutline() { return QColor::fromRgba(0x3DEE6227u); }
QColor Theme::error() { return QColor::fromRgba(0xFFF33335u); }
QColor Theme::danger() { return QColor::fromRgba(0xFFE5484Du); }
QColor Theme::negative() { return QColor::fromRgba(0xFFF16063u); }
QColor Theme::requiredMark() { return QColor::fromRgba(0xFFE53935u); }
QColor Theme::dangerBright() { return QColor::fromRgba(0xFFF64B4Bu); }
QColor Theme::overdueBorder() { return QColor::fromRgba(0x73FF0000u); }
QColor Theme::negativeWash() { return QColor::fromRgba(0x1AF16063u); }
QColor Theme::negativeWashStrong() { return QColor::fromRgba(0x1FF16063u); }
QColor Theme::dangerSurface() { return QColor::fromRgba(0xFFFDECECu); }
QColor Theme::negativeSurface() { return QColor::fromRgba(0xFFFFF1F1u); }
QColor Theme::negativeOutline() { return QColor::fromRgba(0xFFFBC9CAu); }
QColor Theme::negativePale() { return QColor::fromRgba(0xFFFFCCCCu); }
QColor Theme::success() { return QColor::fromRgba(0xFF48C70Cu); }
QColor Theme::successWash() { return QColor::fromRgba(0x1A48C70Cu); }
QColor Theme::successWashStrong() { return QColor::fromRgba(0x1F48C70Cu); }
QColor Theme::successSurface() { return QColor::fromRgba(0xFFEDF9E7u); }
QColor Theme::positive() { return QColor::fromRgba(0xFF13CE66u); }
QColor Theme::positiveWash() { return QColor::fromRgba(0x1A13CE66u); }
QColor Theme::savings() { return QColor::fromRgba(0xFF30A46Cu); }
QColor Theme::shiftOpen() { return QColor::fromRgba(0xFF27AE60u); }
QColor Theme::paidTone() { return QColor::fromRgba(0xFF2E9E5Bu); }
QColor Theme::balanced() { return QColor::fromRgba(0xFF1F9D55u); }
QColor Theme::successDeep() { return QColor::fromRgba(0xFF2E7D32u); }
QColor Theme::successBright() { return QColor::fromRgba(0xFF4ADE80u); }
QColor Theme::toastSuccess() { return QColor::fromRgba(0xFF2FA84Fu); }
QColor Theme::info() { return QColor::fromRgba(0xFF2DAFF9u); }
QColor Theme::infoTint() { return QColor::fromRgba(0xFF2E90FAu); }
QColor Theme::stockBlue() { return QColor::fromRgba(0xFF3B82F6u); }
QColor Theme::scanAccent() { return QColor::fromRgba(0xFF1E88E5u); }
QColor Theme::scanAccentDeep() { return QColor::fromRgba(0xFF1565C0u); }
QColor Theme::scanOutline() { return QColor::fromRgba(0xFF90CAF9u); }
QColor Theme::scanSurface() { return QColor::fromRgba(0xFFE3F2FDu); }
QColor Theme::scanSurfaceLight() { return QColor::fromRgba(0xFFEEF6FFu); }
QColor Theme::editAction() { return QColor::fromRgba(0xFF005BAAu); }
QColor Theme::highlightValue() { return QColor::fromRgba(0xFF0D74CEu); }
QColor Theme::menuOutline() { return QColor::fromRgba(0xFF0084F4u); }
QColor Theme::batchClose() { return QColor::fromRgba(0xFF2F6FEDu); }
QColor Theme::infoSurface() { return QColor::fromRgba(0xFFE8F1FEu); }
QColor Theme::infoSurfaceLight() { return QColor::fromRgba(0xFFF3F6FFu); }
QColor Theme::infoPale() { return QColor::fromRgba(0xFFEAF7FEu); }
QColor Theme::chartLine() { return QColor::fromRgba(0xFF00B4DBu); }
QColor Theme::kindSupply() { return QColor::fromRgba(0xFF2196F3u); }
QColor Theme::kindTransfer() { return QColor::fromRgba(0xFFFF9800u); }
QColor Theme::kindLoss() { return QColor::fromRgba(0xFF9E9E9Eu); }
QColor Theme::kindDisposal() { return QColor::fromRgba(0xFFF44336u); }
QColor Theme::kindBalance() { return QColor::fromRgba(0xFF4CAF50u); }
QColor Theme::kindSale() { return QColor::fromRgba(0xFF9C27B0u); }
QColor Theme::kindAdjustment() { return QColor::fromRgba(0xFF009688u); }
QColor Theme::rankGold() { return QColor::fromRgba(0xFFF59E0Bu); }
QColor Theme::rankSilver() { return QColor::fromRgba(0xFF94A3B8u); }
QColor Theme::rankBronze() { return QColor::fromRgba(0xFFCD7F32u); }
QColor Theme::pressOverlay() { return QColor::fromRgba(0xFF000000u); }
QColor Theme::shadowFaint() { return QColor::fromRgba(0x12000000u); }
QColor Theme::shadowSoft() { return QColor::fromRgba(0x14000000u); }
QColor Theme::fieldDisabled() { return QColor::fromRgba(0x0F000000u); }
QColor Theme::skeletonShade() { return QColor::fromRgba(0x0D000000u); }
QColor Theme::scrimLight() { return QColor::fromRgba(0x4D000000u); }
QColor Theme::scrim() { return QColor::fromRgba(0x66000000u); }
QColor Theme::scrimMedium() { return QColor::fromRgba(0x8C000000u); }
QColor Theme::scrimStrong() { return QColor::fromRgba(0x80000000u); }
QColor Theme::scrimDeep() { return QColor::fromRgba(0xCC000000u); }
QColor Theme::clear() { return QColor::fromRgba(0x00000000u); }
QColor Theme::clearWhite() { return QColor::fromRgba(0x00FFFFFFu); }
QColor Theme::shimmerClear() { return QColor::fromRgba(0x00FAFAFAu); }
QColor Theme::textVeil() { return QColor::fromRgba(0xD922313Fu); }
QColor Theme::textVeilHalf() { return QColor::fromRgba(0x7D22313Fu); }
QColor Theme::inputTextDisabled() { return QColor::fromRgba(0x80000000u); }

QColor Theme::inkOf(Tone t) {
    switch (t) {
    case Tone::Plain:
    case Tone::Neutral: return text();
    case Tone::Subdued: return icon();
    case Tone::Muted: return textSecondary();
    case Tone::Brand:
    case Tone::Highlight: return primary();
    case Tone::Pending: return primaryLight();
    case Tone::Success: return success();
    case Tone::Positive: return positive();
    case Tone::Caution: return caution();
    case Tone::Warning: return warning();
    case Tone::Negative: return negative();
    case Tone::Info: return info();
    case Tone::Action: return editAction();
    case Tone::Detail: return detailInk();
    case Tone::Alert: return alertInk();
    case Tone::Money: return successDeep();
    case Tone::Figure: return figureText();
    case Tone::Faint: return unselected();
    case Tone::Gold: return rankGold();
    case Tone::Silver: return rankSilver();
    case Tone::Bronze: return rankBronze();
    case Tone::Supply: return kindSupply();
    case Tone::Transfer: return kindTransfer();
    case Tone::Loss: return kindLoss();
    case Tone::Disposal: return kindDisposal();
    case Tone::Balance: return kindBalance();
    case Tone::Sale: return kindSale();
    case Tone::Adjustment: return kindAdjustment();
    }
    return text();
}

QColor Theme::surfaceOf(Tone t) {
    switch (t) {
    case Tone::Plain: return card();
    case Tone::Neutral:
    case Tone::Subdued: return surfaceMuted();
    case Tone::Muted: return divider();
    case Tone::Brand: return primarySurface();
    case Tone::Highlight:
    case Tone::Pending: return primarySoft();
    case Tone::Success:
    case Tone::Positive: return successSurface();
    case Tone::Caution: return cautionPale();
    case Tone::Warning: return warningPale();
    case Tone::Negative: return negativePale();
    case Tone::Info:
    case Tone::Action: return infoPale();
    case Tone::Detail:
    case Tone::Alert:
    case Tone::Money:
    case Tone::Figure:
    case Tone::Faint:
    case Tone::Gold:
    case Tone::Silver:
    case Tone::Bronze:
    case Tone::Supply:
    case Tone::Transfer:
    case Tone::Loss:
    case Tone::Disposal:
    case Tone::Balance:
    case Tone::Sale:
    case Tone::Adjustment: break;
    }
    // A hue of its own: its ink at 10 %.
    QColor c = inkOf(t);
    c.setAlphaF(0.1f);
    return c;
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
