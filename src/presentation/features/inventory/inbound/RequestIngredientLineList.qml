pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Inventory
import Pos.Shell
import Pos.Widgets

// The lines of the stock request being edited, one editing card each, 8 apart, as tall as they
// are (the page around them scrolls). At most one card's delete action is open at a time, and a
// press on another card closes it.
Column {
    id: root
    objectName: "requestIngredientLines"
    // The screen's RequestInboundEditBloc.
    property QtObject bloc
    readonly property alias cards: cards
    readonly property alias slideGroup: lineSlides
    spacing: 8

    RequestLineCardsModel {
        id: cards
        bloc: root.bloc
    }
    SlideGroup {
        id: lineSlides
        tag: "transaction_ingredient_list"
    }
    Repeater {
        model: cards
        delegate: TransactionIngredientItemWidget {
            width: root.width
            lines: cards
            group: lineSlides
        }
    }
}
