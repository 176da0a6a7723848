import QtQuick
import Pos.Shell

// An amount field of the refund steps: the text as typed (the view model may replace it with a
// capped amount), the currency symbol after it, the hint while empty; red borders mark a share
// out of its bounds.
Rectangle {
    id: root
    property string text
    property string suffix
    property string hint
    property bool inError: false
    property bool editable: true
    readonly property alias input: field
    signal edited(string text)
    implicitHeight: 56
    radius: 10
    color: "white"
    border.width: root.inError ? 4 : 2
    border.color: root.inError ? Theme.warning : (field.activeFocus ? Theme.primary : Theme.border)
    // The field follows `text` by hand: after a key the view model may answer the same capped
    // text it gave before, which a binding would never write back over what was typed.
    onTextChanged: if (field.text !== root.text) field.text = root.text
    Component.onCompleted: field.text = root.text
    TextInput {
        id: field
        anchors { left: parent.left; right: unit.left; leftMargin: 16; rightMargin: 8; verticalCenter: parent.verticalCenter }
        clip: true
        readOnly: !root.editable
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        EnterKey.type: Qt.EnterKeyDone
        onTextEdited: {
            root.edited(field.text)
            if (field.text !== root.text) field.text = root.text
        }
        Text {
            anchors.fill: parent
            visible: field.text.length === 0
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: root.hint
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
        }
    }
    Text {
        id: unit
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        text: root.suffix
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
    }
}
