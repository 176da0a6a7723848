pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The shop's extra fees, switched on or off for the active cart (the edit cart during an edit).
BaseBottomSheet {
    id: sheet
    objectName: "extraFeeSheet"
    // -1: the cart's own kind; 0: dine-in; 1: to-go.
    property int toGo: -1
    readonly property ExtraFeeSheetViewModel model: vm
    title: S.addNewExtraFee
    ExtraFeeSheetViewModel { id: vm; toGo: sheet.toGo }
    onOpened: vm.start()
    content: Component {
        Item {
            width: sheet.width
            implicitHeight: sheet.smallDevice ? sheet.screenHeight * 0.6 - 80 : sheet.screenHeight - 120
            Rectangle {
                anchors.fill: parent
                anchors.margins: 16
                radius: 12
                color: Theme.surfaceMuted
                Text { id: count; objectName: "extraFeeCount"; x: 16; y: 12; text: vm.countText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                GridView {
                    id: grid
                    anchors { left: parent.left; right: parent.right; top: count.bottom; bottom: parent.bottom; margins: 12 }
                    clip: true
                    visible: !vm.loading && vm.fees.length > 0
                    cellWidth: sheet.smallDevice ? width : width / 2
                    cellHeight: 80
                    model: vm.fees
                    delegate: Item {
                        id: cell
                        required property extraFeeChoice modelData
                        width: grid.cellWidth
                        height: grid.cellHeight
                        Rectangle {
                            objectName: "fee_" + cell.modelData.id
                            anchors.fill: parent
                            anchors.margins: 4
                            radius: 12
                            color: cell.modelData.fixed ? Theme.divider : "white"
                            CheckBoxWidget { id: feeBox; x: 12; anchors.verticalCenter: parent.verticalCenter; value: cell.modelData.fixed || cell.modelData.chosen
                                activeColor: cell.modelData.fixed ? Theme.unselected : Theme.primary; enabled: !cell.modelData.fixed; onChanged: vm.tap(cell.modelData.id) }
                            Column {
                                anchors { left: feeBox.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                Text { width: parent.width; elide: Text.ElideRight; textFormat: Text.StyledText
                                    text: S.extraFee + "  <font color=\"" + Theme.highlightValue + "\">" + cell.modelData.value + "</font>"
                                    color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                                Text { width: parent.width; elide: Text.ElideRight; text: "• " + cell.modelData.name; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                            }
                            MouseArea { anchors.fill: parent; enabled: !cell.modelData.fixed; onClicked: vm.tap(cell.modelData.id) }
                        }
                    }
                }
                Column {
                    anchors { left: parent.left; right: parent.right; top: count.bottom; margins: 12 }
                    visible: vm.loading
                    spacing: 8
                    Repeater { model: 5; Rectangle { width: parent.width; height: 64; radius: 12; color: Theme.divider } }
                }
                MaterialIcon { anchors.centerIn: parent; visible: !vm.loading && vm.fees.length === 0; name: "inbox"; size: 64; color: Theme.border }
            }
        }
    }
}
