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
    readonly property var pairs: [
        { key: "inStock", label: S.invStockInStock, value: root.inStockText },
        { key: "requested", label: S.invStockRequested, value: root.requestedText },
        { key: "lost", label: S.invStockLost, value: root.lostText },
        { key: "defective", label: S.invStockDefective, value: root.defectiveText }
    ]
    Repeater {
        model: root.pairs
        delegate: Text {
            id: pair
            required property var modelData
            objectName: "stock_" + pair.modelData.key
            // Four to a line where they fit, two otherwise.
            width: root.width >= 480 ? (root.width - 3 * root.spacing) / 4 : (root.width - root.spacing) / 2
            text: pair.modelData.label + ": " + pair.modelData.value
            elide: Text.ElideRight
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelMedium
        }
    }
}
