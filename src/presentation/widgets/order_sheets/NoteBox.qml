import QtQuick
import Pos.Shell
import Pos.Widgets

// An order's note in a bordered box: the note icon and "Note", then the text, which scrolls inside
// the box when it is longer (at most 120 high on tablets). Its users show it only for a note.
Rectangle {
    id: box
    property string note
    property bool small: false
    radius: 8
    border.width: 1
    border.color: Theme.divider
    implicitHeight: box.small ? content.implicitHeight + 24 : Math.min(120, content.implicitHeight + 24)
    clip: true
    Flickable {
        anchors { fill: parent; margins: 12 }
        contentHeight: content.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: content
            width: parent.width
            spacing: 4
            Row {
                spacing: 8
                MaterialIcon { name: "description"; size: box.small ? 24 : 28; color: Theme.text; anchors.verticalCenter: parent.verticalCenter }
                Text { text: S.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
            }
            Text {
                objectName: "noteBoxText"
                width: parent.width
                wrapMode: Text.Wrap
                text: box.note
                color: Theme.icon
                font.family: Theme.fontFamily; font.pixelSize: box.small ? 14 : 16
            }
        }
    }
}
