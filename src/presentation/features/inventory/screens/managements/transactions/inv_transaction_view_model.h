#pragma once
// The desktop stock in-and-out history ("/inOut"): the filter bar (date range, code and
// ingredient searches after a 300 ms pause, kind, source and destination), the page of cards
// with numbers that continue across pages, the pagination bar, the error view's retry and the
// two quick actions that open a new stock request. The page makes its own InvInOutBloc and
// closes it when it goes.
#include "common/core/state_holder.h"
#include "data/models/inventory/in_out_models.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

namespace pos {
class KeyedDebounce;
}

namespace pos::inventory {

class InventoryCubit;
class InvInOutBloc;

class InvTransactionViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // "skeleton", "error", "empty" or "list".
    Q_PROPERTY(QString content READ content NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // The cards of the page shown (see in_out_screen_parts.h).
    Q_PROPERTY(QVariantList cards READ cards NOTIFY changed FINAL)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed FINAL)
    Q_PROPERTY(int pageSize READ pageSize NOTIFY changed FINAL)
    Q_PROPERTY(int total READ total NOTIFY changed FINAL)
    // The filter bar.
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    Q_PROPERTY(QString codeText READ codeText CONSTANT FINAL)
    Q_PROPERTY(QString ingredientText READ ingredientText CONSTANT FINAL)
    Q_PROPERTY(QStringList typeEntries READ typeEntries NOTIFY changed FINAL)
    Q_PROPERTY(int typeIndex READ typeIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList partyEntries READ partyEntries NOTIFY changed FINAL)
    Q_PROPERTY(int sourceIndex READ sourceIndex NOTIFY changed FINAL)
    Q_PROPERTY(int destinationIndex READ destinationIndex NOTIFY changed FINAL)
public:
    static constexpr int kSearchPauseMs = 300;
    static inline const QString kCodeSearchKey = QStringLiteral("transaction-search-transaction-code");
    static inline const QString kNameSearchKey = QStringLiteral("transaction-search-ingredient-name");

    explicit InvTransactionViewModel(QObject* parent = nullptr);
    InvTransactionViewModel(std::shared_ptr<InvInOutBloc> bloc, std::shared_ptr<InventoryCubit> inventory,
                            QObject* parent = nullptr);
    ~InvTransactionViewModel() override;
    // Where a page made by QML takes its holders (default: the registry's); tests give their own.
    static void setHolderSource(std::function<std::shared_ptr<InvInOutBloc>()> source);
    static void setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source);

    QString content() const;
    bool loading() const;
    QVariantList cards() const { return cards_; }
    int currentPage() const;
    int pageSize() const;
    int total() const;
    QString rangeText() const;
    QString codeText() const { return codeText_; }
    QString ingredientText() const { return ingredientText_; }
    QStringList typeEntries() const;
    int typeIndex() const;
    QStringList partyEntries() const;
    int sourceIndex() const;
    int destinationIndex() const;
    InvInOutBloc* bloc() const { return bloc_.get(); }
    // The filter the next change builds on: the newest one asked for, the holder's once settled.
    const InvInOutFilter& filter() const { return filter_; }

    // After the first layout: page 1.
    Q_INVOKABLE void start();
    // The error view's button, and a saved new request: page 1 with the filter and page size.
    Q_INVOKABLE void retry();
    Q_INVOKABLE void requestPage(int page);
    Q_INVOKABLE void requestPageSize(int size);
    // Every edit of a search field, cursor moves included: the trimmed text goes 300 ms later.
    Q_INVOKABLE void typeCode(const QString& text);
    Q_INVOKABLE void typeIngredient(const QString& text);
    Q_INVOKABLE void pickType(int index);         // 0: all kinds
    Q_INVOKABLE void pickSource(int index);       // 0: all
    Q_INVOKABLE void pickDestination(int index);  // 0: all
    // The calendar: its first selection, its days, and the two days picked.
    Q_INVOKABLE QStringList pickerInitialRange() const;
    Q_INVOKABLE QDate pickerFirstDate() const;
    Q_INVOKABLE QDate pickerLastDate() const;
    Q_INVOKABLE void applyPickedRange(const QStringList& days);
    // The quick actions: a new import from a vendor, a new return to a vendor.
    Q_INVOKABLE void createImport();
    Q_INVOKABLE void createReturn();

Q_SIGNALS:
    void changed();

private:
    void showState();
    void sendFilter(const InvInOutFilter& next);
    void openCreate(TransactionTypeEnum type);

    std::shared_ptr<InvInOutBloc> bloc_;
    std::shared_ptr<InventoryCubit> inventory_;
    KeyedDebounce* debounce_ = nullptr;
    Subscription blocSubscription_;
    Subscription inventorySubscription_;
    QVariantList cards_;
    InvInOutFilter filter_;
    InvInOutFilter settled_;  // the holder's filter last seen
    std::optional<DateTime> rangeFrom_, rangeTo_;
    QString codeText_, ingredientText_;
    QStringList partyLabels_;
    QStringList partyIds_;
};

}  // namespace pos::inventory
