#pragma once
// The transactions sheet of an order (opened from its card) and its tip adjustment: one card per
// valid transaction with its number, time, amounts, method and kind, the card reader and card of a
// Finix payment, "Re - Print" of the card bill and "Adjust" of the tip. Adjusting asks a manager
// first where the user may not skip it; that approval goes with this one adjustment only.
#include "common/core/state_holder.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>
#include <optional>

namespace pos {

class PosOrderDetailBloc;
class PosOrderViewModel;
class PrinterDeviceBloc;
class SettingCubit;
class UserCubit;
struct OrderTransaction;
struct PosOrder;

// One payment of the order as its card shows it (a typed QML value, see common/core/gadget_rows.h).
struct TransactionCardRow {
    Q_GADGET
    QML_VALUE_TYPE(transactionCardRow)
    Q_PROPERTY(QString id MEMBER id FINAL)
    Q_PROPERTY(QString numberText MEMBER numberText FINAL)
    Q_PROPERTY(QString timeText MEMBER timeText FINAL)
    Q_PROPERTY(QString amountText MEMBER amountText FINAL)
    Q_PROPERTY(QString tipText MEMBER tipText FINAL)
    Q_PROPERTY(QString methodText MEMBER methodText FINAL)
    Q_PROPERTY(QString typeText MEMBER typeText FINAL)
    Q_PROPERTY(int typeTone MEMBER typeTone FINAL)  // a Tone
    Q_PROPERTY(QString processorText MEMBER processorText FINAL)
    Q_PROPERTY(bool adjusted MEMBER adjusted FINAL)
    Q_PROPERTY(bool canPrint MEMBER canPrint FINAL)
    Q_PROPERTY(bool canAdjust MEMBER canAdjust FINAL)
    Q_PROPERTY(bool adjustEnabled MEMBER adjustEnabled FINAL)
public:
    QString id;
    QString numberText;
    QString timeText;
    QString amountText;
    QString tipText;
    QString methodText;
    QString typeText;
    int typeTone = int(Tone::Neutral);
    QString processorText;
    bool adjusted = false;
    bool canPrint = false;
    bool canAdjust = false;
    bool adjustEnabled = false;
};

class TransactionListViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/features/pos_order/history/pos_order_view_model.h")
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // The list screen whose detail holder the sheet shares.
    Q_PROPERTY(pos::PosOrderViewModel* history READ history WRITE setHistory NOTIFY changed FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    Q_PROPERTY(QString orderId READ orderId WRITE setOrderId NOTIFY changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY changed FINAL)
    Q_PROPERTY(bool empty READ empty NOTIFY changed FINAL)
    // TransactionCardRow values.
    Q_PROPERTY(QVariantList transactions READ transactions NOTIFY changed FINAL)
public:
    explicit TransactionListViewModel(QObject* parent = nullptr);
    ~TransactionListViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    PosOrderViewModel* history() const { return history_; }
    void setHistory(PosOrderViewModel* h);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool on);
    QString orderId() const { return orderId_; }
    void setOrderId(const QString& id);
    bool loading() const;
    bool empty() const;
    QVariantList transactions() const;

    // After the first layout: the order is read afresh.
    Q_INVOKABLE void start();
    Q_INVOKABLE void reprint(const QString& transactionId);
    // Asks for the approval where needed, then opens the tip sheet (openTipSheet).
    Q_INVOKABLE void adjust(const QString& transactionId);
    // The tip sheet's suggestions {label, amountText, fieldText} for the order.
    Q_INVOKABLE QVariantList tipSuggestions() const;
    // The tip sheet's Confirm: sends the new tip when it changed; the approval is used up.
    Q_INVOKABLE void confirmTip(const QString& transactionId, const QString& fieldText);
    // The tip sheet closed without Confirm: the approval is dropped.
    Q_INVOKABLE void tipSheetClosed();

Q_SIGNALS:
    void toastsChanged();
    void changed();
    void openTipSheet(const QString& transactionId, const QString& startText);

private:
    void attach(std::shared_ptr<PosOrderDetailBloc> bloc, bool owned);
    const PosOrder* order() const;
    const OrderTransaction* transaction(const QString& id) const;
    bool shopTakesCards() const;
    bool needsApproval() const;
    void openTip(const QString& transactionId, std::optional<QString> approver);
    void showError(const QString& message) const;
    void showSuccess(const QString& message) const;

    std::shared_ptr<PosOrderDetailBloc> bloc_;
    bool ownsBloc_ = false;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SettingCubit> settings_;
    std::shared_ptr<PrinterDeviceBloc> printer_;
    Subscription sub_;
    QPointer<PosOrderViewModel> history_;
    QPointer<QObject> toasts_;
    QString orderId_;
    bool small_ = false;
    // The adjustment under way: its payment and the approval asked for it (absent: none needed).
    struct Pending {
        QString transactionId;
        std::optional<QString> approver;
        double startTip = 0;
    };
    std::optional<Pending> pending_;
};

}  // namespace pos
