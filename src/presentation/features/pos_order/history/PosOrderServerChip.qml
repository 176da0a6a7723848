import QtQuick
import Pos.Shell
import Pos.Widgets

// The server of an order: orange with an edit mark and tappable when the order may change owner,
// grey and inert otherwise.
Rectangle {
    id: chip
    property string name
    property bool editable: false
    property real maxWidth: 200
    signal tapped()
    objectName: "serverChip"
    visible: chip.name.length > 0
    implicitHeight: 32
    implicitWidth: Math.min(chip.maxWidth, chipText.implicitWidth + (chip.editable ? 44 : 24))
    radius: 16
    color: chip.editable ? Theme.primarySurface : Theme.surfaceMuted
    Row {
        anchors.centerIn: parent
        spacing: 4
        Text {
            id: chipText
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, chip.maxWidth - (chip.editable ? 44 : 24))
            elide: Text.ElideRight
            text: chip.name
            color: chip.editable ? Theme.primary : Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelLarge
            font.weight: Font.Medium
        }
        MaterialIcon { visible: chip.editable; anchors.verticalCenter: parent.verticalCenter; name: "edit"; size: 16; color: Theme.primary }
    }
    MouseArea {
        objectName: "serverChipArea"
        anchors.fill: parent
        anchors.margins: -6
        enabled: chip.editable
        onClicked: chip.tapped()
    }
}
