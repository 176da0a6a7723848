import QtQuick
import Pos.Shell

// One line of the tip share: the employee's name, a space and the percentage (cut with an
// ellipsis when the line is too narrow), two spaces, then the amount in brackets in a smaller
// style. `line` is the whole line as text.
Item {
    id: root
    objectName: "tipSharingItem"
    property string name
    property string percent
    property string amount
    readonly property string line: root.name + " " + root.percent + "  " + root.amount
    implicitHeight: head.implicitHeight
    Text {
        id: head
        objectName: "tipShareHead"
        width: Math.min(implicitWidth, root.width - tail.implicitWidth)
        text: root.name + " " + root.percent + "  "
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
    }
    Text {
        id: tail
        objectName: "tipShareAmount"
        anchors { left: head.right; baseline: head.baseline }
        text: root.amount
        color: "#7A838C"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
}
