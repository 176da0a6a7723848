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
    readonly property var entries: [
        {key: "giftCard", icon: "card_giftcard", label: list.vm.actions.texts.giftCard, shown: true,
         enabled: true, warning: list.vm.actions.giftCardWarning},
        {key: "discount", icon: "confirmation_number", label: list.vm.actions.texts.discount, shown: list.vm.actions.orderActions,
         enabled: list.vm.actions.discountEnabled, warning: false},
        {key: "extraFee", icon: "receipt_long", label: list.vm.actions.texts.extraFee, shown: list.vm.actions.orderActions,
         enabled: true, warning: false},
        {key: "split", icon: "account_balance_wallet", label: list.vm.actions.texts.splitPayment, shown: true, enabled: true, warning: false}
    ]
    radius: 16
    color: list.strip ? "transparent" : "white"
    implicitHeight: list.strip ? 72 : rows.implicitHeight + 16

    function run(key) {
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
        Repeater {
            model: list.entries
            Item {
                id: entry
                required property var modelData
                objectName: "action_" + entry.modelData.key
                visible: entry.modelData.shown
                width: rows.width
                height: visible ? 56 : 0
                opacity: entry.modelData.enabled ? 1 : 0.5
                Row {
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    spacing: 12
                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.modelData.icon; size: 22; color: entry.modelData.warning ? Theme.warning : Theme.text }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: entry.width - 16 - 22 - 12 - 48
                        elide: Text.ElideRight
                        text: entry.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleMedium
                        font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
                MaterialIcon { anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter } name: "chevron_right"; size: 22; color: entry.modelData.warning ? Theme.warning : Theme.icon }
                TapHandler { enabled: entry.modelData.enabled; onTapped: if (TapThrottle.tap("paymentAction")) list.run(entry.modelData.key) }
            }
        }
    }

    Row {
        id: strip
        visible: list.strip
        anchors.fill: parent
        spacing: 8
        readonly property int count: list.entries.filter(e => e.shown).length
        Repeater {
            model: list.entries
            Rectangle {
                id: button
                required property var modelData
                objectName: "mobileAction_" + button.modelData.key
                visible: button.modelData.shown
                width: visible ? (strip.width - strip.spacing * (strip.count - 1)) / Math.max(1, strip.count) : 0
                height: strip.height
                radius: 12
                color: Theme.surfaceMuted
                border.width: button.modelData.warning ? 1 : 0
                border.color: Theme.warning
                opacity: button.modelData.enabled ? 1 : 0.5
                Column {
                    anchors.centerIn: parent
                    spacing: 4
                    MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: button.modelData.icon; size: 22; color: button.modelData.warning ? Theme.warning : Theme.text }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: button.width - 8
                        horizontalAlignment: Text.AlignHCenter
                        // A label that does not fit takes a second line rather than losing words.
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        text: button.modelData.label
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.labelMedium
                        color: Theme.text
                    }
                }
                TapHandler { enabled: button.modelData.enabled; onTapped: if (TapThrottle.tap("paymentAction")) list.run(button.modelData.key) }
            }
        }
    }
}
