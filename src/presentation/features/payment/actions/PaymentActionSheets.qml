pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets
// The sheets of the payment's actions: the gift cards of the payment with the amount sheet of
// one code, the discount sheet (the order's manual discount, the coupon) and the extra fees.
// Each opens while its view model says so.
Item {
    id: sheets
    required property PaymentScreenViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    readonly property GiftCardRedeemViewModel cards: sheets.vm.giftCards
    readonly property PaymentActionsViewModel actions: sheets.vm.actions
    anchors.fill: parent

    function sync() {
        sheets.place(giftCardSheet, sheets.cards.open)
        sheets.place(giftCardAmountSheet, sheets.cards.amountOpen)
        sheets.place(discountSheet, sheets.actions.discountOpen)
        sheets.place(extraFeeSheet, sheets.actions.extraFeeOpen)
    }
    function place(popup: BaseBottomSheet, wanted: bool) {
        if (wanted && !popup.visible) popup.show()
        else if (!wanted && popup.visible) popup.close()
    }
    Connections {
        target: sheets.cards
        function onChanged() { sheets.sync() }
    }
    Connections {
        target: sheets.actions
        function onChanged() { sheets.sync() }
    }

    component Caption: Text {
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        color: Theme.text
        elide: Text.ElideRight
    }
    // The slot gives its item the sheet's width; the margins lie inside it.
    component Margins: Item {
        default property alias body: inner.data
        implicitHeight: inner.implicitHeight + 16
        Column {
            id: inner
            x: sheets.small ? 16 : 24
            width: parent.width - 2 * x
            spacing: 12
        }
    }

    // ---- gift cards
    BaseBottomSheet {
        id: giftCardSheet
        objectName: "giftCardSheet"
        title: sheets.cards.texts.title
        height: sheets.small ? giftCardSheet.screenHeight * 0.8 : giftCardSheet.screenHeight
        allowBottomInset: false
        onClosed: sheets.cards.closeSheet()
        content: Component {
            Margins {
                Row {
                    width: parent.width
                    spacing: 12
                    SingleTextField {
                        id: codeField
                        objectName: "redeemCodeField"
                        width: parent.width - addCode.width - 12
                        isRequired: false
                        placeholder: sheets.cards.texts.codeHint
                        initialValue: sheets.cards.code
                        onChanged: (value) => sheets.cards.codeTyped(value)
                        onSubmitted: sheets.cards.addCode()
                        Connections {
                            target: sheets.cards
                            function onChanged() { if (sheets.cards.code.length === 0 && codeField.value.length > 0) codeField.setValue("") }
                        }
                    }
                    ButtonContainer {
                        id: addCode
                        objectName: "redeemCodeAdd"
                        throttleTag: "giftCardAdd"
                        anchors.bottom: parent.bottom
                        width: sheets.small ? 56 : 200
                        implicitHeight: 56
                        text: sheets.small ? "" : sheets.cards.texts.add
                        loading: sheets.cards.busy
                        leading: Component { MaterialIcon { name: "add"; color: "white" } }
                        onPressed: sheets.cards.addCode()
                    }
                }
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: sheets.cards.codes
                        Rectangle {
                            id: codeRow
                            required property giftCardCodeRow modelData
                            required property int index
                            objectName: "giftCardCode_" + codeRow.index
                            width: parent.width
                            height: 76
                            radius: 12
                            color: Theme.surfaceMuted
                            NetworkImageWidget {
                                id: cardImage
                                x: 12; y: 12; width: 52; height: 52
                                address: codeRow.modelData.image
                            }
                            Column {
                                anchors { left: cardImage.right; leftMargin: 12; right: codeButtons.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                                spacing: 2
                                Caption { width: parent.width; text: codeRow.modelData.name; font.weight: Font.DemiBold }
                                Caption { width: parent.width; text: codeRow.modelData.balance; font.pixelSize: Theme.bodyMedium; color: Theme.hint }
                                Caption { width: parent.width; text: codeRow.modelData.used; font.pixelSize: Theme.bodyMedium; color: Theme.primary }
                            }
                            Row {
                                id: codeButtons
                                anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                spacing: 8
                                Rectangle {
                                    objectName: "giftCardEdit_" + codeRow.index
                                    width: 48; height: 48; radius: 10; color: Theme.infoSurface
                                    MaterialIcon { anchors.centerIn: parent; name: "edit"; color: Theme.primary }
                                    TapHandler { onTapped: sheets.cards.editCode(codeRow.modelData.id) }
                                }
                                Rectangle {
                                    objectName: "giftCardRemove_" + codeRow.index
                                    width: 48; height: 48; radius: 10; color: Theme.dangerSurface
                                    MaterialIcon { anchors.centerIn: parent; name: "delete"; color: Theme.error }
                                    TapHandler { onTapped: sheets.cards.removeCode(codeRow.modelData.id) }
                                }
                            }
                        }
                    }
                }
                Column {
                    visible: sheets.cards.codes.length === 0
                    width: parent.width
                    topPadding: 24
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "card_giftcard"; size: 72; color: Theme.outlineStrong }
                }
            }
        }
    }

    BaseBottomSheet {
        id: giftCardAmountSheet
        objectName: "giftCardAmountSheet"
        title: sheets.cards.texts.title
        height: sheets.small ? Math.min(giftCardAmountSheet.screenHeight * 0.8, implicitHeight) : giftCardAmountSheet.screenHeight
        onClosed: sheets.cards.closeAmount()
        content: Component {
            Margins {
                Caption { width: parent.width; text: sheets.cards.amountName + "  ·  " + sheets.cards.amountBalance; font.weight: Font.DemiBold }
                PaymentAmountField {
                    objectName: "giftCardAmountField"
                    width: parent.width
                    text: sheets.cards.amountText
                    onCleared: sheets.cards.amountTyped("")
                }
                CustomNumericKeyboard {
                    width: parent.width
                    keyHeight: sheets.small ? 48 : 56
                    controller: NumericKeyboardController {
                        id: cardKeys
                        isMoney: true
                        functionKey: sheets.cards.functionKey
                        text: sheets.cards.amountText
                    }
                }
                Connections {
                    target: cardKeys
                    function onTextChanged() { if (cardKeys.text !== sheets.cards.amountText) sheets.cards.amountTyped(cardKeys.text) }
                }
                ButtonContainer {
                    objectName: "giftCardApply"
                    throttleTag: "giftCardApply"
                    width: parent.width
                    implicitHeight: AppConstants.kIconButtonSize
                    text: sheets.cards.texts.apply
                    onPressed: sheets.cards.applyAmount()
                }
            }
        }
    }

    // ---- the discount and the coupon
    BaseBottomSheet {
        id: discountSheet
        objectName: "paymentDiscountSheet"
        title: sheets.actions.texts.discount
        height: sheets.small ? discountSheet.screenHeight * 0.8 : discountSheet.screenHeight
        allowBottomInset: false
        onClosed: sheets.actions.closeDiscount()
        content: Component {
            Margins {
                Row {
                    id: tabs
                    width: parent.width
                    spacing: 12
                    Repeater {
                        model: [sheets.actions.texts.discount, sheets.actions.texts.coupon]
                        Rectangle {
                            id: tabButton
                            required property string modelData
                            required property int index
                            objectName: "discountTab_" + tabButton.index
                            readonly property bool chosen: sheets.actions.tab === tabButton.index
                            width: (tabs.width - tabs.spacing) / 2
                            height: 48
                            radius: 10
                            color: tabButton.chosen ? Theme.text : Theme.surfaceMuted
                            Text {
                                anchors.centerIn: parent
                                text: tabButton.modelData
                                font.family: Theme.fontFamily
                                font.pixelSize: Theme.titleMedium
                                font.weight: Font.DemiBold
                                color: tabButton.chosen ? "white" : Theme.text
                            }
                            TapHandler { onTapped: sheets.actions.chooseTab(tabButton.index) }
                        }
                    }
                }
                // The manual discount: both panes stay, only the chosen one shows.
                Column {
                    visible: sheets.actions.tab === 0
                    width: parent.width
                    spacing: 12
                    SingleTextField {
                        objectName: "discountReason"
                        width: parent.width
                        isRequired: false
                        label: sheets.actions.texts.reason
                        placeholder: sheets.actions.texts.reasonHint
                        initialValue: sheets.actions.reasonText
                        onChanged: (value) => sheets.actions.reasonTyped(value)
                    }
                    Row {
                        width: parent.width
                        spacing: 12
                        PaymentAmountField {
                            objectName: "discountValue"
                            width: parent.width - kind.width - 12
                            text: sheets.actions.valueText
                            onCleared: sheets.actions.valueTyped("")
                        }
                        Row {
                            id: kind
                            anchors.bottom: parent.bottom
                            spacing: 4
                            Repeater {
                                model: ["%", sheets.actions.texts.currencySymbol]
                                Rectangle {
                                    id: kindButton
                                    required property string modelData
                                    required property int index
                                    objectName: "discountKind_" + kindButton.index
                                    readonly property bool chosen: sheets.actions.percent === (kindButton.index === 0)
                                    width: 52; height: 52; radius: 10
                                    color: kindButton.chosen ? Theme.primary : Theme.surfaceMuted
                                    Text { anchors.centerIn: parent; text: kindButton.modelData; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.bold: true; color: kindButton.chosen ? "white" : Theme.text }
                                    TapHandler { onTapped: sheets.actions.setPercent(kindButton.index === 0) }
                                }
                            }
                        }
                    }
                    Row {
                        id: percents
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: [10, 20, 50, 100]
                            PaymentSuggestionButton {
                                id: percentButton
                                required property int modelData
                                objectName: "discountSuggest_" + percentButton.modelData
                                width: (percents.width - 3 * percents.spacing) / 4
                                height: 48
                                label: percentButton.modelData + "%"
                                onTapped: sheets.actions.suggest(percentButton.modelData)
                            }
                        }
                    }
                    CustomNumericKeyboard {
                        width: parent.width
                        keyHeight: sheets.small ? 44 : 56
                        controller: NumericKeyboardController {
                            id: discountKeys
                            isMoney: !sheets.actions.percent
                            text: sheets.actions.valueText
                        }
                    }
                    Connections {
                        target: discountKeys
                        function onTextChanged() { if (discountKeys.text !== sheets.actions.valueText) sheets.actions.valueTyped(discountKeys.text) }
                    }
                    ButtonContainer {
                        objectName: "discountConfirm"
                        throttleTag: "discountConfirm"
                        width: parent.width
                        implicitHeight: AppConstants.kIconButtonSize
                        text: sheets.actions.texts.confirm
                        loading: sheets.actions.busy
                        onPressed: sheets.actions.confirmDiscount()
                    }
                }
                Column {
                    visible: sheets.actions.tab === 1
                    width: parent.width
                    spacing: 12
                    Row {
                        width: parent.width
                        spacing: 12
                        SingleTextField {
                            objectName: "couponField"
                            width: parent.width - couponApply.width - 12
                            isRequired: false
                            placeholder: sheets.actions.texts.couponHint
                            onChanged: (value) => sheets.actions.couponTyped(value)
                            onSubmitted: sheets.actions.applyCoupon()
                        }
                        ButtonContainer {
                            id: couponApply
                            objectName: "couponApply"
                            throttleTag: "couponApply"
                            anchors.bottom: parent.bottom
                            width: 120
                            implicitHeight: 56
                            text: sheets.actions.texts.apply
                            loading: sheets.actions.busy
                            onPressed: sheets.actions.applyCoupon()
                        }
                    }
                    Rectangle {
                        objectName: "appliedCoupon"
                        visible: sheets.actions.appliedCoupon.length > 0
                        width: parent.width
                        height: 56
                        radius: 10
                        color: Theme.infoSurface
                        Row {
                            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                            spacing: 8
                            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "confirmation_number"; color: Theme.primary }
                            Caption { anchors.verticalCenter: parent.verticalCenter; text: sheets.actions.appliedCoupon; font.weight: Font.DemiBold }
                        }
                        Rectangle {
                            objectName: "couponRemove"
                            anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
                            width: 48; height: 48; radius: 10; color: "transparent"
                            MaterialIcon { anchors.centerIn: parent; name: "close"; color: Theme.error }
                            TapHandler { onTapped: sheets.actions.removeCoupon() }
                        }
                    }
                }
            }
        }
    }

    // ---- the extra fees
    BaseBottomSheet {
        id: extraFeeSheet
        objectName: "paymentExtraFeeSheet"
        title: sheets.actions.texts.extraFee
        height: sheets.small ? Math.min(extraFeeSheet.screenHeight * 0.8, implicitHeight) : extraFeeSheet.screenHeight
        allowBottomInset: false
        onClosed: sheets.actions.closeExtraFees()
        content: Component {
            Margins {
                Repeater {
                    model: sheets.actions.fees
                    Rectangle {
                        id: fee
                        required property extraFeeChoice modelData
                        required property int index
                        objectName: "extraFee_" + fee.index
                        width: parent.width
                        height: 56
                        radius: 10
                        color: fee.modelData.chosen ? Theme.infoSurface : Theme.surfaceMuted
                        MaterialIcon { id: tick; anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter } name: fee.modelData.chosen ? "check_circle" : "add"; color: fee.modelData.chosen ? Theme.primary : Theme.icon }
                        Caption { anchors { left: tick.right; leftMargin: 12; right: feeValue.left; rightMargin: 8; verticalCenter: parent.verticalCenter } text: fee.modelData.name }
                        Caption { id: feeValue; anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } text: fee.modelData.value; font.weight: Font.DemiBold }
                        TapHandler { onTapped: sheets.actions.toggleFee(fee.modelData.id) }
                    }
                }
                ButtonContainer {
                    objectName: "extraFeeConfirm"
                    throttleTag: "extraFeeConfirm"
                    width: parent.width
                    implicitHeight: AppConstants.kIconButtonSize
                    text: sheets.actions.texts.confirm
                    loading: sheets.actions.busy
                    onPressed: sheets.actions.confirmExtraFees()
                }
            }
        }
    }
}
