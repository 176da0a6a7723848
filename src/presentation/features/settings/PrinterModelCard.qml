pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The chosen printer: its name, connection and what kind of printer and paper it is; "Edit"
// (and taps) only for a model the terminal does not know.
Rectangle {
    id: root
    // {name, connection, kind, paper, size, editable}
    property settingPrinterModelCard card
    property bool small: AppHandler.isSmallDevice
    signal tapped()
    // One line of what kind of printer and paper it is.
    component CardLine: Text {
        width: body.width
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSmall
    }
    objectName: "printerModelCard"
    width: parent ? parent.width : 400
    height: body.implicitHeight + 24
    radius: 12
    color: Theme.background
    MouseArea { anchors.fill: parent; enabled: root.card.editable; onClicked: root.tapped() }
    Column {
        id: body
        x: 12; y: 12
        width: parent.width - 24
        spacing: 6
        Row {
            width: parent.width
            spacing: 12
            MaterialIcon { name: "print"; size: root.small ? 40 : 52; color: Theme.primary }
            Column {
                width: parent.width - (root.small ? 40 : 52) - 12 - (edit.visible ? edit.width + 12 : 0)
                anchors.verticalCenter: parent.verticalCenter
                Text {
                    width: parent.width
                    text: root.card.name
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.weight: Font.DemiBold
                }
                Text {
                    objectName: "modelCardConnection"
                    width: parent.width
                    text: root.card.connection
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleSmall
                }
            }
            Text {
                id: edit
                objectName: "modelCardEdit"
                visible: root.card.editable
                anchors.verticalCenter: parent.verticalCenter
                text: S.edit
                color: Theme.primary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.weight: Font.DemiBold
            }
        }
        CardLine { text: root.card.kind }
        CardLine { text: root.card.paper }
        CardLine { text: root.card.size }
    }
}
