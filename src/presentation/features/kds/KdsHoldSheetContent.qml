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
        required property int index
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        color: Theme.text
    }
    // One way to hold: a preset, a timer or a date and time.
    component HoldWay: Rectangle {
        id: way
        required property int index
        required property string icon
        required property string title
        required property string note
        required property KdsHoldSheetModel sheet
        objectName: "kdsHoldWay_" + way.index
        height: 132
        radius: 12
        color: Theme.surfaceMuted
        border.color: way.sheet.type === way.index ? Theme.primary : "transparent"
        Column {
            anchors { left: parent.left; right: radio.left; top: parent.top; margins: 12 }
            spacing: 4
            MaterialIcon { name: way.icon; size: 40; color: Theme.primary }
            Text {
                width: parent.width
                text: way.title
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleSmall
                font.bold: true
                color: Theme.text
            }
            Text {
                width: parent.width
                text: way.note
                wrapMode: Text.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
                color: Theme.captionText
            }
        }
        RadioButton {
            id: radio
            anchors { right: parent.right; top: parent.top; margins: 8 }
            checked: way.sheet.type === way.index
            onClicked: way.sheet.type = way.index
        }
        MouseArea { anchors.fill: parent; z: -1; onClicked: way.sheet.type = way.index }
    }
    component NamedWheelLabel: WheelLabel {
        id: named
        required property string modelData
        text: named.modelData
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
            HoldWay { index: 0; icon: "flash_on"; title: S.kdsHoldQuickPreset; note: S.kdsHoldPresetTimeDec; sheet: sheetModel; width: (ways.width - 40) / 3 }
            HoldWay { index: 1; icon: "hourglass_empty"; title: S.kdsHoldCustomTimer; note: S.kdsHoldCustomTimeDec; sheet: sheetModel; width: (ways.width - 40) / 3 }
            HoldWay { index: 2; icon: "schedule"; title: S.kdsHoldCustomDatetime; note: S.kdsHoldCustomDateTimeDec; sheet: sheetModel; width: (ways.width - 40) / 3 }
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
                delegate: NamedWheelLabel {}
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
                    delegate: NamedWheelLabel {}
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
