pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The counted-ingredient cards of an IngredientItemModifierModel, one under the other with a
// divider between; one card's delete action open at a time, closed when the list scrolls.
ListView {
    id: list
    required property IngredientItemModifierModel rows
    // The label of each card's typed figure.
    property string fieldLabel: S.enterActualQuantity
    objectName: "countedList"
    clip: true
    model: list.rows
    boundsBehavior: Flickable.StopAtBounds
    // A little room under the last card for a finger to scroll it up.
    bottomMargin: 12
    onMovementStarted: slides.closeAll()

    SlideGroup { id: slides; tag: "counted_ingredients" }

    delegate: Column {
        id: entry
        required property int index
        required property string cardKey
        required property string ingredientName
        required property string sku
        required property string inStockText
        required property string unitCode
        required property list<var> unitOptions
        required property string actualText
        required property bool invalid
        required property string differenceText
        width: list.width
        IngredientItemModifierWidget {
            width: entry.width
            rows: list.rows
            fieldLabel: list.fieldLabel
            group: slides
            index: entry.index
            cardKey: entry.cardKey
            ingredientName: entry.ingredientName
            sku: entry.sku
            inStockText: entry.inStockText
            unitCode: entry.unitCode
            unitOptions: entry.unitOptions
            actualText: entry.actualText
            invalid: entry.invalid
            differenceText: entry.differenceText
        }
        Separator {
            width: entry.width
            visible: entry.index < list.count - 1
        }
    }
}
