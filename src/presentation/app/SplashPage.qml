import QtQuick
import Pos.App
import QtQuick.Controls.Basic
import Pos.Shell

// The splash: the logo in the middle of a white page and a spinner near the bottom while the
// initial load runs. Its logic is the C++ Splash controller.
Rectangle {
    id: splash
    objectName: "splashPage"
    color: "white"

    Image {
        objectName: "splashLogo"
        anchors.centerIn: parent
        source: "qrc:/assets/images/app_logo.png"
        width: 200
        height: 200
        fillMode: Image.PreserveAspectFit
        // Linear filtering, as on the start window: at this size a mipmapped logo looks the same
        // and costs a software renderer tens of milliseconds before the first frame.
        smooth: true
    }

    // Orange on the white page (a white spinner would not show).
    FoldingCube {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 48 }
        size: 24
        color: Theme.primary
    }

    Timer {
        id: logoTimer
        interval: 500
        onTriggered: Splash.logoTimeOver()
    }

    // The load and the logo time start with the first frame the window draws (the window may be
    // shown well after the page is made), so the logo is seen for the whole 500 ms.
    property bool begun: false
    function begin() {
        if (splash.begun) return
        splash.begun = true
        Splash.start()
        logoTimer.start()
    }
    Connections {
        target: splash.Window.window
        enabled: !splash.begun
        // On the GUI thread, as each frame is about to be drawn.
        function onAfterAnimating() { Qt.callLater(splash.begin) }
    }
    Component.onDestruction: if (Splash) Splash.detach()

    Popup {
        objectName: "updateDialog"
        anchors.centerIn: parent
        width: 440
        modal: true
        closePolicy: Popup.NoAutoClose
        visible: Splash.updateRequired
        padding: 24
        background: Rectangle { color: "white"; radius: 12 }
        contentItem: Column {
            spacing: 16
            Text {
                text: S.appUpdateTitle
                font.family: Theme.fontFamily
                font.pixelSize: Theme.displaySmall
                font.bold: true
                color: Theme.text
                width: parent.width
                wrapMode: Text.Wrap
            }
            Text {
                text: S.appUpdateDescription
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                color: Theme.text
                width: parent.width
                wrapMode: Text.Wrap
            }
            Button {
                id: updateButton
                objectName: "updateButton"
                width: parent.width
                height: 48
                text: S.update
                onClicked: Splash.openUpdateAddress()
                background: Rectangle { color: Theme.primary; radius: 12 }
                contentItem: Text {
                    text: updateButton.text
                    color: "white"
                    font.family: Theme.fontFamily
                    font.pixelSize: 16
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }
}
