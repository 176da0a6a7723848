pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Shift
import Pos.Shell
import Pos.Widgets

// The shift card's four cells (employee, start, sold, canceled): an icon, a grey label and the
// value, or a placeholder while the shift loads. One column on the desktop, two rows of two on
// small devices.
Grid {
    id: root
    property var cells: []
    property bool loading: false
    property bool small: AppHandler.isSmallDevice
    columns: small ? 2 : 1
    rowSpacing: small ? 12 : 20
    columnSpacing: 12
    readonly property real cellWidth: small ? (width - columnSpacing) / 2 : width
    Repeater {
        model: root.cells
        delegate: Row {
            id: cell
            required property shiftInfoLine modelData
            objectName: "shiftInfo_" + cell.modelData.key
            width: root.cellWidth
            spacing: 10
            Rectangle {
                width: 40; height: 40; radius: 10
                color: root.small ? "white" : Theme.surfaceMuted
                MaterialIcon { anchors.centerIn: parent; name: cell.modelData.icon; size: 22; color: Theme.primary }
            }
            Column {
                width: cell.width - 50
                spacing: 4
                // A long label ("Canceled & refunded orders") takes more lines rather than losing
                // its last words.
                Text {
                    objectName: "shiftInfoLabel"
                    width: parent.width
                    text: cell.modelData.label
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    color: Theme.textSecondary
                }
                Skeleton { visible: root.loading; width: Math.min(parent.width, 100); height: 18; radius: 4 }
                Text {
                    objectName: "shiftInfoValue"
                    visible: !root.loading
                    width: parent.width
                    text: cell.modelData.value
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                    color: Theme.text
                }
            }
        }
    }
}
