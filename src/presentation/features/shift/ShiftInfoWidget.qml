import QtQuick
import Pos.Features.Shift
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The desktop shift card: "Shift info" with its four cells, and under the card the "History"
// button that opens the shift history. 16% of the screen width, at least 170 units.
Item {
    id: root
    objectName: "shiftInfoWidget"
    required property ShiftScreenViewModel vm
    property real screenWidth: 1280
    signal history()
    implicitWidth: screenWidth * 0.15 >= 170 ? screenWidth * 0.16 : 170

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: historyButton.top; bottomMargin: 16 }
        color: "white"
        radius: 16
        Text {
            id: title
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            text: S.shiftInfo
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold
            color: Theme.text
        }
        ShiftInfoList {
            anchors { left: parent.left; right: parent.right; top: title.bottom; margins: 16; topMargin: 20 }
            cells: root.vm.infoCells
            loading: root.vm.loading
            small: false
        }
    }
    ShiftIconButton {
        id: historyButton
        objectName: "shiftHistoryButton"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: AppConstants.kButtonHight
        icon: "history"
        text: S.history
        faceColor: "white"
        contentColor: Theme.text
        onPressed: root.history()
    }
}
