import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The live hours worked since the check-in: the kit's clock, read once when the check-in time is
// set and then one second more a tick, as whole hours, minutes and seconds ("00:03:07",
// "05:12:30", "24:00:05"; "..." before the first tick). It runs only while shown.
Text {
    id: root
    objectName: "hourWorkedWidget"
    required property ShiftManagementViewModel vm
    property date checkInTime
    readonly property alias clock: clock
    text: root.vm.hoursWorkedText(clock.day, clock.hour, clock.minute, clock.second)
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyLarge
    font.weight: Font.DemiBold
    CountUpClock { id: clock; startTime: root.checkInTime; running: root.visible }
}
