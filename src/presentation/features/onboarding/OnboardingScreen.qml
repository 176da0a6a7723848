pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Onboarding
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
import Pos.Widgets
// "/onboarding": the login form, then the shop list; leaves for "/startShift" once a shop is
// chosen. Every decision is the view model's.
Item {
    id: page
    objectName: "onboardingScreen"
    property string routeName: "/onboarding"

    OnboardingViewModel { id: vm; toasts: Toasts }
    Component.onCompleted: vm.start()

    OnboardingBackground {}

    SignInPanel {
        id: loginPanel
        objectName: "loginPanel"
        visible: vm.step === "login"
        heightShare: 0.8

        Flickable {
            id: scroller
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: enterButton.top; margins: 28 }
            contentHeight: form.implicitHeight
            clip: true
            Column {
                id: form
                width: scroller.width
                spacing: 18
                Image {
                    source: "qrc:/assets/images/app_logo.png"
                    height: 72
                    fillMode: Image.PreserveAspectFit
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Text {
                    objectName: "welcomeText"
                    width: parent.width
                    text: vm.texts.welcome
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    // Inter, the terminal's own face (the original display face is not free to ship).
                    font.family: "Inter"
                    font.pixelSize: loginPanel.small ? 30 : 40
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    objectName: "descriptionText"
                    width: parent.width
                    text: vm.texts.description
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    color: Theme.textSecondary
                }
                LoginField {
                    id: brandField
                    width: parent.width
                    label: vm.texts.brandTitle
                    placeholder: vm.texts.brandHint
                    error: vm.brandError
                    field.objectName: "brandField"
                    field.text: vm.brandCode
                    field.onTextEdited: vm.brandCode = field.text
                    field.onAccepted: phoneField.field.forceActiveFocus()
                }
                LoginField {
                    id: phoneField
                    width: parent.width
                    label: vm.texts.phoneTitle
                    placeholder: vm.texts.phoneHint
                    error: vm.phoneError
                    field.objectName: "phoneField"
                    field.inputMethodHints: Qt.ImhDigitsOnly
                    field.text: vm.phone
                    field.onTextEdited: { vm.phone = field.text; field.text = vm.phone }
                    field.onAccepted: pinField.field.forceActiveFocus()
                    // The remembered numbers: a list right under the field, over what follows, so
                    // nothing below moves while it is open.
                    Popup {
                        id: suggestionPopup
                        objectName: "phoneSuggestions"
                        parent: phoneField.field
                        y: phoneField.field.height + 4
                        width: phoneField.field.width
                        padding: 4
                        focus: false
                        closePolicy: Popup.NoAutoClose
                        visible: phoneField.field.activeFocus && vm.phone.length === 0 && vm.phoneSuggestions.length > 0
                        background: Rectangle { radius: 10; color: "white"; border.color: Theme.fieldBorder }
                        contentItem: ListView {
                            objectName: "phoneSuggestionList"
                            implicitHeight: contentHeight
                            interactive: false
                            clip: true
                            model: vm.phoneSuggestions
                            delegate: ItemDelegate {
                                id: suggestion
                                required property string modelData
                                required property int index
                                objectName: "phoneSuggestion_" + suggestion.index
                                width: ListView.view.width
                                height: 48
                                // The field keeps the focus, so the list stays open until a row is taken.
                                focusPolicy: Qt.NoFocus
                                leftPadding: 14
                                contentItem: Row {
                                    spacing: 12
                                    MaterialIcon { name: "history"; size: 20; color: Theme.textSecondary; anchors.verticalCenter: parent.verticalCenter }
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: suggestion.modelData
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 16
                                        color: Theme.text
                                    }
                                }
                                onClicked: vm.choosePhoneSuggestion(suggestion.modelData)
                            }
                        }
                    }
                }
                LoginField {
                    id: pinField
                    width: parent.width
                    label: vm.texts.pinTitle
                    placeholder: vm.texts.pinHint
                    error: vm.pinError
                    field.objectName: "pinField"
                    field.inputMethodHints: Qt.ImhDigitsOnly
                    field.echoMode: vm.pinHidden ? TextInput.Password : TextInput.Normal
                    field.text: vm.pin
                    field.onTextEdited: { vm.pin = field.text; field.text = vm.pin }
                    field.onAccepted: vm.submit()
                    trailing: Component {
                        // A 44 × 44 tap area around the 20-unit eye.
                        Item {
                            objectName: "pinEye"
                            width: 44
                            height: 44
                            MaterialIcon {
                                anchors.centerIn: parent
                                name: "visibility_off"
                                size: 20
                                color: Theme.textSecondary
                                opacity: vm.pinHidden ? 1 : 0
                                Behavior on opacity { NumberAnimation { duration: 300 } }
                            }
                            MaterialIcon {
                                anchors.centerIn: parent
                                name: "visibility"
                                size: 20
                                color: Theme.textSecondary
                                opacity: vm.pinHidden ? 0 : 1
                                Behavior on opacity { NumberAnimation { duration: 300 } }
                            }
                            MouseArea { anchors.fill: parent; onClicked: vm.togglePinHidden() }
                        }
                    }
                }
            }
        }

        Button {
            id: enterButton
            objectName: "enterButton"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 28 }
            height: loginPanel.small ? 48 : 56
            enabled: !vm.busy
            text: vm.busy ? "…" : vm.texts.enter
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleMedium
            font.bold: true
            contentItem: Text { text: enterButton.text; font: enterButton.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
            background: Rectangle { radius: 12; color: enterButton.pressed ? Qt.darker(Theme.primary, 1.1) : Theme.primary }
            onClicked: vm.submit()
        }
    }

    // The shop list is made when the shops are asked for, not with the page: the page that opens
    // the terminal after the splash is made in one go, and the list is a third of it.
    ComponentSlot {
        anchors.fill: parent
        sourceComponent: vm.step === "chooseShop" ? shopPanelComponent : null
    }
    Component {
        id: shopPanelComponent
        SignInPanel {
            id: shopPanel
            objectName: "shopPanel"
            visible: vm.step === "chooseShop"
            heightShare: 0.7

            Column {
                id: shopHeader
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
                spacing: 16
                Image {
                    source: "qrc:/assets/images/app_logo.png"
                    height: 72
                    fillMode: Image.PreserveAspectFit
                    anchors.horizontalCenter: parent.horizontalCenter
                }
                Text {
                    objectName: "chooseShopTitle"
                    width: parent.width
                    text: vm.texts.chooseShop
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: shopPanel.small ? 24 : 30
                    font.bold: true
                    color: Theme.text
                }
                Rectangle {
                    visible: vm.busy
                    width: parent.width
                    height: 64
                    radius: 12
                    color: Theme.rowDivider
                }
            }

            ListView {
                id: shopList
                objectName: "shopList"
                visible: !vm.shopsEmpty
                anchors { left: parent.left; right: parent.right; top: shopHeader.bottom; bottom: parent.bottom; margins: 28 }
                spacing: 12
                clip: true
                model: vm.shops
                delegate: Rectangle {
                    id: shopRow
                    required property onboardingShopRow modelData
                    required property int index
                    objectName: "shopRow_" + shopRow.index
                    width: shopList.width
                    height: 64
                    radius: 12
                    color: rowArea.pressed ? Theme.primarySoft : Theme.primarySurface
                    MaterialIcon {
                        name: "storefront"
                        size: 26
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        color: Theme.primary
                    }
                    Text {
                        objectName: "shopName_" + shopRow.index
                        anchors { left: parent.left; leftMargin: 54; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: shopRow.modelData.name
                        // Long names ("shop – branch") wrap to a second line instead of being cut.
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        lineHeight: 0.95
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        font.weight: Font.DemiBold
                        color: Theme.primary
                    }
                    MaterialIcon {
                        id: chevron
                        name: "chevron_right"
                        size: 28
                        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
                        color: Theme.primary
                    }
                    MouseArea { id: rowArea; anchors.fill: parent; onClicked: vm.chooseShop(shopRow.index) }
                }
            }

            Item {
                objectName: "emptyShops"
                visible: vm.shopsEmpty && !vm.busy
                anchors { left: parent.left; right: parent.right; top: shopHeader.bottom; bottom: parent.bottom; margins: 28 }
                MaterialIcon {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -30
                    name: "inbox"
                    size: 96
                    color: Theme.fieldBorder
                }
                Button {
                    id: reloadButton
                    objectName: "reloadButton"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: shopPanel.small ? 48 : 56
                    text: vm.texts.reload
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.bold: true
                    contentItem: Text { text: reloadButton.text; font: reloadButton.font; color: "white"; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                    background: Rectangle { radius: 12; color: Theme.primary }
                    onClicked: vm.reload()
                }
            }
        }
    }

    Text {
        objectName: "versionText"
        visible: !AppHandler.isSmallDevice && vm.versionText.length > 0
        text: vm.versionText
        anchors { right: parent.right; bottom: parent.bottom; margins: 16 }
        font.family: Theme.fontFamily
        font.pixelSize: 18
        color: Theme.text
    }
}
