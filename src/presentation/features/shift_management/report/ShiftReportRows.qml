pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The rows of a summary report as its model gives them: label and value (a placeholder in place
// of the value while `loading`, for the rows that take one), the "Drawer Summary" heading, the
// dashed and solid rules. `folded` hides the rows of the small device's drawer part.
Column {
    id: root
    property var rows: []
    property bool loading: false
    property bool folded: false
    spacing: 6

    Repeater {
        model: root.rows
        delegate: Item {
            id: row
            required property shiftReportLine modelData
            objectName: "reportRow_" + row.modelData.key
            readonly property bool isValue: row.modelData.kind === "value"
            readonly property bool shown: !(root.folded && row.modelData.drawer)
            readonly property bool pending: root.loading && row.modelData.placeholder
            visible: row.shown
            width: root.width
            height: !row.shown ? 0
                    : row.modelData.kind === "dashed" || row.modelData.kind === "solid" ? 9
                    : Math.max(row.modelData.padded ? 30 : 24, label.implicitHeight + (row.modelData.padded ? 8 : 2))

            SeparatorWidget {
                visible: !row.isValue && row.modelData.kind !== "heading"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                isDashed: row.modelData.kind === "dashed"
                color: Theme.emptyIcon
            }
            Text {
                id: label
                objectName: "reportLabel"
                visible: row.isValue || row.modelData.kind === "heading"
                anchors { left: parent.left; right: valueBox.left; rightMargin: 12 }
                y: row.modelData.alignTop ? 2 : (row.height - height) / 2
                text: row.modelData.label + (row.isValue && row.modelData.colon ? ":" : "")
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.family: Theme.fontFamily
                font.pixelSize: row.modelData.kind === "heading" ? Theme.titleSmall : Theme.bodyLarge
                font.weight: row.modelData.bold ? Font.Bold : Font.Normal
                color: Theme.text
            }
            Item {
                id: valueBox
                visible: row.isValue
                anchors { right: parent.right }
                y: row.modelData.alignTop ? 2 : (row.height - height) / 2
                width: row.pending ? 90 : Math.min(value.implicitWidth, row.width * 0.55)
                height: 22
                Skeleton {
                    objectName: "reportPlaceholder"
                    visible: row.pending
                    anchors.fill: parent
                    radius: 4
                }
                Text {
                    id: value
                    objectName: "reportValue"
                    visible: !row.pending
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Math.min(implicitWidth, row.width * 0.55)
                    horizontalAlignment: Text.AlignRight
                    text: row.modelData.value
                    elide: Text.ElideLeft
                    font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    font.weight: row.modelData.bold ? Font.Bold : Font.Medium
                    color: Theme.text
                }
            }
        }
    }
}
