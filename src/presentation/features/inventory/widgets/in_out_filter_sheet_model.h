#pragma once
// The small-device in-and-out filter sheet: a working copy of the applied filter that the date
// range, the code and ingredient fields (300 ms after the last keystroke), the kind, the source
// and the destination change; Confirm while the copy differs from the applied filter, Clear while
// it holds anything. Nothing reaches the holder until Confirm (the copy) or Clear (an empty
// filter, so every date is listed). The sheet uses the page's holder and never closes it.
#include "data/models/inventory/in_out_models.h"

#include <QtQml/qqmlregistration.h>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace pos::inventory {

class InvInOutMobileBloc;

class InOutFilterSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's InvInOutMobileBloc and the section's InventoryCubit.
    Q_PROPERTY(QObject* bloc READ bloc WRITE setBloc NOTIFY blocChanged FINAL)
    Q_PROPERTY(QObject* inventory READ inventory WRITE setInventory NOTIFY inventoryChanged FINAL)
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY changed FINAL)
    Q_PROPERTY(QString codeText READ codeText NOTIFY blocChanged FINAL)
    Q_PROPERTY(QString ingredientText READ ingredientText NOTIFY blocChanged FINAL)
    Q_PROPERTY(QVariantList typeOptions READ typeOptions CONSTANT FINAL)
    // The chosen kind's wire text, source and destination ids ("" for none).
    Q_PROPERTY(QString selectedType READ selectedType NOTIFY changed FINAL)
    Q_PROPERTY(QString fromId READ fromId NOTIFY changed FINAL)
    Q_PROPERTY(QString toId READ toId NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList vendors READ vendors NOTIFY inventoryChanged FINAL)
    Q_PROPERTY(QVariantList warehouses READ warehouses NOTIFY inventoryChanged FINAL)
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed FINAL)
    Q_PROPERTY(bool hasFilter READ hasFilter NOTIFY changed FINAL)
public:
    static constexpr int kSearchPauseMs = 300;
    static inline const QString kCodeSearchKey = QStringLiteral("in-out-search-transaction-code");
    static inline const QString kNameSearchKey = QStringLiteral("in-out-search-ingredient-name");

    explicit InOutFilterSheetModel(QObject* parent = nullptr);

    QObject* bloc() const;
    void setBloc(QObject* bloc);
    QObject* inventory() const { return inventory_; }
    void setInventory(QObject* inventory);
    QString rangeText() const;
    QString codeText() const;
    QString ingredientText() const;
    QVariantList typeOptions() const;
    QString selectedType() const;
    QString fromId() const { return local_.fromId.value_or(QString()); }
    QString toId() const { return local_.toId.value_or(QString()); }
    QVariantList vendors() const { return vendors_; }
    QVariantList warehouses() const { return warehouses_; }
    bool hasChanges() const { return local_ != applied_; }
    bool hasFilter() const { return local_ != InvInOutFilter{}; }
    const InvInOutFilter& localFilter() const { return local_; }

    Q_INVOKABLE void typeCode(const QString& text);
    Q_INVOKABLE void typeIngredient(const QString& text);
    // The wire text of a kind, "" (or undefined from QML) for none.
    Q_INVOKABLE void pickType(const QString& value);
    Q_INVOKABLE void pickSource(const QString& id);
    Q_INVOKABLE void pickDestination(const QString& id);
    Q_INVOKABLE QStringList pickerInitialRange() const;
    Q_INVOKABLE QDate pickerFirstDate() const;
    Q_INVOKABLE QDate pickerLastDate() const;
    Q_INVOKABLE void applyPickedRange(const QStringList& days);
    // Confirm (only with a change) and Clear; both ask the sheet to close.
    Q_INVOKABLE void apply();
    Q_INVOKABLE void reset();

Q_SIGNALS:
    void blocChanged();
    void inventoryChanged();
    void changed();
    void closeRequested();

private:
    void edit(const InvInOutFilter& next);

    QPointer<InvInOutMobileBloc> bloc_;
    QPointer<QObject> inventory_;
    InvInOutFilter applied_, local_;
    QVariantList vendors_, warehouses_;
};

}  // namespace pos::inventory
