#pragma once
// The ingredient part of the stock request form: the picker (a searchable list of the offered
// ingredients, or an SKU field with the camera scanner) and what it does to the request's lines.
// It reads the screen's RequestInboundEditBloc on every change and sends every change of the lines
// to it; it keeps only the picker's own state (mode, folded or not, the two texts, the ingredients
// the last search found). Codes come from the SKU field's submit, the camera sheet and a
// keyboard-emulating reader heard wherever the focus is; the same code arriving by two of these
// ways from one scan (the reader types into the focused field) is taken once.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace pos {
class BarcodeKeyboardReader;
class ToastCenter;
}  // namespace pos

namespace pos::inventory {

class RequestInboundEditBloc;
struct RequestInboundEditState;
struct IngredientModel;

// The search key of a text: trimmed, accents folded, lower case.
QString ingredientSearchKey(const QString& text);
// The offered ingredients, in their order, whose name or SKU contains the key of `text` (all of
// them for an empty key).
std::vector<IngredientModel> searchIngredients(const std::vector<IngredientModel>& offered, const QString& text);

// The picker's rows: one per ingredient listed.
class IngredientPickerTileModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IngredientIdRole = Qt::UserRole + 1, NameRole, SkuRole, SelectedRole, HasStockRole, StockTextRole };
    struct Row {
        QString ingredientId;
        QString name;
        QString sku;
        bool selected = false;
        bool hasStock = false;
        QString stockText;
        bool operator==(const Row&) const = default;
    };
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    // Rows of the same ingredients in the same order change in place; others replace them.
    void show(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

class RequestInboundMaterialListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The screen's RequestInboundEditBloc, used as it is.
    Q_PROPERTY(QObject* bloc READ bloc WRITE setBloc NOTIFY blocChanged FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY toastsChanged FINAL)
    // "scan" or "search": the mode the picker starts in (read once, before the first change).
    Q_PROPERTY(QString initialMode READ mode WRITE setInitialMode NOTIFY modeChanged FINAL)
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged FINAL)
    Q_PROPERTY(bool expanded READ expanded NOTIFY expandedChanged FINAL)
    // Whether the keyboard reader is heard (the view binds it to being shown).
    Q_PROPERTY(bool listening READ listening WRITE setListening NOTIFY listeningChanged FINAL)
    Q_PROPERTY(int offeredCount READ offeredCount NOTIFY changed FINAL)
    Q_PROPERTY(int lineCount READ lineCount NOTIFY changed FINAL)
    Q_PROPERTY(bool showStock READ showStock NOTIFY changed FINAL)
    Q_PROPERTY(QAbstractItemModel* tiles READ tiles CONSTANT FINAL)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY changed FINAL)
    Q_PROPERTY(QString searchText READ searchText NOTIFY searchTextChanged FINAL)
    Q_PROPERTY(QString scanText READ scanText NOTIFY scanTextChanged FINAL)
public:
    // How long a code that came one way is taken as the same scan when it comes another way.
    static constexpr qint64 kSameScanMs = 300;
    enum class CodeWay { field, reader, camera };

    explicit RequestInboundMaterialListModel(QObject* parent = nullptr);
    ~RequestInboundMaterialListModel() override;

    QObject* bloc() const;
    void setBloc(QObject* bloc);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* toasts);
    QString mode() const { return searchMode_ ? QStringLiteral("search") : QStringLiteral("scan"); }
    void setInitialMode(const QString& mode);
    bool expanded() const { return expanded_; }
    bool listening() const { return listening_; }
    void setListening(bool listening);
    int offeredCount() const;
    int lineCount() const;
    bool showStock() const;
    QAbstractItemModel* tiles() const { return tiles_; }
    IngredientPickerTileModel* tileRows() const { return tiles_; }
    int tileCount() const { return tiles_->rowCount(); }
    QString searchText() const { return searchText_; }
    QString scanText() const { return scanText_; }

    // The search field now reads `text`: the list shows what it finds among the offered ones.
    Q_INVOKABLE void setSearchText(const QString& text);
    Q_INVOKABLE void setScanText(const QString& text);
    // The SKU field was submitted (Enter or the keyboard's search action).
    Q_INVOKABLE void submitScan();
    // A code accepted by the camera sheet.
    Q_INVOKABLE void cameraCode(const QString& code);
    // The camera sheet closed: in scan mode the SKU field takes the focus back.
    Q_INVOKABLE void scannerClosed();
    Q_INVOKABLE void toggleMode(const QString& mode);
    Q_INVOKABLE void toggleExpanded();
    // A tap on a picker row: removes the ingredient's lines when it is on the request, else adds it.
    Q_INVOKABLE void tapTile(const QString& ingredientId);

    // One code from one of the ways in.
    void onSkuScanned(const QString& code, CodeWay way);

    bool eventFilter(QObject* watched, QEvent* event) override;

Q_SIGNALS:
    void blocChanged();
    void toastsChanged();
    void modeChanged();
    void expandedChanged();
    void listeningChanged();
    void changed();
    void searchTextChanged();
    void scanTextChanged();
    // The SKU field asks for the focus.
    void focusScanField();

private:
    void showState();
    void addIngredient(const IngredientModel& ingredient);
    void showInvalidUnitToast(const std::optional<QString>& name);
    ToastCenter* toastCenter() const;
    const RequestInboundEditState* state() const;

    QPointer<RequestInboundEditBloc> bloc_;
    QPointer<QObject> toasts_;
    Subscription subscription_;
    IngredientPickerTileModel* tiles_ = nullptr;
    std::unique_ptr<BarcodeKeyboardReader> reader_;
    bool searchMode_ = false;
    bool modeChosen_ = false;
    bool expanded_ = true;
    bool listening_ = false;
    QString searchText_;
    QString scanText_;
    std::vector<IngredientModel> filtered_;
};

}  // namespace pos::inventory
