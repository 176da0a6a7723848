import QtQuick
import Pos.Shell

// One figure of an audit line's stock breakdown: the label small and grey, under it the value in
// bold and, when there is one, the unit in small grey.
Column {
    id: root
    property string label
    property string value
    property string unitTitle
    property string key
    spacing: 2
    Text {
        width: root.width
        text: root.label
        elide: Text.ElideRight
        color: Theme.disabledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
    Row {
        spacing: 4
        Text {
            id: valueText
            objectName: "auditCell_" + root.key
            text: root.value
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyMedium
            font.weight: Font.Bold
        }
        Text {
            visible: root.unitTitle.length > 0
            anchors.baseline: valueText.baseline
            width: Math.min(implicitWidth, root.width - valueText.width - 4)
            text: root.unitTitle
            elide: Text.ElideRight
            color: Theme.disabledText
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
}
