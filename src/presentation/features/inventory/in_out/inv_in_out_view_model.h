#pragma once
// The small-device stock in-and-out history ("/inOut"): the lines grouped by trimmed code, the
// code search of the header (300 ms after the last keystroke), the filter button's look,
// pull-down refresh and pull-up paging, and the add button's three kinds of a new stock request.
// The page makes its own InvInOutMobileBloc and closes it when it goes; the filter sheet works
// on that holder through `bloc`.
#include "common/core/state_holder.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>

namespace pos {
class PullRefreshController;
}

namespace pos::inventory {

class InventoryCubit;
class InvInOutMobileBloc;

class InvInOutViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("presentation/widgets/pull_refresh/pull_refresh_controller.h")
    // [{code, subtitle, cards}] in the order of each group's first line.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed FINAL)
    // The filter holds something: the filter button's active look.
    Q_PROPERTY(bool filterActive READ filterActive NOTIFY changed FINAL)
    // A read answered with no movement: the page says there is nothing rather than stay blank.
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed FINAL)
    // The search field's text: it follows the applied filter's code.
    Q_PROPERTY(QString codeText READ codeText NOTIFY codeTextChanged FINAL)
    Q_PROPERTY(pos::PullRefreshController* refresher READ refresher CONSTANT FINAL)
    // The holders the filter sheet works on.
    Q_PROPERTY(QObject* bloc READ blocObject CONSTANT FINAL)
    Q_PROPERTY(QObject* inventory READ inventoryObject CONSTANT FINAL)
    // The add button's choices: [{icon, title}], in the order create() takes.
    Q_PROPERTY(QVariantList createChoices READ createChoices CONSTANT FINAL)
public:
    static constexpr int kSearchPauseMs = 300;
    static inline const QString kCodeSearchKey = QStringLiteral("in-out-search-transaction-code");

    explicit InvInOutViewModel(QObject* parent = nullptr);
    InvInOutViewModel(std::shared_ptr<InvInOutMobileBloc> bloc, std::shared_ptr<InventoryCubit> inventory,
                      QObject* parent = nullptr);
    ~InvInOutViewModel() override;
    static void setHolderSource(std::function<std::shared_ptr<InvInOutMobileBloc>()> source);
    static void setInventorySource(std::function<std::shared_ptr<InventoryCubit>()> source);

    QVariantList groups() const { return groups_; }
    bool filterActive() const;
    bool showEmpty() const;
    QString codeText() const { return codeText_; }
    PullRefreshController* refresher() const { return refresher_; }
    QObject* blocObject() const;
    QObject* inventoryObject() const;
    QVariantList createChoices() const;
    InvInOutMobileBloc* bloc() const { return bloc_.get(); }

    // After the first layout: the first page.
    Q_INVOKABLE void start();
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void pullDown();
    Q_INVOKABLE void pullUp();
    // A new stock request of the kind at `choice` (see createChoices); a saved one refreshes.
    Q_INVOKABLE void create(int choice);

Q_SIGNALS:
    void changed();
    void codeTextChanged();

private:
    void showState();

    std::shared_ptr<InvInOutMobileBloc> bloc_;
    std::shared_ptr<InventoryCubit> inventory_;
    PullRefreshController* refresher_ = nullptr;
    Subscription blocSubscription_;
    QVariantList groups_;
    QString codeText_;
    std::optional<QString> shownCode_;
    int shownPage_ = 1;
};

}  // namespace pos::inventory
