pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The phone's cash count "/cash-count": the small app bar, the count's figures, the
// denomination grid and the total box with Confirm pinned at the foot. The system keyboard types
// into two hidden digit fields: the focused denomination's count, or the total in cents. A tap
// outside a field puts the keyboard away.
Rectangle {
    id: root
    objectName: "shiftCashCountMobileScreen"
    required property ShiftManagementViewModel vm
    readonly property CashCountViewModel count: counter
    color: Theme.background

    CashCountViewModel {
        id: counter
        cubit: root.vm.cubit
        modals: root.vm.modals
        navigator: root.vm.navigator
        toasts: Toasts
        digitsAsCents: true
        onChanged: {
            if (totalField.text !== counter.totalText) totalField.text = counter.totalText
            if (denominationField.text !== counter.denominationText) denominationField.text = counter.denominationText
        }
    }
    // Taps outside a field hide the keyboard.
    MouseArea { anchors.fill: parent; onPressed: function (mouse) { root.forceActiveFocus(); mouse.accepted = false } }

    TextInput {
        id: totalField
        objectName: "cashCountTotalInput"
        width: 1; height: 1; opacity: 0; enabled: true
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        onTextChanged: counter.totalText = totalField.text
    }
    TextInput {
        id: denominationField
        objectName: "cashCountDenominationInput"
        width: 1; height: 1; opacity: 0; enabled: true
        inputMethodHints: Qt.ImhDigitsOnly
        validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
        onTextChanged: counter.denominationText = denominationField.text
        onActiveFocusChanged: if (!denominationField.activeFocus) counter.denominationFocusLost()
    }

    MainAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.cashCount
        onBack: root.vm.navigator.pop()
    }
    Column {
        id: top
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 16 }
        spacing: 8
        CashCountInfoHeaderWidget { count: counter; smallDevice: true }
        Text {
            width: parent.width
            text: S.enterDenominations
            wrapMode: Text.WordWrap
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.bodyLarge
            font.weight: Font.DemiBold
        }
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: footer.top; topMargin: 12 }
        contentHeight: grid.height + 16
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        DenominationListWidget {
            id: grid
            x: 16
            width: parent.width - 32
            count: counter
            smallDevice: true
            onCellTapped: {
                if (counter.denominationFocused) denominationField.forceActiveFocus()
                else root.forceActiveFocus()
            }
        }
    }
    CashCountFooterWidget {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        count: counter
        onTotalTapped: totalField.forceActiveFocus()
    }
}
