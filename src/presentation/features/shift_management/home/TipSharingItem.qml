import QtQuick
import Pos.Shell

// One line of the tip share: the employee's name (cut with an ellipsis when the line is too
// narrow), a space and the percentage, two spaces, then the amount in brackets in a smaller style.
// `line` is the whole line as text.
Item {
    id: root
    objectName: "tipSharingItem"
    property string name
    property string percent
    property string amount
    readonly property string line: root.name + " " + root.percent + "  " + root.amount
    implicitHeight: nameText.implicitHeight
    Text {
        id: nameText
        objectName: "tipShareName"
        width: Math.max(0, Math.min(implicitWidth, root.width - percentText.implicitWidth - tail.implicitWidth))
        text: root.name
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
    Text {
        id: percentText
        anchors { left: nameText.right; baseline: nameText.baseline }
        text: " " + root.percent + "  "
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        font.weight: Font.DemiBold
    }
    Text {
        id: tail
        objectName: "tipShareAmount"
        anchors { left: percentText.right; baseline: nameText.baseline }
        text: root.amount
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
