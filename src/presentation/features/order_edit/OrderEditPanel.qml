pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// The edited order beside the selling home (tablets and desktops): the header, the lines
// (added ones newest first, then the active and the removed loaded lines) and the bottom bar.
Rectangle {
    id: panel
    objectName: "orderEditPanel"
    readonly property OrderEditViewModel model: vm
    radius: 16
    color: "white"

    OrderEditViewModel { id: vm; toasts: Toasts }
    OrderEditSheets { id: sheets; vm: vm }

    OrderEditHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        vm: vm
    }
    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: bar.top; topMargin: 12; bottomMargin: 8 }
        contentHeight: list.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: list
            x: 16
            width: scroller.width - 32
            spacing: 8
            Repeater {
                model: vm.addedNewestFirst
                OrderAddedLine {
                    id: added
                    required property orderAddedLineRow modelData
                    required property int index
                    objectName: "addedLine_" + added.index
                    width: list.width
                    line: added.modelData
                    onIncrease: vm.increaseAdded(added.modelData.uuid)
                    onDecrease: vm.decreaseAdded(added.modelData.uuid)
                }
            }
            Repeater {
                model: vm.activeLines
                OrderEditLine {
                    id: active
                    required property orderEditLineRow modelData
                    required property int index
                    objectName: "activeLine_" + active.index
                    width: list.width
                    line: active.modelData
                    onVoidTapped: vm.voidLine(active.modelData.id)
                    onDuplicateTapped: vm.duplicateLine(active.modelData.id)
                    onTimePicked: (end, value) => vm.changeLineTime(active.modelData.id, end, value)
                }
            }
            Repeater {
                model: vm.removedLines
                OrderEditLine {
                    id: removedLine
                    required property orderEditLineRow modelData
                    required property int index
                    objectName: "removedLine_" + removedLine.index
                    width: list.width
                    line: removedLine.modelData
                    onUndoTapped: vm.undoLine(removedLine.modelData.id)
                }
            }
        }
    }
    Rectangle { anchors { left: parent.left; right: parent.right; bottom: bar.top; bottomMargin: 4 }
        height: 1
        color: Theme.divider
    }
    OrderEditBottomBar {
        id: bar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        vm: vm
        onExtraFeeTapped: sheets.openExtraFee()
        onDiscountTapped: sheets.openDiscount()
        onInfoTapped: sheets.openInfo()
    }
}
