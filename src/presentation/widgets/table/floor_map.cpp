#include "presentation/widgets/table/floor_map.h"

#include "floor_canvas/dashboard.h"
#include "presentation/widgets/table/table_tiles.h"

#include <QTimer>
#include <unordered_map>

namespace pos {

namespace {
QString idOf(const TableInfo& t) { return t.id.value_or(QString()); }
}  // namespace

FloorMap::FloorMap(ChildMaker child, QObject* parent)
    : QObject(parent), child_(std::move(child)), dashboard_(new Dashboard(this)) {
    // The first fill waits for the turn of the event loop after the chart first measured itself,
    // so the layout around it has settled and the elements take the canvas' final size.
    connect(dashboard_, &Dashboard::canvasSizeChanged, this, [this] {
        if (filled_ || fillQueued_) return;
        fillQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            if (!filled_) firstFill();
        });
    });
}

FloorMap::~FloorMap() { dashboard_->dispose(); }

std::vector<FloorMap::Entry> FloorMap::entriesOf(std::vector<TableInfo> tables) const {
    std::vector<Entry> out;
    out.reserve(tables.size());
    for (auto& t : tables) {
        QVariant c = child_ ? child_(t) : QVariant();
        out.push_back({std::move(t), std::move(c)});
    }
    return out;
}

void FloorMap::setTables(std::vector<TableInfo> tables) {
    if (!filled_) {
        pending_ = std::move(tables);
        return;
    }
    apply(entriesOf(std::move(tables)));
}

void FloorMap::refresh() {
    if (!filled_) return;
    std::vector<TableInfo> tables;
    for (const auto& e : shown_) tables.push_back(e.table);
    apply(entriesOf(std::move(tables)));
}

void FloorMap::firstFill() {
    filled_ = true;
    shown_ = entriesOf(std::move(pending_));
    pending_.clear();
    for (const auto& e : shown_)
        if (e.table.isVisualize) dashboard_->addElement(TableTiles::element(e.table, e.child));
}

void FloorMap::apply(std::vector<Entry> next) {
    std::unordered_map<QString, const Entry*> before, after;
    for (const auto& e : shown_) before.emplace(idOf(e.table), &e);
    for (const auto& e : next) after.emplace(idOf(e.table), &e);
    for (const auto& e : shown_) {
        const auto it = after.find(idOf(e.table));
        if (it == after.end() || !it->second->table.isVisualize) dashboard_->removeElementById(idOf(e.table));
    }
    for (const auto& e : next) {
        if (!e.table.isVisualize) continue;
        const auto it = before.find(idOf(e.table));
        if (it == before.end()) {
            dashboard_->addElement(TableTiles::element(e.table, e.child));
        } else if (!(it->second->table == e.table && it->second->child == e.child)) {
            dashboard_->updatedElement(TableTiles::element(e.table, e.child));
        }
    }
    shown_ = std::move(next);
}

}  // namespace pos
