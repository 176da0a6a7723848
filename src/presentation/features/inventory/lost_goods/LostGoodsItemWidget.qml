pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// One lost-goods report: the ingredient and its warehouse (struck through once deleted) with the
// time at the right, then who reported it and the lost quantity. Slid towards its start it shows
// Balance and Delete. The rows of the list read as one bordered card: the first draws the top
// edge and curved top corners, the last the bottom edge and curved bottom corners.
Item {
    id: root
    required property string reportId
    required property string ingredientName
    required property string warehouseName
    required property bool warehouseDeleted
    required property string timeText
    required property string byText
    required property string quantityText
    required property string unitName
    required property bool isFirst
    required property bool isLast
    property SlideGroup slideGroup: null
    signal tapped()
    signal balanceRequested()
    signal deleteRequested()
    implicitWidth: 800
    implicitHeight: Math.max(72, lines.implicitHeight + 24)

    readonly property real cornerRadius: 12
    readonly property color edgeColor: Theme.divider

    Rectangle {
        id: frame
        anchors.fill: parent
        radius: root.isFirst || root.isLast ? root.cornerRadius : 0
        color: "white"
        border.width: 1
        border.color: root.edgeColor
        // Square corners where the card goes on, with the side edges drawn through them.
        Rectangle {
            visible: root.isFirst && !root.isLast
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: root.cornerRadius
            color: "white"
            Rectangle { width: 1; height: parent.height; color: root.edgeColor }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: root.edgeColor }
        }
        Rectangle {
            visible: !root.isFirst && root.isLast
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: root.cornerRadius
            color: "white"
            Rectangle { width: 1; height: parent.height; color: root.edgeColor }
            Rectangle { anchors.right: parent.right; width: 1; height: parent.height; color: root.edgeColor }
        }
        Rectangle {
            visible: !root.isFirst && !root.isLast
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: "white"
            Rectangle { width: 1; height: 1; color: root.edgeColor }
            Rectangle { anchors.right: parent.right; width: 1; height: 1; color: root.edgeColor }
        }
        // The light divider under every row but the last.
        Rectangle {
            visible: !root.isLast
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 1; rightMargin: 1 }
            height: 1
            color: Theme.rowDivider
        }
        // Inner rows share their top edge with the row above.
        Rectangle {
            visible: !root.isFirst
            anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 1; rightMargin: 1 }
            height: 1
            color: "white"
        }
    }

    SlidableRow {
        id: slider
        objectName: "lostGoodsSlide"
        anchors { fill: parent; leftMargin: 1; rightMargin: 1; topMargin: root.isFirst ? 1 : 0; bottomMargin: root.isLast ? 1 : 1 }
        group: root.slideGroup
        actionFraction: 0.15
        faceColor: "transparent"
        actionsButton: !AppHandler.isSmallDevice
        actions: InventorySlideActions.lostGoods()
        onTapped: root.tapped()
        onTriggered: (key) => { if (key === "balance") root.balanceRequested(); else root.deleteRequested() }

        Rectangle {
            width: slider.faceWidth
            height: slider.height
            radius: frame.radius
            color: "white"
            Column {
                id: lines
                x: 16
                width: parent.width - 32 - slider.buttonRoom
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                Item {
                    width: lines.width
                    height: Math.max(names.implicitHeight, time.implicitHeight)
                    Column {
                        id: names
                        width: parent.width - time.implicitWidth - 12
                        spacing: 2
                        Text {
                            objectName: "lostIngredientName"
                            width: names.width
                            text: root.ingredientName
                            wrapMode: Text.Wrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleSmall
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "lostWarehouseName"
                            width: names.width
                            visible: root.warehouseName.length > 0
                            text: root.warehouseName
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            color: Theme.disabledText
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelMedium
                            font.strikeout: root.warehouseDeleted
                        }
                    }
                    Text {
                        id: time
                        objectName: "lostTime"
                        anchors.right: parent.right
                        text: root.timeText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelMedium
                    }
                }
                Item {
                    width: lines.width
                    height: Math.max(by.implicitHeight, quantity.implicitHeight)
                    Text {
                        id: by
                        objectName: "lostBy"
                        width: parent.width - quantity.implicitWidth - 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.byText
                        elide: Text.ElideRight
                        color: Theme.disabledText
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelMedium
                    }
                    Row {
                        id: quantity
                        objectName: "lostQuantity"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        readonly property string shown: S.lost + " " + root.quantityText + (root.unitName.length > 0 ? " " + root.unitName : "")
                        Text {
                            text: S.lost
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelLarge
                        }
                        Text {
                            objectName: "lostQuantityValue"
                            text: root.quantityText
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelLarge
                            font.weight: Font.Bold
                        }
                        Text {
                            visible: root.unitName.length > 0
                            text: root.unitName
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelLarge
                        }
                    }
                }
            }
        }
    }
}
