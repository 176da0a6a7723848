#pragma once
// The confirm-quantity sheet of the stock request detail: one row per line of the approved
// request with its ingredient, unit, requested quantity, the actual quantity being entered and the
// stock of the warehouse the goods leave; Confirm while the quantities may be confirmed. It uses
// the detail screen's holder as it is and never closes it. The rows keep their place while
// quantities change, so a field being typed in stays as it is.
#include "presentation/mixins/loading_overlay.h"

#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

namespace pos {
class ToastCenter;
}

namespace pos::inventory {

class RequestInboundDetailBloc;
struct RequestInboundDetailState;

// The part of a typed quantity the field keeps: its leading digits, at most one decimal mark (a
// point or a comma) and the digits after it ("12.5.3" keeps "12.5", "12,5," keeps "12,5", "a1"
// keeps "").
QString leadingDecimalText(const QString& typed);
// The actual quantity a typed text gives ("2,5" or "2.5"): the number to 6 decimals, 0 for a text
// that is not one (empty, a lone mark).
double typedActualQuantity(const QString& text);

class ConfirmQuantityLineModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        IngredientIdRole,
        NameRole,
        UnitNameRole,
        RequestQuantityTextRole,
        ActualQuantityRole,
        ActualTextRole,
        OutlinedRole,
        HasStockRole,
        InStockTextRole,
        RequestedTextRole,
        LostTextRole,
        DefectiveTextRole,
    };
    struct Row {
        QString key;
        QString ingredientId;
        QString name;
        QString unitName;
        QString requestQuantityText;
        double actualQuantity = 0;
        bool outlined = false;
        bool hasStock = false;
        double inStock = 0, requested = 0, lost = 0, defective = 0;
        bool operator==(const Row&) const = default;
    };
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The same lines in the same order change in place; others replace the rows.
    void show(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

class ConfirmQuantitySheetModel : public QObject, public BaseStatefulWidget {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* bloc READ bloc WRITE setBloc NOTIFY blocChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    Q_PROPERTY(QAbstractItemModel* lines READ lines CONSTANT FINAL)
    Q_PROPERTY(int count READ count NOTIFY changed FINAL)
    Q_PROPERTY(bool isFormWarehouse READ isFormWarehouse NOTIFY changed FINAL)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY changed FINAL)
public:
    explicit ConfirmQuantitySheetModel(QObject* parent = nullptr);
    ~ConfirmQuantitySheetModel() override;

    QObject* bloc() const;
    void setBloc(QObject* bloc);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QAbstractItemModel* lines() const { return lines_; }
    int count() const { return lines_->rowCount(); }
    bool isFormWarehouse() const;
    bool canConfirm() const;

    // The field's edit filter.
    Q_INVOKABLE static QString keepLeadingDecimal(const QString& typed) { return leadingDecimalText(typed); }
    // The row's field now reads `text`.
    Q_INVOKABLE void setActualQuantity(int row, const QString& text);
    // Asks the question and a manager's approval, then sends the quantities under the loading
    // overlay; `confirmed` follows a success.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void blocChanged();
    void toastsChanged();
    void changed();
    void confirmed();

private:
    void showState();
    void send();
    ToastCenter* toastCenter() const;

    QPointer<RequestInboundDetailBloc> bloc_;
    QPointer<QObject> toasts_;
    ConfirmQuantityLineModel* lines_ = nullptr;
    Subscription subscription_;
    bool asking_ = false;  // the question or the PIN entry is open
};

}  // namespace pos::inventory
