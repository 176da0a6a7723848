import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The sidebar of the section on a desktop: "Go back" (only when the section was opened over
// another screen), the section's heading, the menu filling the height, and "Back to Home".
Item {
    id: content
    objectName: "inventorySideBarContent"

    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 16 }
        spacing: 8
        InkwellWidget {
            objectName: "inventoryGoBack"
            visible: RootNavigator.depth > 1
            width: parent.width
            height: visible ? 44 : 0
            onTapped: InventoryShell.leaveSection()
            Row {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; size: 20; color: Theme.text }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: S.invSidebarGoBack
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                }
            }
        }
        Row {
            x: 16
            width: parent.width - 32
            height: 48
            spacing: 12
            Rectangle {
                id: shopTile
                width: 40; height: 40; radius: 10
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.primaryWashStrong
                MaterialIcon { anchors.centerIn: parent; name: "storefront"; size: 22; color: Theme.primary }
            }
            Text {
                objectName: "inventorySidebarTitle"
                width: parent.width - shopTile.width - 12
                anchors.verticalCenter: parent.verticalCenter
                text: S.invSidebarInventory
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.weight: Font.Bold
            }
        }
    }

    InventoryMenuWidget {
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: 8; bottom: home.top; bottomMargin: 8 }
        small: false
    }

    // "Back to Home": the whole bordered face is one tap target.
    InkwellWidget {
        id: home
        objectName: "inventoryBackToHome"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: 52
        radius: 12
        onTapped: InventoryShell.backToHome()
        Rectangle { anchors.fill: parent; radius: 12; color: "transparent"; border.color: Theme.border; border.width: 1 }
        Row {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            spacing: 8
            MaterialIcon { id: homeIcon; anchors.verticalCenter: parent.verticalCenter; name: "home"; size: 22; color: Theme.text }
            Text {
                width: parent.width - homeIcon.width - chevron.width - 16
                anchors.verticalCenter: parent.verticalCenter
                text: S.invSidebarHome
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                font.weight: Font.DemiBold
            }
            MaterialIcon { id: chevron; anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 20; color: Theme.icon }
        }
    }
}
