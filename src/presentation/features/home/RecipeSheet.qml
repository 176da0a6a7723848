pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// What goes into a product: the ingredients of each size with the add-ons offered with it, or
// for a combo the ingredients of each combo item. Read-only.
BaseBottomSheet {
    id: sheet
    objectName: "recipeSheet"
    property QtObject source
    title: S.recipe
    allowBottomInset: false
    RecipeViewModel { id: recipes; source: sheet.source }
    component Line: Text {
        width: parent ? parent.width : 100
        wrapMode: Text.Wrap
        color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: 16; font.weight: Font.Medium
    }
    content: Component {
        Item {
            implicitHeight: sheet.smallDevice ? sheet.screenHeight * 0.8 : 500
            KitSpinner { anchors.centerIn: parent; visible: recipes.loading; width: 60; height: 60 }
            MaterialIcon { objectName: "recipeEmpty"; anchors.centerIn: parent; visible: recipes.isEmpty; name: "inbox"; size: 96; color: Theme.unselected }
            Flickable {
                objectName: "recipeList"
                anchors { fill: parent; margins: 24 }
                visible: !recipes.loading && !recipes.isEmpty
                clip: true
                contentHeight: list.implicitHeight
                Column {
                    id: list
                    width: parent.width
                    spacing: 40
                    Repeater {
                        model: recipes.blocks
                        delegate: Column {
                            id: block
                            required property recipeBlockRow modelData
                            required property int index
                            objectName: "recipeBlock_" + block.index
                            width: list.width
                            spacing: 8
                            Row {
                                spacing: 4
                                Text { text: block.modelData.title; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
                                Text { visible: block.modelData.sizeName.length > 0; text: "(" + block.modelData.sizeName + ")"; color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 16 }
                            }
                            Repeater { model: block.modelData.ingredients; delegate: Line { required property string modelData; leftPadding: 8; text: "•  " + modelData } }
                            Text { visible: block.modelData.addOns.length > 0; topPadding: 24; text: S.toppings; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
                            Repeater { model: block.modelData.addOns; delegate: Line { required property string modelData; required property int index; leftPadding: 8; text: (index + 1) + ".  " + modelData } }
                        }
                    }
                    Column {
                        visible: recipes.looseAddOns.length > 0
                        width: list.width
                        spacing: 8
                        Text { text: S.toppings; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
                        Repeater { model: recipes.looseAddOns; delegate: Line { required property string modelData; required property int index; leftPadding: 8; text: (index + 1) + ".  " + modelData } }
                    }
                    Repeater {
                        model: recipes.comboGroups
                        delegate: Column {
                            id: comboGroup
                            required property recipeComboRow modelData
                            width: list.width
                            spacing: 8
                            Text { text: comboGroup.modelData.name; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.Bold }
                            Repeater { model: comboGroup.modelData.lines; delegate: Line { required property string modelData; required property int index; leftPadding: 8; text: (index + 1) + ".  " + modelData } }
                        }
                    }
                }
            }
        }
    }
}
