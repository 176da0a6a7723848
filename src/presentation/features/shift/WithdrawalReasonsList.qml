pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The shift's pay-outs with their reasons, under a "Reason/Note" tile that opens and closes the
// list (the arrow turns half a turn). It has no scrolling of its own: the summary around it
// scrolls. `rows`: {reason, amountText} per pay-out, in the shift's order (the amounts negated).
Column {
    id: root
    objectName: "withdrawalReasons"
    property var rows: []
    property bool expanded: false
    spacing: 12
    Item {
        objectName: "withdrawalReasonsTile"
        width: root.width
        height: 40
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 40
            elide: Text.ElideRight
            text: S.reasonOrNote
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
        }
        MaterialIcon {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            name: "expand_more"; color: "#7A838C"
            rotation: root.expanded ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 200; easing.type: Easing.InQuad } }
        }
        MouseArea { anchors.fill: parent; onClicked: root.expanded = !root.expanded }
    }
    Column {
        visible: root.expanded
        width: root.width
        spacing: 20
        Repeater {
            model: root.rows
            Item {
                id: line
                required property var modelData
                required property int index
                objectName: "withdrawalReason_" + line.index
                width: root.width
                height: Math.max(reasonText.implicitHeight, amount.implicitHeight)
                Text {
                    id: reasonText
                    width: parent.width - amount.implicitWidth - 16
                    wrapMode: Text.Wrap
                    text: line.modelData.reason
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                }
                Text {
                    id: amount
                    anchors.right: parent.right
                    text: line.modelData.amountText
                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.DemiBold
                }
            }
        }
    }
}
