pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Widgets

// One row of the order information: icon, grey label, and the value; the seat time counts up
// from its start.
Item {
    id: root
    required property tableOrderInfoRow modelData
    property bool inline: false  // small devices: label left, value at the right end, one line
    implicitHeight: root.inline ? 28 : (root.hasClock ? Math.max(column.implicitHeight, clock.y + clock.height) : column.implicitHeight)
    implicitWidth: 240
    objectName: "info_" + root.modelData.key
    readonly property bool hasClock: root.modelData.hasClock
    readonly property string valueText: root.hasClock ? clock.text : root.modelData.value
    MaterialIcon { id: glyph; name: root.modelData.icon; size: 22; color: Theme.textSecondary; y: root.inline ? 3 : 2 }
    Column {
        id: column
        visible: !root.inline
        anchors { left: glyph.right; leftMargin: 12; right: parent.right }
        spacing: 2
        Text { text: root.modelData.label; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text { visible: !root.hasClock; width: parent.width; wrapMode: Text.Wrap; text: root.modelData.value; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
    }
    CountUpTime {
        id: clock
        objectName: "seatClock"
        visible: root.hasClock
        x: root.inline ? root.width - width : glyph.width + 12
        y: root.inline ? 4 : 22
        startTime: root.hasClock ? root.modelData.clock : new Date()
    }
    Row {
        visible: root.inline
        anchors { left: glyph.right; leftMargin: 8; right: parent.right; verticalCenter: glyph.verticalCenter }
        Text { id: inlineLabel; text: root.modelData.label; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
        Text {
            visible: !root.hasClock
            width: parent.width - inlineLabel.width
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: root.modelData.value
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Medium
        }
    }
}
