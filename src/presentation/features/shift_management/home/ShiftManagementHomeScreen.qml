import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The desktop home "/" of the shift area: three columns of equal width. Left the current-shift
// card above the sold items; middle the tip breakdown above the statistics, each half the height;
// right the summary report.
Item {
    id: root
    objectName: "shiftManagementHomeScreen"
    required property ShiftManagementViewModel vm
    readonly property real gap: 24
    readonly property real columnWidth: (width - 4 * gap) / 3

    Item {
        id: left
        x: root.gap
        y: root.gap
        width: root.columnWidth
        height: root.height - 2 * root.gap
        CurrentShiftInfoWidget {
            id: card
            anchors { left: parent.left; right: parent.right; top: parent.top }
            vm: root.vm
        }
        SoldInfoWidget {
            anchors { left: parent.left; right: parent.right; top: card.bottom; bottom: parent.bottom; topMargin: root.gap }
            vm: root.vm
        }
    }
    Item {
        id: middle
        x: 2 * root.gap + root.columnWidth
        y: root.gap
        width: root.columnWidth
        height: root.height - 2 * root.gap
        TipBreakDownWidget {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: (parent.height - root.gap) / 2
            vm: root.vm
        }
        StatisticsInfoWidget {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: (parent.height - root.gap) / 2
            vm: root.vm
        }
    }
    ShiftSummaryReportWidget {
        x: 3 * root.gap + 2 * root.columnWidth
        y: root.gap
        width: root.columnWidth
        height: root.height - 2 * root.gap
        vm: root.vm
    }
}
