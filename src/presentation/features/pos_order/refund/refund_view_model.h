#pragma once
// The refund of one order, on both layouts: the items-or-amount step, the transaction step (each
// payment's share with its cap and caption, the cash option, the reason) and the result of the
// refund with its retry. The tablet shows the steps in a sheet, small devices as pages over the
// order detail (or over the list, from a card); both keep a small page stack here.
//
// The choices live in the order's detail holder; this view model turns taps and typing into its
// events and reads its state back. The approving manager lives as long as the steps are open:
// closing them clears the refund and its approval, so a later refund asks again.
#include "common/core/state_holder.h"
#include "presentation/features/pos_order/refund/refund_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>
#include <optional>
#include <vector>

namespace pos {

struct ItemToRefund;
struct OrderLinkedProductGroup;

namespace RefundStockRules {
// A chosen, tracked bundle that returns its stock gives it back per tracked linked product.
bool showsLinkedRows(const ItemToRefund& item);
// One tracked linked product's returned quantity: at most its quantity in the bundle times
// `multiplier`; nothing for a negative quantity or a product that is absent or not tracked.
std::optional<std::vector<OrderLinkedProductGroup>> withLinkedQty(const std::vector<OrderLinkedProductGroup>& groups, int group,
                                                                  int product, qint64 qty, qint64 multiplier);
}  // namespace RefundStockRules

class PosOrderDetailBloc;
class PosOrderDetailViewModel;
class SettingCubit;
class UserCubit;
struct PosOrderDetailState;
struct RefundRes;

class RefundViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/features/pos_order/history/pos_order_view_model.h")
    Q_MOC_INCLUDE("presentation/features/pos_order/detail/pos_order_detail_view_model.h")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(pos::PosOrderDetailViewModel* detail READ detail WRITE setDetail NOTIFY changed FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    // "/refundItem", "/refundTransaction", or "" while the steps are closed (or on the empty
    // start page below a whole-order refund).
    Q_PROPERTY(QString page READ page NOTIFY changed FINAL)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed FINAL)
    // The back mark closes every step (the step was the first one shown) or goes one step back.
    Q_PROPERTY(bool closesAll READ closesAll NOTIFY changed FINAL)
    Q_PROPERTY(QString heading READ heading NOTIFY changed FINAL)
    // Items-or-amount step. Tabs (RefundTabRow values, refund_rows.h); items (RefundItemRow),
    // with a bundle's linked rows (RefundLinkedRow).
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY changed FINAL)
    Q_PROPERTY(QString refundType READ refundType NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList items READ items NOTIFY changed FINAL)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed FINAL)
    Q_PROPERTY(QString currencySymbol READ currencySymbol NOTIFY changed FINAL)
    Q_PROPERTY(QString refundableText READ refundableText NOTIFY changed FINAL)
    Q_PROPERTY(bool canGoOn READ canGoOn NOTIFY changed FINAL)
    // Transaction step. Shares (RefundShareRow).
    Q_PROPERTY(bool showList READ showList NOTIFY changed FINAL)
    Q_PROPERTY(bool fixedList READ fixedList NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList shares READ shares NOTIFY changed FINAL)
    Q_PROPERTY(bool showCash READ showCash NOTIFY changed FINAL)
    Q_PROPERTY(bool cashTicked READ cashTicked NOTIFY changed FINAL)
    Q_PROPERTY(QString cashText READ cashText NOTIFY changed FINAL)
    // RefundReasonRow values, the last one "Other".
    Q_PROPERTY(QVariantList reasons READ reasons NOTIFY changed FINAL)
    Q_PROPERTY(bool otherSelected READ otherSelected NOTIFY changed FINAL)
    Q_PROPERTY(QString reasonText READ reasonText NOTIFY changed FINAL)
    Q_PROPERTY(bool canRefund READ canRefund NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
    // The result of the last refund. Rows (RefundResultRow).
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY changed FINAL)
    Q_PROPERTY(bool resultSuccess READ resultSuccess NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList resultRows READ resultRows NOTIFY changed FINAL)
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY changed FINAL)
public:
    explicit RefundViewModel(QObject* parent = nullptr);
    RefundViewModel(std::shared_ptr<UserCubit> user, std::shared_ptr<SettingCubit> settings, QObject* parent = nullptr);
    ~RefundViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    PosOrderDetailViewModel* detail() const;
    void setDetail(PosOrderDetailViewModel* d);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    // Works on this holder instead of the detail's (tests, and hosts without a detail).
    void setBloc(std::shared_ptr<PosOrderDetailBloc> bloc);

    QString page() const { return pages_.isEmpty() ? QString() : pages_.last(); }
    bool isOpen() const { return !pages_.isEmpty(); }
    bool closesAll() const;
    QString heading() const;
    QVariantList tabs() const;
    QString refundType() const;
    QVariantList items() const;
    bool allSelected() const;
    QString amountText() const { return amountText_; }
    QString currencySymbol() const;
    QString refundableText() const;
    bool canGoOn() const;
    bool showList() const;
    bool fixedList() const;
    QVariantList shares() const;
    bool showCash() const;
    bool cashTicked() const;
    QString cashText() const;
    QVariantList reasons() const;
    bool otherSelected() const { return reasonId_ == QLatin1String("other"); }
    QString reasonText() const { return reason_; }
    bool canRefund() const;
    bool busy() const { return busy_; }
    bool resultShown() const { return result_ != nullptr; }
    bool resultSuccess() const;
    QVariantList resultRows() const;
    bool canRetry() const;

    // The refund was prepared: the items step, or straight to the transaction step for a
    // whole-order refund.
    Q_INVOKABLE void open(bool wholeOrder);
    Q_INVOKABLE void selectType(const QString& key);
    Q_INVOKABLE void toggleAll();
    Q_INVOKABLE void toggleItem(const QString& uuid);
    Q_INVOKABLE void setStock(const QString& uuid, bool on);
    // The returned quantity of one tracked product of a bundle entry.
    Q_INVOKABLE void setLinkedQty(const QString& uuid, int group, int product, int qty);
    Q_INVOKABLE void typeAmount(const QString& text);
    // Confirm of the items step.
    Q_INVOKABLE void goOn();
    Q_INVOKABLE void back();
    Q_INVOKABLE void typeShare(const QString& transactionId, const QString& text);
    Q_INVOKABLE void setCash(bool on);
    Q_INVOKABLE void pickReason(const QString& id);
    Q_INVOKABLE void typeReason(const QString& text);
    Q_INVOKABLE void submit();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void confirmResult();
    // Every step goes, without a refresh.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void toastsChanged();
    void changed();
    // The steps closed; true after a refund went through (the order is read again).
    void finished(bool refresh);

private:
    const PosOrderDetailState* state() const;
    std::shared_ptr<PosOrderDetailBloc> bloc() const;
    void attach();
    void onState();
    void setPages(QStringList pages);
    void leave(bool refresh);
    void showError(const QString& message) const;
    // The largest share the transaction may take now: its base, never above what the other
    // shares leave of the refund.
    double capOf(const QString& transactionId) const;

    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    QPointer<PosOrderDetailViewModel> detail_;
    std::shared_ptr<PosOrderDetailBloc> bloc_;
    QPointer<QObject> toasts_;
    Subscription sub_;
    const PosOrderDetailBloc* attached_ = nullptr;
    QStringList pages_;
    bool small_ = false;
    bool wholeOrder_ = false;
    QString amountText_;
    double lastAmount_ = 0;
    QHash<QString, QString> shareTexts_;
    QString reasonId_;
    QString reason_;
    bool busy_ = false;
    std::shared_ptr<RefundRes> result_;
};

}  // namespace pos
