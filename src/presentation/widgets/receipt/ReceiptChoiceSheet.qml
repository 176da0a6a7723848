pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets
// The receipt choice after a payment: the amounts (when given), the three tiles (text message,
// e-mail, print), "No Receipt" and the small print; the value sheet asks for the phone number or
// the address. A delivery that failed stays on the sheet with its reason and a retry.
Item {
    id: root
    required property ReceiptChoiceViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    anchors.fill: parent

    // Opens or closes the two popups as the model wants them.
    function sync() {
        const wantChoice = root.vm.open
        if (wantChoice && !choice.visible) choice.show()
        else if (!wantChoice && choice.visible) choice.close()
        const wantValue = root.vm.open && root.vm.valueType.length > 0
        if (wantValue && !valueSheet.visible) valueSheet.show()
        else if (!wantValue && valueSheet.visible) valueSheet.close()
    }
    Connections {
        target: root.vm
        function onChanged() { root.sync() }
    }
    Component.onCompleted: Qt.callLater(root.sync)

    component AmountRow: Row {
        id: amountRow
        property string label
        property string amount
        width: parent ? parent.width : 400
        Text {
            width: amountRow.width / 2 - 12
            horizontalAlignment: Text.AlignRight
            text: amountRow.label
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            color: Theme.text
        }
        Item { width: 24; height: 1 }
        Text {
            width: amountRow.width / 2 - 12
            text: amountRow.amount
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.bold: true
            color: Theme.warning
        }
    }
    component SmallPrint: Text {
        width: parent ? parent.width : 400
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
        color: Theme.hint
        text: root.vm.texts.warningInfo + "<font color=\"" + Theme.warning + "\">" + root.vm.texts.termsOfService + "</font>"
              + root.vm.texts.andSpace + "<font color=\"" + Theme.warning + "\">" + root.vm.texts.privacyPolicy + "</font>"
    }
    component FailureNote: Column {
        width: parent ? parent.width : 400
        visible: root.vm.failure.length > 0
        spacing: 8
        Text {
            objectName: "receiptFailure"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.vm.failure
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.error
        }
        ButtonContainer {
            objectName: "receiptRetry"
            throttleTag: "new_receipt_retry"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 240)
            implicitHeight: AppConstants.kIconButtonSize
            text: root.vm.texts.retry
            onPressed: root.vm.retry()
        }
    }
    component SendingNote: Row {
        visible: root.vm.busy
        spacing: 8
        KitSpinner { width: 24; height: 24 }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.vm.texts.sending
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            color: Theme.text
        }
    }

    BaseBottomSheet {
        id: choice
        objectName: "receiptSheet"
        isDismissible: false
        isFullScreen: true
        titleComponent: Item {
            height: 48
            CloseFullModalButton {
                objectName: "receiptClose"
                anchors.right: parent.right
                onTapped: root.vm.noReceipt()
            }
        }
        height: root.small ? choice.screenHeight * 0.8 : choice.screenHeight
        content: Component {
            Flickable {
                id: flick
                width: choice.width
                implicitHeight: choice.height - 96
                height: choice.height - 96
                contentHeight: body.implicitHeight + 24
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: body
                    x: root.small ? 16 : 32
                    width: flick.width - 2 * x
                    spacing: root.small ? 16 : 24
                    Text {
                        visible: root.vm.hasTotal
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: root.vm.texts.paymentSuccess
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.displaySmall
                        font.bold: true
                        color: Theme.text
                    }
                    AmountRow { objectName: "receiptTotal"; visible: root.vm.hasTotal; label: root.vm.texts.total; amount: root.vm.total }
                    AmountRow { visible: root.vm.hasReceived; label: root.vm.texts.received; amount: root.vm.received }
                    AmountRow { objectName: "receiptChange"; visible: root.vm.hasReceived; label: root.vm.texts.change; amount: root.vm.change }
                    Row {
                        id: tiles
                        width: parent.width
                        spacing: root.small ? 8 : 16
                        ReceiptTile { type: "sms"; icon: "phone"; label: root.vm.texts.sms; width: (tiles.width - 2 * tiles.spacing) / 3; small: root.small; busy: root.vm.busy; onChosen: root.vm.choose("sms") }
                        ReceiptTile { type: "email"; icon: "inbox"; label: root.vm.texts.email; width: (tiles.width - 2 * tiles.spacing) / 3; small: root.small; busy: root.vm.busy; onChosen: root.vm.choose("email") }
                        ReceiptTile { type: "print"; icon: "print"; label: root.vm.texts.print; width: (tiles.width - 2 * tiles.spacing) / 3; small: root.small; busy: root.vm.busy; onChosen: root.vm.choose("print") }
                    }
                    SendingNote { anchors.horizontalCenter: parent.horizontalCenter }
                    FailureNote { visible: root.vm.failure.length > 0 && root.vm.valueType.length === 0 }
                    Rectangle {
                        objectName: "noReceipt"
                        width: parent.width
                        height: root.small ? 120 : 200
                        radius: 16
                        color: Theme.surfaceMuted
                        Text {
                            anchors.centerIn: parent
                            text: root.vm.texts.noReceipt
                            font.family: Theme.fontFamily
                            font.pixelSize: Theme.titleLarge
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        TapHandler { onTapped: if (TapThrottle.tap("new_receipt_on_close_receipt")) root.vm.noReceipt() }
                    }
                    SmallPrint {}
                }
            }
        }
    }

    BaseBottomSheet {
        id: valueSheet
        objectName: "receiptValueSheet"
        height: root.small ? valueSheet.screenHeight * 0.8 : Math.min(valueSheet.screenHeight, implicitHeight)
        onClosed: root.vm.closeValue()
        content: Component {
            Item {
                implicitHeight: form.implicitHeight + 16
                Column {
                    id: form
                    x: root.small ? 16 : 32
                    width: parent.width - 2 * x
                    spacing: 16
                    Text {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: root.vm.valueTitle
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleLarge
                        font.bold: true
                        color: Theme.text
                    }
                    Row {
                        id: valueRow
                        width: parent.width
                        spacing: 12
                        readonly property bool sms: root.vm.valueType === "sms"
                        DropdownField {
                            objectName: "receiptCountry"
                            visible: valueRow.sms
                            width: visible ? Math.min(200, valueRow.width * 0.35) : 0
                            isRequired: false
                            hint: root.vm.texts.selectCountry
                            items: root.vm.countries
                            value: root.vm.country
                            onChanged: (value) => root.vm.chooseCountry(value)
                        }
                        Column {
                            width: valueRow.width - (valueRow.sms ? Math.min(200, valueRow.width * 0.35) + valueRow.spacing : 0)
                            spacing: 4
                            SingleTextField {
                                id: phoneField
                                objectName: "receiptPhone"
                                visible: valueRow.sms
                                width: parent.width
                                isRequired: false
                                controller: phoneMask
                                placeholder: root.vm.valueHint
                                inputMethodHints: Qt.ImhDialableCharactersOnly
                                onChanged: (value) => root.vm.typed(value)
                            }
                            SingleTextField {
                                objectName: "receiptEmail"
                                visible: !valueRow.sms
                                width: parent.width
                                isRequired: false
                                placeholder: root.vm.valueHint
                                inputMethodHints: Qt.ImhEmailCharactersOnly
                                onChanged: (value) => root.vm.typed(value)
                            }
                            Text {
                                objectName: "receiptValidation"
                                visible: root.vm.validation.length > 0
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: root.vm.validation
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.bodyMedium
                                color: Theme.warning
                            }
                        }
                    }
                    MaskedTextController { id: phoneMask }
                    ButtonContainer {
                        objectName: "receiptSubmit"
                        throttleTag: "new_receipt_on_confirm_input_value"
                        width: parent.width
                        implicitHeight: 56
                        text: root.vm.texts.submit
                        disabled: !root.vm.valid
                        loading: root.vm.busy
                        onPressed: root.vm.submit()
                    }
                    SendingNote { anchors.horizontalCenter: parent.horizontalCenter }
                    FailureNote {}
                    SmallPrint {}
                }
            }
        }
    }

    // One way to have the receipt: its icon and its name; a tap chooses it.
    component ReceiptTile: Rectangle {
        id: tile
        property string type
        property string icon
        property string label
        property bool small: false
        property bool busy: false
        signal chosen()
        objectName: "receiptTile_" + tile.type
        height: tile.small ? 200 : 300
        radius: 16
        color: Theme.surfaceMuted
        opacity: tile.busy ? 0.5 : 1
        Column {
            anchors.centerIn: parent
            spacing: 12
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: tile.icon; size: tile.small ? 64 : 120; color: Theme.text }
            Text {
                objectName: "receiptTileLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                width: tile.width - 16
                // Room for two lines: a long name ("Correo electrónico")
                // takes the second, and a word wider than the tile (a
                // phone's) takes a smaller font rather than an ellipsis.
                height: Math.ceil(Theme.titleLarge * 2.7)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                text: tile.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
        TapHandler { onTapped: if (TapThrottle.tap("new_receipt_on_selected_" + tile.type)) tile.chosen() }
    }
}
