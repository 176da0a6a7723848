pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Shell
import Pos.Widgets

// Until when an order is held: three ways side by side, the chosen way's value, its wheels and
// Confirm. The limits of every wheel live in the sheet model; a wheel turned where the model
// does not follow springs back.
Item {
    id: root
    objectName: "kdsHoldSheet"
    signal confirmed(KdsHoldSheetModel sheet)
    readonly property KdsHoldSheetModel model: sheetModel
    implicitHeight: column.implicitHeight + 32

    KdsHoldSheetModel { id: sheetModel }

    property bool syncing: false
    function syncWheels() {
        root.syncing = true
        presetWheel.currentIndex = sheetModel.presetIndex
        hoursWheel.currentIndex = sheetModel.hours
        minutesWheel.currentIndex = sheetModel.minutes
        dayWheel.currentIndex = sheetModel.dayIndex
        dayHourWheel.currentIndex = sheetModel.dayHour
        dayMinuteWheel.currentIndex = sheetModel.dayMinute
        root.syncing = false
    }
    Connections {
        target: sheetModel
        function onChanged() { root.syncWheels() }
    }
    Component.onCompleted: root.syncWheels()

    component WheelLabel: Text {
        required property var modelData
        required property int index
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        color: Theme.text
    }

    Column {
        id: column
        x: 16
        y: 16
        width: root.width - 32
        spacing: 16

        Row {
            id: ways
            width: parent.width
            spacing: 20
            Repeater {
                model: [
                    { icon: "flash_on", title: S.kdsHoldQuickPreset, note: S.kdsHoldPresetTimeDec },
                    { icon: "hourglass_empty", title: S.kdsHoldCustomTimer, note: S.kdsHoldCustomTimeDec },
                    { icon: "schedule", title: S.kdsHoldCustomDatetime, note: S.kdsHoldCustomDateTimeDec }
                ]
                delegate: Rectangle {
                    id: way
                    required property var modelData
                    required property int index
                    objectName: "kdsHoldWay_" + way.index
                    width: (ways.width - 40) / 3
                    height: 132
                    radius: 12
                    color: Theme.surfaceMuted
                    border.color: sheetModel.type === way.index ? Theme.primary : "transparent"
                    Column {
                        anchors { left: parent.left; right: radio.left; top: parent.top; margins: 12 }
                        spacing: 4
                        MaterialIcon { name: way.modelData.icon; size: 40; color: Theme.primary }
                        Text {
                            width: parent.width
                            text: way.modelData.title
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleSmall
                            font.bold: true
                            color: Theme.text
                        }
                        Text {
                            width: parent.width
                            text: way.modelData.note
                            wrapMode: Text.Wrap
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.labelMedium
                            color: Theme.captionText
                        }
                    }
                    RadioButton {
                        id: radio
                        anchors { right: parent.right; top: parent.top; margins: 8 }
                        checked: sheetModel.type === way.index
                        onClicked: sheetModel.type = way.index
                    }
                    MouseArea { anchors.fill: parent; z: -1; onClicked: sheetModel.type = way.index }
                }
            }
        }

        Rectangle {
            width: parent.width
            height: 64
            radius: 12
            color: Theme.surfaceMuted
            Text {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: sheetModel.title
                font.family: Theme.fontFamily
                font.pixelSize: 18
                font.weight: Font.Medium
                color: Theme.text
            }
            Text {
                objectName: "kdsHoldSummary"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: sheetModel.summary
                font.family: Theme.fontFamily
                font.pixelSize: Theme.displaySmall
                font.bold: true
                color: Theme.text
            }
        }

        Rectangle {
            width: parent.width
            height: 200
            radius: 12
            color: Theme.surfaceMuted
            Tumbler {
                id: presetWheel
                objectName: "kdsHoldPresetWheel"
                visible: sheetModel.type === 0
                anchors.centerIn: parent
                width: 160; height: 180
                visibleItemCount: 3
                model: sheetModel.presetLabels
                delegate: WheelLabel { text: modelData }
                onCurrentIndexChanged: if (!root.syncing) sheetModel.presetIndex = currentIndex
            }
            Row {
                visible: sheetModel.type === 1
                anchors.centerIn: parent
                spacing: 24
                Tumbler {
                    id: hoursWheel
                    objectName: "kdsHoldHoursWheel"
                    width: 100; height: 180
                    visibleItemCount: 3
                    model: 24
                    delegate: WheelLabel { text: String(index).padStart(2, "0") }
                    onCurrentIndexChanged: if (!root.syncing) sheetModel.setCustomTime(currentIndex, minutesWheel.currentIndex)
                }
                Tumbler {
                    id: minutesWheel
                    objectName: "kdsHoldMinutesWheel"
                    width: 100; height: 180
                    visibleItemCount: 3
                    model: 60
                    delegate: WheelLabel { text: String(index).padStart(2, "0") }
                    onCurrentIndexChanged: if (!root.syncing) sheetModel.setCustomTime(hoursWheel.currentIndex, currentIndex)
                }
            }
            Row {
                visible: sheetModel.type === 2
                anchors.centerIn: parent
                spacing: 24
                Tumbler {
                    id: dayWheel
                    objectName: "kdsHoldDayWheel"
                    width: 200; height: 180
                    visibleItemCount: 3
                    model: sheetModel.dayLabels
                    delegate: WheelLabel { text: modelData }
                    onCurrentIndexChanged: if (!root.syncing) sheetModel.setDateParts(currentIndex, dayHourWheel.currentIndex, dayMinuteWheel.currentIndex)
                }
                Tumbler {
                    id: dayHourWheel
                    objectName: "kdsHoldDayHourWheel"
                    width: 100; height: 180
                    visibleItemCount: 3
                    model: 24
                    delegate: WheelLabel { text: String(index).padStart(2, "0") }
                    onCurrentIndexChanged: if (!root.syncing) sheetModel.setDateParts(dayWheel.currentIndex, currentIndex, dayMinuteWheel.currentIndex)
                }
                Tumbler {
                    id: dayMinuteWheel
                    objectName: "kdsHoldDayMinuteWheel"
                    width: 100; height: 180
                    visibleItemCount: 3
                    model: 60
                    delegate: WheelLabel { text: String(index).padStart(2, "0") }
                    onCurrentIndexChanged: if (!root.syncing) sheetModel.setDateParts(dayWheel.currentIndex, dayHourWheel.currentIndex, currentIndex)
                }
            }
        }

        Item { width: 1; height: 24 }

        ButtonContainer {
            objectName: "kdsHoldConfirm"
            width: parent.width
            text: S.confirm
            backgroundColor: Theme.primary
            disabled: !sheetModel.canConfirm
            onPressed: root.confirmed(sheetModel)
        }
    }
}
