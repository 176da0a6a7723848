pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The product sheet: name and recipe button, the pickers (sizes, option groups, add-ons, or the
// combo groups), then quantity, the add button with the line price, and the note.
BaseBottomSheet {
    id: sheet
    objectName: "productSheet"
    property string productId
    property string lineUuid
    readonly property ProductDetailViewModel model: detail
    width: smallDevice ? screenWidth : Math.min(screenWidth, Math.max(screenWidth * 0.9, 800))
    allowBottomInset: false

    ProductDetailViewModel {
        id: detail
        toasts: Toasts
        onAdded: sheet.closeWith(true)
    }
    Component.onCompleted: {
        if (sheet.lineUuid.length > 0) detail.openLine(sheet.lineUuid)
        else detail.open(sheet.productId)
    }

    function openRecipe() {
        const recipe = recipeSheet.createObject(sheet.parent, { source: detail })
        recipe.finished.connect(function () { recipe.destroy() })
        recipe.show()
    }
    function openNote() {
        const note = noteSheet.createObject(sheet.parent, { note: detail.note })
        note.finished.connect(function (result) {
            if (result !== undefined) detail.setNote(result)
            note.destroy()
        })
        note.show()
    }
    Component { id: recipeSheet; RecipeSheet {} }
    Component { id: noteSheet; NoteSheet {} }

    content: Component {
        Item {
            id: body
            implicitHeight: sheet.smallDevice ? sheet.screenHeight * 0.9 : 600
            KitSpinner { anchors.centerIn: parent; visible: detail.status === "loading"; width: 60; height: 60 }
            MaterialIcon {
                objectName: "productSheetEmpty"
                anchors.centerIn: parent
                visible: detail.status !== "loading" && !detail.hasProduct
                name: "inbox"; size: 96; color: Theme.unselected
            }
            Item {
                visible: detail.status !== "loading" && detail.hasProduct
                anchors { fill: parent; leftMargin: 24; rightMargin: 24; topMargin: 16; bottomMargin: 12 }

                Row {
                    id: head
                    width: parent.width
                    height: 48
                    spacing: 20
                    CloseModalButton { objectName: "productSheetClose"; onTapped: sheet.close() }
                    Text {
                        objectName: "productSheetName"
                        width: head.width - 68 - (recipeButton.visible ? recipeButton.width + 20 : 0)
                        anchors.verticalCenter: parent.verticalCenter
                        text: detail.name
                        elide: Text.ElideRight
                        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 24; font.weight: Font.Bold
                    }
                    ButtonContainer {
                        id: recipeButton
                        objectName: "recipeButton"
                        visible: detail.tracksRecipe
                        height: 48
                        width: head.width < 560 ? 48 : 150
                        padding: head.width < 560 ? 12 : 16
                        text: head.width < 560 ? "" : S.recipe
                        leading: Component { MaterialIcon { name: "menu_book"; color: "white" } }
                        onPressed: sheet.openRecipe()
                    }
                }

                // The brand with modifier tabs: the sizes, then the tab bar over the pickers.
                Column {
                    id: tabHead
                    visible: sheet.model.showsModifierTabs
                    anchors { left: parent.left; right: parent.right; top: head.bottom; topMargin: visible ? 12 : 0 }
                    height: visible ? implicitHeight : 0
                    spacing: 12
                    property string current: ""
                    readonly property string shown: {
                        const tabs = sheet.model.modifierTabs
                        for (let i = 0; i < tabs.length; ++i) if (tabs[i].key === tabHead.current) return tabHead.current
                        return tabs.length > 0 ? tabs[0].key : ""
                    }
                    SizePicker { visible: tabHead.visible; width: parent.width; sheet: detail }
                    Row {
                        objectName: "modifierTabs"
                        spacing: 24
                        height: 44
                        Repeater {
                            model: tabHead.visible ? sheet.model.modifierTabs : []
                            delegate: Item {
                                id: tab
                                required property modifierTabRow modelData
                                objectName: "modifierTab_" + tab.modelData.key
                                readonly property bool selected: tabHead.shown === tab.modelData.key
                                width: label.implicitWidth; height: 44
                                Text {
                                    id: label
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: tab.modelData.title
                                    color: tab.selected ? Theme.text : Theme.unselected
                                    font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
                                }
                                Rectangle { visible: tab.selected; anchors.bottom: parent.bottom; width: parent.width; height: 2; color: Theme.text }
                                TapHandler { onTapped: tabHead.current = tab.modelData.key }
                            }
                        }
                    }
                }

                Flickable {
                    id: scroller
                    objectName: "productSheetContent"
                    anchors { left: parent.left; right: parent.right; top: tabHead.bottom; bottom: actions.top; topMargin: 16; bottomMargin: 8 }
                    clip: true
                    contentHeight: pickers.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    ProductPickers {
                        id: pickers
                        width: scroller.width
                        detail: sheet.model
                        tab: sheet.model.showsModifierTabs ? (tabHead.shown || "none") : ""
                    }
                }

                // Quantity, the add button with the line price, and the note: one row on wide
                // sheets; on narrow ones the add button takes a row of its own.
                Item {
                    id: actions
                    readonly property bool narrow: width < 600
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: narrow ? 72 + 12 + 56 : 72
                    readonly property real free: width - noteButton.width - 40
                    Column {
                        id: quantityColumn
                        width: actions.narrow ? actions.width - noteButton.width - 20 : actions.free * 2 / 5
                        anchors { left: parent.left; top: parent.top }
                        spacing: 8
                        Text { text: S.quantity; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                        QuantityStepper {
                            width: parent.width
                            objectName: "productQuantity"
                            value: detail.quantity
                            onMinus: detail.minus()
                            onPlus: detail.plus()
                        }
                    }
                    Rectangle {
                        id: addButton
                        objectName: "addToCartButton"
                        width: actions.narrow ? actions.width : actions.free * 3 / 5
                        height: 56
                        x: actions.narrow ? 0 : quantityColumn.width + 20
                        anchors.bottom: parent.bottom
                        radius: 16
                        color: detail.canAdd ? Theme.primary : Theme.divider
                        Column {
                            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                            Text { text: S.ordered; color: detail.canAdd ? "white" : Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: 10 }
                            Text { objectName: "linePrice"; text: detail.priceText; color: detail.canAdd ? "white" : Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
                        }
                        Text {
                            anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                            text: detail.isEdit ? S.editItem : S.addItem
                            color: detail.canAdd ? "white" : Theme.disabledText
                            font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold
                        }
                        MouseArea { anchors.fill: parent; enabled: detail.canAdd; onClicked: detail.add() }
                    }
                    Rectangle {
                        id: noteButton
                        objectName: "noteButton"
                        width: noteRow.implicitWidth + 32
                        height: 48
                        anchors.right: parent.right
                        y: actions.narrow ? 72 - height : actions.height - height - 4
                        radius: 50
                        color: "white"
                        border.width: 1.5
                        border.color: detail.note.length > 0 ? Theme.primary : Theme.border
                        Row {
                            id: noteRow
                            anchors.centerIn: parent
                            spacing: 8
                            MaterialIcon { name: "edit_note"; anchors.verticalCenter: parent.verticalCenter }
                            Text { anchors.verticalCenter: parent.verticalCenter; text: S.note; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                        }
                        MouseArea { anchors.fill: parent; onClicked: sheet.openNote() }
                    }
                }
            }
        }
    }
}
