#include "presentation/features/inventory/in_out/inv_in_out_view_model.h"
#include "presentation/features/inventory/common/inventory_dates.h"

#include "common/core/gadget_rows.h"
#include "common/utils/date_time_utils.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/features/inventory/common/holder_source.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/in_out/in_out_card_format.h"
#include "presentation/features/inventory/in_out/in_out_screen_parts.h"
#include "presentation/features/inventory/in_out/inv_in_out_bloc.h"
#include "presentation/features/inventory/shell/inventory_navigator.h"
#include "presentation/features/inventory/shell/inventory_route_args.h"
#include "presentation/widgets/pull_refresh/pull_refresh_controller.h"
#include "shell/services/registry_lookup.h"

#include <QPointer>
#include <QVariantMap>

namespace pos::inventory {

namespace {
struct InOutCreateChoice {
    const char* icon;
    TransactionTypeEnum type;
};
const InOutCreateChoice kInOutCreateChoices[] = {
    {"south_west", TransactionTypeEnum::importFromVendorsToWarehouses},
    {"sync_alt", TransactionTypeEnum::transferFromWarehousesToWarehouses},
    {"keyboard_return", TransactionTypeEnum::transferFromWarehousesToVendors},
};

bool inOutFilterIsEmpty(const InvInOutFilter& f) { return f == InvInOutFilter{}; }
}  // namespace

void InvInOutViewModel::setHolderSource(std::function<std::shared_ptr<InvInOutMobileBloc>()> source) {
    HolderSource<InvInOutViewModel, InvInOutMobileBloc>::override() = std::move(source);
}
void InvInOutViewModel::setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source) {
    HolderSource<InvInOutViewModel, InventoryCubit>::override() = std::move(source);
}

InvInOutViewModel::InvInOutViewModel(QObject* parent)
    : InvInOutViewModel(HolderSource<InvInOutViewModel, InvInOutMobileBloc>::get("InvInOutScreen"),
                        HolderSource<InvInOutViewModel, InventoryCubit>::get("InvInOutScreen"), parent) {}

InvInOutViewModel::InvInOutViewModel(std::shared_ptr<InvInOutMobileBloc> bloc, std::shared_ptr<InventoryCubit> inventory,
                                     QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)), inventory_(std::move(inventory)), refresher_(new PullRefreshController(this)) {
    if (!bloc_) return;
    shownCode_ = bloc_->state().filter.transactionCode;
    codeText_ = shownCode_.value_or(QString());
    blocSubscription_ = bloc_->listen([this](const InvInOutMobileState&) { showState(); });
}

InvInOutViewModel::~InvInOutViewModel() {
    blocSubscription_.cancel();
    if (bloc_) {
        // A search still waiting belongs to the page that goes.
        inOutSearchPauses(bloc_.get()).cancelAll();
        bloc_->close();
    }
}

QObject* InvInOutViewModel::blocObject() const { return bloc_.get(); }
QObject* InvInOutViewModel::inventoryObject() const { return inventory_.get(); }

bool InvInOutViewModel::showEmpty() const {
    if (!bloc_) return false;
    const InvInOutMobileState& s = bloc_->state();
    return s.transactions.empty() && (s.status == InvInOutMobileStatus::success || s.status == InvInOutMobileStatus::failure);
}

bool InvInOutViewModel::filterActive() const { return bloc_ && !inOutFilterIsEmpty(bloc_->state().filter); }

QVariantList InvInOutViewModel::createChoices() const {
    QVariantList out;
    const S& s = S::current();
    for (const auto& c : kInOutCreateChoices)
        out.append(rowValue(InOutCreateRow{QString::fromLatin1(c.icon), title(c.type, s)}));
    return out;
}

void InvInOutViewModel::showState() {
    const InvInOutMobileState& s = bloc_->state();
    const S& texts = S::current();
    QVariantList groups;
    for (const InOutCodeGroup& g : groupInOutByCode(s.transactions)) {
        QVariantList cards;
        for (const auto& row : g.transactions) cards.append(inOutCardVariant(row, 0, texts));
        const auto date = g.transferDate();
        const QString subtitle = (date ? inventoryDateText(*date) : QStringLiteral("-")) + QStringLiteral(" \u2022 ") +
                                 QString::number(g.transactions.size()) + QLatin1Char(' ') + texts.items();
        groups.append(rowValue(InOutGroup{g.code, subtitle, cards}));
    }
    groups_ = std::move(groups);
    // After a first load, a refresh or a filter the footer offers more again.
    if (s.page != shownPage_) {
        shownPage_ = s.page;
        if (s.page == 1) refresher_->resetNoData();
    }
    if (s.filter.transactionCode != shownCode_) {
        shownCode_ = s.filter.transactionCode;
        codeText_ = shownCode_.value_or(QString());
        Q_EMIT codeTextChanged();
    }
    Q_EMIT changed();
}

void InvInOutViewModel::start() {
    if (bloc_) bloc_->add(LoadInitialTransactionsEvent{});
}

void InvInOutViewModel::search(const QString& text) {
    if (!bloc_) return;
    const QString trimmed = text.trimmed();
    std::weak_ptr<InvInOutMobileBloc> weak = bloc_;
    inOutSearchPauses(bloc_.get()).run(kCodeSearchKey, std::chrono::milliseconds(kSearchPauseMs), [weak, trimmed] {
        const auto bloc = weak.lock();
        if (!bloc || bloc->isClosed()) return;
        const std::optional<QString> code = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
        bloc->add(SetMobileFilterEvent{bloc->state().filter.copyWithNullable({.transactionCode = [code] { return code; }})});
    });
}

void InvInOutViewModel::pullDown() {
    if (!bloc_ || !refresher_->beginRefresh()) return;
    QPointer<PullRefreshController> marks = refresher_;
    bloc_->add(RefreshTransactionsEvent{[marks](std::optional<QString> error) {
        if (!marks) return;
        if (error)
            marks->refreshFailed();
        else
            marks->refreshCompleted();
    }});
}

void InvInOutViewModel::pullUp() {
    if (!bloc_ || !refresher_->beginLoad()) return;
    QPointer<PullRefreshController> marks = refresher_;
    std::weak_ptr<InvInOutMobileBloc> weak = bloc_;
    bloc_->add(LoadMoreTransactionsEvent{[marks, weak](std::optional<QString> error) {
        if (!marks) return;
        if (error) return marks->loadFailed();
        const auto bloc = weak.lock();
        if (bloc && bloc->state().hasReachMax)
            marks->loadNoData();
        else
            marks->loadComplete();
    }});
}

void InvInOutViewModel::create(int choice) {
    if (choice < 0 || choice >= int(std::size(kInOutCreateChoices))) return;
    RequestInboundModifyArgs args;
    args.type = kInOutCreateChoices[choice].type;
    const RouteResult pending = InventoryNavigate::pushNamed(QStringLiteral("/inbound/modify"), args);
    if (!pending) return;
    QObject::connect(pending.get(), &PendingRoute::completed, this, [this](const QVariant& result) {
        if (result.toBool()) pullDown();
    });
}

}  // namespace pos::inventory
