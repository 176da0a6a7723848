#pragma once
// The ingredients page ("/materials"): one server page of the shared InventoryCubit's
// ingredients at a time, a server search that settles 300 ms after the last keystroke, the page
// selector (desktop) and pull to refresh (small devices, always page 1), the delete with its
// confirmation, the form sheet (the list reloads however it closes), the SKU code sheet and the
// label dialogue (IngredientLabelDialog).
//
// A load that failed shows its error with "Re-try"; "No ingredients yet" is only for a list that
// is truly empty. When a page above the first comes back empty after a delete, the page before
// it is loaded.
#include "common/core/state_holder.h"
#include "data/models/inventory/master_data.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class InventoryCubit;
class IngredientRepository;
class IngredientLabelDialog;
class IngredientFormViewModel;
class IngredientDetailCubit;
class MasterDataCardModel;
struct InventoryState;

class IngredientListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(int page READ page NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    // One ingredientCard row per card (IngredientCard::row).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    // The same cards as a model for the list, started over only when the page's ingredients change.
    Q_PROPERTY(QAbstractItemModel* cardModel READ cardModel CONSTANT FINAL)
    Q_PROPERTY(int cardCount READ cardCount NOTIFY changed FINAL)
    Q_PROPERTY(QString summary READ summary NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    // A page asked for and not answered yet ("Re-try" shows it turning).
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(QObject* labels READ labels CONSTANT FINAL)
    Q_PROPERTY(QObject* form READ form NOTIFY formChanged FINAL)
public:
    static constexpr int kSearchDelayMs = 300;

    explicit IngredientListViewModel(QObject* parent = nullptr);
    IngredientListViewModel(std::shared_ptr<InventoryCubit> cubit, std::shared_ptr<IngredientRepository> repository,
                            IngredientLabelDialog* labels, QObject* parent = nullptr);
    ~IngredientListViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString query() const { return query_; }
    int page() const { return page_; }
    int pageSize() const { return pageSize_; }
    int total() const;
    const QVariantList& cards() const;
    int cardCount() const { return int(shown_.size()); }
    QAbstractItemModel* cardModel() const;
    QString summary() const;
    bool failed() const;
    bool loading() const { return pagesAsked_ > 0; }
    QString emptyText() const;
    QObject* labels() const;
    QObject* form() const;
    IngredientFormViewModel* formModel() const { return form_; }

    Q_INVOKABLE void load();
    Q_INVOKABLE void setPage(int page);
    Q_INVOKABLE void setPageSize(int size);
    Q_INVOKABLE void refresh();
    // The delete of the card at `index`, after the confirmation.
    Q_INVOKABLE void remove(int index);
    // The label dialogue for the card at `index`.
    Q_INVOKABLE void printLabels(int index);
    // The form for the card at `index`, or a new ingredient (-1); formChanged then tells QML.
    Q_INVOKABLE void openForm(int index);
    // The sheet has closed, saved or not: the list reloads.
    Q_INVOKABLE void formClosed();

    // A search still waiting for its quiet time, and running it now (tests).
    bool searchPending() const;
    void flushSearch();
    // The delete itself, without the question (the confirmation's action).
    QCoro::Task<bool> deleteIngredient(QString id);

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void searchTextChanged();
    void formChanged();

private:
    void applyState(const InventoryState& state);
    // A fresh detail holder: the registry's (the screen's own view model) or one over the given
    // repository.
    std::shared_ptr<IngredientDetailCubit> detailHolder() const;
    const std::vector<IngredientModel>& ingredients() const;

    std::shared_ptr<InventoryCubit> cubit_;
    std::shared_ptr<IngredientRepository> repository_;
    QPointer<IngredientLabelDialog> labels_;
    QPointer<IngredientFormViewModel> form_;
    QPointer<QObject> toasts_;
    KeyedDebounce* debounce_ = nullptr;
    Subscription subscription_;
    QString searchText_;
    QString query_;
    int page_ = 1;
    int pagesAsked_ = 0;
    int pageSize_ = 10;
    bool afterDelete_ = false;
    bool detailFromRegistry_ = false;
    std::vector<IngredientModel> shown_;          // the ingredients the cards were made of
    mutable std::optional<QVariantList> cards_;  // made at the first read after each change
    MasterDataCardModel* cardModel_ = nullptr;
};

}  // namespace pos::inventory
