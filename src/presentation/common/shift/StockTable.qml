pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// One stock table ("Start stock" or "Current stock"): the header row, one row per ingredient
// with its measure selector and quantity, the first ten until "More" expands it. Three
// placeholder rows while the shift loads; the empty picture without ingredients.
Rectangle {
    id: root
    property string title
    property bool isCurrent: false
    property var rows: []
    property int count: 0
    property bool expanded: false
    property bool loading: false
    property bool small: AppHandler.isSmallDevice
    signal unitChosen(int row, int unit)
    signal toggleExpanded()
    // The shares of the width of the three columns (ingredient, measure, quantity).
    readonly property real nameWeight: root.small ? 7 : 4
    readonly property real measureWeight: root.small ? 5 : 3
    readonly property real quantityWeight: root.small ? 4 : 2
    readonly property real rowHeight: small ? 48 : 54
    readonly property real inner: width - 24 - 16
    function columnWidth(i: int): real {
        const weight = i === 0 ? root.nameWeight : (i === 1 ? root.measureWeight : root.quantityWeight)
        return root.inner * weight / (root.nameWeight + root.measureWeight + root.quantityWeight)
    }

    component Heading: Text {
        elide: Text.ElideRight
        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
        color: Theme.textSecondary
    }

    implicitHeight: column.implicitHeight + 24
    Behavior on implicitHeight { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
    color: Theme.surfaceMuted
    radius: 16
    clip: true

    Column {
        id: column
        x: 12; y: 12
        width: root.width - 24
        spacing: 8
        Text {
            text: root.title
            font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.Bold
            color: Theme.text
        }
        Row {
            spacing: 8
            Heading { width: root.columnWidth(0); text: S.ingredient }
            Heading { width: root.columnWidth(1); text: S.measure }
            Heading { width: root.columnWidth(2); text: S.quantity }
        }
        // Placeholders.
        Repeater {
            model: root.loading ? 3 : 0
            delegate: Row {
                spacing: 8
                Repeater {
                    model: 3
                    delegate: Skeleton {
                        id: cellShimmer
                        required property int index
                        width: root.columnWidth(cellShimmer.index)
                        height: root.rowHeight
                        radius: 8
                    }
                }
            }
        }
        Item {
            visible: !root.loading && root.count === 0
            width: column.width
            height: (root.small ? 80 : 120) * 2 + 96
            EmptyPicture { anchors.centerIn: parent }
        }
        Repeater {
            model: root.loading ? [] : root.rows
            delegate: Row {
                id: line
                required property shiftStockLine modelData
                required property int index
                objectName: "stockRow_" + (root.isCurrent ? "current_" : "start_") + line.index
                spacing: 8
                Rectangle {
                    width: root.columnWidth(0); height: root.rowHeight; radius: 8
                    color: Theme.divider
                    Text {
                        anchors { fill: parent; leftMargin: 10; rightMargin: 6 }
                        verticalAlignment: Text.AlignVCenter
                        text: line.modelData.name
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                        color: Theme.text
                    }
                }
                Rectangle {
                    id: measure
                    objectName: "stockMeasure"
                    width: root.columnWidth(1); height: root.rowHeight; radius: 8
                    color: "white"
                    Text {
                        objectName: "stockUnit"
                        anchors { left: parent.left; leftMargin: 10; right: arrow.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
                        text: line.modelData.unit
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                        color: Theme.text
                    }
                    MaterialIcon {
                        id: arrow
                        anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                        name: "expand_more"; size: 20
                        opacity: line.modelData.units.length > 0 ? 1 : 0.3
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: line.modelData.units.length > 0
                        onClicked: unitMenu.open()
                    }
                    Menu {
                        id: unitMenu
                        objectName: "stockUnitMenu"
                        y: measure.height
                        width: Math.max(measure.width, 140)
                        Repeater {
                            model: line.modelData.units
                            MenuItem {
                                id: unitItem
                                required property string modelData
                                required property int index
                                objectName: "stockUnitOption_" + unitItem.index
                                height: 48
                                text: unitItem.modelData
                                font.family: Theme.fontFamily
                                onTriggered: root.unitChosen(line.index, unitItem.index)
                            }
                        }
                    }
                }
                Rectangle {
                    width: root.columnWidth(2); height: root.rowHeight; radius: 8
                    color: "white"
                    Text {
                        objectName: "stockQuantity"
                        anchors { fill: parent; rightMargin: 10; leftMargin: 6 }
                        horizontalAlignment: Text.AlignRight
                        verticalAlignment: Text.AlignVCenter
                        text: line.modelData.quantity
                        elide: Text.ElideLeft
                        font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                        color: Theme.text
                    }
                }
            }
        }
        ShowMoreWidget {
            objectName: "stockShowMore"
            visible: !root.loading && root.count > 10
            anchors.horizontalCenter: parent.horizontalCenter
            isExpanded: root.expanded
            onTapped: root.toggleExpanded()
        }
    }
}
