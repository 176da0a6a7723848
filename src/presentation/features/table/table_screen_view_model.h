#pragma once
// The table screen "/table": the group tabs of the app-wide table holder, the name search (a
// pause before each search), the tables of the screen's own holder on a grid or on the floor map,
// the free, occupied and done counters, clearing every table, and the help listener that draws a
// table asking for help while the screen is open. A tap on a table opens its orders; a true
// result from there reloads the tables and counters.
//
// A tile tapped while its table-order screen is opening ignores further taps (the shared tap
// throttle), so one tap pushes one page.
#include "common/core/state_holder.h"
#include "presentation/features/table/kiosk_table_state.h"
#include "presentation/widgets/table/floor_map.h"
#include "presentation/widgets/table/table_list_model.h"
#include "ui_core/widgets/kit_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <memory>

namespace pos {

class KeyedDebounce;
class KioskTableCubit;
class NotificationCubit;
class TableCubit;
class UserCubit;
struct NotificationState;

class TableScreenViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    Q_PROPERTY(QObject* toasts READ toasts WRITE setToasts NOTIFY changed FINAL)
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed FINAL)
    Q_PROPERTY(pos::TableListModel* tables READ tables CONSTANT FINAL)
    Q_PROPERTY(pos::FloorMap* floorMap READ floorMap CONSTANT FINAL)
    Q_PROPERTY(bool showMap READ showMap NOTIFY changed FINAL)
    Q_PROPERTY(bool showShimmer READ showShimmer NOTIFY changed FINAL)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY changed FINAL)
    // Free, occupied, done.
    Q_PROPERTY(QList<pos::KitCount> counters READ counters NOTIFY changed FINAL)
    Q_PROPERTY(bool canClearAll READ canClearAll NOTIFY changed FINAL)
public:
    static constexpr int kSearchPauseMs = 1000;
    static constexpr int kSmallSearchPauseMs = 500;

    explicit TableScreenViewModel(QObject* parent = nullptr);
    TableScreenViewModel(std::shared_ptr<KioskTableCubit> screen, std::shared_ptr<TableCubit> tables,
                         std::shared_ptr<UserCubit> user, std::shared_ptr<NotificationCubit> notifications,
                         QObject* parent = nullptr);
    ~TableScreenViewModel() override;

    bool smallDevice() const { return small_; }
    void setSmallDevice(bool small);
    QObject* toasts() const { return toasts_; }
    void setToasts(QObject* t);
    QVariantList groups() const { return groups_; }
    TableListModel* tables() const { return tiles_; }
    FloorMap* floorMap() const { return floorMap_; }
    bool showMap() const { return showMap_; }
    bool showShimmer() const { return showShimmer_; }
    bool showEmpty() const { return showEmpty_; }
    QList<KitCount> counters() const { return counters_; }
    bool canClearAll() const { return canClearAll_; }

    // After the first frame: drops a help request that came before, and loads the first group.
    Q_INVOKABLE void start();
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void selectGroup(const QString& groupId);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void openTable(const QString& tableId);
    Q_INVOKABLE void back();

Q_SIGNALS:
    void changed();
    // The filter went back to none: the search field is emptied.
    void searchCleared();

private:
    void onScreen(const KioskTableState& s);
    void onHelp(const NotificationState& s);
    void rebuild();
    QString shopId() const;

    std::shared_ptr<KioskTableCubit> screen_;
    std::shared_ptr<TableCubit> tableHolder_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<NotificationCubit> notifications_;
    Subscription screenSub_, groupSub_, helpSub_;
    KeyedDebounce* debounce_;
    TableListModel* tiles_;
    FloorMap* floorMap_;
    QPointer<QObject> toasts_;
    bool small_ = false;
    bool started_ = false;
    bool lastNeedHelp_ = false;
    std::optional<QString> lastFilter_;
    QVariantList groups_;
    QList<KitCount> counters_;
    bool showMap_ = false, showShimmer_ = false, showEmpty_ = false, canClearAll_ = false;
};

}  // namespace pos
