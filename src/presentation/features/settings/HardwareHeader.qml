pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// The header of a hardware setup page: a back (or close) tile, the title, an optional trailing
// view. Small devices get the taller app-bar look.
Rectangle {
    id: root
    property string title
    property bool closeMark: false
    property bool small: AppHandler.isSmallDevice
    property Component trailing
    signal back()
    width: parent ? parent.width : 400
    height: small ? 56 : 72
    color: "white"
    Rectangle {
        id: tile
        objectName: "editorBack"
        x: root.small ? 8 : 12
        anchors.verticalCenter: parent.verticalCenter
        width: root.small ? 44 : 48; height: width; radius: 12
        color: Theme.background
        MaterialIcon { anchors.centerIn: parent; size: 22; name: root.closeMark ? "close" : "arrow_back" }
        MouseArea { anchors.fill: parent; onClicked: root.back() }
    }
    Text {
        objectName: "editorTitle"
        anchors { left: tile.right; leftMargin: 12; right: trail.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.title
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.small ? Theme.headlineSmall : Theme.displaySmall
        font.weight: Font.Bold
    }
    ComponentSlot {
        id: trail
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        sourceComponent: root.trailing
    }
}
