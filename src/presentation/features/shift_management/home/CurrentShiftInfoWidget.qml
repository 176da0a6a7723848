import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The current-shift card: the employee with the "Clock In/Out History" button (below the card's
// rows on a small device), then two halves: the start of the shift (the current time when the
// shift has none) and, at the end, the live hours worked (the clock only with a check-in time).
Rectangle {
    id: root
    objectName: "currentShiftInfoWidget"
    required property ShiftManagementViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    readonly property real padding: 16
    implicitHeight: content.implicitHeight + 2 * root.padding
    radius: 16
    color: "white"

    component Label: Text {
        color: Theme.textSecondary
        elide: Text.ElideRight
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
    }
    // A value too long for its half (a full name, a date) goes on to a second line.
    component Value: Text {
        color: Theme.text
        elide: Text.ElideRight
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.labelMedium
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyLarge
        font.weight: Font.DemiBold
    }
    component Glyph: Rectangle {
        property alias name: glyph.name
        width: 36
        height: 36
        radius: 18
        color: Theme.primarySurface
        MaterialIcon { id: glyph; anchors.centerIn: parent; size: 20; color: Theme.primary }
    }

    Column {
        id: content
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: 14
        Item {
            width: parent.width
            height: Math.max(employeeColumn.implicitHeight, root.small ? 0 : historyButton.height, person.height)
            Glyph { id: person; name: "person"; anchors.verticalCenter: parent.verticalCenter }
            Column {
                id: employeeColumn
                anchors {
                    left: person.right; leftMargin: 10; verticalCenter: parent.verticalCenter
                    right: root.small ? parent.right : historyButton.left; rightMargin: root.small ? 0 : 12
                }
                spacing: 2
                Label { objectName: "shiftEmployeeRole"; width: parent.width; text: root.vm.employeeRole }
                Value { objectName: "shiftEmployeeName"; width: parent.width; text: root.vm.employeeName }
            }
            ShiftMgmButton {
                id: historyButton
                objectName: "clockInOutHistoryButton"
                visible: !root.small
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: Math.min(implicitWidth, parent.width * 0.5)
                icon: "history"
                text: S.clockInoutHistory
                onPressed: root.vm.openHistory()
            }
        }
        Row {
            id: times
            width: parent.width
            spacing: 8
            readonly property real half: (width - spacing) / 2
            Item {
                width: times.half * 1.16
                height: Math.max(startColumn.implicitHeight, clockGlyph.height)
                Glyph { id: clockGlyph; name: "schedule"; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    id: startColumn
                    anchors { left: clockGlyph.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Label { width: parent.width; text: S.startShift }
                    Value { objectName: "shiftStartText"; width: parent.width; text: root.vm.startText }
                }
            }
            Item {
                width: times.width - times.spacing - times.half * 1.16
                height: Math.max(hoursColumn.implicitHeight, hoursGlyph.height)
                Glyph { id: hoursGlyph; name: "hourglass_empty"; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    id: hoursColumn
                    anchors { left: hoursGlyph.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Label { width: parent.width; horizontalAlignment: Text.AlignRight; text: S.hoursWorked }
                    HourWorkedWidget {
                        width: parent.width
                        horizontalAlignment: Text.AlignRight
                        visible: root.vm.hasCheckIn
                        vm: root.vm
                        checkInTime: root.vm.checkInTime
                    }
                }
            }
        }
        ShiftMgmButton {
            objectName: "clockInOutHistoryButton"
            visible: root.small
            width: Math.min(implicitWidth, parent.width)
            x: parent.width - width
            icon: "history"
            text: S.clockInoutHistory
            onPressed: root.vm.openHistory()
        }
    }
}
