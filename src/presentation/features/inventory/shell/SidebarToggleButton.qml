import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// Opens and closes the inventory sidebar. Shown only where the section has one (desktop): open,
// a light orange face with the orange back arrow; closed, a grey face with the grey menu icon.
InkwellWidget {
    id: toggle
    objectName: "sidebarToggleButton"
    readonly property bool open: InventoryShell.sidebarVisible
    visible: InventoryShell.hasSidebar
    width: visible ? 44 : 0
    height: visible ? 44 : 0
    radius: 12
    onTapped: InventoryShell.toggleSidebar()
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: toggle.open ? Theme.primaryWashStrong : Theme.background
    }
    MaterialIcon {
        objectName: "sidebarToggleIcon"
        anchors.centerIn: parent
        name: toggle.open ? "arrow_back" : "menu"
        color: toggle.open ? Theme.primary : Theme.hint
    }
}
