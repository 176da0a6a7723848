pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.ShiftManagement
import Pos.Shell
import Pos.Widgets

// The desktop cash count "/cash-count": the nested top bar with the count's figures at its
// right, then the denomination grid beside the total box, its keypad and Confirm. A new count
// for every opening.
Rectangle {
    id: root
    objectName: "shiftCashCountScreen"
    required property ShiftManagementViewModel vm
    readonly property CashCountViewModel count: counter
    color: Theme.background

    CashCountViewModel {
        id: counter
        cubit: root.vm.cubit
        modals: root.vm.modals
        navigator: root.vm.navigator
        toasts: Toasts
        digitsAsCents: false
        totalText: totalKeys.text
        denominationText: denominationKeys.text
        onChanged: {
            if (totalKeys.text !== counter.totalText) totalKeys.text = counter.totalText
            if (denominationKeys.text !== counter.denominationText) denominationKeys.text = counter.denominationText
        }
    }
    NumericKeyboardController {
        id: totalKeys
        isMoney: true
        functionKey: 0
    }
    NumericKeyboardController {
        id: denominationKeys
        isMoney: false
        functionKey: 0
    }

    ShiftAppBarWidget {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        navigator: root.vm.navigator
        title: S.cashCount
        trailing: Component {
            CashCountInfoHeaderWidget { count: counter; smallDevice: false }
        }
    }
    Text {
        id: hint
        anchors { left: parent.left; right: parent.right; top: bar.bottom; margins: 24 }
        text: S.enterDenominations
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleMedium
        font.weight: Font.DemiBold
    }
    Flickable {
        anchors { left: parent.left; right: parent.right; top: hint.bottom; bottom: parent.bottom; topMargin: 16 }
        contentHeight: body.height + 24
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: body
            x: 24
            width: parent.width - 48
            spacing: 24
            DenominationListWidget {
                width: (body.width - body.spacing) / 2
                count: counter
                smallDevice: false
            }
            CashInputWidget {
                width: (body.width - body.spacing) / 2
                count: counter
                totalKeys: totalKeys
                denominationKeys: denominationKeys
            }
        }
    }
}
