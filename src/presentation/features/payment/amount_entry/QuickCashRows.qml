pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
// The quick cash notes of the shop currency in two rows of three; they fade in while sliding
// into place.
Grid {
    id: rows
    property var notes: []
    property string namePrefix: "quickCash"
    signal picked(int index)
    columns: 3
    spacing: 10
    // Counted, not listed: a new list of labels (after each payment state) keeps the buttons.
    Repeater {
        model: rows.notes.length
        PaymentSuggestionButton {
            id: note
            required property int index
            objectName: rows.namePrefix + "_" + note.index
            width: (rows.width - 2 * rows.spacing) / 3
            label: note.index < rows.notes.length ? rows.notes[note.index].label : ""
            onTapped: rows.picked(note.index)
            opacity: 0
            Component.onCompleted: appear.start()
            ParallelAnimation {
                id: appear
                NumberAnimation { target: note; property: "opacity"; from: 0; to: 1; duration: 300 }
                NumberAnimation { target: note; property: "scale"; from: 0.9; to: 1; duration: 300; easing.type: Easing.OutCubic }
            }
        }
    }
}
