pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import Pos.Widgets
import Pos.Shell

// The calendar date picker (orange, white surface): first date 1 January 1900, days after the
// last date cannot be chosen. finished(date) or finished(undefined) on cancel.
Popup {
    id: root
    property date lastDate: new Date()
    readonly property alias model: dateModel
    property var _result
    signal finished(var result)
    parent: T.Overlay.overlay
    modal: true
    dim: true
    padding: 0
    width: 360
    height: column.implicitHeight
    x: ((parent ? parent.width : 1280) - width) / 2
    y: ((parent ? parent.height : 900) - height) / 2
    background: Rectangle { color: "white"; radius: AppConstants.kCardBorder }
    // In range mode a tap picks the first day, the next one the last (model.rangeDates).
    property bool rangeMode: false
    DatePickerModel { id: dateModel; lastDate: root.lastDate; rangeMode: root.rangeMode }
    function openAt(initial: var) { dateModel.initialDate = initial; root._result = undefined; root.open() }
    function closeWith(result: var) { root._result = result; root.close() }
    onClosed: finished(_result)

    contentItem: Column {
        id: column
        Rectangle {
            id: header
            width: parent.width; height: 88; color: Theme.primary; radius: AppConstants.kCardBorder
            Rectangle { width: header.width; height: header.radius; anchors.bottom: header.bottom; color: header.color }
            Text {
                x: 24; anchors.verticalCenter: parent.verticalCenter
                text: dateModel.selectedTitle
                color: "white"; font.family: Theme.fontFamily; font.pixelSize: Theme.displayMedium; font.weight: Font.Bold
            }
        }
        Item {
            width: parent.width; height: 48
            Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: dateModel.monthTitle; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
            Row {
                anchors.right: parent.right; anchors.rightMargin: 12; anchors.verticalCenter: parent.verticalCenter; spacing: 8
                SvgIcon { source: "assets/icons/arrow_back_16.svg"; opacity: dateModel.canPrevious ? 1 : 0.3; MouseArea { anchors.fill: parent; onClicked: dateModel.previousMonth() } }
                SvgIcon { source: "assets/icons/ic_arrow_right.svg"; opacity: dateModel.canNext ? 1 : 0.3; MouseArea { anchors.fill: parent; onClicked: dateModel.nextMonth() } }
            }
        }
        Grid {
            x: 12; columns: 7
            Repeater {
                model: dateModel.weekdayNames
                Text { required property string modelData; width: 48; height: 32; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; text: modelData; color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium }
            }
            Repeater {
                model: dateModel.days
                Item {
                    id: dayCell
                    required property calendarDay modelData
                    width: 48; height: 44
                    Rectangle {
                        anchors.centerIn: parent; width: 40; height: 40; radius: 20
                        color: dayCell.modelData.selected ? Theme.primary : "transparent"
                        border.width: dayCell.modelData.today && !dayCell.modelData.selected ? 1 : 0
                        border.color: Theme.primary
                        visible: dayCell.modelData.inMonth
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: dayCell.modelData.inMonth
                        text: dayCell.modelData.dayText
                        color: dayCell.modelData.selected ? "white" : (dayCell.modelData.enabled ? Theme.text : Theme.placeholderIcon)
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                    }
                    MouseArea { anchors.fill: parent; enabled: dayCell.modelData.inMonth && dayCell.modelData.enabled; onClicked: dateModel.select(dayCell.modelData.iso) }
                }
            }
        }
        Row {
            anchors.right: parent.right; anchors.rightMargin: 12; height: 56; spacing: 8
            KitTextButton { objectName: "dateCancel"; anchors.verticalCenter: parent.verticalCenter; text: S.cancel; onTapped: root.close() }
            KitTextButton { objectName: "dateConfirm"; anchors.verticalCenter: parent.verticalCenter; text: S.confirm; onTapped: root.closeWith(dateModel.selectedDate) }
        }
    }
}
