import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell

// One row of the kit's picker: 48 px high, the kit's type, a check mark on the chosen row.
MenuItem {
    id: root
    // The check mark: a checkable row's own state, or set by a list that marks its chosen row
    // without letting a tap toggle it.
    property bool chosen: root.checkable && root.checked
    implicitHeight: 48
    implicitWidth: Math.max(160, label.implicitWidth + 24 + (root.checkable || root.chosen ? 32 : 0))
    font.family: Theme.fontFamily
    font.pixelSize: Theme.titleMedium
    indicator: null
    contentItem: Item {
        Text {
            id: label
            anchors { left: parent.left; leftMargin: 12; right: mark.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            text: root.text
            elide: Text.ElideRight
            color: root.enabled ? Theme.text : Theme.hint
            font: root.font
        }
        MaterialIcon {
            id: mark
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            visible: root.chosen
            width: visible ? 20 : 0
            name: "check"
            size: 20
            color: Theme.primary
        }
    }
    background: Rectangle {
        radius: 8
        color: root.highlighted || root.down ? Theme.background : "transparent"
    }
}
