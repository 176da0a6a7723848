pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets
// The payment dialogs: failure, amount changed, billable time, method chooser, waiting for an
// online payment, the QR of a phone payment, the leave or cancel question and the signature
// sheet. Which one is open is the view model's `dialog`; only the method chooser closes on a tap
// beside it or on its close tile (the order stays as it is, to be paid later).
Item {
    id: dialogs
    required property PaymentScreenViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    anchors.fill: parent

    function sync() {
        dialogs.place(failure, dialogs.vm.dialog === "failure")
        dialogs.place(amountChanged, dialogs.vm.dialog === "amountChanged")
        dialogs.place(billable, dialogs.vm.dialog === "billable")
        dialogs.place(method, dialogs.vm.dialog === "method")
        dialogs.place(waiting, dialogs.vm.dialog === "waiting")
        dialogs.place(qr, dialogs.vm.dialog === "qr")
        dialogs.placeSheet(signature, dialogs.vm.dialog === "signature")
        dialogs.placeSheet(split, dialogs.vm.splitOpen)
        dialogs.place(leave, dialogs.vm.leaveQuestionOpen)
    }
    function place(popup: BasePopup, wanted: bool) {
        if (wanted && !popup.visible) popup.show()
        else if (!wanted && popup.visible) popup.close()
    }
    function placeSheet(sheet: BaseBottomSheet, wanted: bool) {
        if (wanted && !sheet.visible) sheet.show()
        else if (!wanted && sheet.visible) sheet.close()
    }
    Connections {
        target: dialogs.vm
        function onChanged() { dialogs.sync() }
    }
    // After the window exists: a dialog already open when the screen appears is shown too.
    Component.onCompleted: Qt.callLater(dialogs.sync)

    component DialogTitle: Text {
        width: parent ? parent.width : 400
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.displaySmall
        font.weight: Font.Bold
        color: Theme.text
    }
    component DialogText: Text {
        width: parent ? parent.width : 400
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleLarge
        color: Theme.text
    }
    component Gap: Item { width: 1 }
    component CheckButton: ButtonContainer {
        objectName: "checkPaymentButton"
        implicitHeight: AppConstants.kIconButtonSize
        text: dialogs.vm.countdown.label
        disabled: !dialogs.vm.countdown.enabled
        loading: dialogs.vm.countdown.checking
        onPressed: dialogs.vm.check()
    }
    component LiveStatusNote: Row {
        objectName: "liveStatusUnavailable"
        visible: dialogs.vm.liveStatusUnavailable
        width: parent ? parent.width : 400
        spacing: 8
        MaterialIcon { id: offIcon; name: "wifi_off"; color: Theme.warning; size: 20 }
        Text {
            width: parent.width - offIcon.width - 8
            wrapMode: Text.WordWrap
            text: dialogs.vm.texts.liveStatusUnavailable
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            color: Theme.warning
        }
    }

    BasePopup {
        id: failure
        objectName: "paymentFailureDialog"
        isDismissible: false
        content: Component {
            Column {
                Gap { height: 16 }
                MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "error_outline"; color: Theme.error; size: 96 }
                Gap { height: 32 }
                DialogTitle { objectName: "failureMessage"; text: dialogs.vm.failureMessage }
                Gap { height: 40 }
                ButtonContainer {
                    objectName: "failureClose"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: dialogs.small ? parent.width : 224
                    implicitHeight: AppConstants.kIconButtonSize
                    backgroundColor: Theme.divider; textColor: Theme.text
                    text: dialogs.vm.texts.cancel
                    onPressed: dialogs.vm.closeFailure()
                }
            }
        }
    }

    BasePopup {
        id: amountChanged
        objectName: "amountChangedDialog"
        isDismissible: false
        content: Component {
            Column {
                DialogTitle { text: dialogs.vm.texts.notification }
                Gap { height: dialogs.small ? 20 : 40 }
                DialogText { text: dialogs.vm.texts.amountHasChanged }
                Gap { height: dialogs.small ? 36 : 56 }
                ButtonContainer {
                    objectName: "amountChangedConfirm"
                    width: parent.width
                    implicitHeight: AppConstants.kIconButtonSize
                    text: dialogs.vm.texts.confirm
                    onPressed: dialogs.vm.confirmAmountChanged()
                }
            }
        }
    }

    BasePopup {
        id: billable
        objectName: "billableDialog"
        isDismissible: false
        content: Component {
            Column {
                DialogTitle { text: dialogs.vm.texts.notification }
                Gap { height: dialogs.small ? 20 : 40 }
                DialogText { text: dialogs.vm.texts.completeBillable }
                Gap { height: dialogs.small ? 36 : 56 }
                ConfirmationButtonGroupWidget {
                    objectName: "billableButtons"
                    width: parent.width
                    padding: 0
                    cancelText: dialogs.vm.texts.back
                    confirmText: dialogs.vm.texts.confirm
                    onCancel: dialogs.vm.billableBack()
                    onConfirm: dialogs.vm.billableConfirm()
                }
            }
        }
    }

    BasePopup {
        id: method
        objectName: "methodDialog"
        contentPadding: 4
        onFinished: if (dialogs.vm.dialog === "method") dialogs.vm.dismissMethodChooser()
        content: Component {
            PaymentMethodList {
                width: parent ? parent.width : 400
                shrinkWrap: true
                cornerRadius: 16
                itemColor: Theme.surfaceMuted
                vm: dialogs.vm.methodChooser
            }
        }
    }

    BasePopup {
        id: waiting
        objectName: "waitingDialog"
        isDismissible: false
        content: Component {
            Column {
                Gap { height: 40 }
                MaterialIcon {
                    id: hourglass
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "hourglass_empty"; size: 50; color: Theme.primary
                    RotationAnimation on rotation { from: 0; to: 360; duration: 2400; loops: Animation.Infinite; running: hourglass.visible }
                }
                Gap { height: 40 }
                DialogTitle { text: dialogs.vm.texts.waitForPayment }
                Gap { height: 24 }
                LiveStatusNote {}
                Gap { height: 16 }
                Item {
                    width: parent.width
                    height: waitButtons.height
                    Grid {
                        id: waitButtons
                        width: parent.width
                        columns: dialogs.small ? 1 : 2
                        spacing: 16
                        readonly property real cell: dialogs.small ? width : (width - spacing) / 2
                        ButtonContainer {
                            objectName: "waitCancel"
                            width: waitButtons.cell
                            implicitHeight: AppConstants.kIconButtonSize
                            backgroundColor: Theme.divider; textColor: Theme.text
                            text: dialogs.vm.texts.cancel
                            onPressed: dialogs.vm.cancelWait()
                        }
                        CheckButton { width: waitButtons.cell }
                    }
                }
            }
        }
    }

    BasePopup {
        id: qr
        objectName: "qrDialog"
        isDismissible: false
        content: Component {
            Column {
                id: qrBody
                readonly property real gap: dialogs.small ? 32 : 48
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(320, qrBody.width); height: width
                    Image {
                        objectName: "qrImage"
                        anchors.fill: parent
                        visible: dialogs.vm.qrImage.length > 0
                        source: dialogs.vm.qrImage
                        fillMode: Image.PreserveAspectFit
                    }
                    QrCodeItem {
                        objectName: "qrCode"
                        anchors.fill: parent
                        visible: dialogs.vm.qrImage.length === 0 && valid
                        text: dialogs.vm.qrLink
                    }
                }
                Gap { height: qrBody.gap / 2 }
                DialogText { text: dialogs.vm.texts.scanToPay }
                Gap { height: 16 }
                LiveStatusNote {}
                Gap { height: qrBody.gap / 2 }
                CheckButton { width: parent.width }
                Gap { height: dialogs.small ? 16 : 24 }
                Row {
                    id: qrButtons
                    width: parent.width
                    spacing: dialogs.small ? 16 : 24
                    ButtonContainer {
                        objectName: "qrPrint"
                        width: (qrButtons.width - qrButtons.spacing) / 2
                        implicitHeight: AppConstants.kIconButtonSize
                        backgroundColor: Theme.divider; textColor: Theme.text
                        text: dialogs.vm.texts.printQr
                        onPressed: dialogs.vm.printQr()
                    }
                    ButtonContainer {
                        objectName: "qrCancel"
                        width: (qrButtons.width - qrButtons.spacing) / 2
                        implicitHeight: AppConstants.kIconButtonSize
                        backgroundColor: Theme.dangerSurface; textColor: Theme.error
                        text: dialogs.vm.texts.cancel
                        onPressed: dialogs.vm.cancelQr()
                    }
                }
            }
        }
    }

    BasePopup {
        id: leave
        objectName: "leaveDialog"
        isDismissible: false
        content: Component {
            Column {
                DialogTitle { text: dialogs.vm.texts.notification }
                Gap { height: 40 }
                DialogText { text: dialogs.vm.texts.leaveQuestion }
                Gap { height: 56 }
                ConfirmationButtonGroupWidget {
                    objectName: "leaveButtons"
                    width: parent.width
                    padding: 0
                    cancelText: dialogs.vm.texts.close
                    confirmText: dialogs.vm.texts.confirm
                    onCancel: dialogs.vm.closeLeaveQuestion()
                    onConfirm: dialogs.vm.confirmLeaveQuestion()
                }
            }
        }
    }

    // On a small device the sheet rises as high as its content; on a tablet or a desktop it takes
    // the whole window and the pad the height its other rows leave.
    BaseBottomSheet {
        id: signature
        objectName: "signatureSheet"
        isDismissible: false
        isFullScreen: !dialogs.small
        allowBottomInset: false
        title: dialogs.vm.texts.signHere
        height: dialogs.small ? Math.min(screenHeight * 0.92, implicitHeight) : screenHeight
        content: Component {
            // The slot gives its item the sheet's width (and on a large screen its free height);
            // the content keeps its margins inside it.
            Item {
                id: signatureFrame
                implicitHeight: signatureBody.implicitHeight
                SignatureSheetContent {
                    id: signatureBody
                    vm: dialogs.vm
                    availableHeight: dialogs.small ? 0 : signatureFrame.height
                }
            }
        }
    }

    BaseBottomSheet {
        id: split
        objectName: "splitSheet"
        isDismissible: false
        title: dialogs.small ? dialogs.vm.split.texts.title : ""
        titleComponent: dialogs.small ? null : splitHeader
        height: dialogs.small ? Math.min(screenHeight * 0.9, implicitHeight) : screenHeight
        content: Component {
            Column {
                width: split.width
                spacing: 12
                Flickable {
                    x: 16
                    width: parent.width - 32
                    height: Math.min(splitBody.implicitHeight, split.screenHeight * (dialogs.small ? 0.9 : 1) - 200)
                    contentHeight: splitBody.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    SplitPaymentContent { id: splitBody; width: parent.width; vm: dialogs.vm.split }
                }
                ButtonContainer {
                    objectName: "splitClose"
                    throttleTag: "splitClose"
                    x: 16
                    width: parent.width - 32
                    implicitHeight: AppConstants.kIconButtonSize
                    backgroundColor: Theme.divider; textColor: Theme.text
                    text: dialogs.vm.texts.close
                    onPressed: dialogs.vm.closeSplit()
                }
            }
        }
    }
    Component {
        id: splitHeader
        Row {
            spacing: 16
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: dialogs.vm.split.texts.title
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.bold: true
                color: Theme.text
            }
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "table_restaurant"; size: 20; color: Theme.icon }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: dialogs.vm.split.place
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                color: Theme.text
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: dialogs.vm.split.grandTotal
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.bold: true
                color: Theme.primary
            }
        }
    }
    SplitAmountSheets { vm: dialogs.vm.split }
    PaymentActionSheets { vm: dialogs.vm }
    ReceiptChoiceSheet { vm: dialogs.vm.receipt }
    PaymentInputSheet { vm: dialogs.vm.amountEntry }
}
