pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell

// A line's stock in the warehouse: in stock, requested, lost and defective, spread over the
// width and wrapping when it is short.
Flow {
    id: root
    objectName: "transactionQuantity"
    property string inStockText
    property string requestedText
    property string lostText
    property string defectiveText
    spacing: 4
    readonly property real pairWidth: root.width >= 480 ? (root.width - 3 * root.spacing) / 4 : (root.width - root.spacing) / 2

    // One figure, "label: value"; four to a line where they fit, two otherwise.
    component Pair: Text {
        id: pair
        required property string key
        required property string label
        required property string value
        objectName: "stock_" + pair.key
        text: pair.label + ": " + pair.value
        elide: Text.ElideRight
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.labelMedium
    }
    Pair { key: "inStock"; label: S.invStockInStock; value: root.inStockText; width: root.pairWidth }
    Pair { key: "requested"; label: S.invStockRequested; value: root.requestedText; width: root.pairWidth }
    Pair { key: "lost"; label: S.invStockLost; value: root.lostText; width: root.pairWidth }
    Pair { key: "defective"; label: S.invStockDefective; value: root.defectiveText; width: root.pairWidth }
}
