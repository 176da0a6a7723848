pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.OrderEdit
import Pos.Shared
import Pos.Shell

// What the edit comes to, on the shared summary bar of the sale screens: the extra-fee and
// discount cells (each opens its sheet), the second button ("Save change", or "Cancel" for a
// completed order) and the main one ("Payment", or "Edit"). The desktop bar also carries the
// information chip; on small devices the screen floats its own.
Item {
    id: root
    required property OrderEditViewModel vm
    property bool compact: false
    signal extraFeeTapped()
    signal discountTapped()
    signal infoTapped()
    implicitHeight: root.compact ? mobile.implicitHeight : desktop.implicitHeight

    readonly property color secondInk: root.vm.completed ? Theme.editAccent : Theme.primary
    readonly property color secondPaper: root.vm.completed ? Theme.editedSurface : Theme.primarySurfaceWarm

    BottomOrderInfo {
        id: desktop
        visible: !root.compact
        width: root.width
        anchors.bottom: parent.bottom
        totalAmount: root.vm.totalAmount
        itemQuantity: root.vm.itemQuantity
        extraFee: root.vm.extraFeeAmount
        discountAmount: root.vm.discountAmount
        showInfo: true
        mainLabel: root.vm.mainLabel
        mainDisabled: !root.vm.mainEnabled
        secondLabel: root.vm.secondLabel
        secondTextColor: root.secondInk
        secondColor: root.secondPaper
        secondDisabled: !root.vm.hasOrder || root.vm.busy
        onMainTapped: root.vm.mainAction()
        onSecondTapped: root.vm.secondAction()
        onExtraFeeTapped: root.extraFeeTapped()
        onDiscountTapped: root.discountTapped()
        onInfoTapped: root.infoTapped()
    }
    BottomOrderInfoMobile {
        id: mobile
        visible: root.compact
        width: root.width
        anchors.bottom: parent.bottom
        totalAmount: root.vm.totalAmount
        extraFee: root.vm.extraFeeAmount
        discountAmount: root.vm.discountAmount
        mainLabel: root.vm.mainLabel
        mainDisabled: !root.vm.mainEnabled
        secondLabel: root.vm.secondLabel
        secondTextColor: root.secondInk
        secondColor: root.secondPaper
        secondDisabled: !root.vm.hasOrder || root.vm.busy
        onMainTapped: root.vm.mainAction()
        onSecondTapped: root.vm.secondAction()
        onExtraFeeTapped: root.extraFeeTapped()
        onDiscountTapped: root.discountTapped()
    }
}
