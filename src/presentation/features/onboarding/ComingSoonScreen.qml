import QtQuick
import Pos.Features.Onboarding
import Pos.App
import Pos.Widgets
import Pos.Shell

// A feature not offered on this device yet: a moving picture, the message and a back button,
// centred on a white page. The caller gives the message and what "back" does (the kitchen
// display and the serving screen sign out on small devices).
Rectangle {
    id: root
    objectName: "comingSoonScreen"
    property string message: S.featureUnavailable
    // Called with no arguments when the back button is tapped.
    signal backRequested()
    color: "white"

    Column {
        anchors.centerIn: parent
        width: root.width - 48
        spacing: 24

        // The animated picture: 80% of the width, kept inside the page on wide screens.
        Item {
            objectName: "comingSoonPicture"
            width: Math.min(root.width * 0.8, root.height * 0.4)
            height: width * 0.75
            anchors.horizontalCenter: parent.horizontalCenter
            Rectangle {
                anchors.centerIn: parent
                width: parent.height
                height: width
                radius: width / 2
                color: Theme.primarySurface
            }
            MaterialIcon {
                id: tool
                anchors.centerIn: parent
                name: "construction"
                size: parent.height * 0.55
                color: Theme.primary
                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    running: tool.visible
                    NumberAnimation { from: -12; to: 12; duration: 700; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 12; to: -12; duration: 700; easing.type: Easing.InOutSine }
                }
            }
        }
        Text {
            objectName: "comingSoonMessage"
            width: parent.width
            text: root.message
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.family: Theme.fontFamily
            font.pixelSize: 18
            color: Theme.text
        }
        ButtonGoBack {
            objectName: "comingSoonBack"
            screenWidth: root.width
            width: Math.max(implicitWidth, 160)
            height: Math.max(implicitHeight, 48)
            anchors.horizontalCenter: parent.horizontalCenter
            onPressed: root.backRequested()
        }
    }
}
