#include "presentation/features/inventory/master_data/ingredient/ingredient_list_view_model.h"

#include "common/core/async.h"
#include "common/core/bound_task.h"
#include "common/core/gadget_rows.h"
#include "common/log/log_categories.h"
#include "common/log/logger.h"
#include "common/utils/keyed_debounce.h"
#include "data/local/manager/data_manager.h"
#include "data/repositories/inventory/master_data/master_data_repositories.h"
#include "generated/s.h"
#include "presentation/common/printer/printer_device_bloc.h"
#include "presentation/features/inventory/common/inventory_cubit.h"
#include "presentation/features/inventory/common/card_list_model.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_card.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_form_view_model.h"
#include "presentation/features/inventory/master_data/ingredient/ingredient_label_dialog.h"
#include "presentation/features/inventory/master_data/master_data_detail_cubits.h"
#include "presentation/widgets/dialogs/dialog_center.h"
#include "shell/services/registry_lookup.h"
#include "shell/services/shell_services.h"

namespace pos::inventory {

namespace {
const QString kIngredientSearchKey = QStringLiteral("search_ingredient");

const std::vector<IngredientModel>& noIngredients() {
    static const std::vector<IngredientModel> none;
    return none;
}
}  // namespace

IngredientListViewModel::IngredientListViewModel(QObject* parent)
    : IngredientListViewModel(
          fromRegistry<InventoryCubit>("ingredients"), fromRegistry<IngredientRepository>("ingredients"),
          new IngredientLabelDialog(fromRegistry<DataManager>("ingredients"), fromRegistry<PrinterDeviceBloc>("ingredients")),
          parent) {}

IngredientListViewModel::IngredientListViewModel(std::shared_ptr<InventoryCubit> cubit,
                                                 std::shared_ptr<IngredientRepository> repository, IngredientLabelDialog* labels,
                                                 QObject* parent)
    : QObject(parent),
      cubit_(std::move(cubit)),
      repository_(std::move(repository)),
      labels_(labels),
      debounce_(new KeyedDebounce(this)),
      shown_(ingredients()),
      cardModel_(new MasterDataCardModel([this] { return int(cards().size()); }, [this](int row) { return cards().at(row); },
                                         this)) {
    if (labels_) labels_->setParent(this);
    if (cubit_) subscription_ = cubit_->listen([this](const InventoryState& s) { applyState(s); });
    load();
}

IngredientListViewModel::~IngredientListViewModel() = default;

void IngredientListViewModel::setToasts(QObject* t) {
    if (toasts_ == t) return;
    toasts_ = t;
    if (labels_) labels_->setToasts(t);
    if (form_) form_->setToasts(t);
    Q_EMIT toastsChanged();
}

void IngredientListViewModel::setSearchText(const QString& text) {
    if (text == searchText_) return;
    searchText_ = text;
    Q_EMIT searchTextChanged();
    debounce_->run(kIngredientSearchKey, std::chrono::milliseconds(kSearchDelayMs), [this] {
        query_ = searchText_.trimmed();
        page_ = 1;
        Q_EMIT changed();
        load();
    });
}

bool IngredientListViewModel::searchPending() const { return debounce_->isPending(kIngredientSearchKey); }
void IngredientListViewModel::flushSearch() { debounce_->flush(kIngredientSearchKey); }

const std::vector<IngredientModel>& IngredientListViewModel::ingredients() const {
    return cubit_ ? cubit_->state().ingredients : noIngredients();
}

int IngredientListViewModel::total() const { return cubit_ ? int(cubit_->state().ingredientsTotal) : 0; }

bool IngredientListViewModel::failed() const { return cubit_ && cubit_->state().ingredientsError.has_value(); }

const QVariantList& IngredientListViewModel::cards() const {
    if (!cards_) {
        QVariantList out;
        out.reserve(qsizetype(shown_.size()));
        for (const IngredientModel& i : shown_) out << rowValue(IngredientCard::row(i));
        cards_ = std::move(out);
    }
    return *cards_;
}

QAbstractItemModel* IngredientListViewModel::cardModel() const { return cardModel_; }

QString IngredientListViewModel::summary() const {
    const qsizetype shown = qsizetype(ingredients().size());
    if (shown == 0) return {};
    const qint64 all = total();
    QString count = QString::number(shown);
    if (shown < all) count += QStringLiteral(" / ") + QString::number(all);
    return count + QLatin1Char(' ') + S::current().invIngredientTitle().toLower();
}

QString IngredientListViewModel::emptyText() const {
    const S& s = S::current();
    if (failed()) return s.error();
    return query_.isEmpty() ? s.invIngredientNoIngredientsYet() : s.invIngredientNoIngredientsFound();
}

QObject* IngredientListViewModel::labels() const { return labels_; }
QObject* IngredientListViewModel::form() const { return form_; }

void IngredientListViewModel::load() {
    if (!cubit_) return;
    const std::optional<QString> filter = query_.isEmpty() ? std::nullopt : std::optional<QString>(query_);
    ++pagesAsked_;
    Q_EMIT changed();
    QCoro::Task<> asking = cubit_->getAllIngredientsPaginated(filter, pageSize_, qint64(page_ - 1) * pageSize_);
    const auto answered = [this] {
        --pagesAsked_;
        Q_EMIT changed();
    };
    startBound(this, std::move(asking), answered, QStringLiteral("ingredient page"));
}

void IngredientListViewModel::applyState(const InventoryState& state) {
    // The section's other lists changing leave the cards as they are.
    if (state.ingredients != shown_) {
        shown_ = state.ingredients;
        cards_.reset();
        cardModel_->reset();
    }
    // A delete that emptied a page above the first: the page before it still has ingredients.
    if (afterDelete_ && state.ingredients.empty() && !state.ingredientsError && page_ > 1) {
        afterDelete_ = false;
        --page_;
        Q_EMIT changed();
        load();
        return;
    }
    afterDelete_ = false;
    Q_EMIT changed();
}

void IngredientListViewModel::setPage(int page) {
    if (page < 1) return;
    page_ = page;
    Q_EMIT changed();
    load();
}

void IngredientListViewModel::setPageSize(int size) {
    if (size < 1) return;
    pageSize_ = size;
    page_ = 1;
    Q_EMIT changed();
    load();
}

void IngredientListViewModel::refresh() {
    page_ = 1;
    Q_EMIT changed();
    load();
}

std::shared_ptr<IngredientDetailCubit> IngredientListViewModel::detailHolder() const {
    std::shared_ptr<IngredientDetailCubit> holder;
    if (detailFromRegistry_) holder = fromRegistry<IngredientDetailCubit>("ingredients");
    if (!holder && repository_) holder = std::make_shared<IngredientDetailCubit>(repository_);
    return holder;
}

QCoro::Task<bool> IngredientListViewModel::deleteIngredient(QString id) {
    std::shared_ptr<IngredientDetailCubit> holder = detailHolder();
    if (!holder) co_return false;
    auto run = [](std::shared_ptr<IngredientDetailCubit> h, QString ingredientId) -> QCoro::Task<bool> {
        const bool deleted = co_await h->deleteIngredient(std::move(ingredientId));
        h->close();
        co_return deleted;
    };
    bool deleted = false;
    const auto apply = [this, &deleted](bool ok) {
        deleted = ok;
        if (ok) {
            afterDelete_ = true;
            load();
            return;
        }
        const S& s = S::current();
        if (auto* toasts = qobject_cast<ToastCenter*>(toasts_.data()))
            toasts->showError(s.invIngredientDeleteFailed(), s.error());
    };
    QCoro::Task<bool> running = run(holder, std::move(id));
    co_await bound(this, std::move(running), apply);
    co_return deleted;
}

void IngredientListViewModel::remove(int index) {
    const auto& list = ingredients();
    if (index < 0 || index >= int(list.size())) return;
    const std::optional<QString> id = list[size_t(index)].id;
    if (!id) return;
    const S& s = S::current();
    ConfirmDialogOptions options;
    options.title = s.invIngredientDeleteTitle();
    options.confirmText = s.delete_();
    options.backText = s.cancel();
    auto ask = [](QString question, ConfirmDialogOptions o) -> QCoro::Task<bool> {
        const bool yes = co_await DialogCenter::instance().confirmWith(std::move(question), std::move(o));
        co_return yes;
    };
    const QString ingredientId = *id;
    const auto then = [this, ingredientId](bool confirmed) -> QCoro::Task<> {
        if (!confirmed) co_return;
        QCoro::Task<bool> deleting = deleteIngredient(ingredientId);
        co_await std::move(deleting);
    };
    startBound(this, ask(s.invIngredientDeleteConfirm(), options), then, QStringLiteral("ingredient delete"));
}

void IngredientListViewModel::printLabels(int index) {
    const auto& list = ingredients();
    if (!labels_ || index < 0 || index >= int(list.size())) return;
    labels_->start({list[size_t(index)]});
}

void IngredientListViewModel::openForm(int index) {
    const auto& list = ingredients();
    std::optional<IngredientModel> ingredient;
    if (index >= 0 && index < int(list.size())) ingredient = list[size_t(index)];
    std::shared_ptr<IngredientDetailCubit> holder = detailHolder();
    std::vector<UnitModel> units = cubit_ ? cubit_->state().units : std::vector<UnitModel>{};
    if (form_) form_->deleteLater();
    form_ = new IngredientFormViewModel(std::move(ingredient), std::move(units), std::move(holder), this);
    form_->setToasts(toasts_);
    Q_EMIT formChanged();
}

void IngredientListViewModel::formClosed() {
    if (form_) {
        form_->deleteLater();
        form_ = nullptr;
        Q_EMIT formChanged();
    }
    load();
}

}  // namespace pos::inventory
