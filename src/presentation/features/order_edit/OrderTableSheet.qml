pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// The shop's tables for a dine-in edit; the one chosen becomes the order's table.
BaseBottomSheet {
    id: sheet
    objectName: "editTableSheet"
    required property OrderEditViewModel vm
    title: S.chooseTable
    content: Component {
        Item {
            width: sheet.width
            implicitHeight: sheet.screenHeight * 0.6
            GridView {
                id: grid
                objectName: "editTableGrid"
                anchors.fill: parent
                anchors.margins: 24
                clip: true
                cellWidth: Math.floor(width / Math.max(2, Math.floor(width / 140)))
                cellHeight: 96
                model: sheet.vm.tables
                delegate: Item {
                    id: cell
                    required property var modelData
                    objectName: "table_" + cell.modelData.name
                    width: grid.cellWidth
                    height: grid.cellHeight
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 6
                        radius: 12
                        color: cell.modelData.selected ? "#FFF4EC" : "#F4F5F5"
                        border.width: cell.modelData.selected ? 2 : 0
                        border.color: Theme.primary
                        Column {
                            anchors.centerIn: parent
                            spacing: 4
                            Text { anchors.horizontalCenter: parent.horizontalCenter; text: cell.modelData.name; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                            Row {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: cell.modelData.pax.length > 0
                                spacing: 4
                                MaterialIcon { name: "people"; size: 16; color: Theme.hint }
                                Text { text: cell.modelData.pax; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: sheet.vm.pickTable(cell.modelData.id) }
                    }
                }
            }
            KitSpinner { anchors.centerIn: parent; visible: sheet.vm.tablesLoading; color: Theme.primary }
        }
    }
}
