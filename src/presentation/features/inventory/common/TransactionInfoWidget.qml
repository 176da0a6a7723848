import QtQuick
import Pos.Shell

// One end of a stock movement: an optional grey caption over a chip in the end's colour, its
// text struck through by a line of that colour when the end was deleted.
Item {
    id: root
    property string label
    property string text
    property color color: Theme.text
    property color backgroundColor: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.1)
    property bool isDeleted: false
    // Whole pixels: a layout that rounds a fractional width down would cut the text short.
    implicitWidth: Math.ceil(Math.max(chipText.implicitWidth + 16, caption.visible ? caption.implicitWidth : 0))
    implicitHeight: column.implicitHeight
    Column {
    id: column
    width: root.width
    spacing: 4

    Text {
        id: caption
        objectName: "transLabel"
        width: Math.min(implicitWidth, root.width)
        visible: root.label.length > 0
        text: root.label
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
    Rectangle {
        objectName: "transChip"
        width: Math.min(chipText.implicitWidth + 16, root.width)
        height: chipText.implicitHeight + 8
        radius: 6
        color: root.backgroundColor
        border.width: 1
        border.color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.3)
        Text {
            id: chipText
            objectName: "transChipText"
            anchors.verticalCenter: parent.verticalCenter
            x: 8
            width: parent.width - 16
            text: root.text
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.color
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
        // The strike-through in the end's own colour (a font's strike-out takes the text's
        // colour too, but sits where each font puts it).
        Rectangle {
            objectName: "transStrike"
            visible: root.isDeleted
            x: chipText.x
            width: Math.min(chipText.implicitWidth, chipText.width)
            height: 1.5
            anchors.verticalCenter: chipText.verticalCenter
            color: root.color
        }
    }
    }
}
