pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The sold products or add-ons of the shift in the order received: a list on the desktop, a grid
// of two columns on small devices; placeholders while the shift loads, a picture when empty.
Item {
    id: root
    property var items: []
    property bool loading: false
    property bool small: AppHandler.isSmallDevice
    readonly property real cellWidth: small ? width / 2 - 4 : width
    readonly property real cellHeight: small ? cellWidth / 3.2 : 56

    GridView {
        id: grid
        objectName: "soldItemList"
        anchors.fill: parent
        visible: root.loading || root.items.length > 0
        clip: true
        interactive: !root.loading
        cellWidth: root.small ? root.width / 2 : root.width
        cellHeight: root.cellHeight + 8
        model: root.loading ? (root.small ? 6 : 4) : root.items
        delegate: Item {
            id: cell
            required property shiftSoldLine modelData
            required property int index
            width: root.cellWidth
            height: root.cellHeight
            Skeleton { visible: root.loading; anchors.fill: parent; radius: 10 }
            Rectangle {
                visible: !root.loading
                anchors.fill: parent
                radius: 10
                color: Theme.surfaceMuted
                Text {
                    objectName: "soldItemName"
                    anchors { left: parent.left; leftMargin: 12; right: qty.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: root.loading ? "" : cell.modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily; font.pixelSize: root.small ? Theme.bodyMedium : Theme.bodyLarge
                    color: Theme.text
                }
                Rectangle {
                    id: qty
                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                    width: Math.max(height, qtyText.implicitWidth + 12)
                    height: parent.height - 12
                    radius: 8
                    color: "white"
                    Text {
                        id: qtyText
                        objectName: "soldItemQuantity"
                        anchors.centerIn: parent
                        text: root.loading ? "" : cell.modelData.quantity
                        font.family: Theme.fontFamily; font.pixelSize: root.small ? Theme.bodyMedium : Theme.bodyLarge; font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
        }
    }
    EmptyPicture {
        visible: !root.loading && root.items.length === 0
        anchors.centerIn: parent
    }
}
