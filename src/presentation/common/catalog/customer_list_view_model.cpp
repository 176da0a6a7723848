#include "presentation/common/catalog/customer_list_view_model.h"

#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "presentation/common/catalog/customer_bloc.h"

namespace pos {

namespace CustomerListRules {
QString loadMoreMark(const std::optional<QString>& error, bool reachedMax) {
    if (error) return QStringLiteral("failed");
    return reachedMax ? QStringLiteral("noMore") : QStringLiteral("complete");
}
}  // namespace CustomerListRules

CustomerListViewModel::CustomerListViewModel(std::shared_ptr<CustomerBloc> bloc, bool canCreate, QObject* parent)
    : QObject(parent), bloc_(std::move(bloc)), canCreate_(canCreate) {
    if (!bloc_) return;
    lastPage_ = bloc_->state().page;
    sub_ = bloc_->listen([this](const CustomerState& s) { onState(s); });
}

CustomerListViewModel::~CustomerListViewModel() {
    sub_ = {};
    // The holder was made for this view alone.
    if (bloc_) bloc_->close();
}

void CustomerListViewModel::onState(const CustomerState& s) {
    if (s.page != lastPage_) {
        lastPage_ = s.page;
        // A reload from page 1 (search, refresh, a saved customer) makes loading more possible again.
        if (s.page == 1 && loadMore_ == QLatin1String("noMore")) {
            loadMore_ = QStringLiteral("idle");
            Q_EMIT marksChanged();
        }
    }
    Q_EMIT listChanged();
}

QVariantList CustomerListViewModel::groups() const {
    QVariantList out;
    if (!bloc_) return out;
    gadget_rows::registerMapConversion<CustomerPickRow>();
    for (const auto& [key, list] : bloc_->state().mapCustomers) {
        if (list.empty()) continue;
        QList<CustomerPickRow> rows;
        for (const Customer& c : list) {
            rows << CustomerPickRow{.id = c.id.value_or(QString()),
                                    .initials = CustomerExt::avatarString(c),
                                    .name = CustomerExt::name(c),
                                    .description = CustomerExt::descriptionInfo(c),
                                    .selected = !currentId_.isEmpty() && c.id == currentId_};
        }
        out << rowValue(CustomerPickGroup{.key = key, .customers = rows});
    }
    return out;
}

bool CustomerListViewModel::loading() const { return bloc_ && bloc_->state().status == ListStatus::loading; }

bool CustomerListViewModel::showsEmpty() const {
    if (!bloc_ || loading()) return false;
    for (const auto& g : bloc_->state().mapCustomers)
        if (!g.second.empty()) return false;
    return true;
}

QString CustomerListViewModel::filter() const { return bloc_ ? bloc_->state().filter : QString(); }

std::optional<Customer> CustomerListViewModel::customer(const QString& id) const {
    if (!bloc_) return std::nullopt;
    for (const auto& g : bloc_->state().mapCustomers)
        for (const Customer& c : g.second)
            if (c.id == id) return c;
    return std::nullopt;
}

void CustomerListViewModel::open(const QString& currentId) {
    currentId_ = currentId;
    Q_EMIT listChanged();
    if (bloc_ && bloc_->state().mapCustomers.empty() && !loading()) bloc_->add(GetCustomersEvent{.page = 1});
}

void CustomerListViewModel::setFilter(const QString& text) {
    if (!bloc_ || text == bloc_->state().filter) return;
    bloc_->add(SetCustomerFilterEvent{text});
}

void CustomerListViewModel::refresh() {
    if (!bloc_) return;
    refresh_ = QStringLiteral("idle");
    Q_EMIT marksChanged();
    const auto done = boundCallback(this, [this](std::optional<QString> error) {
        refresh_ = error ? QStringLiteral("failed") : QStringLiteral("completed");
        Q_EMIT marksChanged();
    });
    bloc_->add(GetCustomersEvent{.page = 1, .callback = done});
}

void CustomerListViewModel::loadMore() {
    // After the last page nothing more is asked until a reload.
    if (!bloc_ || loadMore_ == QLatin1String("noMore") || bloc_->state().page < 1) return;
    const auto done = boundCallback(this, [this](std::optional<QString> error) {
        loadMore_ = CustomerListRules::loadMoreMark(error, bloc_->state().hasReachMax);
        Q_EMIT marksChanged();
    });
    bloc_->add(GetCustomersEvent{.page = std::nullopt, .callback = done});
}

void CustomerListViewModel::choose(const QString& id) {
    const auto c = customer(id);
    if (!c) return;
    if (onChosen_) onChosen_(*c);
    Q_EMIT chosen();
}

}  // namespace pos
