import QtQuick
import Pos.Shell
import Pos.Widgets

// A figure of the tip breakdown: its icon, then its label above its money value.
Item {
    id: root
    property string icon
    property string label
    property string value
    property string valueName
    property bool compact: AppHandler.isSmallDevice
    implicitHeight: Math.max(glyph.height, column.implicitHeight)
    // The width the figure needs: its value on one line, its label on at most two.
    readonly property real naturalWidth: glyph.width + (root.compact ? 8 : 10)
                                         + Math.max(valueText.implicitWidth, labelText.implicitWidth / 2 + 16)
    Rectangle {
        id: glyph
        width: root.compact ? 28 : 36
        height: width
        radius: 10
        color: Theme.primarySurface
        anchors.verticalCenter: parent.verticalCenter
        MaterialIcon { anchors.centerIn: parent; name: root.icon; size: root.compact ? 16 : 20; color: Theme.primary }
    }
    Column {
        id: column
        anchors { left: glyph.right; leftMargin: root.compact ? 8 : 10; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2
        Text {
            id: labelText
            width: parent.width
            text: root.label
            elide: Text.ElideRight
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            color: Theme.textSecondary
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        Text {
            id: valueText
            objectName: root.valueName
            visible: root.value.length > 0
            width: parent.width
            text: root.value
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            font.weight: Font.DemiBold
        }
    }
}
