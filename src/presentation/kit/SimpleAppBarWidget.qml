import QtQuick
import Pos.Shell

// The bar of nested setup panels: a 48 x 48 grey tile (close or back), the title, a trailing row.
Rectangle {
    id: root
    property string title
    property bool closeMark: false
    property Component trailing
    signal back()
    implicitHeight: 72
    implicitWidth: 600
    color: "white"
    Row {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        Rectangle {
            width: 48; height: 48; radius: 12; color: Theme.background
            anchors.verticalCenter: parent.verticalCenter
            SvgIcon { anchors.centerIn: parent; source: root.closeMark ? "assets/icons/bottom_sheet_close.svg" : "assets/icons/app_bar_arrow_back_16.svg" }
            MouseArea { anchors.fill: parent; onClicked: root.back() }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.displaySmall
            font.weight: Font.Bold
        }
        ComponentSlot { sourceComponent: root.trailing; anchors.verticalCenter: parent.verticalCenter }
    }
}
