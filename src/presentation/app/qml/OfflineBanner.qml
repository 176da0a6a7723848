import QtQuick
import Pos.Shell

// The banner at the top of the current page while the connection is lost.
Item {
    id: banner
    objectName: "offlineBanner"
    visible: ConnectionBanner.offline
    height: visible ? 40 : 0

    Row {
        anchors.centerIn: parent
        spacing: 8
        Rectangle {
            // The "information" outline icon.
            width: 18
            height: 18
            radius: 9
            color: "transparent"
            border.color: Theme.warning
            border.width: 1.6
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.centerIn: parent
                text: "i"
                color: Theme.warning
                font.family: Theme.fontFamily
                font.pixelSize: 12
                font.bold: true
            }
        }
        Text {
            objectName: "offlineBannerText"
            text: ShellTexts.noInternet
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
