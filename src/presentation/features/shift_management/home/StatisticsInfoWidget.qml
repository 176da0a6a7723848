pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The statistics card: nine cells in two columns filling the card (voided, discounted, refunded
// and open orders with their amounts, then the orders taken), each its icon, then its label above
// its value.
ShiftPanelCard {
    id: root
    objectName: "statisticsInfoWidget"
    required property ShiftManagementViewModel vm
    title: S.statistics
    Grid {
        id: grid
        anchors.fill: parent
        columns: 2
        columnSpacing: 12
        rowSpacing: 8
        readonly property real cellWidth: (width - columnSpacing) / 2
        readonly property real cellHeight: Math.max(44, (height - 4 * rowSpacing) / 5)
        Repeater {
            model: root.vm.statistics
            Item {
                id: cell
                required property shiftMgmFigure modelData
                objectName: "statistic_" + cell.modelData.key
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    id: glyph
                    width: 36
                    height: 36
                    radius: 10
                    color: Theme.primarySurface
                    anchors.verticalCenter: parent.verticalCenter
                    MaterialIcon { anchors.centerIn: parent; name: cell.modelData.icon; size: 20; color: Theme.primary }
                }
                Column {
                    anchors { left: glyph.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Text {
                        width: parent.width
                        text: cell.modelData.label
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Theme.labelSmall
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyMedium
                    }
                    Text {
                        objectName: "statisticValue"
                        width: parent.width
                        text: cell.modelData.value
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.bodyLarge
                        font.weight: Font.DemiBold
                    }
                }
            }
        }
    }
}
