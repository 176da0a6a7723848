import QtQuick
import Pos.App
import Pos.Shell
import Pos.Widgets

// The banner at the top of the current page while the connection is lost.
Item {
    id: banner
    objectName: "offlineBanner"
    visible: ConnectionBanner.offline
    height: visible ? 40 : 0

    Row {
        anchors.centerIn: parent
        spacing: 8
        MaterialIcon {
            name: "info_outline"
            size: 20
            color: Theme.warning
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "offlineBannerText"
            text: S.noInternet
            color: Theme.warning
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
