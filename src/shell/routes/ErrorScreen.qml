import QtQuick
import Pos.Shell

// The page of a name the route table lacks, or of a wrong argument record.
Rectangle {
    objectName: "errorScreen"
    color: "white"
    ShellAppBar { id: bar; anchors { left: parent.left; right: parent.right; top: parent.top } }
    Text {
        objectName: "pageNotFoundText"
        anchors.centerIn: parent
        text: S.pageNotFound
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        color: Theme.text
    }
}
