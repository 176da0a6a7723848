import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The current-shift card: the employee with the "Clock In/Out History" button, then the start of
// the shift (the current time when the shift has none) and the live hours worked (only with a
// check-in time).
Rectangle {
    id: root
    objectName: "currentShiftInfoWidget"
    required property ShiftManagementViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    readonly property real padding: root.small ? 16 : 20
    implicitHeight: content.implicitHeight + 2 * root.padding
    radius: 16
    color: "white"

    component Label: Text {
        color: "#7A838C"
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
    component Value: Text {
        color: Theme.text
        elide: Text.ElideRight
        maximumLineCount: 1
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        font.weight: Font.DemiBold
    }
    component Glyph: Rectangle {
        property alias name: glyph.name
        width: 40
        height: 40
        radius: 20
        color: "#FFF2EB"
        MaterialIcon { id: glyph; anchors.centerIn: parent; size: 22; color: Theme.primary }
    }

    Column {
        id: content
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 16
        Item {
            width: parent.width
            height: Math.max(employeeColumn.implicitHeight, historyButton.height)
            Glyph { id: person; name: "person"; anchors.verticalCenter: parent.verticalCenter }
            Column {
                id: employeeColumn
                anchors { left: person.right; leftMargin: 12; right: historyButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                spacing: 2
                Label { width: parent.width; text: S.waitress }
                Value { objectName: "shiftEmployeeName"; width: parent.width; text: root.vm.employeeName }
            }
            ShiftMgmButton {
                id: historyButton
                objectName: "clockInOutHistoryButton"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width * 0.55)
                icon: "history"
                text: S.clockInoutHistory
                onPressed: root.vm.openHistory()
            }
        }
        Item {
            width: parent.width
            height: Math.max(startColumn.implicitHeight, hoursColumn.implicitHeight, 40)
            Glyph { id: clockGlyph; name: "schedule"; anchors.verticalCenter: parent.verticalCenter }
            Column {
                id: startColumn
                anchors { left: clockGlyph.right; leftMargin: 12; verticalCenter: parent.verticalCenter }
                width: parent.width / 2 - clockGlyph.width - 12
                spacing: 2
                Label { width: parent.width; text: S.startShift }
                Value { objectName: "shiftStartText"; width: parent.width; text: root.vm.startText }
            }
            Column {
                id: hoursColumn
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width / 2 - hoursGlyph.width - 12)
                spacing: 2
                Label { anchors.right: parent.right; width: Math.min(implicitWidth, parent.width); text: S.hoursWorked }
                HourWorkedWidget {
                    anchors.right: parent.right
                    visible: root.vm.hasCheckIn
                    vm: root.vm
                    checkInTime: root.vm.checkInTime
                }
            }
            Glyph { id: hoursGlyph; name: "hourglass_empty"; anchors { right: hoursColumn.left; rightMargin: 12; verticalCenter: parent.verticalCenter } }
        }
    }
}
