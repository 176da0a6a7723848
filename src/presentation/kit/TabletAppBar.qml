import QtQuick
import Pos.Shell

// The app bar of tablets and desktops (100 high, 72 compact): white, bottom corners rounded;
// leading view, back tile, title, trailing view.
Item {
    id: root
    property string title
    property bool compact: false
    property bool showBack: true
    property Component leading
    property Component trailing
    signal back()
    implicitHeight: compact ? 72 : 100
    implicitWidth: 1280
    Rectangle { anchors.fill: parent; color: "white"; radius: 16 }
    Rectangle { width: parent.width; height: 16; color: "white" }
    Row {
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        spacing: 16
        ComponentSlot { id: leadingSlot; sourceComponent: root.leading; anchors.verticalCenter: parent.verticalCenter }
        Rectangle {
            id: backTile
            visible: root.showBack
            width: root.compact ? 40 : 48; height: width; radius: 12
            color: Theme.background
            anchors.verticalCenter: parent.verticalCenter
            SvgIcon { anchors.centerIn: parent; source: "assets/icons/app_bar_arrow_back_16.svg" }
            MouseArea { objectName: "tabletBack"; anchors.fill: parent; onClicked: root.back() }
        }
        Text {
            width: parent.width - (leadingSlot.item ? leadingSlot.width + 16 : 0) - (root.showBack ? backTile.width + 16 : 0)
                   - (trailingSlot.item ? trailingSlot.width + 16 : 0)
            // A title too long for one line takes a second one, smaller where it must, rather
            // than losing its last words.
            height: root.height - 8
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            text: root.title
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            minimumPixelSize: 14
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: root.compact ? Theme.displaySmall : Theme.displayMedium
            font.weight: Font.Bold
        }
        ComponentSlot { id: trailingSlot; sourceComponent: root.trailing; anchors.verticalCenter: parent.verticalCenter }
    }
}
