pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// A product of the second-generation grids, without a price: the photo with the type badge over
// the name, or the name on the product's own colour (a shop setting). Small devices lay it out
// as a row twice as wide as high. Unavailable products are dimmed and ignore touches.
Item {
    id: tile
    required property int index
    required property string productId
    required property string name
    required property string photo
    required property string badge
    required property string badgeKind
    required property string tileColor
    required property bool unavailable
    property bool compact: false
    property bool larger: true
    property bool colourForm: false
    signal tapped(int row)
    signal longPressed(int row)
    objectName: "productTile_" + tile.productId

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.margins: tile.compact ? 4 : 6
        radius: 12
        color: tile.colourForm && tile.tileColor.length > 0 ? tile.tileColor : Theme.surfaceMuted
        border.width: tile.compact ? 0 : 2
        border.color: Theme.primaryOutline
        opacity: tile.unavailable ? 0.5 : 1

        // Photo form.
        Item {
            visible: !tile.colourForm
            anchors { fill: parent; margins: tile.compact ? 8 : 4 }
            NetworkImageWidget {
                id: picture
                width: tile.compact ? parent.height : parent.width
                height: tile.compact ? parent.height : Math.min(parent.height - 28, parent.width / (tile.larger ? 2.0 : 1.375))
                address: tile.photo
            }
            Text {
                x: tile.compact ? picture.width + 8 : 0
                y: tile.compact ? 0 : parent.height - height - 4
                width: tile.compact ? parent.width - picture.width - 8 : parent.width
                height: tile.compact ? parent.height : implicitHeight
                verticalAlignment: tile.compact ? Text.AlignVCenter : Text.AlignBottom
                wrapMode: tile.compact ? Text.Wrap : Text.NoWrap
                maximumLineCount: tile.compact ? 3 : 1
                elide: Text.ElideRight
                text: tile.name
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14; font.bold: true
            }
        }
        // Colour form.
        Text {
            visible: tile.colourForm
            anchors { fill: parent; leftMargin: 16; rightMargin: 16; topMargin: 8; bottomMargin: 8 }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            maximumLineCount: tile.compact ? 3 : (tile.larger ? 6 : 4)
            elide: Text.ElideRight
            text: tile.name
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 14; font.bold: true
        }
        Rectangle {
            visible: tile.badge.length > 0
            x: tile.compact || tile.colourForm ? 0 : 4
            y: tile.compact || tile.colourForm ? 0 : 4
            height: tile.compact ? 18 : 24
            width: badgeText.implicitWidth + (tile.compact ? 8 : 24)
            radius: tile.compact ? 0 : 8
            color: tile.badgeKind === "service" ? Theme.primaryVeil : Theme.textVeilHalf
            Text { id: badgeText; anchors.centerIn: parent; text: tile.badge; color: "white"; font.family: Theme.fontFamily; font.pixelSize: tile.compact ? 11 : 12 }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !tile.unavailable
            onClicked: tile.tapped(tile.index)
            onPressAndHold: tile.longPressed(tile.index)
        }
    }

    opacity: 0
    transform: Translate { id: rise; y: 30 }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: Math.max(0, Math.min(50 * tile.index, 600)) }
        ParallelAnimation {
            NumberAnimation { target: tile; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
            NumberAnimation { target: rise; property: "y"; to: 0; duration: 400; easing.type: Easing.OutBack }
        }
    }
}
