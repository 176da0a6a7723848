pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// A free-text note of at most 500 characters. Confirm closes with the text (an empty one clears
// the note); dismissing leaves the note as it was (no result).
BaseBottomSheet {
    id: sheet
    objectName: "noteSheet"
    property string note
    property string prefix: "note"
    title: S.note
    content: Component {
        Column {
            id: body
            spacing: 16
            padding: sheet.smallDevice ? 16 : 24
            width: sheet.width
            readonly property real inner: sheet.width - 2 * body.padding
            TextArea {
                id: field
                objectName: sheet.prefix + "Field"
                width: body.inner
                height: sheet.smallDevice ? 160 : 220
                text: sheet.note
                placeholderText: S.noteHint
                wrapMode: TextEdit.Wrap
                inputMethodHints: Qt.ImhNoPredictiveText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                background: Rectangle { radius: 8; border.width: 1; border.color: field.activeFocus ? Theme.primary : Theme.border }
                // The field stops at 500 characters, however the text arrives.
                onTextChanged: if (field.length > 500) field.remove(500, field.length)
            }
            ButtonContainer {
                objectName: sheet.prefix + "Save"
                width: body.inner
                height: 48
                text: S.confirm
                onPressed: sheet.closeWith(field.text)
            }
        }
    }
}
