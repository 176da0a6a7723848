pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The small-device product page ("/product", and over the small-device home): the picture and
// name, the choices, then the quantity and the add or update button with the line total. A new
// line goes into the active cart; a cart line is changed in place (or leaves the cart at 0).
// The page closes itself once the cart took the line.
Rectangle {
    id: page
    objectName: "productPage"
    property string routeName: "/product"
    property string productId
    property string lineUuid
    // Over the home the page is one of its own layers; as a route it pops itself.
    property bool overHome: false
    readonly property ProductDetailViewModel model: detail
    signal finished()
    color: "white"

    ProductDetailViewModel {
        id: detail
        toasts: Toasts
        onAdded: page.close()
    }
    Component.onCompleted: {
        if (page.lineUuid.length > 0) detail.openLine(page.lineUuid)
        else detail.open(page.productId)
    }

    function show() { page.visible = true }
    function close() {
        if (page.overHome) page.finished()
        else RootNavigator.popPage()
    }
    function openRecipe() {
        const recipe = recipeSheet.createObject(page, { source: detail })
        recipe.finished.connect(function () { recipe.destroy() })
        recipe.show()
    }
    function openNote() {
        const note = noteSheet.createObject(page, { note: detail.note })
        note.finished.connect(function (result) {
            if (result !== undefined) detail.setNote(result)
            note.destroy()
        })
        note.show()
    }
    Component { id: recipeSheet; RecipeSheet {} }
    Component { id: noteSheet; NoteSheet {} }
    MouseArea { anchors.fill: parent }  // the home under the page takes no touch

    Item {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 56
        CloseModalButton {
            id: closeButton
            objectName: "productSheetClose"
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            onTapped: page.close()
        }
        Text {
            objectName: "productSheetName"
            anchors { left: closeButton.right; leftMargin: 12; right: recipeButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: detail.name
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold
        }
        Rectangle {
            id: recipeButton
            objectName: "recipeButton"
            visible: detail.tracksRecipe
            width: 40; height: 40; radius: 8
            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
            color: Theme.primary
            MaterialIcon { anchors.centerIn: parent; name: "menu_book"; size: 22; color: "white" }
            MouseArea { anchors.fill: parent; onClicked: page.openRecipe() }
        }
    }

    Flickable {
        id: scroller
        objectName: "productSheetContent"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: actions.visible ? actions.top : parent.bottom }
        clip: true
        contentHeight: body.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: body
            width: scroller.width
            spacing: 16
            NetworkImageWidget {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 180; height: 180
                address: detail.photo
            }
            KitSpinner { anchors.horizontalCenter: parent.horizontalCenter; visible: detail.status === "loading"; width: 48; height: 48 }
            ProductPickers {
                visible: detail.hasProduct
                x: 16
                width: body.width - 32
                detail: page.model
            }
            Rectangle {
                id: noteButton
                objectName: "noteButton"
                visible: detail.hasProduct && !detail.isCombo
                x: 16
                width: body.width - 32
                height: 48
                radius: 12
                color: "white"
                border.width: 1.5
                border.color: detail.note.length > 0 ? Theme.primary : Theme.border
                Row {
                    anchors { left: parent.left; leftMargin: 12; right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                    spacing: 8
                    MaterialIcon { name: "edit_note"; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 40
                        elide: Text.ElideRight
                        text: detail.note.length > 0 ? detail.note : S.note
                        color: detail.note.length > 0 ? Theme.text : Theme.hint
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: page.openNote() }
            }
            Item { width: 1; height: 60 }  // the last picker scrolls clear of the bottom action
        }
    }

    // Quantity over the add (or update) button with the line total.
    Rectangle {
        id: actions
        objectName: "productPageActions"
        visible: detail.hasProduct
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 44 + 54 + 48
        color: "white"
        Rectangle { anchors { left: parent.left; right: parent.right; bottom: parent.top }
                height: 6; gradient: Gradient { GradientStop { position: 0; color: Theme.clear }
            GradientStop { position: 1; color: Theme.shadowSoft } } }
        opacity: actions.visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Item {
            id: quantityRow
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            height: 44
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: S.quantity
                color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
            }
            QuantityStepper {
                objectName: "productQuantity"
                anchors.right: parent.right
                width: 168
                value: detail.quantity
                onMinus: detail.minus()
                onPlus: detail.plus()
            }
        }
        Rectangle {
            id: addButton
            objectName: "addToCartButton"
            anchors { left: parent.left; right: parent.right; top: quantityRow.bottom; topMargin: 16; leftMargin: 16; rightMargin: 16 }
            height: 54
            radius: 12
            color: detail.canAdd ? Theme.primary : Theme.divider
            Column {
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                Text { text: S.total; color: detail.canAdd ? "white" : Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: 10 }
                Text { objectName: "linePrice"; text: detail.priceText; color: detail.canAdd ? "white" : Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.Bold }
            }
            Text {
                objectName: "addToCartLabel"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: detail.isEdit ? S.editItem : S.addItem
                color: detail.canAdd ? "white" : Theme.disabledText
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
            }
            // A second tap within 300 ms is not a second line.
            property double lastTap: 0
            MouseArea {
                anchors.fill: parent
                enabled: detail.canAdd
                onClicked: {
                    const now = Date.now()
                    if (now - addButton.lastTap < 300) return
                    addButton.lastTap = now
                    detail.add()
                }
            }
        }
    }
}
