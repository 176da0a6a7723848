pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// One bill type of a receipt printer: icon, name and its On / Off choice (the kit's picker); a bill type
// the printer cannot take reads "Unsupported", is dimmed and takes no tap.
Rectangle {
    id: root
    // {type, key, title, icon, on, supported}
    property settingBillTypeRow row
    property bool small: AppHandler.isSmallDevice
    signal tapped()
    signal switched(bool on)
    objectName: "billType_" + root.row.key
    width: parent ? parent.width : 400
    height: root.small ? AppConstants.kMobileButtonHight : 56
    radius: 12
    color: Theme.background
    opacity: root.row.supported ? 1 : 0.6
    enabled: root.row.supported
    MouseArea { anchors.fill: parent; onClicked: root.tapped() }
    MaterialIcon { id: icon; x: 16; anchors.verticalCenter: parent.verticalCenter; name: root.row.icon; size: 22 }
    Text {
        anchors { left: icon.right; leftMargin: 12; right: status.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.row.title
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.small ? Theme.titleSmall : Theme.titleMedium
    }
    Item {
        id: status
        objectName: "billStatus_" + root.row.key
        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: statusRow.implicitWidth + 16
        height: 44
        Row {
            id: statusRow
            anchors.centerIn: parent
            spacing: 4
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: !root.row.supported ? S.unsupported : (root.row.on ? S.on : S.off)
                color: root.row.on ? Theme.primary : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.weight: Font.DemiBold
            }
            MaterialIcon { visible: root.row.supported; name: "expand_more"; size: 20; anchors.verticalCenter: parent.verticalCenter }
        }
        // The kit's picker, its right edge under the choice's, so it stays over the sheet.
        MouseArea { anchors.fill: parent; enabled: root.row.supported; onClicked: menu.popup(status, status.width - menu.width, status.height) }
        KitMenu {
            id: menu
            width: 160
            KitMenuItem { objectName: "billOn_" + root.row.key; text: S.on; chosen: root.row.on; onTriggered: root.switched(true) }
            KitMenuItem { objectName: "billOff_" + root.row.key; text: S.off; chosen: !root.row.on; onTriggered: root.switched(false) }
        }
    }
}
