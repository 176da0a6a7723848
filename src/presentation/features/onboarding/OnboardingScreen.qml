import QtQuick
import QtQuick.Controls.Basic
import Pos.Shell
import Pos.Shared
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
                    font.family: "SVN Gilroy"
                    font.pixelSize: loginPanel.small ? 30 : 40
                    font.bold: true
                    color: Theme.text
                }
                Text {
                    width: parent.width
                    text: vm.texts.description
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                    color: "#7A838C"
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
                }
                Column {
                    objectName: "phoneSuggestions"
                    width: parent.width
                    visible: phoneField.field.activeFocus && vm.phone.length === 0 && vm.phoneSuggestions.length > 0
                    Repeater {
                        model: vm.phoneSuggestions
                        delegate: ItemDelegate {
                            width: parent.width
                            height: 40
                            text: modelData
                            font.family: Theme.fontFamily
                            onClicked: vm.choosePhoneSuggestion(modelData)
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
                        Text {
                            objectName: "pinEye"
                            text: vm.pinHidden ? "\u25CC" : "\u25C9"
                            font.pixelSize: 20
                            color: "#7A838C"
                            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: vm.togglePinHidden() }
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
                color: "#EEF0F2"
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
                objectName: "shopRow_" + index
                width: shopList.width
                height: 64
                radius: 12
                color: rowArea.pressed ? "#FDE3D5" : "#FEF1EA"
                Text {
                    text: "\u2302"
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    font.pixelSize: 26
                    color: Theme.primary
                }
                Text {
                    anchors { left: parent.left; leftMargin: 54; right: chevron.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    text: modelData.name
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.titleMedium
                    font.weight: Font.DemiBold
                    color: Theme.primary
                }
                Text {
                    id: chevron
                    text: "\u203A"
                    anchors { right: parent.right; rightMargin: 18; verticalCenter: parent.verticalCenter }
                    font.pixelSize: 30
                    color: Theme.primary
                }
                MouseArea { id: rowArea; anchors.fill: parent; onClicked: vm.chooseShop(index) }
            }
        }

        Item {
            objectName: "emptyShops"
            visible: vm.shopsEmpty && !vm.busy
            anchors { left: parent.left; right: parent.right; top: shopHeader.bottom; bottom: parent.bottom; margins: 28 }
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -30
                text: "\u2205"
                font.pixelSize: 96
                color: "#D5D9DD"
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
