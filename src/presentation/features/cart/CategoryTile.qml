import QtQuick
import Pos.Shell
import Pos.Widgets

// A category of the category strip: twice as wide as high, orange border while selected; an
// unavailable category is dimmed and ignores taps. Tiles come in one after another.
Rectangle {
    id: root
    property string name
    property string imageUrl
    property int position: 0
    property bool selected: false
    property bool unavailable: false
    property bool showImage: false
    signal tapped()
    implicitHeight: 64
    implicitWidth: root.implicitHeight * 2
    radius: 12
    color: Theme.surfaceMuted
    border.width: root.selected ? 2 : 0
    border.color: Theme.primary
    opacity: 0

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        NetworkImageWidget {
            visible: root.showImage
            width: parent.width
            height: root.showImage ? parent.height - nameRow.height - 4 : 0
            address: root.imageUrl
        }
        Row {
            id: nameRow
            anchors.horizontalCenter: parent.horizontalCenter
            height: root.showImage ? 24 : parent.height
            spacing: root.selected ? 10 : 0
            MaterialIcon {
                visible: root.selected
                anchors.verticalCenter: parent.verticalCenter
                name: "arrow_back"; size: 20; color: Theme.primary
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, root.width - 16 - (root.selected ? 30 : 0))
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignHCenter
                text: root.name
                color: root.selected ? Theme.primary : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: 16; font.bold: true
            }
        }
    }
    MouseArea { anchors.fill: parent; enabled: !root.unavailable; onClicked: root.tapped() }

    transform: Translate { id: shift; y: -20 }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 50 * root.position }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: root.unavailable ? 0.5 : 1; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: shift; property: "y"; to: 0; duration: 400; easing.type: Easing.OutCubic }
        }
    }
}
