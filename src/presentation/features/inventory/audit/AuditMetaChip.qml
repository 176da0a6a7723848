import QtQuick
import Pos.Shell
import Pos.Widgets

// A detail of an audit row: a small icon and its text in the chip's colour, struck through when
// what it names is gone.
Row {
    id: chip
    property string icon
    property string text
    property color tint: Theme.textSecondary
    property bool struck: false
    spacing: 4
    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: chip.icon; size: 14; color: chip.tint }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: chip.text
        color: chip.tint
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
        font.strikeout: chip.struck
    }
}
