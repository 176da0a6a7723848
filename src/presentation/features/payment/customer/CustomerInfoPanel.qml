pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The buyer of a gift-card sale: "Customer information", the lookup by customer code with its
// match under the field, the attached customer's code, and the name, e-mail and phone fields.
Rectangle {
    id: panel
    required property PaymentCustomerInfoViewModel vm
    radius: 16
    color: "white"
    implicitHeight: column.implicitHeight + 32

    component FieldError: Text {
        visible: text.length > 0
        width: parent ? parent.width : 300
        wrapMode: Text.WordWrap
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodyMedium
        color: Theme.warning
    }

    Column {
        id: column
        x: 16; y: 16
        width: parent.width - 32
        spacing: 10
        Text {
            width: parent.width
            elide: Text.ElideRight
            text: panel.vm.texts.title
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleLarge
            font.bold: true
            color: Theme.text
        }
        SingleTextField {
            id: lookup
            objectName: "customerLookup"
            width: parent.width
            isRequired: false
            placeholder: panel.vm.texts.searchHint
            Connections { target: lookup; function onChanged(value: string) { panel.vm.lookupTyped(value) } }
        }
        // The match of the code typed; a tap attaches it.
        Rectangle {
            objectName: "customerMatch"
            visible: lookup.focused || panel.vm.searching
            width: parent.width
            height: visible ? 60 : 0
            radius: 10
            color: Theme.surfaceMuted
            KitSpinner { visible: panel.vm.searching; anchors.centerIn: parent; width: 24; height: 24 }
            MaterialIcon { visible: !panel.vm.searching && !panel.vm.hasFound; anchors.centerIn: parent; name: "search"; color: Theme.outlineStrong }
            Column {
                visible: !panel.vm.searching && panel.vm.hasFound
                anchors { left: parent.left; right: parent.right; margins: 12; verticalCenter: parent.verticalCenter }
                Text { width: parent.width; elide: Text.ElideRight; text: panel.vm.foundName; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; color: Theme.text }
                Text { width: parent.width; elide: Text.ElideRight; text: panel.vm.foundInfo; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; color: Theme.hint }
            }
            TapHandler { onTapped: { panel.vm.selectFound(); lookup.textInput.focus = false } }
        }
        Rectangle {
            objectName: "customerCodeChip"
            visible: panel.vm.selectedCode.length > 0
            width: parent.width
            height: visible ? 40 : 0
            radius: 10
            color: Theme.infoSurface
            Text {
                anchors { left: parent.left; leftMargin: 12; right: removeCode.left; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                textFormat: Text.StyledText
                text: panel.vm.texts.customerCode + "<font color=\"" + Theme.detailText + "\">" + panel.vm.selectedCode + "</font>"
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodyMedium
                color: Theme.text
            }
            Item {
                id: removeCode
                objectName: "customerCodeRemove"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 44; height: 40
                MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.warning }
                TapHandler { onTapped: panel.vm.removeSelected() }
            }
        }
        // The fields follow the form's values whenever a customer refills them.
        Column {
            width: parent.width
            spacing: 6
            SingleTextField {
                id: nameField
                objectName: "customerName"
                width: parent.width
                isRequired: false
                label: panel.vm.texts.name
                Connections { target: nameField; function onChanged(value: string) { panel.vm.nameTyped(value) } }
            }
            FieldError { text: panel.vm.nameError }
            SingleTextField {
                id: emailField
                objectName: "customerEmail"
                width: parent.width
                isRequired: false
                label: panel.vm.texts.email
                inputMethodHints: Qt.ImhEmailCharactersOnly
                Connections { target: emailField; function onChanged(value: string) { panel.vm.emailTyped(value) } }
            }
            FieldError { text: panel.vm.emailError }
            SingleTextField {
                id: phoneField
                objectName: "customerPhone"
                width: parent.width
                isRequired: false
                label: panel.vm.texts.phone
                placeholder: panel.vm.texts.phoneHint
                controller: phoneMask
                inputMethodHints: Qt.ImhDigitsOnly
                Connections { target: phoneField; function onChanged(value: string) { panel.vm.phoneTyped(value) } }
            }
            FieldError { text: panel.vm.phoneError }
        }
    }
    MaskedTextController { id: phoneMask }
    function refill() {
        nameField.setValue(panel.vm.name)
        emailField.setValue(panel.vm.email)
        phoneField.setValue(panel.vm.phone)
    }
    property int seenVersion: -1
    Connections {
        target: panel.vm
        function onChanged() {
            if (panel.vm.formVersion === panel.seenVersion) return
            panel.seenVersion = panel.vm.formVersion
            panel.refill()
        }
    }
    Component.onCompleted: panel.refill()
}
