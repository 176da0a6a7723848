import QtQuick
import Pos.Shell
import Pos.Widgets

// One row of a shift report: the label (with ":" when `colon`), then the value filling the rest,
// aligned to the right, or a loading placeholder while `loading`; both bold when `bold`. `padded`
// adds space above and below; `centered` centres the row's parts on each other (else top).
Item {
    id: root
    property string label
    property string value
    property bool loading: false
    property bool bold: false
    property bool padded: false
    property bool colon: false
    property bool centered: true
    readonly property real gap: root.padded ? 8 : 0
    implicitHeight: Math.max(labelText.implicitHeight, root.loading ? 20 : valueText.implicitHeight) + 2 * root.gap
    Text {
        id: labelText
        objectName: "tileLabel"
        y: root.centered ? (root.height - height) / 2 : root.gap
        width: Math.min(implicitWidth, root.width * 0.6)
        text: root.colon ? root.label + ":" : root.label
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        font.weight: root.bold ? Font.Bold : Font.Normal
    }
    Skeleton {
        visible: root.loading
        anchors { right: parent.right; verticalCenter: labelText.verticalCenter }
        width: Math.min(100, root.width - labelText.width - 12)
        height: 20
    }
    Text {
        id: valueText
        objectName: "tileValue"
        visible: !root.loading
        y: root.centered ? (root.height - height) / 2 : root.gap
        anchors { left: labelText.right; leftMargin: 12; right: parent.right }
        horizontalAlignment: Text.AlignRight
        text: root.value
        wrapMode: Text.Wrap
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        font.weight: root.bold ? Font.Bold : Font.Normal
    }
}
