pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The printers of this terminal: create one, sync a profile, and open any of them in the editor.
Item {
    id: root
    objectName: "printersPage"
    property bool small: AppHandler.isSmallDevice
    // The editor opens on a printer id ("" for a new one).
    signal openStation(string deviceId)
    signal openSync()

    PrinterListViewModel { id: list }
    Column {
        id: top
        width: parent.width
        spacing: 12
        Text {
            visible: !root.small
            width: parent.width
            text: S.printers
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: 28
            font.weight: Font.Bold
        }
        ButtonContainer {
            objectName: "createPrinterStation"
            width: parent.width
            text: S.createPrinters
            textColor: Theme.primary
            fontSize: root.small ? 16 : Theme.titleMedium
            backgroundColor: "white"
            borderColor: Theme.primary
            borderWidth: 1
            onPressed: root.openStation("")
        }
        ButtonContainer {
            objectName: "syncPrinterProfile"
            width: parent.width
            text: S.syncPrinterProfile
            onPressed: root.openSync()
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: S.createPrintersDesc
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
        }
        Text {
            objectName: "printersEnabled"
            visible: list.rows.length > 0
            width: parent.width
            text: S.printerEnabled
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.weight: Font.DemiBold
        }
    }
    ListView {
        anchors { left: parent.left; right: parent.right; top: top.bottom; topMargin: 12; bottom: parent.bottom }
        clip: true
        spacing: 8
        model: list.rows
        delegate: Rectangle {
            id: row
            required property settingPrinterRow modelData
            objectName: "printerRow_" + row.modelData.name
            width: ListView.view.width
            height: rowText.implicitHeight + 24
            radius: 12
            color: Theme.background
            MouseArea { anchors.fill: parent; onClicked: root.openStation(row.modelData.id) }
            Column {
                id: rowText
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 16 - 44
                spacing: 2
                Text { width: parent.width; text: row.modelData.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Medium }
                Text { width: parent.width; text: row.modelData.connection; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
                Text { visible: row.modelData.detail.length > 0; width: parent.width; text: row.modelData.detail; wrapMode: Text.Wrap; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall }
            }
            MaterialIcon { name: "chevron_right"; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } }
        }
    }
}
