pragma ComponentBehavior: Bound
import QtQuick

// A two-column staggered grid that scrolls down: each card is as high as its content and goes
// into the column that is shorter at its turn, 16 apart both ways.
Flickable {
    id: grid
    property alias model: cards.model
    property alias delegate: cards.delegate
    property real gap: 16
    readonly property real columnWidth: (grid.width - grid.gap) / 2
    clip: true
    contentWidth: width
    contentHeight: board.height

    function layout() {
        let heights = [0, 0]
        for (let i = 0; i < cards.count; ++i) {
            const card = cards.itemAt(i)
            if (!card) continue
            const column = heights[1] < heights[0] ? 1 : 0
            card.width = grid.columnWidth
            card.x = column * (grid.columnWidth + grid.gap)
            card.y = heights[column]
            heights[column] += card.height + grid.gap
        }
        board.height = Math.max(0, Math.max(heights[0], heights[1]) - grid.gap)
    }

    Item {
        id: board
        width: grid.width
        Repeater {
            id: cards
            onItemAdded: function (index, item) {
                item.heightChanged.connect(grid.layout)
                Qt.callLater(grid.layout)
            }
            onItemRemoved: Qt.callLater(grid.layout)
        }
    }
    onWidthChanged: grid.layout()
}
