import QtQuick
import Pos.Shell
import Pos.Widgets

// The floating cart summary of the small-device homes: on a white band, an orange bar with the
// bag, "Ordered" over the item count, and the total; a tap opens the cart. It slides up and
// fades in when it appears.
Rectangle {
    id: bar
    objectName: "floatingCartBar"
    property string countText
    property string totalText
    signal tapped()
    height: 88
    color: "white"
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.top }
        height: 8
        gradient: Gradient { GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.shadowFaint } }
    }
    Rectangle {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 12; bottomMargin: 12 }
        radius: 16
        color: Theme.primary
        Rectangle {
            id: bag
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            width: 40; height: 40; radius: 8
            color: "white"
            MaterialIcon { anchors.centerIn: parent; name: "shopping_cart"; size: 22; color: Theme.primary }
        }
        Column {
            anchors { left: bag.right; leftMargin: 16; verticalCenter: parent.verticalCenter }
            Text { text: S.ordered; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 10 }
            Text { objectName: "cartBarCount"; text: bar.countText; color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        }
        Text {
            objectName: "cartBarTotal"
            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
            text: bar.totalText
            color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
        }
        MouseArea { anchors.fill: parent; onClicked: bar.tapped() }
    }
    transform: Translate { id: slide; y: 0 }
    onVisibleChanged: if (bar.visible) entrance.restart()
    Component.onCompleted: if (bar.visible) entrance.restart()
    ParallelAnimation {
        id: entrance
        NumberAnimation { target: bar; property: "opacity"; from: 0; to: 1; duration: 300 }
        NumberAnimation { target: slide; property: "y"; from: bar.height / 2; to: 0; duration: 300; easing.type: Easing.OutCubic }
    }
}
