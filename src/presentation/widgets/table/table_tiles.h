#pragma once
// How one table looks on the table screen and in the table chooser: its shown status (help wins
// over printed, both over the back end's status), the tile colours by status, and the element a
// table becomes on a floor map.
#include "data/models/history/table/tables.h"
#include "floor_canvas/flow_element.h"
#include "presentation/widgets/table/table_rows.h"
#include "shell/theme/theme.h"

#include <QMetaType>
#include <QString>

namespace pos {

namespace TableTiles {

TableStatusEnum shownStatus(const TableInfo& table);

// A tile's tone (its face and its name's ink) and whether its border takes the tone's ink (a table
// with a status) or stays white (a free one).
struct TileColours {
    Tone tone;
    bool outlined;
};
TileColours colours(TableStatusEnum shown, bool smallDevice);

// What a tile binds to (circle only on the map of a large screen).
TableTileRow tile(const TableInfo& table, bool smallDevice, bool onMap);

// The table as a floor-map element (proportions of the canvas), with the child given.
FlowElement element(const TableInfo& table, QVariant child);

}  // namespace TableTiles

}  // namespace pos

Q_DECLARE_METATYPE(pos::TableInfo)
