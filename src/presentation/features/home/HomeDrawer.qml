pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The side menu: the shop, the entries the employee may open, the employee, the version, and
// the switch-employee and sign-out buttons. Every entry closes the menu before it acts.
Item {
    id: menu
    property HomeViewModel screen
    signal close()
    signal logoutTapped()

    Row {
        id: shopRow
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        Rectangle {
            width: 48; height: 48; radius: 12; color: Theme.surfaceMuted
            MaterialIcon { anchors.centerIn: parent; name: "storefront" }
        }
        Text {
            objectName: "drawerShopName"
            width: parent.width - 60
            anchors.verticalCenter: parent.verticalCenter
            text: menu.screen ? menu.screen.shopName : ""
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
        }
    }
    ListView {
        id: entries
        anchors { left: parent.left; right: parent.right; top: shopRow.bottom; bottom: footer.top; margins: 16 }
        clip: true
        model: menu.screen ? menu.screen.drawerEntries : []
        delegate: Item {
            id: row
            required property homeDrawerRow modelData
            objectName: "drawerEntry_" + row.modelData.key
            width: entries.width
            height: row.modelData.section ? 40 : 48
            Text {
                visible: row.modelData.section
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 6
                text: row.modelData.title
                color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
            Rectangle {
                visible: !row.modelData.section
                anchors.fill: parent
                radius: 8
                color: row.modelData.selected ? Theme.primarySurface : "transparent"
                Row {
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 12
                    MaterialIcon { name: row.modelData.section ? "" : row.modelData.icon; color: row.modelData.selected ? Theme.primary : Theme.text }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: entries.width - 60
                        elide: Text.ElideRight
                        text: row.modelData.title
                        color: Theme.text; font.family: Theme.fontFamily
                        font.pixelSize: row.modelData.selected ? 17 : 16
                        font.weight: row.modelData.selected ? Font.Bold : Font.Normal
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: { menu.close(); menu.screen.openEntry(row.modelData.key) }
                }
            }
        }
    }
    Column {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        spacing: 8
        Text {
            objectName: "drawerEmployee"
            width: parent.width
            text: menu.screen ? menu.screen.employeeName : ""
            maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            text: menu.screen ? menu.screen.versionText : ""
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        }
        ButtonContainer {
            objectName: "drawerSwitchAccount"
            width: parent.width
            text: S.switchAccount
            textColor: Theme.primary
            backgroundColor: Theme.primarySurface
            onPressed: { menu.close(); menu.screen.switchAccount() }
        }
        ButtonContainer {
            objectName: "drawerLogout"
            width: parent.width
            text: S.logout
            textColor: Theme.danger
            backgroundColor: Theme.dangerSurface
            leading: Component { MaterialIcon { name: "logout"; color: Theme.danger } }
            onPressed: menu.logoutTapped()
        }
    }
}
