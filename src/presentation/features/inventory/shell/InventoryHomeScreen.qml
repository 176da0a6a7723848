import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// "/" on a small device: the section's home menu under the "Inventory" bar, whose back control
// leaves the whole section. On a larger screen the "Page not found" page instead.
Item {
    id: home
    objectName: "inventoryHomeScreen"
    property string routeName: "/"
    readonly property bool small: AppHandler.isSmallDevice

    Rectangle { anchors.fill: parent; color: "white"; visible: home.small }
    TabletAppBar {
        id: bar
        visible: home.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.menuInventory
        compact: false
        showBack: true
        onBack: InventoryShell.leaveSection()
    }
    InventoryMenuWidget {
        visible: home.small
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom; topMargin: 8 }
        small: true
    }
    Loader {
        anchors.fill: parent
        active: !home.small
        source: "qrc:/qt/qml/Pos/Shell/routes/ErrorScreen.qml"
    }
}
