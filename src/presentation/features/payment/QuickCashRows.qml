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
    Repeater {
        model: rows.notes
        PaymentSuggestionButton {
            id: note
            required property var modelData
            required property int index
            objectName: rows.namePrefix + "_" + note.index
            width: (rows.width - 2 * rows.spacing) / 3
            label: note.modelData.label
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
