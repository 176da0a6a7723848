pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Kds
import Pos.Shell
import Pos.Widgets

// One transition pair: hours, minutes and seconds wheels for yellow and for red (up to
// 23:59:59), then "Save change" while the pair may be stored.
Item {
    id: root
    objectName: "kdsTransitionSheet"
    property KdsSettingViewModel settings
    property bool isToGo: false
    signal closeRequested()
    readonly property KdsTransitionSheetModel model: sheetModel
    implicitHeight: column.implicitHeight + 48

    KdsTransitionSheetModel {
        id: sheetModel
        onCloseRequested: root.closeRequested()
    }
    // The content may be made before the pair is named: it takes the pair again when it is.
    function attach() { if (root.settings) root.settings.attachTransition(sheetModel, root.isToGo) }
    Component.onCompleted: root.attach()
    onIsToGoChanged: root.attach()

    component WheelLabel: Text {
        id: wheelLabel
        required property int index
        text: (wheelLabel.index < 10 ? "0" : "") + wheelLabel.index
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        color: Theme.text
    }
    // Three wheels over a count of seconds; turning one reports the new total (the hours,
    // minutes and seconds it picked).
    component DurationWheels: Row {
        id: wheels
        property int seconds: 0
        property string prefix
        property int hours: 0
        property int minutes: 0
        property int secondsPart: 0
        signal picked()
        spacing: 8
        property bool syncing: false
        function sync() {
            wheels.syncing = true
            h.currentIndex = Math.floor(wheels.seconds / 3600)
            m.currentIndex = Math.floor(wheels.seconds / 60) % 60
            s.currentIndex = wheels.seconds % 60
            wheels.syncing = false
        }
        function report() {
            if (wheels.syncing) return
            wheels.hours = h.currentIndex
            wheels.minutes = m.currentIndex
            wheels.secondsPart = s.currentIndex
            wheels.picked()
        }
        onSecondsChanged: wheels.sync()
        Component.onCompleted: wheels.sync()
        Tumbler {
            id: h
            objectName: wheels.prefix + "Hours"
            width: 72; height: 160
            visibleItemCount: 3
            model: 24
            delegate: WheelLabel {}
            onCurrentIndexChanged: wheels.report()
        }
        Tumbler {
            id: m
            objectName: wheels.prefix + "Minutes"
            width: 72; height: 160
            visibleItemCount: 3
            model: 60
            delegate: WheelLabel {}
            onCurrentIndexChanged: wheels.report()
        }
        Tumbler {
            id: s
            objectName: wheels.prefix + "Seconds"
            width: 72; height: 160
            visibleItemCount: 3
            model: 60
            delegate: WheelLabel {}
            onCurrentIndexChanged: wheels.report()
        }
    }

    Column {
        id: column
        x: 24; y: 24
        width: root.width - 48
        spacing: 24
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 64
            Column {
                spacing: 12
                Text { text: S.kdsTurnYellowAfter; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.bold: true; color: Theme.text }
                DurationWheels {
                    id: yellowWheels
                    prefix: "kdsYellow"
                    seconds: sheetModel.yellow
                    onPicked: sheetModel.setYellowParts(yellowWheels.hours, yellowWheels.minutes, yellowWheels.secondsPart)
                }
            }
            Column {
                spacing: 12
                Text { text: S.kdsTurnRedAfter; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.bold: true; color: Theme.text }
                DurationWheels {
                    id: redWheels
                    prefix: "kdsRed"
                    seconds: sheetModel.red
                    onPicked: sheetModel.setRedParts(redWheels.hours, redWheels.minutes, redWheels.secondsPart)
                }
            }
        }
        ButtonContainer {
            objectName: "kdsSaveTransition"
            width: parent.width
            text: S.saveChange
            backgroundColor: Theme.primary
            disabled: !sheetModel.canSave
            onPressed: sheetModel.save()
        }
    }
}
