import QtQuick
import Pos.Shell
import Pos.Widgets
// A read-only amount field typed through the on-screen keypad: the label above it, a clear
// control, and the error under it. The active field (the one the keypad types into) has a
// border twice as thick in the accent colour.
Column {
    id: field
    property string label
    property string text
    property bool active: true
    property string errorText
    signal activated()
    signal cleared()
    spacing: 6
    Text {
        visible: field.label.length > 0
        width: parent.width
        elide: Text.ElideRight
        text: field.label
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        font.weight: Font.DemiBold
        color: Theme.text
    }
    Rectangle {
        width: parent.width
        height: 56
        radius: 10
        color: "white"
        border.width: field.active ? 2 : 1
        border.color: field.errorText.length > 0 ? Theme.error : (field.active ? Theme.primary : Theme.fieldBorder)
        Text {
            anchors { left: parent.left; leftMargin: 14; right: clear.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideLeft
            text: field.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.weight: Font.DemiBold
            color: Theme.text
        }
        // The box's one tap handler: a tap on the clear mark also empties the field.
        TapHandler {
            onTapped: (point) => {
                field.activated()
                if (clear.visible && clear.contains(clear.mapFromItem(clear.parent, point.position))) field.cleared()
            }
        }
        Item {
            id: clear
            objectName: field.objectName + "Clear"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 44; height: 44
            visible: field.text.length > 0
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.hint }
        }
    }
    Text {
        visible: field.errorText.length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: field.errorText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        color: Theme.error
    }
}
