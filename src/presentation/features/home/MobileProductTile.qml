pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// A product row of the small-device home: the picture with the type badge, the name, two lines
// of description and the price; at the end an orange pill with the count in the cart, or a
// plus. Unavailable products are dimmed and ignore touches.
Rectangle {
    id: tile
    required property int index
    required property string productId
    required property string name
    required property string photo
    required property string description
    required property string priceText
    required property string oldPriceText
    required property string badge
    required property string badgeKind
    required property string inCartText
    required property bool unavailable
    signal tapped(int row)
    signal longPressed(int row)
    objectName: "productTile_" + tile.productId
    height: 96
    radius: 12
    color: Theme.surfaceMuted
    opacity: tile.unavailable ? 0.5 : 1

    Item {
        id: picture
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: 8 }
        width: height
        NetworkImageWidget { anchors.fill: parent; address: tile.photo }
        Rectangle {
            visible: tile.badge.length > 0
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 18
            color: tile.badgeKind === "service" ? Theme.primaryVeil : Theme.textVeilHalf
            Text { anchors.centerIn: parent; width: Math.min(implicitWidth, parent.width - 4); elide: Text.ElideRight; text: tile.badge; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 11 }
        }
    }
    Column {
        // The words keep clear of the pill.
        anchors { left: picture.right; leftMargin: 12; right: pill.left; rightMargin: 8; top: parent.top; topMargin: 8 }
        spacing: 2
        Text {
            width: parent.width
            text: tile.name
            elide: Text.ElideRight
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
        }
        Text {
            width: parent.width
            text: tile.description
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 12
        }
    }
    Row {
        anchors { left: picture.right; leftMargin: 12; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 4
        Text { objectName: "tilePrice"; text: tile.priceText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
        Text { visible: tile.oldPriceText.length > 0; text: tile.oldPriceText; font.strikeout: true; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 12; anchors.verticalCenter: parent.verticalCenter }
    }
    // The count in the cart or the plus: a finger's size (44 px) at least.
    Rectangle {
        id: pill
        objectName: "tileCartPill"
        anchors { right: parent.right; rightMargin: 12; bottom: parent.bottom; bottomMargin: 8 }
        height: 44
        width: Math.max(44, tile.inCartText.length > 0 ? pillText.implicitWidth + 24 : 44)
        radius: 22
        color: Theme.primary
        Text { id: pillText; visible: tile.inCartText.length > 0; anchors.centerIn: parent; text: tile.inCartText; color: "white"; font.family: Theme.fontFamily; font.pixelSize: 14; font.weight: Font.DemiBold }
        MaterialIcon { visible: tile.inCartText.length === 0; anchors.centerIn: parent; name: "add"; size: 22; color: "white" }
    }
    MouseArea {
        anchors.fill: parent
        enabled: !tile.unavailable
        onClicked: tile.tapped(tile.index)
        onPressAndHold: tile.longPressed(tile.index)
    }
}
