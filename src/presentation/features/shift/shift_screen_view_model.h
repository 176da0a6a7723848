#pragma once
// The cashier's shift area "/shift": one ShiftCubit for the route (made from the registry with
// the screen and closed with it), shared by the desktop screen and by every page of the
// small-device navigator. It gives the screens their content state (the shift, "Not in shift",
// or the error view), the shift card, the summary rows of the build's brand, the sold items and
// add-ons, the two stock tables with their unit choice, the header controls and the stock print.
//
// The unit chosen in a stock table is remembered per ingredient and table in the route's stock
// lines until the shift loads again, so the small-device stock page opened afterwards starts on
// the same unit.
#include "presentation/common/shift/batch_close_controller.h"
#include "presentation/common/shift/shift_stock.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class PrinterDeviceBloc;
class SettingCubit;
class ShiftCubit;
struct ShiftState;
class UserCubit;

class ShiftScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // The route's shift holder, for the sheets opened from these screens.
    Q_PROPERTY(QObject* cubit READ cubit CONSTANT FINAL)
    Q_PROPERTY(pos::BatchCloseController* batchClose READ batchClose CONSTANT FINAL)
    // "content", "failure" (the error view) or "notInShift".
    Q_PROPERTY(QString view READ view NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool hasShift READ hasShift NOTIFY changed FINAL)
    Q_PROPERTY(bool ombrix READ ombrix CONSTANT FINAL)
    // [{key, icon, label, value}]
    Q_PROPERTY(QVariantList infoCells READ infoCells NOTIFY changed FINAL)
    // [{kind, key, label, value}] of the brand's design; the small device leaves out gift card
    // and deduct in the default design.
    Q_PROPERTY(QVariantList summaryRows READ summaryRows NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList smallSummaryRows READ smallSummaryRows NOTIFY changed FINAL)
    // [{reason, amount}]: the Ombrix report's pay-outs.
    Q_PROPERTY(QVariantList withdrawals READ withdrawals NOTIFY changed FINAL)
    Q_PROPERTY(QString totalAmount READ totalAmount NOTIFY changed FINAL)
    // The sold-items panel's tabs: key "0" "Sold Items", ...
    Q_PROPERTY(QList<pos::KitTab> tabs READ tabs NOTIFY changed FINAL)
    // [{name, quantity}]
    Q_PROPERTY(QVariantList products READ products NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList toppings READ toppings NOTIFY changed FINAL)
    // [{id, name, units, unit, quantity}], the first ten unless expanded.
    Q_PROPERTY(QVariantList startStock READ startStock NOTIFY stockChanged FINAL)
    Q_PROPERTY(QVariantList currentStock READ currentStock NOTIFY stockChanged FINAL)
    Q_PROPERTY(int startStockCount READ startStockCount NOTIFY stockChanged FINAL)
    Q_PROPERTY(int currentStockCount READ currentStockCount NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool startExpanded READ startExpanded NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool currentExpanded READ currentExpanded NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool stockEmpty READ stockEmpty NOTIFY stockChanged FINAL)
    Q_PROPERTY(bool canPrintStock READ canPrintStock NOTIFY changed FINAL)
    Q_PROPERTY(bool showOpenDrawer READ showOpenDrawer NOTIFY changed FINAL)
public:
    explicit ShiftScreenViewModel(QObject* parent = nullptr);
    struct Deps {
        std::shared_ptr<ShiftCubit> cubit;
        std::shared_ptr<UserCubit> user;
        std::shared_ptr<SettingCubit> settings;
        std::shared_ptr<PrinterDeviceBloc> printers;
    };
    explicit ShiftScreenViewModel(Deps deps, QObject* parent = nullptr);
    ~ShiftScreenViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QObject* cubit() const;
    BatchCloseController* batchClose() const { return batchClose_.get(); }
    QString view() const;
    bool loading() const;
    bool hasShift() const;
    bool ombrix() const;
    QVariantList infoCells() const;
    QVariantList summaryRows() const;
    QVariantList smallSummaryRows() const;
    QVariantList withdrawals() const;
    QString totalAmount() const;
    QList<KitTab> tabs() const;
    QVariantList products() const;
    QVariantList toppings() const;
    QVariantList startStock() const { return ShiftStock::toVariant(start_, startExpanded_); }
    QVariantList currentStock() const { return ShiftStock::toVariant(current_, currentExpanded_); }
    int startStockCount() const { return static_cast<int>(start_.size()); }
    int currentStockCount() const { return static_cast<int>(current_.size()); }
    bool startExpanded() const { return startExpanded_; }
    bool currentExpanded() const { return currentExpanded_; }
    bool stockEmpty() const { return start_.empty() && current_.empty(); }
    bool canPrintStock() const { return hasShift() && !stockEmpty(); }
    bool showOpenDrawer() const;
    // The stock lines as the unit choices left them.
    const std::vector<IngredientStockToPrint>& stockLines() const { return lines_; }

    // One shift load for the current shop (each screen's first layout).
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseUnit(bool isCurrent, int row, int unitIndex);
    Q_INVOKABLE void toggleExpanded(bool isCurrent);
    // The stock report of the current shift on the shift printers, under the loading overlay.
    Q_INVOKABLE void printStock();
    Q_INVOKABLE void openDrawer();
    // The pay-out button, while a shift is shown: asks the screen for the pay-out, whose one
    // password check (the shift modal's) comes before the sheet.
    Q_INVOKABLE void payOut();

Q_SIGNALS:
    void changed();
    void stockChanged();
    void cashOutRequested();

private:
    void onShift(const ShiftState& s);
    void rebuildStock();

    Deps deps_;
    std::unique_ptr<BatchCloseController> batchClose_;
    Subscription shiftSub_, printerSub_;
    QPointer<QObject> toasts_;
    std::vector<IngredientStockToPrint> seenLines_;  // the holder's, to tell a new load
    std::vector<IngredientStockToPrint> lines_;      // with the unit choices
    std::vector<ShiftStock::Row> start_, current_;
    bool startExpanded_ = false;
    bool currentExpanded_ = false;
    bool printing_ = false;
};

}  // namespace pos
