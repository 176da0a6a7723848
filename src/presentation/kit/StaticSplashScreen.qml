import QtQuick
import Pos.Shell

// The start-up splash: the logo centred, the spinner 48 units above the bottom; after the first
// layout it waits and then asks to continue, once.
Rectangle {
    id: root
    property string logo: "qrc:/assets/images/app_logo.png"
    property int waitMs: 500
    signal proceed()
    color: "white"
    Image { anchors.centerIn: parent; source: root.logo; width: Math.min(sourceSize.width, parent.width * 0.6); fillMode: Image.PreserveAspectFit }
    LoaderOverlayWidget { color: Theme.primary; anchors.horizontalCenter: parent.horizontalCenter; anchors.bottom: parent.bottom; anchors.bottomMargin: 48 }
    Timer { interval: root.waitMs; running: true; repeat: false; onTriggered: root.proceed() }
}
