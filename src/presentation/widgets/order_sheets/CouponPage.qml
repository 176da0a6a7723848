pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// The coupon of a sale: a code field with Apply and, below, the coupon the sale carries with its
// remove mark (or the empty picture). The host looks the code up and rebuilds it with the coupon.
Column {
    id: page
    property string couponName
    property string couponValue
    property string couponExpiry
    property bool hasCoupon: false
    property bool smallDevice: AppHandler.isSmallDevice
    property real freeHeight: 240
    signal apply(string code)
    signal remove()
    spacing: page.smallDevice ? 32 : 48
    Row {
        spacing: page.smallDevice ? 16 : 24
        CustomTextFormField {
            id: codeField
            objectName: "couponField"
            width: page.width - applyButton.width - (page.smallDevice ? 16 : 24)
            height: applyButton.height
            hintText: S.inputCouponCode
        }
        ButtonContainer {
            id: applyButton
            objectName: "couponApply"
            width: page.smallDevice ? 96 : 120
            height: page.smallDevice ? 40 : 48
            radius: 8
            text: S.apply
            throttleTag: "couponApply"
            onPressed: page.apply(codeField.text)
        }
    }
    Rectangle {
        objectName: "couponCard"
        visible: page.hasCoupon
        width: page.width
        height: cardColumn.implicitHeight + 32
        radius: 12
        color: Theme.surfaceMuted
        MaterialIcon { id: couponIcon; x: 16; anchors.verticalCenter: parent.verticalCenter; name: "confirmation_number"; size: 52; color: Theme.info }
        Column {
            id: cardColumn
            anchors { left: couponIcon.right; leftMargin: page.smallDevice ? 24 : 32; right: removeMark.left; rightMargin: 16; verticalCenter: parent.verticalCenter }
            spacing: 4
            Row {
                width: parent.width
                spacing: 16
                Text { id: nameText; objectName: "couponName"; width: Math.min(implicitWidth, parent.width - valueText.width - 16); elide: Text.ElideRight; maximumLineCount: 1; text: page.couponName; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: page.smallDevice ? 16 : 18; font.weight: Font.DemiBold }
                Text { id: valueText; objectName: "couponValue"; text: page.couponValue; color: Theme.info; font.family: Theme.fontFamily; font.pixelSize: page.smallDevice ? 16 : 18; font.weight: Font.DemiBold }
            }
            Text { visible: page.couponExpiry.length > 0; width: parent.width; elide: Text.ElideRight; text: page.couponExpiry; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: page.smallDevice ? 14 : 16 }
        }
        Item {
            id: removeMark
            objectName: "couponRemove"
            anchors { right: parent.right; top: parent.top }
            width: 44; height: 44
            MaterialIcon { anchors.centerIn: parent; name: "close"; size: 20; color: Theme.textSecondary }
            MouseArea { anchors.fill: parent; onClicked: page.remove() }
        }
    }
    Item {
        visible: !page.hasCoupon
        width: page.width
        height: Math.max(120, page.freeHeight)
        MaterialIcon { anchors.centerIn: parent; name: "inbox"; size: 120; color: Theme.border }
    }
}
