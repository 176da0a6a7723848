#pragma once
// What the vendor and unit pages share: their whole list lives in the shared InventoryCubit and
// is narrowed on the device. The search settles 300 ms after the last keystroke into the query
// (the field's text lower-cased exactly as typed, not trimmed); the page redraws when its own list
// in the holder becomes another list, not when the holder's other lists change; a pull to refresh
// stays on until the reload has answered; the form's sheet reloads the list however it closes.
// A page that is gone is never touched by a search, reload or delete still under way.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class InventoryCubit;
struct InventoryState;
class MasterDataCardModel;

class InventoryLocalListViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString query READ query NOTIFY changed FINAL)
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY changed FINAL)
    Q_PROPERTY(bool failed READ failed NOTIFY changed FINAL)
    // One card row per card shown, in the order the list came in: made once for each list, query or
    // tab, however often the page reads them.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    // The same cards as a model: the list makes the delegates it shows, row by row, and a card is
    // made only when its row is first read (a large shop's thousands are never all made at once).
    Q_PROPERTY(QAbstractItemModel* cardModel READ cardModel CONSTANT FINAL)
    // How many cards there are, counted without making any.
    Q_PROPERTY(int cardCount READ cardCount NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY changed FINAL)
    Q_PROPERTY(QString emptyHint READ emptyHint NOTIFY changed FINAL)
    Q_PROPERTY(QObject* form READ form NOTIFY formChanged FINAL)
public:
    static constexpr int kSearchDelayMs = 300;

    ~InventoryLocalListViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QString searchText() const { return searchText_; }
    void setSearchText(const QString& text);
    QString query() const { return query_; }
    bool refreshing() const { return refreshing_; }
    virtual bool failed() const { return false; }
    const QVariantList& cards() const;
    int cardCount() const { return int(shown_.size()); }
    // The card of a row shown (0 ≤ row < cardCount()), made at its first read.
    QVariant cardAt(int row) const;
    QAbstractItemModel* cardModel() const;
    virtual QString emptyText() const { return {}; }
    virtual QString emptyHint() const { return {}; }
    QObject* form() const { return form_; }

    // Reloads the list (not awaited: the page redraws when the new list arrives).
    Q_INVOKABLE void load();
    // Pull to refresh: `refreshing` until the reload has answered.
    Q_INVOKABLE void refresh();
    // The delete of the card at `index`, after the question.
    Q_INVOKABLE virtual void remove(int index) { Q_UNUSED(index) }
    // The form for the card at `index`, or a new record (-1); formChanged then tells QML.
    Q_INVOKABLE virtual void openForm(int index) { Q_UNUSED(index) }
    // The sheet has closed, saved or not: the list reloads.
    Q_INVOKABLE void formClosed();

    // A search still waiting for its quiet time, and running it now (tests).
    bool searchPending() const;
    void flushSearch();

Q_SIGNALS:
    void changed();
    void toastsChanged();
    void searchTextChanged();
    void formChanged();

protected:
    InventoryLocalListViewModel(std::shared_ptr<InventoryCubit> cubit, QString searchKey, QObject* parent);
    // Takes the holder's current list, listens for the next ones and loads; the page calls it
    // once it is made.
    void start();
    // Tells the page that the list, query or tab changed: the rows shown are found again, their
    // cards made again at their next read.
    void emitChanged();
    // The page's own list: how many records it holds, whether the one at `index` is shown under
    // the query and tab held now, and its card.
    virtual int listSize() const { return 0; }
    virtual bool shows(int index) const { Q_UNUSED(index) return false; }
    virtual QVariant cardOf(int index) const { Q_UNUSED(index) return {}; }
    // The indexes in the page's list of the records shown, in the list's order.
    const std::vector<int>& shownRows() const { return shown_; }
    // The holder's reload of this page's list.
    virtual QCoro::Task<> reload(std::shared_ptr<InventoryCubit> cubit) const = 0;
    // Takes this page's list out of a state: true when it is another list than the one held.
    virtual bool takeList(const InventoryState& state) = 0;
    // The form now open (it becomes this object's child), or none.
    void setForm(QObject* form);

    std::shared_ptr<InventoryCubit> cubit_;
    QPointer<QObject> toasts_;

private:
    // The rows shown and their cards, made again after each change.
    void findShown();

    QPointer<QObject> form_;
    std::vector<int> shown_;
    mutable std::vector<std::optional<QVariant>> cardOfRow_;  // each made at its first read
    mutable std::optional<QVariantList> cards_;               // made at the first read after each change
    MasterDataCardModel* cardModel_ = nullptr;
    KeyedDebounce* debounce_ = nullptr;
    Subscription subscription_;
    QString searchKey_;
    QString searchText_;
    QString query_;
    bool refreshing_ = false;
};

namespace MasterDataText {
// Whether a record whose name and code are these matches a lower-cased query: an empty query
// matches all; otherwise the lower-cased name or code contains it (a missing one is the empty text).
bool matchesQuery(const std::optional<QString>& name, const std::optional<QString>& code, const QString& query);
}  // namespace MasterDataText

}  // namespace pos::inventory
