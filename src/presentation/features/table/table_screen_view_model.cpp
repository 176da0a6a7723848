#include "presentation/features/table/table_screen_view_model.h"

#include "common/core/gadget_rows.h"
#include "presentation/widgets/table/table_rows.h"
#include "common/core/async.h"

#include <algorithm>
#include "common/core/bound_task.h"
#include "common/utils/keyed_debounce.h"
#include "generated/s.h"
#include "presentation/common/notification/notification_cubit.h"
#include "presentation/common/table/table_cubit.h"
#include "presentation/common/user/user_cubit.h"
#include "presentation/features/table/kiosk_table_cubit.h"
#include "presentation/mixins/loading_overlay.h"
#include "presentation/widgets/table/table_tiles.h"
#include "shell/routes/app_navigate.h"
#include "shell/routes/route_args.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"
#include "ui_core/widgets/tap_throttle.h"

namespace pos {

namespace {
constexpr const char* kScreen = "Table";
const QString kTileTapTag = QStringLiteral("tableTile");

std::optional<TableGroup> groupById(const std::vector<TableGroup>& groups, const QString& id) {
    for (const TableGroup& g : groups)
        if (g.id.value_or(QString()) == id) return g;
    return std::nullopt;
}
}  // namespace

TableScreenViewModel::TableScreenViewModel(QObject* parent)
    : TableScreenViewModel(fromRegistry<KioskTableCubit>(kScreen), fromRegistry<TableCubit>(kScreen),
                           fromRegistry<UserCubit>(kScreen), fromRegistry<NotificationCubit>(kScreen), parent) {}

TableScreenViewModel::TableScreenViewModel(std::shared_ptr<KioskTableCubit> screen, std::shared_ptr<TableCubit> tables,
                                           std::shared_ptr<UserCubit> user, std::shared_ptr<NotificationCubit> notifications,
                                           QObject* parent)
    : QObject(parent),
      screen_(std::move(screen)),
      tableHolder_(std::move(tables)),
      user_(std::move(user)),
      notifications_(std::move(notifications)),
      debounce_(new KeyedDebounce(this)),
      tiles_(new TableListModel(this)),
      floorMap_(new FloorMap([this](const TableInfo& t) { return rowValue(TableTiles::tile(t, small_, true)); }, this)) {
    if (screen_ && tableHolder_) {
        // The route's seed: the holder's selected group with what it has cached.
        const TableState& t = tableHolder_->state();
        std::optional<std::vector<TableInfo>> cached;
        if (const auto* list = t.tableGroupMap.find(groupKey(t.tableGroup))) cached = *list;
        screen_->init(t.tableGroup, cached, t.tableGroupMap);
    }
    if (screen_) screenSub_ = screen_->listen([this](const KioskTableState& s) { onScreen(s); });
    if (tableHolder_) groupSub_ = tableHolder_->listen([this](const TableState&) { rebuild(); });
    if (notifications_) {
        lastNeedHelp_ = notifications_->state().needHelp;
        helpSub_ = notifications_->listen([this](const NotificationState& s) { onHelp(s); });
    }
    if (screen_) lastFilter_ = screen_->state().filter;
    rebuild();
}

TableScreenViewModel::~TableScreenViewModel() {
    screenSub_ = {};
    groupSub_ = {};
    helpSub_ = {};
    if (screen_) screen_->close();
}

void TableScreenViewModel::setSmallDevice(bool small) {
    if (small_ == small) return;
    small_ = small;
    rebuild();
}

void TableScreenViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    Q_EMIT changed();
}

QString TableScreenViewModel::shopId() const {
    if (!user_ || !user_->state().currentShop) return {};
    return user_->state().currentShop->shopId.value_or(QString());
}

void TableScreenViewModel::start() {
    if (started_) return;
    started_ = true;
    if (notifications_) notifications_->resetTable();
    if (!screen_) return;
    std::optional<TableGroup> first;
    if (tableHolder_ && !tableHolder_->state().tableGroups.empty()) first = tableHolder_->state().tableGroups.front();
    spawn(screen_->getTables(QString(), shopId(), first, true), QStringLiteral("Table.firstLoad"));
}

void TableScreenViewModel::search(const QString& text) {
    if (!screen_) return;
    const QString key = small_ ? QStringLiteral("table_search") : QStringLiteral("table_mgm_filter");
    const auto pause = std::chrono::milliseconds(small_ ? kSmallSearchPauseMs : kSearchPauseMs);
    const QString used = small_ ? text : text.trimmed();
    QPointer<TableScreenViewModel> self(this);
    debounce_->run(key, pause, [self, used] {
        if (!self || !self->screen_) return;
        spawn(self->screen_->getTables(used, self->shopId(), std::nullopt), QStringLiteral("Table.search"));
    });
}

void TableScreenViewModel::selectGroup(const QString& groupId) {
    if (!screen_ || !tableHolder_) return;
    const auto group = groupById(tableHolder_->state().tableGroups, groupId);
    if (!group) return;
    // A pending search would replace the tapped group's tables; its text goes with it, also when
    // it never ran (the filter then stays empty and the field would keep the text).
    debounce_->cancelAll();
    Q_EMIT searchCleared();
    spawn(screen_->getTables(QString(), shopId(), group), QStringLiteral("Table.group"));
}

void TableScreenViewModel::clearAll() {
    if (!screen_) return;
    LoadingOverlay::instance().show();
    const auto answered = boundCallback(this, [this](std::optional<QString> error) {
        LoadingOverlay::instance().hide();
        auto* toasts = qobject_cast<ToastCenter*>(toasts_.data());
        if (!toasts) return;
        const S& s = S::current();
        if (error)
            toasts->showError(s.clearTableFailed(), s.notification());
        else
            toasts->showSuccess(s.clearTableSuccess(), s.notification());
    });
    spawn(screen_->clearAllTable(answered), QStringLiteral("Table.clearAll"));
}

void TableScreenViewModel::openTable(const QString& tableId) {
    if (!screen_) return;
    const auto& tables = screen_->state().tables;
    const auto it =
        std::find_if(tables.begin(), tables.end(), [&](const TableInfo& t) { return t.id.value_or(QString()) == tableId; });
    if (it == tables.end()) return;
    if (!TapThrottle::tap(kTileTapTag)) return;
    Navigator* nav = Navigator::root();
    if (!nav) return;
    TableOrderArgs args;
    args.table = QVariant::fromValue(*it);
    RouteResult result = nav->push(QStringLiteral("/tableOrder"), args);
    if (!result) return;
    QPointer<TableScreenViewModel> self(this);
    connect(result.get(), &PendingRoute::completed, this, [self](const QVariant& value) {
        if (!self || !self->screen_ || !(value.isValid() && value.toBool())) return;
        const KioskTableState& s = self->screen_->state();
        spawn(self->screen_->getTables(s.filter, self->shopId(), s.tableGroup, true), QStringLiteral("Table.reload"));
    });
}

void TableScreenViewModel::back() {
    if (Navigator* nav = Navigator::root(); nav && nav->canPop()) nav->pop();
}

void TableScreenViewModel::onHelp(const NotificationState& s) {
    const bool differs = s.needHelp != lastNeedHelp_;
    lastNeedHelp_ = s.needHelp;
    if (!small_ && !differs) return;
    if (!s.needHelp) return;
    const QString tableId = s.table ? s.table->tableId.value_or(QString()) : QString();
    if (screen_) screen_->helpTable(tableId);
    if (notifications_) notifications_->resetTable();
}

void TableScreenViewModel::onScreen(const KioskTableState& s) {
    if (s.filter != lastFilter_) {
        lastFilter_ = s.filter;
        if (!s.filter || s.filter->isEmpty()) Q_EMIT searchCleared();
    }
    rebuild();
}

void TableScreenViewModel::rebuild() {
    groups_.clear();
    counters_.clear();
    if (!screen_) {
        Q_EMIT changed();
        return;
    }
    const KioskTableState& s = screen_->state();
    const QString selected = groupKey(s.tableGroup);
    if (tableHolder_)
        for (const TableGroup& g : tableHolder_->state().tableGroups)
            groups_ << rowValue(TableGroupTab{.id = g.id.value_or(QString()),
                                              .name = g.name.value_or(QString()),
                                              .selected = !selected.isEmpty() && g.id.value_or(QString()) == selected});
    const S& texts = S::current();
    counters_ << KitCount{.label = texts.tableTabFree(), .count = int(s.freeTables)}
              << KitCount{.label = texts.tableTabOccupied(), .count = int(s.occupiedTables)}
              << KitCount{.label = texts.tableTabDone(), .count = int(s.doneTables)};
    canClearAll_ = s.doneTables > 0;
    const bool loading = s.status == KioskTableStatus::loading;
    // Small devices show the placeholder during every load; large screens only with nothing to show.
    showShimmer_ = small_ ? loading : (loading && s.tables.empty());
    showEmpty_ = !showShimmer_ && s.tables.empty();
    showMap_ = !small_ && !showShimmer_ && !showEmpty_ && s.tableGroup && s.tableGroup->isVisualize;
    std::vector<TableTileRow> rows;
    rows.reserve(s.tables.size());
    for (const TableInfo& t : s.tables) rows.push_back(TableTiles::tile(t, small_, false));
    tiles_->apply(std::move(rows));
    if (showMap_) floorMap_->setTables(s.tables);
    Q_EMIT changed();
}

}  // namespace pos
