pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// One product of the grid: picture with the type badge, name and price (the plain price struck
// through beside a discounted one). Unavailable products are dimmed and ignore touches.
Item {
    id: tile
    required property int index
    required property string productId
    required property string name
    required property string photo
    required property string priceText
    required property string oldPriceText
    required property string badge
    required property string badgeKind
    required property bool unavailable
    property bool larger: false
    signal tapped(int row)
    signal longPressed(int row)
    objectName: "productTile_" + tile.productId

    Rectangle {
        anchors.fill: parent
        anchors.margins: 8
        radius: 12
        color: Theme.surfaceMuted
        opacity: tile.unavailable ? 0.5 : 1

        Column {
            id: content
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
            spacing: 12
            Item {
                width: parent.width
                height: width
                NetworkImageWidget {
                    anchors.fill: parent
                    address: tile.photo
                    layer.enabled: false
                }
                Rectangle {
                    visible: tile.badge.length > 0
                    color: tile.badgeKind === "service" ? Theme.primaryVeil : Theme.textVeilHalf
                    height: 24
                    width: badgeText.implicitWidth + 24
                    radius: 8
                    Text {
                        id: badgeText
                        anchors.centerIn: parent
                        text: tile.badge
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
            Text {
                width: parent.width
                text: tile.name
                wrapMode: Text.Wrap
                maximumLineCount: tile.larger ? 4 : 2
                elide: Text.ElideRight
                color: Theme.text
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                font.pixelSize: tile.larger ? 16 : 14
            }
        }
        Row {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            spacing: 4
            Text {
                objectName: "tilePrice"
                text: tile.priceText
                color: Theme.text
                font.family: Theme.fontFamily
                font.weight: Font.DemiBold
                font.pixelSize: tile.larger ? 16 : 14
            }
            Text {
                visible: tile.oldPriceText.length > 0
                anchors.baseline: parent.children[0].baseline
                text: tile.oldPriceText
                font.strikeout: true
                color: Theme.hint
                font.family: Theme.fontFamily
                font.pixelSize: tile.larger ? 14 : 12
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: !tile.unavailable
            onClicked: tile.tapped(tile.index)
            onPressAndHold: tile.longPressed(tile.index)
        }
    }
}
