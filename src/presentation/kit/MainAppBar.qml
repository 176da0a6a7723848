import QtQuick
import Pos.Shell

// The app bar of small devices (56 high): back arrow or close mark, title, trailing view.
Rectangle {
    id: root
    property string title
    property bool closeMark: false
    property Component trailing
    signal back()
    implicitHeight: 56
    implicitWidth: 375
    color: "white"
    Row {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 16
        spacing: 8
        Item {
            width: 40; height: parent.height
            SvgIcon { anchors.centerIn: parent; source: root.closeMark ? "assets/icons/app_bar_close.svg" : "assets/icons/ic_app_bar_arrow_back_left.svg" }
            MouseArea { objectName: "appBarBack"; anchors.fill: parent; onClicked: root.back() }
        }
        Text {
            objectName: "appBarTitle"
            width: parent.width - 48 - (trailingSlot.item ? trailingSlot.width + 8 : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.weight: Font.DemiBold
        }
        ComponentSlot { id: trailingSlot; sourceComponent: root.trailing; anchors.verticalCenter: parent.verticalCenter }
    }
}
