pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The shop's discounts and the coupon code, for the edited order while one is held, else for
// the active cart.
BaseBottomSheet {
    id: sheet
    objectName: "discountSheet"
    readonly property DiscountSheetViewModel model: vm
    property int tab: 0
    title: S.discount
    // A manual discount was approved: the host opens CreateDiscountSheet with this id.
    signal createRequested(string managerId)
    DiscountSheetViewModel { id: vm; toasts: Toasts; onOpenCreate: (managerId) => sheet.createRequested(managerId) }
    onOpened: { sheet.tab = 0; vm.start() }
    content: Component {
        Column {
            id: body
            width: sheet.width
            padding: 16
            spacing: 12
            readonly property real inner: sheet.width - 32
            Row {
                spacing: 8
                Repeater {
                    model: [S.discount, S.coupon]
                    Rectangle {
                        id: tabButton
                        required property string modelData
                        required property int index
                        objectName: "discountTab_" + tabButton.index
                        width: (body.inner - 8) / 2
                        height: 44
                        radius: 10
                        color: sheet.tab === tabButton.index ? Theme.text : Theme.surfaceMuted
                        Text { anchors.centerIn: parent; text: tabButton.modelData; color: sheet.tab === tabButton.index ? "white" : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        MouseArea { anchors.fill: parent; onClicked: sheet.tab = tabButton.index }
                    }
                }
            }
            // Discounts: both tabs stay alive while the sheet is open.
            Column {
                visible: sheet.tab === 0
                width: body.inner
                spacing: 12
                Row {
                    spacing: 8
                    CustomTextFormField {
                        objectName: "discountSearch"
                        width: body.inner - 8 - createButton.width
                        height: 48
                        searchIcon: true
                        onChanged: (text) => vm.setSearch(text)
                    }
                    ButtonContainer {
                        id: createButton
                        objectName: "discountCreate"
                        width: sheet.smallDevice ? 120 : 200
                        height: 48
                        radius: 8
                        padding: 8
                        fontSize: Theme.bodyLarge
                        text: S.createDiscount
                        throttleTag: "discountCreate"
                        onPressed: vm.createManual()
                    }
                }
                Rectangle {
                    width: parent.width
                    height: sheet.smallDevice ? sheet.screenHeight * 0.8 - 250 : sheet.screenHeight - 264
                    radius: 12
                    color: Theme.surfaceMuted
                    Text { id: count; objectName: "discountCount"; x: 16; y: 12; text: vm.countText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
                    GridView {
                        id: grid
                        anchors { left: parent.left; right: parent.right; top: count.bottom; bottom: parent.bottom; margins: 12 }
                        clip: true
                        visible: !vm.loading && vm.discounts.length > 0
                        cellWidth: sheet.smallDevice ? width : width / 2
                        cellHeight: 96
                        model: vm.discounts
                        delegate: Item {
                            id: card
                            required property discountChoiceRow modelData
                            width: grid.cellWidth
                            height: grid.cellHeight
                            Rectangle {
                                objectName: "discount_" + card.modelData.id
                                anchors.fill: parent
                                anchors.margins: 4
                                radius: 12
                                color: card.modelData.disabled ? Theme.divider : "white"
                                CheckBoxWidget { id: box; x: 12; anchors.verticalCenter: parent.verticalCenter; value: card.modelData.chosen
                                    activeColor: card.modelData.disabled ? Theme.unselected : Theme.savings; enabled: !card.modelData.disabled; onChanged: vm.tap(card.modelData.id) }
                                Column {
                                    anchors { left: box.right; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                                    Text { width: parent.width; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; textFormat: Text.StyledText
                                        text: card.modelData.name + "  <font color=\"" + Theme.highlightValue + "\">" + card.modelData.value + "</font>"
                                        color: card.modelData.disabled ? Theme.hint : Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                                    Text { visible: card.modelData.description.length > 0; width: parent.width; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight
                                        text: "+ " + card.modelData.description; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                                }
                                MouseArea { anchors.fill: parent; enabled: !card.modelData.disabled; onClicked: vm.tap(card.modelData.id) }
                            }
                        }
                    }
                    Column {
                        anchors { left: parent.left; right: parent.right; top: count.bottom; margins: 12 }
                        visible: vm.loading
                        spacing: 8
                        Repeater { model: 5; Rectangle { width: parent.width; height: 72; radius: 12; color: Theme.divider } }
                    }
                    MaterialIcon { anchors.centerIn: parent; visible: !vm.loading && vm.discounts.length === 0; name: "inbox"; size: 64; color: Theme.border }
                }
            }
            // Coupon.
            CouponPage {
                visible: sheet.tab === 1
                width: body.inner
                freeHeight: sheet.smallDevice ? 240 : sheet.screenHeight - 420
                hasCoupon: vm.hasCoupon
                couponName: vm.couponName
                couponValue: vm.couponValue
                couponExpiry: vm.couponExpiry
                onApply: (code) => vm.applyCoupon(code)
                onRemove: vm.removeCoupon()
            }
        }
    }
}
