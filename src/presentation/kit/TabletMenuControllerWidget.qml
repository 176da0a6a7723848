pragma ComponentBehavior: Bound
import QtQuick
import Pos.Widgets
import Pos.Shell

// The tablet side menu: one entry tile per entry, the selected one bordered blue; a tap selects
// the entry.
Column {
    id: root
    property TabletMenuController controller
    spacing: 8
    Repeater {
        model: root.controller ? root.controller.entries : []
        MenuEntryTile {
            id: entry
            required property kitMenuEntry modelData
            objectName: "menu_" + entry.modelData.id
            width: root.width
            entryId: entry.modelData.id
            title: entry.modelData.title
            icon: entry.modelData.icon
            selected: entry.modelData.id === root.controller.selectedId
            onTapped: (entryId) => root.controller.updateMenuSelected(entryId)
        }
    }
}
