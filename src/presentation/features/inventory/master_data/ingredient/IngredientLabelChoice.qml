import QtQuick
import Pos.Shell
import Pos.Widgets

// One label kind of the label dialogue: its icon, title and subtitle, a finger tall.
InkwellWidget {
    id: choice
    property string icon
    property string title
    property string subtitle
    width: parent ? parent.width : 300
    height: 64
    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: 24
        spacing: 16
        MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: choice.icon; size: 28; color: Theme.primary }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text { text: choice.title; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
            Text { text: choice.subtitle; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.labelLarge }
        }
    }
}
