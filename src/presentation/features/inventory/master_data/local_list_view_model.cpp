#include "presentation/features/inventory/master_data/local_list_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/utils/keyed_debounce.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/card_list_model.h"

#include <chrono>

namespace pos::inventory {

InventoryLocalListViewModel::InventoryLocalListViewModel(std::shared_ptr<InventoryCubit> cubit, QString searchKey,
                                                         QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      cardModel_(new MasterDataCardModel([this] { return cardCount(); }, [this](int row) { return cardAt(row); }, this)),
      debounce_(new KeyedDebounce(this)),
      searchKey_(std::move(searchKey)) {}

InventoryLocalListViewModel::~InventoryLocalListViewModel() = default;

void InventoryLocalListViewModel::findShown() {
    shown_.clear();
    const int size = listSize();
    for (int i = 0; i < size; ++i)
        if (shows(i)) shown_.push_back(i);
    cardOfRow_.assign(shown_.size(), std::nullopt);
    cards_.reset();
}

void InventoryLocalListViewModel::emitChanged() {
    // Before the signal: the page's bindings read the cards as the signal reaches them.
    cardModel_->reset([this] { findShown(); });
    Q_EMIT changed();
}

QAbstractItemModel* InventoryLocalListViewModel::cardModel() const { return cardModel_; }

QVariant InventoryLocalListViewModel::cardAt(int row) const {
    if (row < 0 || row >= cardCount()) return {};
    std::optional<QVariant>& card = cardOfRow_[size_t(row)];
    if (!card) card = cardOf(shown_[size_t(row)]);
    return *card;
}

const QVariantList& InventoryLocalListViewModel::cards() const {
    if (!cards_) {
        QVariantList out;
        out.reserve(qsizetype(shown_.size()));
        for (int row = 0; row < cardCount(); ++row) out << cardAt(row);
        cards_ = std::move(out);
    }
    return *cards_;
}

void InventoryLocalListViewModel::start() {
    if (!cubit_) return;
    takeList(cubit_->state());
    // A list taken without a signal.
    cardModel_->reset([this] { findShown(); });
    subscription_ = cubit_->listen([this](const InventoryState& s) {
        if (takeList(s)) emitChanged();
    });
    load();
}

void InventoryLocalListViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    if (form_) form_->setProperty("toasts", QVariant::fromValue(t));
    Q_EMIT toastsChanged();
}

void InventoryLocalListViewModel::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    Q_EMIT searchTextChanged();
    // Nothing is loaded: the query narrows the list already held.
    debounce_->run(searchKey_, std::chrono::milliseconds(kSearchDelayMs), [this] {
        query_ = searchText_.toLower();
        emitChanged();
    });
}

bool InventoryLocalListViewModel::searchPending() const { return debounce_->isPending(searchKey_); }
void InventoryLocalListViewModel::flushSearch() { debounce_->flush(searchKey_); }

void InventoryLocalListViewModel::load() {
    if (!cubit_) return;
    spawn(reload(cubit_), QStringLiteral("master-data list"));
}

void InventoryLocalListViewModel::refresh() {
    if (!cubit_) return;
    // The mark alone: the cards are the same until the reload's list arrives.
    refreshing_ = true;
    Q_EMIT changed();
    startBound(this, reload(cubit_), [this] {
        refreshing_ = false;
        Q_EMIT changed();
    }, QStringLiteral("master-data refresh"));
}

void InventoryLocalListViewModel::setForm(QObject* form) {
    if (form_) form_->deleteLater();
    form_ = form;
    if (form_) {
        form_->setParent(this);
        form_->setProperty("toasts", QVariant::fromValue(toasts_.data()));
    }
    Q_EMIT formChanged();
}

void InventoryLocalListViewModel::formClosed() {
    if (form_) setForm(nullptr);
    load();
}

bool MasterDataText::matchesQuery(const std::optional<QString>& name, const std::optional<QString>& code,
                                  const QString& query) {
    if (query.isEmpty()) return true;
    return name.value_or(QString()).toLower().contains(query) || code.value_or(QString()).toLower().contains(query);
}

}  // namespace pos::inventory
