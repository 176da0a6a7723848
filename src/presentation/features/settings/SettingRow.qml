import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// One tappable settings row: optional icon, the title filling the row, an arrow or a radio.
InkwellWidget {
    id: row
    property string title
    property string icon
    property bool radio: false
    property bool checked: false
    property real fontSize: 18
    width: parent ? parent.width : 300
    height: 48
    radius: 8
    Row {
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        spacing: 12
        MaterialIcon { visible: row.icon.length > 0; size: 22; name: row.icon; anchors.verticalCenter: parent.verticalCenter }
        Text {
            width: parent.width - 32 - (row.icon.length > 0 ? 32 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: row.title
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: row.fontSize
            font.weight: Font.Medium
        }
        Item {
            width: 20; height: 20
            anchors.verticalCenter: parent.verticalCenter
            SvgIcon { visible: !row.radio; anchors.fill: parent; source: "assets/icons/ic_arrow_right.svg"; color: Theme.text }
            Rectangle {
                visible: row.radio
                anchors.fill: parent
                radius: 10
                border.width: 2
                border.color: row.checked ? Theme.primary : Theme.unselected
                color: "white"
                Rectangle { anchors.centerIn: parent; width: 10; height: 10; radius: 5; color: Theme.primary; visible: row.checked }
            }
        }
    }
}
