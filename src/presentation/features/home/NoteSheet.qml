pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Widgets

// The line's note: closes with the text as saved (an empty text clears the note); dismissing it
// gives nothing, so the note stays as it was.
BaseBottomSheet {
    id: sheet
    objectName: "noteSheet"
    property string note
    title: S.note
    content: Component {
        Column {
            spacing: 16
            padding: 24
            TextArea {
                id: field
                objectName: "noteField"
                width: sheet.width - 48
                height: 120
                text: sheet.note
                placeholderText: S.noteHint
                wrapMode: TextEdit.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyLarge
                onTextChanged: if (text.length > 100) text = text.substring(0, 100)
                background: Rectangle { radius: 8; border.width: 1; border.color: Theme.border }
            }
            ButtonContainer {
                objectName: "noteSave"
                width: sheet.width - 48
                text: S.confirm
                onPressed: sheet.closeWith(field.text)
            }
        }
    }
}
