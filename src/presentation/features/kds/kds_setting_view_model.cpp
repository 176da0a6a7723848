#include "presentation/features/kds/kds_setting_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/catalog/product_bloc.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/kds/kds_setting_rules.h"
#include "presentation/mixins/loading_overlay.h"
#include "printer_link/connectors.h"
#include "shell/routes/app_navigate.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

#include <algorithm>
#include <chrono>

namespace pos {

namespace {
constexpr const char* kScreen = "kitchen display settings";
namespace R = KdsSettingRules;

// Whether the save was stored; the overlay goes whatever became of the screen meanwhile.
QCoro::Task<bool> settled(QCoro::Task<bool> task, bool overlay) {
    auto [stored, failure] = co_await attempt(std::move(task));
    if (overlay) LoadingOverlay::instance().hide();
    co_return !failure && *stored;
}

// Network discovery has no service on this platform: the connector answers false either way.
QCoro::Task<> discovery(bool start) {
    if (start) {
        const bool running = co_await printer::TCPPrinterConnector::startEpsonDiscoveryService();
        (void)running;
        co_return;
    }
    const bool stopped = co_await printer::TCPPrinterConnector::stopEpsonDiscoveryService();
    (void)stopped;
}

QString hms(qint64 secs) { return DateTimeUtils::formatDuration(std::chrono::seconds(secs)); }

std::vector<std::pair<QString, QString>> sortedByName(std::vector<std::pair<QString, QString>> rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return R::nameBefore(a.second, b.second); });
    return rows;
}

QList<KdsFilterSwitch> switchRows(const std::vector<std::pair<QString, QString>>& rows, const std::vector<QString>& chosen) {
    QList<KdsFilterSwitch> out;
    for (const auto& [id, name] : rows)
        out << KdsFilterSwitch{id, name, std::find(chosen.begin(), chosen.end(), id) != chosen.end()};
    return out;
}
}  // namespace

KdsSettingViewModel::KdsSettingViewModel(QObject* parent) : QObject(parent) {
    // The menu titles and the side names are made here.
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
    config_ = fromRegistry<KdsConfigCubit>(kScreen);
    catalogue_ = fromRegistry<ProductBloc>(kScreen);
    user_ = fromRegistry<UserCubit>(kScreen);
    if (config_) {
        // The working copies are taken once, as the screen opens.
        saved_ = config_->state();
        appearance_ = saved_.appearance;
        summary_ = saved_.itemSummary;
        filter_ = saved_.filtering;
        configSub_ = config_->listen([this](const KdsConfigState& s) { onConfig(s); });
    }
    auto readCatalogue = [this](const ProductState& s) {
        std::vector<std::pair<QString, QString>> cats, prods;
        for (const Category& c : s.categories)
            if (c.type != CategoryType::group) cats.emplace_back(c.id.value_or(QString()), c.name.value_or(QString()));
        for (const Product& p : s.products)
            if (p.type != ProductType::billable) prods.emplace_back(p.id.value_or(QString()), p.name.value_or(QString()));
        categoryNames_ = sortedByName(std::move(cats));
        productNames_ = sortedByName(std::move(prods));
        Q_EMIT changed();
    };
    if (catalogue_) {
        readCatalogue(catalogue_->state());
        catalogueSub_ = catalogue_->listen(readCatalogue);
    }
}

KdsSettingViewModel::~KdsSettingViewModel() {
    messages::removeLanguageListener(this);
    if (discovery_) spawn(discovery(false), QStringLiteral("KDS settings discovery"));
}

void KdsSettingViewModel::start() {
    if (started_) return;
    started_ = true;
    discovery_ = true;
    spawn(discovery(true), QStringLiteral("KDS settings discovery"));
    if (config_) spawn(config_->getShopSetting(), QStringLiteral("KDS settings"));
}

void KdsSettingViewModel::onConfig(const KdsConfigState& s) {
    saved_ = s;
    Q_EMIT changed();
}

void KdsSettingViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

QList<KdsSettingPage> KdsSettingViewModel::menu() const {
    const S& s = S::current();
    QList<KdsSettingPage> out{
        KdsSettingPage{"appearance", s.kdsSettingAppearanceLabel(), "visibility"},
        KdsSettingPage{"summary", s.kdsSettingItemSummaryLabel(), "grid_view"},
        KdsSettingPage{"filtering", s.kdsSettingFilteringLabel(), "menu_book"},
        KdsSettingPage{"transitions", s.kdsSettingTransitionTimesLabel(), "schedule"},
    };
    if (user_ && user_->state().user && UserExt::canUseHardwareSetting(*user_->state().user))
        out << KdsSettingPage{"printers", s.printers(), "print"};
    return out;
}

void KdsSettingViewModel::setPageIndex(int i) {
    if (i == pageIndex_ || i < 0 || i >= menu().size()) return;
    pageIndex_ = i;
    Q_EMIT changed();
}

QStringList KdsSettingViewModel::fontSizes() const {
    // Fixed English names, as the back office shows them.
    return {QStringLiteral("Extra Small"), QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large"),
            QStringLiteral("Extra Large")};
}

void KdsSettingViewModel::setFontSize(int i) {
    if (i < 0 || i > int(KdsShopAppearanceSettingEnum::extra_large) || i == fontSize()) return;
    appearance_.fontSize = KdsShopAppearanceSettingEnum(i);
    Q_EMIT changed();
}

QStringList KdsSettingViewModel::sides() const {
    return {S::current().kdsSettingSummaryLeft(), S::current().kdsSettingSummaryRight()};
}

void KdsSettingViewModel::setSide(int i) {
    if (i < 0 || i > 1 || i == side()) return;
    summary_.itemSummaryPosition = KdsShopItemSummaryPositionEnum(i);
    Q_EMIT changed();
}

void KdsSettingViewModel::setShowAll(bool on) {
    filter_ = R::withShowAll(filter_, on);
    Q_EMIT changed();
}

void KdsSettingViewModel::setFilterTab(int t) {
    if (t < 0 || t > 1 || t == filterTab_) return;
    filterTab_ = t;
    Q_EMIT changed();
}

void KdsSettingViewModel::setCategory(const QString& id, bool on) {
    filter_ = R::withCategory(filter_, id, on);
    Q_EMIT changed();
}

void KdsSettingViewModel::setProduct(const QString& id, bool on) {
    filter_ = R::withProduct(filter_, id, on);
    Q_EMIT changed();
}

QList<KdsFilterSwitch> KdsSettingViewModel::categories() const { return switchRows(categoryNames_, filter_.categories); }
QList<KdsFilterSwitch> KdsSettingViewModel::products() const { return switchRows(productNames_, filter_.products); }

bool KdsSettingViewModel::canSaveFilter() const {
    return KdsFilteringSettingX::validated(filter_) && filter_ != saved_.filtering;
}

KdsTransitionTimes KdsSettingViewModel::transitions() const {
    const KdsTransitionTimeSetting& t = saved_.transitionTimes;
    return {hms(t.toGo.turnYellowAfter), hms(t.toGo.turnRedAfter), hms(t.dineIn.turnYellowAfter), hms(t.dineIn.turnRedAfter)};
}

void KdsSettingViewModel::back() {
    if (Navigator* nav = Navigator::root(); nav && nav->canPop()) nav->pop();
}

void KdsSettingViewModel::save(QCoro::Task<bool> task, bool overlay, std::function<void(bool)> done) {
    busy_ = true;
    if (overlay) LoadingOverlay::instance().show();
    Q_EMIT changed();
    auto apply = [this, done = std::move(done)](bool stored) {
        busy_ = false;
        Q_EMIT changed();
        if (done) done(stored);
    };
    startBound(this, settled(std::move(task), overlay), apply, QStringLiteral("KDS settings save"));
}

void KdsSettingViewModel::saveAppearance() {
    if (busy_ || !config_ || appearance_ == saved_.appearance) return;
    save(config_->updateAppearance(appearance_), true, {});
}

void KdsSettingViewModel::saveSummary() {
    if (busy_ || !config_ || summary_ == saved_.itemSummary) return;
    save(config_->updateItemSummary(summary_), false, {});
}

void KdsSettingViewModel::saveFilter() {
    if (busy_ || !config_ || !canSaveFilter()) return;
    save(config_->updateFiltering(filter_), true, [this](bool stored) {
        if (stored) filter_ = saved_.filtering;
        Q_EMIT changed();
    });
}

void KdsSettingViewModel::attachTransition(KdsTransitionSheetModel* sheet, bool isToGo) const {
    if (!sheet) return;
    const KdsTransitionTimeSetting& t = saved_.transitionTimes;
    sheet->open(config_, isToGo, isToGo ? t.toGo : t.dineIn, toasts_);
}

// ---- the transition sheet ------------------------------------------------------------------

KdsTransitionSheetModel::KdsTransitionSheetModel(QObject* parent) : QObject(parent) {}

void KdsTransitionSheetModel::open(std::shared_ptr<KdsConfigCubit> config, bool isToGo, TransitionTimeValue saved,
                                   QObject* toasts) {
    config_ = config;
    toasts_ = toasts;
    isToGo_ = isToGo;
    opened_ = saved;
    // What the wheels can show; saving sends that.
    edited_ = {R::onWheels(saved.turnYellowAfter), R::onWheels(saved.turnRedAfter)};
    Q_EMIT changed();
}

void KdsTransitionSheetModel::setYellow(int secs) {
    const qint64 v = R::onWheels(secs);
    if (v == edited_.turnYellowAfter) return;
    edited_.turnYellowAfter = v;
    Q_EMIT changed();
}

void KdsTransitionSheetModel::setRed(int secs) {
    const qint64 v = R::onWheels(secs);
    if (v == edited_.turnRedAfter) return;
    edited_.turnRedAfter = v;
    Q_EMIT changed();
}

bool KdsTransitionSheetModel::canSave() const { return !busy_ && R::transitionValid(edited_, opened_); }

void KdsTransitionSheetModel::save() {
    auto config = config_.lock();
    if (busy_ || !config || !R::transitionValid(edited_, opened_)) return;
    busy_ = true;
    LoadingOverlay::instance().show();
    Q_EMIT changed();
    auto apply = [this](bool stored) {
        busy_ = false;
        Q_EMIT changed();
        if (stored) {
            Q_EMIT closeRequested();
            return;
        }
        // The edited values stay on the wheels for another try.
        if (auto* t = qobject_cast<ToastCenter*>(toasts_.data()))
            t->showError(S::current().networkFailed(), S::current().notification());
    };
    startBound(this, settled(config->updateTransitionTime(isToGo_, edited_), true), apply, QStringLiteral("KDS transition save"));
}

}  // namespace pos
