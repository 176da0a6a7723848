pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell

// The products sold in the shift, by category: a header with the item count, then one block per
// category that sold something (its name, then its products). Placeholders while the shift
// loads, the empty picture without categories.
Item {
    id: root
    objectName: "soldProductListWidget"
    required property ShiftSoldInfoModel model

    SoldPlaceholderGrid { visible: root.model.loading; width: root.width }
    EmptyPicture {
        visible: !root.model.loading && root.model.categories.length === 0
        anchors.centerIn: parent
    }
    Item {
        id: header
        visible: !root.model.loading && root.model.categories.length > 0
        width: root.width
        height: 40
        Text {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; right: badge.left; rightMargin: 8 }
            text: S.soldItemTab
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
            color: Theme.text
        }
        Rectangle {
            id: badge
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            height: 32
            width: Math.max(height, badgeText.implicitWidth + 16)
            radius: 16
            color: Theme.primary
            Text {
                id: badgeText
                objectName: "soldItemCount"
                anchors.centerIn: parent
                text: root.model.itemQuantity
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold
                color: "white"
            }
        }
    }
    ListView {
        id: list
        objectName: "soldProductList"
        visible: header.visible
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: 8; bottom: parent.bottom }
        clip: true
        spacing: 12
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.loading ? [] : root.model.categories
        delegate: Column {
            id: category
            required property shiftMgmSoldCategory modelData
            width: list.width
            spacing: 8
            Text {
                objectName: "soldCategoryName"
                width: parent.width
                text: category.modelData.name
                elide: Text.ElideRight
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                color: Theme.textSecondary
            }
            Repeater {
                model: category.modelData.products
                delegate: Rectangle {
                    id: product
                    required property shiftMgmSoldLine modelData
                    objectName: "soldProductRow"
                    width: category.width
                    height: 56
                    radius: 10
                    color: Theme.surfaceMuted
                    Text {
                        objectName: "soldProductName"
                        anchors { left: parent.left; leftMargin: 12; right: box.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: product.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                        color: Theme.text
                    }
                    SoldQuantityBox {
                        id: box
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        height: parent.height - 12
                        text: product.modelData.quantity
                    }
                }
            }
        }
    }
}
