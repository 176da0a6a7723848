pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shell
import Pos.Widgets

// One loaded line of the edited order: active (what is left, with remove and duplicate) or
// removed (what was removed and why, with undo); a time-billed line with its time editor.
Rectangle {
    id: root
    required property orderEditLineRow line
    property bool compact: false
    signal voidTapped()
    signal undoTapped()
    signal duplicateTapped()
    signal timePicked(bool end, date value)
    readonly property bool removed: root.line.removed
    // The time editor shows on every time-billed line on small devices, on active ones elsewhere.
    readonly property bool showsTimes: root.line.billable && (root.compact || !root.removed)
    implicitHeight: body.implicitHeight + 24 + (root.showsTimes ? times.height + 8 : 0)
    radius: 12
    color: root.removed ? Theme.background : (root.compact ? Theme.surfaceSubtle : "white")
    border.width: root.compact ? 0 : 1
    border.color: Theme.divider

    Row {
        id: body
        x: 12
        y: 12
        width: root.width - 24
        spacing: 10
        Rectangle {
            width: 40; height: 32; radius: 8
            color: Theme.surfaceMuted
            Text { anchors.centerIn: parent; text: root.line.quantityText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Bold }
        }
        Column {
            id: texts
            width: body.width - 40 - actions.width - 20
            spacing: 4
            Text {
                objectName: "lineName"
                width: parent.width
                text: root.line.name
                elide: Text.ElideRight
                font.strikeout: root.removed
                color: root.removed ? Theme.hint : Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
            }
            Text {
                visible: text.length > 0
                width: parent.width
                text: root.line.details
                wrapMode: Text.Wrap
                font.strikeout: root.removed
                color: Theme.hint
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
            Row {
                visible: root.line.note.length > 0
                spacing: 4
                MaterialIcon { name: "edit_note"; size: 16; color: Theme.hint }
                Text { width: texts.width - 20; text: root.line.note; elide: Text.ElideRight; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
            Text {
                visible: !root.compact && root.line.seatText.length > 0
                text: root.line.seatText
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.bold: true; font.italic: true
            }
            Text {
                objectName: "lineReason"
                visible: root.removed
                width: parent.width
                text: S.reason + "  " + root.line.reason
                wrapMode: Text.Wrap
                color: Theme.hint
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
            }
        }
        Column {
            id: actions
            width: 96
            spacing: 6
            Text {
                objectName: "lineAmount"
                visible: !root.removed
                width: parent.width
                horizontalAlignment: Text.AlignRight
                text: root.line.amountText
                color: Theme.text
                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
            }
            Row {
                anchors.right: parent.right
                spacing: 4
                Rectangle {
                    objectName: "lineDuplicate"
                    visible: root.line.canDuplicate
                    width: 44; height: 44; radius: 10
                    color: Theme.surfaceMuted
                    MaterialIcon { anchors.centerIn: parent; name: "content_copy"; size: 20; color: Theme.text }
                    MouseArea { anchors.fill: parent; onClicked: root.duplicateTapped() }
                }
                Rectangle {
                    objectName: root.removed ? "lineUndo" : "lineVoid"
                    visible: root.removed || !root.compact
                    width: 44; height: 44; radius: 10
                    color: root.removed ? Theme.surfaceMuted : Theme.editedSurface
                    MaterialIcon { anchors.centerIn: parent; name: root.removed ? "undo" : "delete"; size: 20; color: root.removed ? Theme.hint : Theme.editAccent }
                    MouseArea { anchors.fill: parent; onClicked: root.removed ? root.undoTapped() : root.voidTapped() }
                }
            }
        }
    }
    OrderEditBillableTime {
        id: times
        objectName: "lineTimes"
        visible: root.showsTimes
        x: 12
        y: body.y + body.height + 8
        width: root.width - 24
        height: implicitHeight
        line: root.line
        onPicked: (end, value) => root.timePicked(end, value)
    }
}
