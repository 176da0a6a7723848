import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The bar at the top of every inventory page: white, no back control; on a desktop the compact
// form led by the sidebar toggle, on a small device the regular form led by the menu button,
// which brings the home menu back with every other inventory page removed.
TabletAppBar {
    id: bar
    objectName: "inventoryContentAppBar"
    compact: !AppHandler.isSmallDevice
    showBack: false
    leading: AppHandler.isSmallDevice ? mobileMenu : toggle
    Component {
        id: toggle
        SidebarToggleButton {}
    }
    Component {
        id: mobileMenu
        InkwellWidget {
            objectName: "inventoryMobileMenuButton"
            width: 44
            height: 44
            onTapped: InventoryShell.showHomeMenu()
            MaterialIcon { anchors.centerIn: parent; name: "menu"; color: Theme.text }
        }
    }
}
