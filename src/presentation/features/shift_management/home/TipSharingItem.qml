import QtQuick
import Pos.Shell

// One line of the tip share: the employee's name, a space and the percentage, two spaces, then
// the amount in brackets in a smaller style. A name too long for the line keeps its whole width
// (on two lines at most) and the percentage and the amount go under it, so no name loses its
// end. `line` is the whole line as text.
Item {
    id: root
    objectName: "tipSharingItem"
    property string name
    property string percent
    property string amount
    readonly property string line: root.name + " " + root.percent + "  " + root.amount
    readonly property real nameWidth: Math.ceil(nameMetrics.advanceWidth)
    // Measured apart from the texts, whose places follow from it.
    readonly property bool oneLine:
        root.nameWidth + Math.ceil(percentMetrics.advanceWidth) + Math.ceil(tailMetrics.advanceWidth) <= root.width
    implicitHeight: root.oneLine ? nameText.height : nameText.height + percentText.implicitHeight
    TextMetrics { id: nameMetrics; text: root.name; font: nameText.font }
    TextMetrics { id: percentMetrics; text: " " + root.percent + "  "; font: percentText.font }
    TextMetrics { id: tailMetrics; text: root.amount; font: tail.font }
    Text {
        id: nameText
        objectName: "tipShareName"
        width: root.oneLine ? root.nameWidth : Math.max(0, root.width)
        text: root.name
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
    Text {
        id: percentText
        x: root.oneLine ? nameText.width : 0
        y: root.oneLine ? 0 : nameText.height
        text: (root.oneLine ? " " : "") + root.percent + "  "
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        font.weight: Font.DemiBold
    }
    Text {
        id: tail
        objectName: "tipShareAmount"
        x: percentText.x + percentText.implicitWidth
        y: percentText.y + percentText.baselineOffset - tail.baselineOffset
        text: root.amount
        color: Theme.textSecondary
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
}
