#pragma once
// The choose-table sheet: the shop's tables from the app-wide table holder, by group tab, by name
// search over every group, on a grid or (large screens, a group marked for it) on the floor map.
// A tap on any table but the disabled one is the choice: `chosen` carries it at once and the
// tile is drawn as selected; closing the sheet is the opener's business.
//
// A tab tapped while a search text is present ends with the tapped group selected: the search is
// forgotten before the field is emptied, so emptying it does not fall back to the first group.
#include "common/core/state_holder.h"
#include "presentation/common/table/table_state.h"
#include "presentation/widgets/table/floor_map.h"
#include "presentation/widgets/table/table_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>

namespace pos {

class SelectTableCubit;
class TableCubit;
class UserCubit;

class ChooseTableViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString disableId READ disableId WRITE setDisableId NOTIFY changed FINAL)
    Q_PROPERTY(QString selectedId READ selectedId WRITE setSelectedId NOTIFY changed FINAL)
    Q_PROPERTY(bool smallDevice READ smallDevice WRITE setSmallDevice NOTIFY changed FINAL)
    // TableGroupTab values in the holder's order; empty: the sheet shows only the empty picture.
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed FINAL)
    // TableChoiceRow values of the tables shown.
    Q_PROPERTY(QVariantList tables READ tables NOTIFY changed FINAL)
    Q_PROPERTY(bool showMap READ showMap NOTIFY changed FINAL)
    Q_PROPERTY(pos::FloorMap* floorMap READ floorMap CONSTANT FINAL)
public:
    explicit ChooseTableViewModel(QObject* parent = nullptr);
    ChooseTableViewModel(std::shared_ptr<TableCubit> tables, std::shared_ptr<UserCubit> user, QObject* parent = nullptr);
    ~ChooseTableViewModel() override;

    QString disableId() const { return disableId_; }
    void setDisableId(const QString& id);
    QString selectedId() const;
    void setSelectedId(const QString& id);
    bool smallDevice() const { return small_; }
    void setSmallDevice(bool small);
    QVariantList groups() const { return groups_; }
    QVariantList tables() const { return tiles_; }
    bool showMap() const { return showMap_; }
    FloorMap* floorMap() const { return floorMap_; }

    // Once the sheet is laid out: loads what the table holder does not hold yet.
    Q_INVOKABLE void start();
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void selectGroup(const QString& groupId);
    Q_INVOKABLE void choose(const QString& tableId);

    // The tables the sheet shows for this holder state and search text.
    static std::vector<TableInfo> shownTables(const TableState& s, const QString& searchText);

Q_SIGNALS:
    void changed();
    void chosen(const QString& tableId);
    // The field must be emptied (a tab was tapped).
    void searchCleared();

private:
    void rebuild();
    TableChoiceRow tileOf(const TableInfo& t) const;

    std::shared_ptr<TableCubit> tableHolder_;
    std::shared_ptr<UserCubit> user_;
    std::shared_ptr<SelectTableCubit> select_;
    Subscription tableSub_;
    FloorMap* floorMap_;
    QString disableId_;
    QString lastSearch_;
    bool small_ = false;
    bool started_ = false;
    QVariantList groups_;
    QVariantList tiles_;
    std::vector<TableInfo> shown_;
    bool showMap_ = false;
};

}  // namespace pos
