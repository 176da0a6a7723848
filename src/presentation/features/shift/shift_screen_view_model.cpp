#include "presentation/features/shift/shift_screen_view_model.h"

#include <QVariantMap>

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/project.h"
#include "common/utils/money_format.h"
#include "generated/message_runtime.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/common/printer/printer_device_state.h"
#include "presentation/common/setting/setting_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/common/shift/shift_cubit.h"
#include "presentation/features/shift/shift_item_type.h"
#include "presentation/features/shift/shift_panels.h"
#include "presentation/mixins/loading_overlay.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos {

namespace {
constexpr const char* kShiftScreenViewModelScreen = "ShiftScreen";

// The holder stays alive while its load runs.
QCoro::Task<> loadShift(std::shared_ptr<ShiftCubit> cubit, QString shopId) {
    const std::optional<Shift> loaded = co_await cubit->getShift(shopId);
    (void)loaded;
}
QCoro::Task<> closeBatch(std::shared_ptr<ShiftCubit> cubit, ShiftResultCallback answer,
                         std::optional<DistributionData> distribution, PaymentProviderMethod provider) {
    co_await cubit->batchClose(std::move(answer), std::move(distribution), provider);
}
}  // namespace

ShiftScreenViewModel::ShiftScreenViewModel(QObject* parent)
    : ShiftScreenViewModel(
          Deps{fromRegistry<ShiftCubit>(kShiftScreenViewModelScreen), fromRegistry<UserCubit>(kShiftScreenViewModelScreen),
               fromRegistry<SettingCubit>(kShiftScreenViewModelScreen),
               fromRegistry<PrinterDeviceBloc>(kShiftScreenViewModelScreen)},
          parent) {}

ShiftScreenViewModel::ShiftScreenViewModel(Deps deps, QObject* parent)
    : QObject(parent), deps_(std::move(deps)), batchClose_(std::make_unique<BatchCloseController>(deps_.settings, deps_.user)) {
    if (deps_.cubit) {
        std::weak_ptr<ShiftCubit> cubit = deps_.cubit;
        batchClose_->setCloser([cubit](auto answer, auto distribution, auto provider) {
            auto holder = cubit.lock();
            if (!holder) {
                answer(QStringLiteral("error"));
                return;
            }
            spawn(closeBatch(holder, std::move(answer), std::move(distribution), provider), QStringLiteral("batch close"));
        });
        shiftSub_ = deps_.cubit->listen([this](const ShiftState& s) { onShift(s); });
        onShift(deps_.cubit->state());
    }
    if (deps_.printers) printerSub_ = deps_.printers->listen([this](const PrinterDeviceState&) { Q_EMIT changed(); });
    messages::addLanguageListener(this, [this] { Q_EMIT changed(); });
}

ShiftScreenViewModel::~ShiftScreenViewModel() {
    messages::removeLanguageListener(this);
    shiftSub_ = {};
    printerSub_ = {};
    if (printing_ && LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
    // The route's holder goes with the route.
    if (deps_.cubit) deps_.cubit->close();
}

void ShiftScreenViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    batchClose_->setToasts(t);
    Q_EMIT changed();
}

QObject* ShiftScreenViewModel::cubit() const { return deps_.cubit.get(); }

QString ShiftScreenViewModel::view() const {
    if (!deps_.cubit) return QStringLiteral("failure");
    const ShiftState& s = deps_.cubit->state();
    if (s.status == ShiftStatus::failure) return QStringLiteral("failure");
    if (s.status == ShiftStatus::success && !s.shift) return QStringLiteral("notInShift");
    return QStringLiteral("content");
}

bool ShiftScreenViewModel::loading() const { return deps_.cubit && deps_.cubit->state().status == ShiftStatus::loading; }
bool ShiftScreenViewModel::hasShift() const { return deps_.cubit && deps_.cubit->state().shift.has_value(); }
bool ShiftScreenViewModel::ombrix() const { return Project::isOmbrix(); }

namespace {
const Shift* shiftOf(const std::shared_ptr<ShiftCubit>& c) { return c && c->state().shift ? &*c->state().shift : nullptr; }
}  // namespace

QVariantList ShiftScreenViewModel::infoCells() const {
    return ShiftPanels::toVariant(
        ShiftPanels::infoCells(shiftOf(deps_.cubit), deps_.user ? deps_.user->state().role : UserRole::unknown));
}

QVariantList ShiftScreenViewModel::summaryRows() const {
    const Shift* s = shiftOf(deps_.cubit);
    return ShiftPanels::toVariant(ombrix() ? ShiftPanels::ombrixRows(s) : ShiftPanels::defaultRows(s, true));
}

QVariantList ShiftScreenViewModel::smallSummaryRows() const {
    const Shift* s = shiftOf(deps_.cubit);
    return ShiftPanels::toVariant(ombrix() ? ShiftPanels::ombrixRows(s) : ShiftPanels::defaultRows(s, false));
}

QVariantList ShiftScreenViewModel::withdrawals() const { return ShiftPanels::withdrawals(shiftOf(deps_.cubit)); }

QString ShiftScreenViewModel::totalAmount() const {
    const Shift* s = shiftOf(deps_.cubit);
    return formatCurrency(s ? s->grossTotal : 0);
}

QList<KitTab> ShiftScreenViewModel::tabs() const {
    QList<KitTab> out;
    for (size_t i = 0; i < kShiftItemTypes.size(); ++i)
        out.push_back(KitTab{QString::number(i), ShiftItemTypeExt::toName(kShiftItemTypes[i], S::current())});
    return out;
}

QVariantList ShiftScreenViewModel::products() const {
    const Shift* s = shiftOf(deps_.cubit);
    return s ? ShiftPanels::soldItems(s->products) : QVariantList{};
}

QVariantList ShiftScreenViewModel::toppings() const {
    const Shift* s = shiftOf(deps_.cubit);
    return s ? ShiftPanels::soldItems(s->toppings) : QVariantList{};
}

bool ShiftScreenViewModel::showOpenDrawer() const { return deps_.printers && !deps_.printers->customerDevices().empty(); }

void ShiftScreenViewModel::onShift(const ShiftState& s) {
    // A new load rebuilds the stock lines and forgets the unit choices.
    if (s.stockPrint != seenLines_ || (start_.empty() && current_.empty())) {
        seenLines_ = s.stockPrint;
        lines_ = s.stockPrint;
        rebuildStock();
    }
    Q_EMIT changed();
}

void ShiftScreenViewModel::rebuildStock() {
    const Shift* s = shiftOf(deps_.cubit);
    const std::vector<IngredientStock> none;
    const auto& log = s ? s->stockLog : std::optional<StockLog>{};
    start_ = ShiftStock::rows(log && log->startStock ? *log->startStock : none, lines_, false);
    current_ = ShiftStock::rows(log && log->currentStock ? *log->currentStock : none, lines_, true);
    Q_EMIT stockChanged();
}

void ShiftScreenViewModel::load() {
    if (!deps_.cubit) return;
    QString shopId;
    if (deps_.user && deps_.user->state().currentShop) shopId = deps_.user->state().currentShop->shopId.value_or(QString());
    spawn(loadShift(deps_.cubit, shopId), QStringLiteral("shift load"));
}

void ShiftScreenViewModel::chooseUnit(bool isCurrent, int row, int unitIndex) {
    auto& table = isCurrent ? current_ : start_;
    if (row < 0 || row >= static_cast<int>(table.size())) return;
    if (ShiftStock::chooseUnit(table[static_cast<size_t>(row)], unitIndex, lines_, isCurrent)) Q_EMIT stockChanged();
}

void ShiftScreenViewModel::toggleExpanded(bool isCurrent) {
    (isCurrent ? currentExpanded_ : startExpanded_) = !(isCurrent ? currentExpanded_ : startExpanded_);
    Q_EMIT stockChanged();
}

void ShiftScreenViewModel::printStock() {
    if (!hasShift() || !deps_.printers || printing_) return;
    printing_ = true;
    if (!LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().show();
    auto answer = boundCallback(this, [this](std::optional<QString> error) {
        printing_ = false;
        if (LoadingOverlay::instance().isVisible()) LoadingOverlay::instance().hide();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        if (!toasts) return;
        const S& s = S::current();
        if (!error) {
            toasts->showInfo(s.printerConnecting(), s.notification());
            return;
        }
        if (const auto known = printerErrorTypeFromString(*error))
            toasts->showError(PrinterErrorTypeExt::msg(*known, s), s.notification());
    });
    deps_.printers->add(StartPrintShiftEvent{answer, {ShiftReceiptModeType::ingredient}, std::nullopt});
}

void ShiftScreenViewModel::openDrawer() {
    if (deps_.printers) deps_.printers->add(StartOpenDrawerEvent{});
}

}  // namespace pos

namespace pos {

void ShiftScreenViewModel::payOut() {
    if (!hasShift()) return;
    Q_EMIT cashOutRequested();
}

}  // namespace pos
