import QtQuick
import Pos.Shell
import Pos.Widgets

// A small grey icon and label heading an input of a counted-ingredient card.
Row {
    id: label
    property string icon
    property string text
    spacing: 4
    MaterialIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: label.icon
        size: 14
        color: Theme.disabledText
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        width: label.width - 18
        text: label.text
        elide: Text.ElideRight
        color: Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
