import QtQuick
import Pos.Shell

// An option of an expandable panel: the name in a pill, dark while chosen; a light grey face in
// the option-group form, white with an outline in a combo item's form. A disabled chip is dimmed
// and takes no tap. With no cell width it is as wide as its name (at least 60).
Rectangle {
    id: chip
    property string name
    property bool selected: false
    property bool disabled: false
    property bool lightForm: true
    property real cellWidth: 0
    signal tapped()
    width: chip.cellWidth > 0 ? chip.cellWidth : Math.max(60, chipText.implicitWidth + 32)
    height: chip.lightForm ? 44 : 40
    radius: height / 2
    opacity: chip.disabled ? 0.5 : 1
    color: chip.selected ? Theme.text : (chip.lightForm ? Theme.surfaceMuted : "white")
    border.width: chip.lightForm ? 0 : 1
    border.color: Theme.divider
    Text {
        id: chipText
        anchors.centerIn: parent
        width: Math.min(implicitWidth, chip.width - 16)
        elide: Text.ElideRight
        text: chip.name
        color: chip.selected ? "white" : Theme.text
        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
    }
    MouseArea { anchors.fill: parent; enabled: !chip.disabled; onClicked: chip.tapped() }
}
