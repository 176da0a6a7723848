pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.ShiftManagement
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "/history": the clock-in and clock-out periods of the shop over a range of days, a new history
// holder for every opening. Desktop: the nested top bar with the date filter at its right, the
// periods in two columns (two thirds) beside the selected period's report (one third). Phone:
// its own bar, the date filter and the periods in one column.
Rectangle {
    id: root
    objectName: "shiftHistoryScreen"
    required property ShiftManagementViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    readonly property ShiftClockHistoryViewModel model: history
    property var openSheet: null
    color: Theme.background

    ShiftClockHistoryViewModel { id: history; toasts: root.vm.toasts }
    Component.onCompleted: Qt.callLater(history.start)

    Component { id: sheetMaker; SelectDateFilterSheet { model: history } }
    function openDateSheet() {
        const sheet = sheetMaker.createObject(root)
        root.openSheet = sheet
        sheet.chosen.connect(function (days) { history.chooseDays(days) })
        sheet.finished.connect(function () { root.openSheet = null; sheet.destroy() })
        sheet.show()
    }

    ShiftAppBarWidget {
        id: desktopBar
        visible: !root.small
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        height: root.small ? 0 : implicitHeight + 12
        navigator: root.vm.navigator
        title: S.clockInoutHistory
        trailing: Component {
            HeaderDateFilterWidget { model: history; small: false; onTapped: root.openDateSheet() }
        }
    }
    MainAppBar {
        id: mobileBar
        visible: root.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: root.small ? implicitHeight : 0
        title: S.clockInoutHistory
        onBack: root.vm.navigator.pop()
    }
    HeaderDateFilterWidget {
        id: mobileFilter
        visible: root.small
        anchors { left: parent.left; right: parent.right; top: mobileBar.bottom; margins: 16 }
        height: root.small ? implicitHeight : 0
        model: history
        small: true
        onTapped: root.openDateSheet()
    }

    Item {
        id: body
        anchors {
            left: parent.left; right: parent.right; bottom: parent.bottom
            top: root.small ? mobileFilter.bottom : desktopBar.bottom
            leftMargin: root.small ? 16 : 24; rightMargin: root.small ? 16 : 24
            topMargin: 16; bottomMargin: root.small ? 0 : 24
        }
        readonly property real listWidth: root.small ? width : (width - 24) * 2 / 3
        BusyIndicator { visible: history.loading; running: visible; anchors.centerIn: list }
        EmptyPicture { visible: !history.loading && history.items.length === 0; anchors.centerIn: list }
        GridView {
            id: list
            objectName: "shiftHistoryList"
            visible: !history.loading && history.items.length > 0
            width: body.listWidth
            height: body.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            cellWidth: root.small ? width : width / 2
            cellHeight: root.small ? 168 : 160
            model: history.loading ? [] : history.items
            delegate: Item {
                id: cell
                required property shiftHistoryEntry modelData
                width: list.cellWidth
                height: list.cellHeight
                ShiftHistoryItemWidget {
                    x: root.small ? 0 : 6
                    width: cell.width - (root.small ? 0 : 12)
                    height: cell.height - 12
                    item: cell.modelData
                    small: root.small
                    onTapped: history.select(cell.modelData.id)
                }
            }
        }
        ShiftHistoryReportWidget {
            visible: !root.small
            x: body.listWidth + 24
            width: body.width - body.listWidth - 24
            height: body.height
            model: history
        }
    }
}
