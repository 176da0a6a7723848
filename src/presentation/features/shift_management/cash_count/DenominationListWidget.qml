pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The denomination grid: two columns over the counts in their order (bills left, coins right;
// the empty place stays blank). A tap on a cell goes to the count's view model.
Grid {
    id: root
    required property CashCountViewModel count
    property bool smallDevice: AppHandler.isSmallDevice
    signal cellTapped(string key)
    columns: 2
    columnSpacing: root.smallDevice ? 8 : 12
    rowSpacing: root.smallDevice ? 8 : 12
    Repeater {
        model: root.count.cells
        Item {
            id: cell
            required property shiftMgmDenomination modelData
            width: (root.width - root.columnSpacing) / 2
            height: item.implicitHeight
            DenominationItemWidget {
                id: item
                objectName: "denomination_" + cell.modelData.key
                visible: !cell.modelData.empty
                anchors.fill: parent
                label: cell.modelData.label
                countText: cell.modelData.countText
                subtotal: cell.modelData.subtotal
                focusedCell: cell.modelData.focused
                smallDevice: root.smallDevice
                onTapped: {
                    root.count.tapCell(cell.modelData.key)
                    root.cellTapped(cell.modelData.key)
                }
            }
        }
    }
}
