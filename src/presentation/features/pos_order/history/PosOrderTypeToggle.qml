pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell

// The service type: All, Dine in, To go, each in its own colours; the selected one is outlined.
// Each choice is a finger tall (44 px) on every canvas.
Rectangle {
    id: root
    property var types: []    // {key, title, selected, tone}
    property bool small: false
    signal picked(string key)
    objectName: "typeToggle"
    implicitWidth: row.implicitWidth + 8
    implicitHeight: 52
    radius: 10
    color: "white"
    Row {
        id: row
        anchors.centerIn: parent
        height: parent.height - 8
        spacing: 4
        Repeater {
            model: root.types
            Rectangle {
                id: item
                required property orderTypeChoice modelData
                objectName: "type_" + item.modelData.key
                height: row.height
                width: (root.small ? (root.width - 16) / 3 : label.implicitWidth + 32)
                radius: 8
                color: Theme.toneSurface(item.modelData.tone)
                border.width: 1
                border.color: item.modelData.selected ? Theme.toneInk(item.modelData.tone) : Theme.toneSurface(item.modelData.tone)
                Text {
                    id: label
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, item.width - 8)
                    elide: Text.ElideRight
                    text: item.modelData.title
                    color: Theme.toneInk(item.modelData.tone)
                    font.family: Theme.fontFamily
                    font.pixelSize: root.small ? Theme.labelMedium : Theme.labelLarge
                    font.weight: Font.Medium
                }
                MouseArea { anchors.fill: parent; onClicked: root.picked(item.modelData.key) }
            }
        }
    }
}
