#pragma once
// A floor map of tables: one dashboard, filled with the tables marked for the map once its chart
// has measured the canvas, and kept in step with every later list in two passes keyed by table
// id: gone or no longer marked tables are removed, new ones added, changed ones replaced in
// place (keeping the drawing order); unchanged tables are not touched, so their views stay.
#include "data/models/history/table/tables.h"
#include "floor_canvas/dashboard.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVariant>
#include <functional>
#include <vector>

namespace pos {

class FloorMap : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(pos::Dashboard* dashboard READ dashboard CONSTANT FINAL)
public:
    // What an element's view draws for a table.
    using ChildMaker = std::function<QVariant(const TableInfo&)>;

    explicit FloorMap(ChildMaker child, QObject* parent = nullptr);
    ~FloorMap() override;

    Dashboard* dashboard() const { return dashboard_; }
    void setTables(std::vector<TableInfo> tables);
    // The children may draw differently now (a selection moved): replace the elements whose child changed.
    void refresh();

private:
    struct Entry {
        TableInfo table;
        QVariant child;
    };
    void firstFill();
    void apply(std::vector<Entry> next);
    std::vector<Entry> entriesOf(std::vector<TableInfo> tables) const;

    ChildMaker child_;
    Dashboard* dashboard_;
    std::vector<Entry> shown_;
    std::vector<TableInfo> pending_;
    bool filled_ = false;
    bool fillQueued_ = false;
};

}  // namespace pos
