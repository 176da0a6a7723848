pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Payment
import Pos.Shell
import Pos.Widgets
// The payment's actions: "Gift card" (marked while the codes exceed what is left to pay),
// "Discount" and "Extra fee" while nothing of the order is paid, and "Split payment". A column
// of rows on tablets and desktops, one strip of square buttons on small devices.
Rectangle {
    id: list
    required property PaymentScreenViewModel vm
    property bool strip: false
    radius: 16
    color: list.strip ? "transparent" : "white"
    implicitHeight: list.strip ? 72 : rows.implicitHeight + 16

    function run(key: string) {
        if (key === "giftCard") list.vm.giftCards.openSheet()
        else if (key === "discount") list.vm.actions.openDiscount()
        else if (key === "extraFee") list.vm.actions.openExtraFees()
        else if (key === "split") list.vm.openSplit()
    }

    Column {
        id: rows
        visible: !list.strip
        y: 8
        width: parent.width
        PaymentActionRow { key: "giftCard"; icon: "card_giftcard"; label: list.vm.actions.texts.giftCard; warning: list.vm.actions.giftCardWarning; width: rows.width; onChosen: list.run("giftCard") }
        PaymentActionRow { key: "discount"; icon: "confirmation_number"; label: list.vm.actions.texts.discount; shown: list.vm.actions.orderActions; usable: list.vm.actions.discountEnabled; width: rows.width; onChosen: list.run("discount") }
        PaymentActionRow { key: "extraFee"; icon: "receipt_long"; label: list.vm.actions.texts.extraFee; shown: list.vm.actions.orderActions; width: rows.width; onChosen: list.run("extraFee") }
        PaymentActionRow { key: "split"; icon: "account_balance_wallet"; label: list.vm.actions.texts.splitPayment; width: rows.width; onChosen: list.run("split") }
    }

    Row {
        id: strip
        visible: list.strip
        anchors.fill: parent
        spacing: 8
        readonly property int count: list.vm.actions.orderActions ? 4 : 2
        readonly property real cell: (strip.width - strip.spacing * (strip.count - 1)) / Math.max(1, strip.count)
        PaymentActionTile { key: "giftCard"; icon: "card_giftcard"; label: list.vm.actions.texts.giftCard; warning: list.vm.actions.giftCardWarning; width: visible ? strip.cell : 0; height: strip.height; onChosen: list.run("giftCard") }
        PaymentActionTile { key: "discount"; icon: "confirmation_number"; label: list.vm.actions.texts.discount; shown: list.vm.actions.orderActions; usable: list.vm.actions.discountEnabled; width: visible ? strip.cell : 0; height: strip.height; onChosen: list.run("discount") }
        PaymentActionTile { key: "extraFee"; icon: "receipt_long"; label: list.vm.actions.texts.extraFee; shown: list.vm.actions.orderActions; width: visible ? strip.cell : 0; height: strip.height; onChosen: list.run("extraFee") }
        PaymentActionTile { key: "split"; icon: "account_balance_wallet"; label: list.vm.actions.texts.splitPayment; width: visible ? strip.cell : 0; height: strip.height; onChosen: list.run("split") }
    }

    // One action as a row of the column: its icon, its label and the chevron; dimmed while it may not be used.
    component PaymentActionRow: Item {
        id: entry
        property string key
        property string icon
        property string label
        property bool shown: true
        property bool usable: true
        property bool warning: false
        signal chosen()
        objectName: "action_" + entry.key
        visible: entry.shown
        height: visible ? 56 : 0
        opacity: entry.usable ? 1 : 0.5
        Row {
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 12
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.icon; size: 22; color: entry.warning ? Theme.warning : Theme.text }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: entry.width - 16 - 22 - 12 - 48
                elide: Text.ElideRight
                text: entry.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.titleMedium
                font.weight: Font.DemiBold
                color: Theme.text
            }
        }
        MaterialIcon { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: "chevron_right"; size: 22; color: entry.warning ? Theme.warning : Theme.icon }
        TapHandler { enabled: entry.usable; onTapped: if (TapThrottle.tap("paymentAction")) entry.chosen() }
    }

    // One action as a square button of the strip.
    component PaymentActionTile: Rectangle {
        id: button
        property string key
        property string icon
        property string label
        property bool shown: true
        property bool usable: true
        property bool warning: false
        signal chosen()
        objectName: "mobileAction_" + button.key
        visible: button.shown
        radius: 12
        color: Theme.surfaceMuted
        border.width: button.warning ? 1 : 0
        border.color: Theme.warning
        opacity: button.usable ? 1 : 0.5
        Column {
            anchors.centerIn: parent
            spacing: 4
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: button.icon; size: 22; color: button.warning ? Theme.warning : Theme.text }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                width: button.width - 8
                horizontalAlignment: Text.AlignHCenter
                // A label that does not fit takes a second line rather than losing words.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: button.label
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
                color: Theme.text
            }
        }
        TapHandler { enabled: button.usable; onTapped: if (TapThrottle.tap("paymentAction")) button.chosen() }
    }
}
