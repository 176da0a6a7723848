import QtQuick
import Pos.Shell
import Pos.Widgets

// A square tile of the menu or category grid (second-generation home): the image above the
// name, or the name on the entry's own colour. Unavailable entries are dimmed and ignore taps.
// Tiles come in from the left one after another.
Rectangle {
    id: root
    property string name
    property string imageUrl
    property string tileColor
    property color fallbackColor: Theme.surfaceMuted
    property bool showImage: true
    property bool bordered: false
    property bool unavailable: false
    property int position: 0
    signal tapped()
    radius: 12
    color: !root.showImage && root.tileColor.length > 0 ? root.tileColor : root.fallbackColor
    border.width: root.bordered ? 1 : 0
    border.color: Theme.unselected
    opacity: 0

    NetworkImageWidget {
        visible: root.showImage
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: imageName.top; margins: 1 }
        address: root.imageUrl
    }
    Text {
        id: imageName
        visible: root.showImage
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.name
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
    }
    Text {
        visible: !root.showImage
        anchors { fill: parent; margins: 12 }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: root.name
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
    }
    MouseArea { anchors.fill: parent; enabled: !root.unavailable; onClicked: root.tapped() }

    transform: Translate { id: shift; x: -50 }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 50 * root.position }
        ParallelAnimation {
            NumberAnimation { target: root; property: "opacity"; to: root.unavailable ? 0.5 : 1; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: shift; property: "x"; to: 0; duration: 400; easing.type: Easing.OutBack }
        }
    }
}
