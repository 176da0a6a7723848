#pragma once
// The quick add of a stock count (the audit form, the lost-goods create sheet): a SKU typed into
// its scan field, read by a keyboard-emulating barcode reader anywhere in its window, or taken
// by the camera sheet puts an ingredient into the count; its searchable list of the offered
// stock adds an ingredient with a tap and takes it out with another.
//
// The host owns the count. It hands in what is on offer (`setIngredientQuantities`, the chosen
// warehouse's stock) and the ids already counted (`setSelectedIngredientIds`), and hears of
// every add and remove through its two callbacks. `setIsCounted` lets the lookup ask the host's
// current rows, so a code that reaches the panel twice before the host has handed the new ids
// back is refused; one reader scan arriving by the focused field and by the reader (or at two
// panels at once) is taken once, the second arrival dropped without a word.
//
// Names and SKUs are folded (accents removed, lower case) once per offered list; a search folds
// only its query.
#include "data/models/inventory/audit_models.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QPointer>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QWindow;

namespace pos {
class BarcodeKeyboardReader;
}

namespace pos::inventory {

class AuditQuickAddModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // Every offered ingredient, whatever the search (the header's badge).
    Q_PROPERTY(int offeredCount READ offeredCount NOTIFY offeredChanged FINAL)
    // The tiles listed now.
    Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)
    // "2 ingredients" in the catalogue's language.
    Q_PROPERTY(QString countText READ countText NOTIFY countChanged FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(bool searchExpanded READ searchExpanded NOTIFY searchExpandedChanged FINAL)
    // The window whose key events the barcode reader listens to.
    Q_PROPERTY(QObject* keyWindow READ keyWindow WRITE setKeyWindow NOTIFY keyWindowChanged FINAL)
    // Where the error toasts go (the Toasts singleton).
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
public:
    // Two arrivals of one code by the keyboard routes within this time are one scan.
    static constexpr qint64 kSameScanMs = 500;

    enum Role { IngredientIdRole = Qt::UserRole + 1, NameRole, SkuRole, StockTextRole, UnitCodeRole, SelectedRole };
    enum class Route { field, reader, camera };

    using IdCallback = std::function<void(const QString& ingredientId)>;

    explicit AuditQuickAddModel(QObject* parent = nullptr);
    ~AuditQuickAddModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int offeredCount() const;
    int count() const { return static_cast<int>(shown_.size()); }
    QString countText() const;
    QString searchText() const { return searchText_; }
    bool searchExpanded() const { return searchExpanded_; }
    QObject* keyWindow() const;
    void setKeyWindow(QObject* window);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);

    // --- host ---
    // What is on offer, in the host's order. Another list than the one on offer (by value)
    // empties the search and lists all of it; the same list again changes nothing.
    void setIngredientQuantities(const std::vector<IngredientQuantityModel>& quantities);
    void setSelectedIngredientIds(const QSet<QString>& ids);
    void setOnAddIngredient(IdCallback onAdd) { onAdd_ = std::move(onAdd); }
    void setOnRemoveIngredient(IdCallback onRemove) { onRemove_ = std::move(onRemove); }
    // Whether an ingredient is among the host's rows now; without it the ids handed in answer.
    void setIsCounted(std::function<bool(const QString& ingredientId)> isCounted) { isCounted_ = std::move(isCounted); }

    // --- the panel ---
    // The scan field submitted: its whole text.
    Q_INVOKABLE void submitScan(const QString& text);
    // A code of the camera sheet.
    Q_INVOKABLE void cameraScanned(const QString& code);
    // The lookup every route ends in: the trimmed code against the offered SKUs (first exact
    // match ignoring case); not found, already counted or added. A blank code does nothing.
    void onSkuScanned(const QString& code, Route route);
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void tap(int row);
    Q_INVOKABLE void toggleSearch();
    // How many texts were folded for searching so far: each offered name and SKU once per list,
    // then one query per search.
    int folds() const { return folds_; }

Q_SIGNALS:
    void offeredChanged();
    void countChanged();
    void searchTextChanged();
    void searchExpandedChanged();
    void keyWindowChanged();
    void toastsChanged();
    // The scan field is to be emptied (a code was taken from it or from another route).
    void scanFieldCleared();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Offer;
    bool counted(const QString& id) const;
    void showError(const QString& message) const;
    void refilter();
    QString fold(const QString& text);

    std::vector<IngredientQuantityModel> quantities_;
    std::vector<Offer> offered_;
    std::vector<int> shown_;  // indexes into offered_
    QSet<QString> selected_;
    QString searchText_;
    bool searchExpanded_ = true;
    int folds_ = 0;
    QPointer<QWindow> keyWindow_;
    QPointer<QObject> toasts_;
    std::unique_ptr<BarcodeKeyboardReader> reader_;
    IdCallback onAdd_;
    IdCallback onRemove_;
    std::function<bool(const QString&)> isCounted_;
};

}  // namespace pos::inventory
