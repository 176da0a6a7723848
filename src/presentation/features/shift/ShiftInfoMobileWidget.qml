import QtQuick
import Pos.Features.Shift
import Pos.Shell

// The small-device shift card: "Shift info" and its cells in two rows of two, on light grey.
Rectangle {
    id: root
    objectName: "shiftInfoMobileWidget"
    required property ShiftScreenViewModel vm
    implicitHeight: column.implicitHeight + 24
    color: Theme.surfaceMuted
    radius: 16
    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 12
        Text {
            width: parent.width
            text: S.shiftInfo
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold
            color: Theme.text
        }
        ShiftInfoList {
            width: parent.width
            cells: root.vm.infoCells
            loading: root.vm.loading
            small: true
        }
    }
}
