pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Settings
import Pos.Widgets
import Pos.Shell

// "Apply for" a printer: categories (all, or chosen ones) or chosen products, as chips over a
// chooser popup with a search. Every change goes to the printer editor at once, into the label
// options (forLabel) or the options editor's copy; the editor decides what it keeps.
Column {
    id: root
    required property PrinterStationViewModel vm
    property bool forLabel: false
    property settingCatalogChoice choice
    property bool small: AppHandler.isSmallDevice
    width: parent ? parent.width : 400
    spacing: 8

    readonly property bool byProduct: root.choice.byProduct

    OptionHeading { title: S.applyFor; required: true; small: root.small }
    Flow {
        width: parent.width
        spacing: 48
        ChoiceRadio { objectName: "applyForCategory"; text: S.category; small: root.small; checked: !root.byProduct; onChosen: root.vm.setChoice(root.forLabel, "applyFor", "category") }
        ChoiceRadio { objectName: "applyForProduct"; text: S.product; small: root.small; checked: root.byProduct; onChosen: root.vm.setChoice(root.forLabel, "applyFor", "product") }
    }
    OptionHeading { title: root.byProduct ? S.selectProducts : S.printerOptionSelectCategories; required: true; small: root.small }
    OptionCheck {
        objectName: "allCategories"
        visible: !root.byProduct
        text: S.printerAllCategories
        value: root.choice.allCategories
        small: root.small
        onChanged: root.vm.setChoice(root.forLabel, "allCategories", !root.choice.allCategories)
    }
    // The chip field: a tap outside a chip's close mark opens the chooser.
    Rectangle {
        objectName: root.byProduct ? "productChips" : "categoryChips"
        visible: root.byProduct || !root.choice.allCategories
        width: parent.width
        height: Math.max(48, chipFlow.implicitHeight + 16)
        radius: 8
        border.color: Theme.border
        color: "white"
        MouseArea { anchors.fill: parent; onClicked: root.openChooser() }
        Text {
            visible: root.choice.chipCount === 0
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            text: root.byProduct ? S.selectProductsHint : S.printerOptionSelectCategoriesHint
            color: Theme.hint
            font.family: Theme.fontFamily
            font.pixelSize: Theme.titleSmall
        }
        Flow {
            id: chipFlow
            x: 8; y: 8
            width: parent.width - 16
            spacing: 8
            Repeater {
                model: root.choice.chips
                Rectangle {
                    id: chip
                    required property settingCatalogRow modelData
                    height: 36
                    width: chipText.implicitWidth + 52
                    radius: 18
                    color: Theme.background
                    Text {
                        id: chipText
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.modelData.name
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.titleSmall
                    }
                    Item {
                        objectName: "chipRemove_" + chip.modelData.id
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: 36; height: 36
                        MaterialIcon { anchors.centerIn: parent; size: 18; name: "close" }
                        MouseArea { anchors.fill: parent; onClicked: root.vm.removeChoiceId(root.forLabel, chip.modelData.id) }
                    }
                }
            }
        }
    }

    function openChooser() {
        root.vm.fillPicker(picker, root.forLabel)
        popup.kind = root.byProduct ? "product" : "category"
        popup.show()
    }
    function confirmChooser() {
        root.vm.setChoice(root.forLabel, popup.kind === "product" ? "productIds" : "categoryIds", picker.chosen)
        popup.close()
    }

    CatalogPickerViewModel { id: picker }
    BasePopup {
        id: popup
        objectName: "catalogPopup"
        property string kind: "category"
        isDismissible: false
        hasIconClose: false
        boxWidth: root.small ? popup.screenWidth - 2 * popup.sideInset - 2 * popup.padding : popup.screenWidth * 0.4
        isExtendHorizontal: root.small
        content: Component {
            Column {
                width: parent ? parent.width : 300
                spacing: 12
                CustomTextFormField {
                    id: catalogSearch
                    objectName: "catalogSearch"
                    width: parent.width
                    hintText: S.searchProductHint
                    searchIcon: true
                    onChanged: picker.search(catalogSearch.text)
                }
                ListView {
                    id: list
                    width: parent.width
                    height: Math.min(popup.screenHeight * 0.6 - 160, Math.max(120, contentHeight))
                    clip: true
                    model: picker.shown
                    spacing: 4
                    delegate: Rectangle {
                        id: rowItem
                        required property settingCatalogRow modelData
                        objectName: "catalogRow_" + rowItem.modelData.id
                        width: ListView.view.width
                        height: root.small ? 44 : 52
                        radius: 8
                        color: rowItem.modelData.chosen ? Theme.primarySurfaceWarm : "white"
                        Text {
                            anchors { left: parent.left; leftMargin: 12; right: tick.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                            text: rowItem.modelData.name
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.family: Theme.fontFamily
                            font.pixelSize: root.small ? Theme.titleSmall : Theme.titleMedium
                        }
                        MaterialIcon { id: tick; visible: rowItem.modelData.chosen; name: "check"; color: Theme.primary; anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter } }
                        MouseArea { anchors.fill: parent; onClicked: picker.toggle(rowItem.modelData.id) }
                    }
                    // The empty state.
                    MaterialIcon {
                        visible: list.count === 0
                        anchors.centerIn: parent
                        name: "inbox"
                        size: 96
                        color: Theme.inactiveIcon
                    }
                }
                ButtonContainer {
                    objectName: "catalogConfirm"
                    width: parent.width
                    text: S.confirm
                    onPressed: root.confirmChooser()
                }
            }
        }
    }
}
