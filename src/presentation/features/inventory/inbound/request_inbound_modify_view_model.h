#pragma once
// The stock request form ("/inbound/modify"): a new request of a given type (the first creatable
// one when none is given) or an edit of an open one. The form (an InventoryForm of the fields
// "transactionType", "sourceId", "destinationId", "execDate" and "code") holds what the user
// typed; the page's own RequestInboundEditBloc holds the type, ends and lines and validates them.
// The type offers the creatable types and decides which lists the two ends offer; a new type
// clears both ends and the lines and makes a new code, as a new date does; the code may be left
// empty and is then saved empty. The field section folds once type, ends and date are filled.
// Confirm saves under the loading overlay and leaves with true; a failure keeps every value.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {
class DateTime;
class ToastCenter;
}  // namespace pos

namespace pos::inventory {

class InventoryFormModel;
class RequestInboundEditBloc;
struct RequestInboundEditState;
struct RequestTransactionDetailModel;
enum class TransactionTypeEnum;

// The code prefix of a type: "NHAP" for an import from vendors, "XUAT" for a transfer to vendors,
// "LC" between warehouses, "INV" for every other type.
QString transactionCodePrefix(TransactionTypeEnum type);

class RequestInboundModifyViewModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* form READ form WRITE setForm NOTIFY formChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QObject* bloc READ blocObject CONSTANT FINAL)
    Q_PROPERTY(bool isUpdate READ isUpdate CONSTANT FINAL)
    Q_PROPERTY(QString title READ title NOTIFY changed FINAL)
    // [{label, value}] of the creatable types (value: the type's number).
    Q_PROPERTY(QList<pos::KitOption> typeItems READ typeItems CONSTANT FINAL)
    Q_PROPERTY(QVariantList sourceVendors READ sourceVendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList sourceWarehouses READ sourceWarehouses NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList destinationVendors READ destinationVendors NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList destinationWarehouses READ destinationWarehouses NOTIFY changed FINAL)
    Q_PROPERTY(QStringList sourceDisabledIds READ sourceDisabledIds NOTIFY changed FINAL)
    Q_PROPERTY(QStringList destinationDisabledIds READ destinationDisabledIds NOTIFY changed FINAL)
    Q_PROPERTY(QString sourceLabel READ sourceLabel NOTIFY changed FINAL)
    Q_PROPERTY(QString destinationLabel READ destinationLabel NOTIFY changed FINAL)
    Q_PROPERTY(bool hasSource READ hasSource NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
    Q_PROPERTY(int offeredCount READ offeredCount NOTIFY changed FINAL)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed FINAL)
    Q_PROPERTY(bool metadataComplete READ metadataComplete NOTIFY changed FINAL)
    // Drawn open: the flag, or no source yet.
    Q_PROPERTY(bool metadataExpanded READ metadataExpanded NOTIFY changed FINAL)
    Q_PROPERTY(QString codeText READ codeText NOTIFY changed FINAL)
    // The form's values of the type (its number) and of the invoice date (a date and time), as
    // the fields show them.
    Q_PROPERTY(QVariant typeValue READ typeValue NOTIFY changed FINAL)
    Q_PROPERTY(QVariant execDateValue READ execDateValue NOTIFY changed FINAL)
public:
    explicit RequestInboundModifyViewModel(QObject* parent = nullptr);
    // Tests give the holder and the arguments.
    RequestInboundModifyViewModel(std::shared_ptr<RequestInboundEditBloc> bloc,
                                  std::shared_ptr<const RequestTransactionDetailModel> detail,
                                  std::optional<TransactionTypeEnum> type, QObject* parent = nullptr);
    ~RequestInboundModifyViewModel() override;
    // Where a page made by QML takes its holder (default: the registry's factory).
    static void setHolderSource(std::function<std::shared_ptr<RequestInboundEditBloc>()> source);

    QObject* form() const;
    void setForm(QObject* form);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QObject* blocObject() const;
    RequestInboundEditBloc* bloc() const { return bloc_.get(); }
    bool isUpdate() const { return detail_ != nullptr; }
    QString title() const;
    QList<KitOption> typeItems() const;
    QVariantList sourceVendors() const;
    QVariantList sourceWarehouses() const;
    QVariantList destinationVendors() const;
    QVariantList destinationWarehouses() const;
    QStringList sourceDisabledIds() const;
    QStringList destinationDisabledIds() const;
    QString sourceLabel() const;
    QString destinationLabel() const;
    bool hasSource() const;
    bool canConfirm() const;
    int offeredCount() const;
    int lineCount() const;
    bool metadataComplete() const;
    bool metadataExpanded() const;
    QString codeText() const;
    QVariant typeValue() const;
    QVariant execDateValue() const;

    // The first frame: the opening type (a new request) and the load.
    Q_INVOKABLE void start();
    // User changes of the fields.
    Q_INVOKABLE void changeType(const QVariant& type);
    Q_INVOKABLE void changeSource(const QString& id);
    Q_INVOKABLE void changeDestination(const QString& id);
    Q_INVOKABLE void changeExecDate(const QVariant& date);
    Q_INVOKABLE void changeCode(const QString& code);
    Q_INVOKABLE void refreshCode();
    Q_INVOKABLE void codeFocusLost();
    Q_INVOKABLE void toggleMetadata();
    Q_INVOKABLE void submit();
    // Back or Cancel: leaves without a result.
    Q_INVOKABLE void cancel();

    // The code the form would make now for `date` and `type` (the field's when absent).
    QString generatedCode(std::optional<QDateTime> date = {}, std::optional<TransactionTypeEnum> type = {}) const;

Q_SIGNALS:
    void formChanged();
    void toastsChanged();
    void changed();
    // A save went through: the page leaves with true.
    void saved();

private:
    void onState(const RequestInboundEditState& state);
    void fillFromDetail(const RequestTransactionDetailModel& detail);
    void syncMetadataCollapsed();
    TransactionTypeEnum selectedType() const;
    QDateTime selectedExecDate() const;
    bool sourceIsVendor() const;
    bool destinationIsVendor() const;
    ToastCenter* toastCenter() const;
    const RequestInboundEditState* state() const;

    std::shared_ptr<RequestInboundEditBloc> bloc_;
    std::shared_ptr<const RequestTransactionDetailModel> detail_;
    std::optional<TransactionTypeEnum> type_;
    QPointer<InventoryFormModel> form_;
    QPointer<QObject> toasts_;
    Subscription subscription_;
    // The request the form was last filled from (none before the load, or for a new one).
    std::unique_ptr<RequestTransactionDetailModel> shownDetail_;
    bool metadataExpanded_ = true;
    bool started_ = false;
};

}  // namespace pos::inventory
