pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Payment
import Pos.Shared
import Pos.Shell
import Pos.Widgets
// The page of "/payment": the order's payment on tablets and desktops (methods and the summary
// card side by side), or the small-device pages ("/customerInfo", "/payment", "/summary") of its
// own page stack. Every decision is the view model's; the dialogs are PaymentDialogs.
Rectangle {
    id: screen
    objectName: "paymentScreen"
    property string orderId
    property bool isGiftCard: false
    readonly property bool small: AppHandler.isSmallDevice
    readonly property PaymentScreenViewModel vm: model
    color: Theme.paymentPage
    focus: true
    Keys.onBackPressed: screen.vm.systemBack()
    Keys.onEscapePressed: screen.vm.systemBack()

    Component.onCompleted: model.start()
    // "Edit order": the order goes to the order-edit screen; a saved edit is read again here.
    OrderEditOpener {
        id: editOpener
        toasts: Toasts
        smallDevice: screen.small
        onSaved: screen.vm.reloadOrder()
    }

    // ---- tablet and desktop
    Item {
        id: desktop
        anchors.fill: parent
        visible: !screen.small
        Rectangle {
            id: appBar
            objectName: "paymentAppBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 72
            color: "white"
            Row {
                objectName: "paymentBack"
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
                spacing: 8
                height: 48
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_back"; color: Theme.text }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: screen.vm.texts.backToHome
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleLarge
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                TapHandler { onTapped: screen.vm.goBack() }
            }
            PaymentInfoPanel {
                id: summaryPanel
                anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
                vm: screen.vm.info
                Connections { target: summaryPanel; function onEditOrder(orderId: string) { editOpener.open(orderId) } }
            }
        }
        Item {
            anchors { left: parent.left; right: parent.right; top: appBar.bottom; bottom: parent.bottom
                      leftMargin: 32; rightMargin: 32; topMargin: 20; bottomMargin: 32 }
            visible: !screen.vm.loadFailed
            // A gift-card sale shows its buyer where the actions stand.
            Item {
                id: desktopActions
                anchors { left: parent.left; top: parent.top }
                width: desktopMethods.width
                height: buyer.visible ? buyer.implicitHeight : actionList.implicitHeight
                PaymentActionList {
                    id: actionList
                    objectName: "desktopActions"
                    visible: !buyer.visible
                    width: parent.width
                    vm: screen.vm
                }
                CustomerInfoPanel {
                    id: buyer
                    objectName: "desktopCustomerInfo"
                    visible: screen.vm.customerInfo.giftCardSale
                    width: parent.width
                    vm: screen.vm.customerInfo
                }
            }
            PaymentMethodList {
                id: desktopMethods
                objectName: "desktopMethods"
                anchors { left: parent.left; top: desktopActions.bottom; topMargin: 12; bottom: parent.bottom }
                width: Math.max(220, screen.width * 0.22)
                vm: screen.vm.methods
            }
            PaymentInputPanel {
                anchors { left: desktopMethods.right; leftMargin: 16; top: parent.top; bottom: parent.bottom; right: summaryCard.left; rightMargin: 16 }
                vm: screen.vm.amountEntry
            }
            PaymentSummaryCard {
                id: summaryCard
                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                width: AppConstants.withRightSide
                vm: screen.vm.summary
            }
        }
    }

    // ---- small devices: the page stack of the payment
    Rectangle {
        id: phone
        anchors.fill: parent
        visible: screen.small
        color: "white"
        MainAppBar {
            id: phoneBar
            objectName: "paymentPhoneBar"
            anchors { left: parent.left; right: parent.right; top: parent.top }
            title: screen.vm.texts.payment
            closeMark: screen.vm.nestedPage === "/summary"
            onBack: screen.vm.headerBack()
            trailing: Component {
                Rectangle {
                    id: phoneEdit
                    objectName: "phoneEditOrder"
                    readonly property bool usable: screen.vm.info.editEnabled
                    visible: screen.vm.info.editVisible && screen.vm.nestedPage !== "/summary"
                    width: phoneEditText.implicitWidth + 24
                    height: 40
                    radius: 10
                    color: phoneEdit.usable ? Theme.primary : Theme.divider
                    Text { id: phoneEditText; anchors.centerIn: parent; text: S.voidOrder; color: phoneEdit.usable ? "white" : Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                    MouseArea { anchors.fill: parent; enabled: phoneEdit.usable; onClicked: editOpener.open(screen.vm.info.orderId) }
                }
            }
        }
        Rectangle {
            id: strip
            objectName: "paymentOrderStrip"
            anchors { left: parent.left; right: parent.right; top: phoneBar.bottom }
            height: screen.vm.nestedPage === "/customerInfo" ? 20 : 52
            color: Theme.surfaceMuted
            Row {
                visible: screen.vm.nestedPage !== "/customerInfo"
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 8
                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "storefront"; color: Theme.icon; size: 20 }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: phone.width - 200
                    elide: Text.ElideRight
                    text: screen.vm.info.place
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    color: Theme.text
                }
            }
            Text {
                objectName: "paymentGrandTotal"
                visible: screen.vm.nestedPage !== "/customerInfo"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: screen.vm.info.grandTotal
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleLarge
                font.bold: true
                color: Theme.primary
            }
        }
        Item {
            id: pages
            anchors { left: parent.left; right: parent.right; top: strip.bottom; bottom: parent.bottom }
            visible: !screen.vm.loadFailed
            // "/customerInfo": the buyer of a gift-card sale.
            Item {
                objectName: "customerInfoPage"
                visible: screen.vm.nestedPage === "/customerInfo"
                anchors.fill: parent
                Flickable {
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: customerContinue.top; bottomMargin: 8 }
                    contentHeight: phoneBuyer.implicitHeight
                    clip: true
                    CustomerInfoPanel { id: phoneBuyer; width: parent.width; vm: screen.vm.customerInfo }
                }
                ButtonContainer {
                    id: customerContinue
                    objectName: "customerContinue"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                    implicitHeight: AppConstants.kIconButtonSize
                    text: screen.vm.texts.confirm
                    disabled: !screen.vm.customerInfo.valid
                    onPressed: screen.vm.openPaymentPage()
                }
            }
            // "/payment": the method and the way on.
            Item {
                objectName: "phonePaymentPage"
                visible: screen.vm.nestedPage === "/payment"
                anchors.fill: parent
                Flickable {
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: phoneConfirm.top }
                    contentHeight: phoneColumn.implicitHeight + 16
                    clip: true
                    Column {
                        id: phoneColumn
                        width: parent.width
                        spacing: 12
                        PaymentActionList {
                            objectName: "phoneActions"
                            visible: !screen.isGiftCard
                            x: 16
                            width: parent.width - 32
                            height: visible ? implicitHeight : 0
                            strip: true
                            vm: screen.vm
                        }
                        PaymentMethodStrip {
                            id: phoneMethods
                            objectName: "phoneMethods"
                            x: 16
                            width: parent.width - 32
                            vm: screen.vm.methods
                        }
                        PaymentInputRows {
                            x: 16
                            width: parent.width - 32
                            vm: screen.vm.amountEntry
                        }
                    }
                }
                ButtonContainer {
                    id: phoneConfirm
                    objectName: "phoneConfirm"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                    implicitHeight: AppConstants.kIconButtonSize
                    text: screen.vm.texts.confirm
                    disabled: !screen.vm.summary.confirmEnabled
                    onPressed: screen.vm.openSummary()
                }
            }
            // "/summary": the amounts and the pay button.
            PaymentSummaryCard {
                objectName: "phoneSummary"
                visible: screen.vm.nestedPage === "/summary"
                anchors.fill: parent
                vm: screen.vm.summary
            }
        }
    }

    EmptyWidget {
        objectName: "paymentLoadFailed"
        visible: screen.vm.loadFailed
        anchors.centerIn: parent
        onBack: screen.vm.leaveFromLoadFailure()
    }

    Rectangle {
        objectName: "paymentLoading"
        anchors.fill: parent
        visible: screen.vm.loading
        color: Theme.scrim
        KitSpinner { anchors.centerIn: parent; width: 40; height: 40 }
        TapHandler {}
    }

    PaymentDialogs { vm: screen.vm }

    // Last, so that it goes last: every view above reads it until the view itself is gone.
    PaymentScreenViewModel {
        id: model
        orderId: screen.orderId
        isGiftCard: screen.isGiftCard
        smallDevice: screen.small
        toasts: Toasts
    }
}
