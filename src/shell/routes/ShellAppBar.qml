import QtQuick
import Pos.Shell
import Pos.Widgets

// The small app bar of the shell's own pages: white, 56 high, a back arrow that pops the page
// when it can, and a one-line title.
Rectangle {
    id: bar
    property string title: ""
    height: 56
    color: "white"

    Item {
        id: back
        objectName: "backButton"
        visible: RootNavigator.depth > 1
        width: 56
        height: 56
        MaterialIcon {
            anchors.centerIn: parent
            name: "arrow_back"
            size: 24
            color: Theme.icon
        }
        MouseArea { anchors.fill: parent; onClicked: RootNavigator.popPage() }
    }
    Text {
        anchors { left: back.right; right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 16 }
        text: bar.title
        elide: Text.ElideRight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.headlineMedium
        font.bold: true
        color: Theme.text
    }
}
