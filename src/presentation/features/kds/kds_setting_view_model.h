#pragma once
// The kitchen display's settings "/kdsSetting": the side menu (printers only with the hardware
// right) and the pages: font size, item summary side, the menu filter over the catalogue's
// categories and products, the transition times, and the shared printers view. Each page edits a
// working copy taken when the screen opens and saves it through the kitchen configuration; a
// second "Save change" while a save runs is dropped, and a refused save keeps the copy.
#include "common/core/state_holder.h"
#include "presentation/features/kds/kds_config_cubit.h"
#include "presentation/features/kds/kds_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pos {

class ProductBloc;
class UserCubit;
class KdsTransitionSheetModel;
struct ProductState;

class KdsSettingViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    // KdsSettingPage values in menu order.
    Q_PROPERTY(QList<pos::KdsSettingPage> menu READ menu NOTIFY changed FINAL)
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY changed FINAL)
    Q_PROPERTY(QStringList fontSizes READ fontSizes CONSTANT FINAL)
    Q_PROPERTY(int fontSize READ fontSize WRITE setFontSize NOTIFY changed FINAL)
    Q_PROPERTY(int savedFontSize READ savedFontSize NOTIFY changed FINAL)
    Q_PROPERTY(QStringList sides READ sides NOTIFY changed FINAL)
    Q_PROPERTY(int side READ side WRITE setSide NOTIFY changed FINAL)
    Q_PROPERTY(int savedSide READ savedSide NOTIFY changed FINAL)
    Q_PROPERTY(bool showAll READ showAll WRITE setShowAll NOTIFY changed FINAL)
    Q_PROPERTY(int filterTab READ filterTab WRITE setFilterTab NOTIFY changed FINAL)
    // KdsFilterSwitch values sorted by name.
    Q_PROPERTY(QList<pos::KdsFilterSwitch> categories READ categories NOTIFY changed FINAL)
    Q_PROPERTY(QList<pos::KdsFilterSwitch> products READ products NOTIFY changed FINAL)
    Q_PROPERTY(bool canSaveFilter READ canSaveFilter NOTIFY changed FINAL)
    Q_PROPERTY(pos::KdsTransitionTimes transitions READ transitions NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit KdsSettingViewModel(QObject* parent = nullptr);
    ~KdsSettingViewModel() override;

    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QList<KdsSettingPage> menu() const;
    int pageIndex() const { return pageIndex_; }
    void setPageIndex(int i);
    QStringList fontSizes() const;
    int fontSize() const { return int(appearance_.fontSize); }
    void setFontSize(int i);
    int savedFontSize() const { return int(saved_.appearance.fontSize); }
    QStringList sides() const;
    int side() const { return int(summary_.itemSummaryPosition); }
    void setSide(int i);
    int savedSide() const { return int(saved_.itemSummary.itemSummaryPosition); }
    bool showAll() const { return filter_.showAll; }
    void setShowAll(bool on);
    int filterTab() const { return filterTab_; }
    void setFilterTab(int t);
    QList<KdsFilterSwitch> categories() const;
    QList<KdsFilterSwitch> products() const;
    bool canSaveFilter() const;
    KdsTransitionTimes transitions() const;
    bool busy() const { return busy_; }
    const KdsFilteringSetting& filterCopy() const { return filter_; }

    // After the first frame: discovery and the saved settings.
    Q_INVOKABLE void start();
    Q_INVOKABLE void back();
    Q_INVOKABLE void setCategory(const QString& id, bool on);
    Q_INVOKABLE void setProduct(const QString& id, bool on);
    Q_INVOKABLE void saveAppearance();
    Q_INVOKABLE void saveSummary();
    Q_INVOKABLE void saveFilter();
    // The transition sheet of one pair starts at what is saved.
    Q_INVOKABLE void attachTransition(pos::KdsTransitionSheetModel* sheet, bool isToGo) const;

Q_SIGNALS:
    void changed();

private:
    void onConfig(const KdsConfigState& s);
    // Runs one save unless one runs; `done` gets whether it was stored.
    void save(QCoro::Task<bool> task, bool overlay, std::function<void(bool)> done);

    std::shared_ptr<KdsConfigCubit> config_;
    std::shared_ptr<ProductBloc> catalogue_;
    std::shared_ptr<UserCubit> user_;
    Subscription configSub_, catalogueSub_;
    QPointer<QObject> toasts_;
    KdsConfigState saved_;
    KdsAppearanceSetting appearance_;
    KdsItemSummarySetting summary_;
    KdsFilteringSetting filter_;
    std::vector<std::pair<QString, QString>> categoryNames_, productNames_;  // id, name, sorted
    int pageIndex_ = 0;
    int filterTab_ = 0;
    bool busy_ = false;
    bool started_ = false;
    bool discovery_ = false;
};

// The hours-minutes-seconds wheels of one transition pair.
class KdsTransitionSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isToGo READ isToGo NOTIFY changed FINAL)
    Q_PROPERTY(int yellow READ yellow WRITE setYellow NOTIFY changed FINAL)
    Q_PROPERTY(int red READ red WRITE setRed NOTIFY changed FINAL)
    Q_PROPERTY(bool canSave READ canSave NOTIFY changed FINAL)
    Q_PROPERTY(bool busy READ busy NOTIFY changed FINAL)
public:
    explicit KdsTransitionSheetModel(QObject* parent = nullptr);
    void open(std::shared_ptr<KdsConfigCubit> config, bool isToGo, TransitionTimeValue saved, QObject* toasts);

    bool isToGo() const { return isToGo_; }
    int yellow() const { return int(edited_.turnYellowAfter); }
    void setYellow(int secs);
    int red() const { return int(edited_.turnRedAfter); }
    void setRed(int secs);
    bool canSave() const;
    bool busy() const { return busy_; }

    Q_INVOKABLE void setYellowParts(int h, int m, int s) { setYellow(h * 3600 + m * 60 + s); }
    Q_INVOKABLE void setRedParts(int h, int m, int s) { setRed(h * 3600 + m * 60 + s); }
    Q_INVOKABLE void save();

Q_SIGNALS:
    void changed();
    void closeRequested();

private:
    std::weak_ptr<KdsConfigCubit> config_;
    QPointer<QObject> toasts_;
    TransitionTimeValue opened_, edited_;
    bool isToGo_ = false;
    bool busy_ = false;
};

}  // namespace pos
