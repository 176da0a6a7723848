pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell

// The add-ons sold in the shift: a grid of two columns, the name on up to two lines and the
// quantity box. Placeholders while the shift loads, the empty picture without add-ons.
Item {
    id: root
    objectName: "toppingListWidget"
    required property ShiftSoldInfoModel model

    SoldPlaceholderGrid { visible: root.model.loading; width: root.width }
    EmptyPicture {
        visible: !root.model.loading && root.model.toppings.length === 0
        anchors.centerIn: parent
    }
    GridView {
        id: grid
        objectName: "toppingGrid"
        visible: !root.model.loading && root.model.toppings.length > 0
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 2
        cellHeight: 76
        model: root.model.loading ? [] : root.model.toppings
        delegate: Item {
            id: cell
            required property shiftMgmSoldLine modelData
            required property int index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                objectName: "toppingCell"
                x: cell.index % 2 === 0 ? 0 : 6
                width: cell.width - 6
                height: cell.height - 12
                radius: 10
                color: Theme.surfaceMuted
                Text {
                    objectName: "toppingName"
                    anchors { left: parent.left; leftMargin: 12; right: box.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: cell.modelData.name
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    color: Theme.text
                }
                SoldQuantityBox {
                    id: box
                    anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                    height: 44
                    text: cell.modelData.quantity
                }
            }
        }
    }
}
