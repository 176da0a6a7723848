#pragma once
// One stock audit ("/audit/detail"): its name, creation time, status, balance date and
// warehouse, its counted lines with the warehouse's current stock beside them, and the two
// totals. The audit may be edited while it is not balanced and its warehouse is listed and not
// deleted; a finished audit in such a warehouse may be balanced, after a question, under the
// loading overlay, ending in a toast. The page makes its own AuditDetailCubit and closes it when
// it goes; it reads the audit again whenever the edit form it opened closes.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"
#include "shell/theme/theme.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class AuditDetailCubit;
class AuditDetailLineModel;
class InventoryCubit;

class InventoryAuditDetailViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString auditId READ auditId WRITE setAuditId NOTIFY auditIdChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // An audit is held (false before the first load and after a failed one: the body is empty).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed FINAL)
    Q_PROPERTY(QString name READ name NOTIFY changed FINAL)
    Q_PROPERTY(QString createdAtText READ createdAtText NOTIFY changed FINAL)
    Q_PROPERTY(QString statusTitle READ statusTitle NOTIFY changed FINAL)
    Q_PROPERTY(pos::tone::Tone statusTone READ statusTone NOTIFY changed FINAL)
    // "" unless the audit is balanced and has its balance date.
    Q_PROPERTY(QString balanceDateText READ balanceDateText NOTIFY changed FINAL)
    Q_PROPERTY(QString warehouseName READ warehouseName NOTIFY changed FINAL)
    Q_PROPERTY(bool canModify READ canModify NOTIFY changed FINAL)
    Q_PROPERTY(bool canBalance READ canBalance NOTIFY changed FINAL)
    Q_PROPERTY(QObject* lines READ linesObject CONSTANT FINAL)
    Q_PROPERTY(QString totalActualText READ totalActualText NOTIFY changed FINAL)
    Q_PROPERTY(QString totalDifferenceText READ totalDifferenceText NOTIFY changed FINAL)
public:
    explicit InventoryAuditDetailViewModel(QObject* parent = nullptr);
    // Tests give the holders.
    InventoryAuditDetailViewModel(std::shared_ptr<AuditDetailCubit> cubit, std::shared_ptr<InventoryCubit> inventory,
                                  QObject* parent = nullptr);
    ~InventoryAuditDetailViewModel() override;
    // Where a page made by QML takes its holders (default: the registry).
    static void setHolderSource(std::function<std::shared_ptr<AuditDetailCubit>()> source);
    static void setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source);

    QString auditId() const { return auditId_; }
    void setAuditId(const QString& id);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    AuditDetailCubit* cubit() const { return cubit_.get(); }
    AuditDetailLineModel* lineModel() const { return lines_; }
    QObject* linesObject() const;

    bool loaded() const;
    QString name() const;
    QString createdAtText() const;
    QString statusTitle() const;
    Tone statusTone() const;
    QString balanceDateText() const;
    QString warehouseName() const;
    bool canModify() const;
    bool canBalance() const;
    QString totalActualText() const;
    QString totalDifferenceText() const;

    // The first frame: the audit is read.
    Q_INVOKABLE void start();
    // The edit form of this audit; the audit is read again when it closes, however it closes.
    Q_INVOKABLE void modify();
    // Asks, then balances (nothing happens unless the audit may be balanced).
    Q_INVOKABLE void balance();
    Q_INVOKABLE void toggleLine(int row);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    void auditIdChanged();
    void toastsChanged();

private:
    void refresh();
    QCoro::Task<> askBalance();
    QCoro::Task<> runBalance();
    ToastCenter* toastCenter() const;

    std::shared_ptr<AuditDetailCubit> cubit_;
    std::shared_ptr<InventoryCubit> inventory_;
    AuditDetailLineModel* lines_;
    QPointer<QObject> toasts_;
    Subscription subscription_;
    Subscription inventorySubscription_;
    QString auditId_;
    bool started_ = false;
};

}  // namespace pos::inventory
