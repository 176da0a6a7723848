import QtQuick
import Pos.Shell
import Pos.Features.Inventory

// An inventory page whose screen is not built yet: the section's app bar (with the sidebar toggle
// or the phone's menu button) above the shell's placeholder, named after the route. The
// properties the route hands over are kept for the screen that replaces it.
Item {
    id: page
    objectName: "inventoryPlaceholderPage"
    property string routeName: ""
    property string screen: ""
    property var auditId
    property var isCreate
    property var requestId
    property var requestCode

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: page.routeName
    }
    PlaceholderPage {
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        routeName: page.routeName
        showAppBar: false
    }
}
