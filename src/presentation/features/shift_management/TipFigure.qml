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
    implicitHeight: Math.max(glyph.height, column.implicitHeight)
    Rectangle {
        id: glyph
        width: 36
        height: 36
        radius: 10
        color: "#FFF2EB"
        anchors.verticalCenter: parent.verticalCenter
        MaterialIcon { anchors.centerIn: parent; name: root.icon; size: 20; color: Theme.primary }
    }
    Column {
        id: column
        anchors { left: glyph.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 2
        Text {
            width: parent.width
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            color: "#7A838C"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
        }
        Text {
            objectName: root.valueName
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
