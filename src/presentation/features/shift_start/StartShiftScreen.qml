pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftStart
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
import Pos.Widgets
// "/startShift": the open shift (continue it or start a new one) or the opening cash of a new
// shift. Every decision is the view model's.
Item {
    id: page

    // A figure of the shift card: its icon, title and value.
    component InfoCell: Row {
        id: infoRow
        required property string icon
        required property string title
        required property string value
        spacing: 10
        Rectangle {
            width: 40; height: 40; radius: 20; color: Theme.primarySurface
            MaterialIcon { anchors.centerIn: parent; name: infoRow.icon; color: Theme.primary; size: 22 }
        }
        Column {
            width: parent.width - 50
            Text { width: parent.width; text: infoRow.title; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: Theme.labelMedium; color: Theme.textSecondary }
            Text { width: parent.width; text: infoRow.value; maximumLineCount: 2; wrapMode: Text.WordWrap; elide: Text.ElideRight; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.bold: true; color: Theme.text }
        }
    }
    objectName: "startShiftScreen"
    property string routeName: "/startShift"
    property bool newShift: false

    StartShiftViewModel { id: vm; newShift: page.newShift; toasts: Toasts }
    Component.onCompleted: vm.start()

    OnboardingBackground {}

    SignInPanel {
        id: panel
        objectName: "startShiftPanel"
        heightShare: 0.8

        BusyIndicator {
            objectName: "shiftLoading"
            anchors.centerIn: parent
            running: vm.loading
            visible: vm.loading
        }

        Column {
            visible: !vm.loading
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
            spacing: 20
            Image {
                source: "qrc:/assets/images/app_logo.png"
                height: 72
                fillMode: Image.PreserveAspectFit
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Text {
                objectName: "startShiftTitle"
                width: parent.width
                text: vm.texts.title
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.family: Theme.fontFamily
                font.pixelSize: panel.small ? 22 : 28
                font.bold: true
                color: Theme.text
            }

            // Opening cash.
            Column {
                visible: !vm.hasShift
                width: parent.width
                spacing: 12
                TextField {
                    id: amountField
                    objectName: "amountField"
                    width: parent.width
                    height: 56
                    enabled: !vm.kitchenOnly
                    opacity: vm.kitchenOnly ? 0.5 : 1
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    placeholderText: vm.texts.amountHint
                    placeholderTextColor: Theme.placeholder
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    color: Theme.text
                    leftPadding: 14
                    rightPadding: 40
                    text: vm.amountText
                    // Whether the key being typed lands on a selection: it then replaces the amount.
                    property bool typingOverSelection: false
                    Keys.onPressed: function (event) { amountField.typingOverSelection = amountField.selectedText.length > 0; event.accepted = false }
                    // Digits enter from the right, so the caret stays at the end.
                    onTextEdited: {
                        if (typingOverSelection) vm.replaceAmount(text)
                        else vm.amountText = text
                        typingOverSelection = false
                        text = vm.amountText
                        cursorPosition = text.length
                    }
                    onActiveFocusChanged: if (activeFocus) cursorPosition = text.length
                    onAccepted: vm.confirm()
                    background: Rectangle {
                        radius: 10
                        color: "white"
                        border.width: amountField.activeFocus ? 2 : 1
                        border.color: amountField.activeFocus ? Theme.primary : Theme.fieldBorder
                    }
                    Text {
                        objectName: "currencySuffix"
                        text: vm.currencySuffix
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        color: Theme.textSecondary
                    }
                }
                Text {
                    objectName: "kitchenNote"
                    visible: vm.kitchenOnly
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: vm.texts.kitchenNote
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                    color: Theme.warning
                }
                Button {
                    id: confirmButton
                    objectName: "confirmButton"
                    width: parent.width
                    height: panel.small ? 48 : 56
                    enabled: !vm.submitting
                    text: vm.texts.confirm
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    contentItem: Text { text: confirmButton.text; font: confirmButton.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    background: Rectangle { radius: 12; color: confirmButton.enabled ? Theme.primary : Theme.divider }
                    onClicked: vm.confirm()
                }
            }

            // The open shift.
            Column {
                objectName: "shiftCard"
                visible: vm.hasShift
                width: parent.width
                spacing: 16
                Grid {
                    columns: panel.small ? 1 : 2
                    width: parent.width
                    columnSpacing: 16
                    rowSpacing: 16
                    InfoCell { icon: "person"; title: vm.shiftInfo.roleTitle; value: vm.shiftInfo.employeeName; width: panel.small ? parent.width : (parent.width - 16) / 2 }
                    InfoCell { icon: "receipt_long"; title: vm.texts.soldOrders; value: vm.shiftInfo.soldOrders; width: panel.small ? parent.width : (parent.width - 16) / 2 }
                    InfoCell { icon: "schedule"; title: vm.texts.startShift; value: vm.shiftInfo.startTime; width: panel.small ? parent.width : (parent.width - 16) / 2 }
                    InfoCell { icon: "error_outline"; title: vm.texts.errorOrders; value: vm.shiftInfo.errorOrders; width: panel.small ? parent.width : (parent.width - 16) / 2 }
                }
                Button {
                    id: continueButton
                    objectName: "continueShiftButton"
                    width: parent.width
                    height: panel.small ? 48 : 56
                    text: vm.texts.continueShift
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    contentItem: Text { text: continueButton.text; font: continueButton.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    background: Rectangle { radius: 12; color: Theme.primary }
                    onClicked: vm.continueShift()
                }
                Button {
                    id: newShiftButton
                    objectName: "startNewShiftButton"
                    width: parent.width
                    height: panel.small ? 48 : 56
                    text: vm.texts.startNewShift
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    contentItem: Text { text: newShiftButton.text; font: newShiftButton.font; color: Theme.warning; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    background: Rectangle { radius: 12; color: Theme.primarySurface }
                    onClicked: vm.startNewShift()
                }
            }
        }
    }
}
