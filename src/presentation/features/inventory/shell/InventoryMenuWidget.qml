pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The inventory menu: one section per group (its orange title above its entries). An entry of
// the current route is marked orange with a bar on its left edge (desktop only); an entry without
// a route is dimmed and deaf to taps.
ListView {
    id: menu
    objectName: "inventoryMenu"
    property bool small: AppHandler.isSmallDevice
    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds

    InventoryMenuModel { id: menuModel; objectName: "inventoryMenuModel"; small: menu.small }

    model: menuModel.sections
    delegate: Column {
        id: section
        required property inventoryMenuSection modelData
        width: menu.width
        spacing: 4
        Text {
            width: parent.width
            leftPadding: 16
            topPadding: 12
            bottomPadding: 4
            text: section.modelData.title
            color: Theme.primary
            elide: Text.ElideRight
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.Bold
        }
        Repeater {
            model: section.modelData.entries
            delegate: InventoryMenuItem {
                id: entryItem
                required property inventoryMenuEntry modelData
                width: section.width
                entry: entryItem.modelData
                onTapped: menuModel.tap(entryItem.modelData.key)
            }
        }
    }
}
