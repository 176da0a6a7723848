pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.PosOrder
import Pos.Shell
import Pos.Widgets

// The compact action buttons of an order card: print (an icon), then the status's actions in
// their colours; a disabled one keeps its place in grey. On small devices they share the width.
Row {
    id: root
    property var actions: []   // {key, label, enabled, look}
    property bool small: false
    signal picked(string key)
    objectName: "cardActions"
    spacing: 8
    function faceOf(look: string, enabled: bool): color {
        if (!enabled) return Theme.divider
        if (look === "cardRed") return Theme.warning
        if (look === "cardOrange") return Theme.primary
        if (look === "cardBlue") return Theme.info
        if (look === "cardGreen") return Theme.success
        return Theme.surfaceMuted
    }
    Repeater {
        id: buttons
        model: root.actions
        Rectangle {
            id: button
            required property orderActionRow modelData
            objectName: "cardAction_" + button.modelData.key
            readonly property bool iconOnly: button.modelData.label.length === 0
            width: root.small ? (root.width - root.spacing * (buttons.count - 1)) / Math.max(1, buttons.count)
                              : (button.iconOnly ? 44 : label.implicitWidth + 28)
            height: 44
            radius: 10
            color: root.faceOf(button.modelData.look, button.modelData.enabled)
            MaterialIcon {
                visible: button.iconOnly
                anchors.centerIn: parent
                name: "print"
                size: 20
                color: button.modelData.enabled ? Theme.text : Theme.unselected
            }
            Text {
                id: label
                visible: !button.iconOnly
                anchors.centerIn: parent
                width: Math.min(implicitWidth, button.width - 8)
                elide: Text.ElideRight
                text: button.modelData.label
                color: button.modelData.enabled ? "white" : Theme.unselected
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelLarge
                font.weight: Font.DemiBold
            }
            MouseArea { anchors.fill: parent; enabled: button.modelData.enabled; onClicked: root.picked(button.modelData.key) }
        }
    }
}
