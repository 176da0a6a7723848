#pragma once
// The tabbed panel under the current-shift card of the desktop home: the products sold by
// category, the add-ons sold and the ingredient stock, all from the area's holder (the QML hands
// over the view model's `cubit`). The stock tables' chosen units are the panel's own (see
// ShiftMgmSold::StockPanel): a finished load of the shift starts them over, a failed one keeps them.
#include "common/core/state_holder.h"
#include "presentation/features/shift_management/sold/shift_mgm_sold.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class ShiftManagementCubit;
struct ShiftManagementState;
enum class ShiftMgmStatus;

class ShiftSoldInfoModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* cubit READ cubit WRITE setCubit NOTIFY cubitChanged FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    // The tab row (keys "0", "1", "2"); `tab` the position of the selected one.
    Q_PROPERTY(QList<pos::KitTab> tabs READ tabs NOTIFY textsChanged FINAL)
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged FINAL)
    // [{name, products: [{name, quantity: "x3"}]}], categories without products left out.
    Q_PROPERTY(QVariantList categories READ categories NOTIFY changed FINAL)
    Q_PROPERTY(QString itemQuantity READ itemQuantity NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList toppings READ toppings NOTIFY changed FINAL)
    Q_PROPERTY(bool stockEmpty READ stockEmpty NOTIFY stockChanged FINAL)
    // [{id, name, units: [text], unit, quantity}]: the first ten until expanded.
    Q_PROPERTY(QVariantList startStock READ startStock NOTIFY stockChanged FINAL)
    Q_PROPERTY(QVariantList currentStock READ currentStock NOTIFY stockChanged FINAL)
    Q_PROPERTY(int startStockCount READ startStockCount NOTIFY stockChanged FINAL)
    Q_PROPERTY(int currentStockCount READ currentStockCount NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool startExpanded READ startExpanded NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool currentExpanded READ currentExpanded NOTIFY stockChanged FINAL)
public:
    explicit ShiftSoldInfoModel(QObject* parent = nullptr);
    ~ShiftSoldInfoModel() override;

    QObject* cubit() const { return cubitObject_; }
    void setCubit(QObject* object);
    bool loading() const;
    QList<KitTab> tabs() const { return ShiftMgmSold::tabs(); }
    int tab() const { return tab_; }
    QVariantList categories() const;
    QString itemQuantity() const;
    QVariantList toppings() const;
    bool stockEmpty() const { return stock_.empty(); }
    QVariantList startStock() const { return ShiftStock::toVariant(stock_.rows(false), stock_.expanded(false)); }
    QVariantList currentStock() const { return ShiftStock::toVariant(stock_.rows(true), stock_.expanded(true)); }
    int startStockCount() const { return static_cast<int>(stock_.rows(false).size()); }
    int currentStockCount() const { return static_cast<int>(stock_.rows(true).size()); }
    bool startExpanded() const { return stock_.expanded(false); }
    bool currentExpanded() const { return stock_.expanded(true); }
    // The panel's stock rows with the units chosen on it (the holder's own rows stay as loaded).
    const ShiftMgmSold::StockPanel& stock() const { return stock_; }

    // A tapped tab's key: its position.
    Q_INVOKABLE void selectTab(const QString& key);
    Q_INVOKABLE void chooseUnit(bool isCurrent, int row, int unit);
    Q_INVOKABLE void toggleExpanded(bool isCurrent);

Q_SIGNALS:
    void cubitChanged();
    void changed();
    void stockChanged();
    void tabChanged();
    void textsChanged();

private:
    void onState(const ShiftManagementState& s);

    QPointer<QObject> cubitObject_;
    std::shared_ptr<ShiftManagementCubit> holder_;
    Subscription sub_;
    ShiftMgmSold::StockPanel stock_;
    std::optional<ShiftMgmStatus> seenStatus_;
    int tab_ = 0;
};

}  // namespace pos
