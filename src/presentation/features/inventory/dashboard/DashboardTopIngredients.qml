pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// The ingredients moved most often: rank badge, name, a bar against the most moved one, the
// count of transitions and the median and total quantities. The rows stay while a new period
// loads; without rows, a large chart icon and the empty text.
Rectangle {
    id: box
    property var rows: []
    property bool loading: false
    property bool showRows: false
    property color accent: Theme.primary
    height: content.height + 24
    radius: 12
    color: "white"
    Column {
        id: content
        x: 12; y: 12
        width: parent.width - 24
        spacing: 8
        Item {
            width: parent.width; height: titles.height
            Column {
                id: titles
                width: parent.width - 28
                Text {
                    width: parent.width
                    text: S.invDashboardTopIngredients
                    elide: Text.ElideRight
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: 14
                    font.bold: true
                }
                Text {
                    width: parent.width
                    text: S.invDashboardTopIngredientsSub
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font.family: Theme.fontFamily
                    font.pixelSize: 12
                }
            }
            KitSpinner {
                objectName: "dashboardTopSpinner"
                visible: box.loading
                anchors { right: parent.right; top: parent.top }
                width: 18; height: 18
                color: box.accent
            }
        }
        Column {
            objectName: "dashboardTopEmpty"
            visible: !box.showRows
            width: parent.width
            spacing: 6
            MaterialIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "bar_chart"; size: 48; color: Theme.emptyChart }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: S.invDashboardTopIngredientsEmpty
                color: Theme.textSecondary
                font.family: Theme.fontFamily
                font.pixelSize: 13
            }
        }
        Repeater {
            model: box.showRows ? box.rows : []
            delegate: Item {
                id: row
                required property dashboardTopIngredient modelData
                required property int index
                objectName: "dashboardTopRow_" + row.index
                width: content.width; height: 56
                Rectangle {
                    id: rank
                    objectName: "dashboardTopRank"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28; radius: 14
                    color: Theme.toneInk(row.modelData.rankTone)
                    Text {
                        anchors.centerIn: parent
                        text: row.modelData.rank
                        color: "white"
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                        font.bold: true
                    }
                }
                Column {
                    anchors { left: rank.right; leftMargin: 10; right: facts.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    spacing: 6
                    Text {
                        width: parent.width
                        text: row.modelData.name
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                    Rectangle {
                        width: parent.width; height: 6; radius: 3
                        color: Theme.rowDivider
                        Rectangle { width: parent.width * row.modelData.fraction; height: parent.height; radius: 3; color: box.accent }
                    }
                }
                Column {
                    id: facts
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    Rectangle {
                        anchors.right: parent.right
                        width: countText.implicitWidth + 12; height: 20; radius: 10
                        color: Theme.primaryWash
                        Text {
                            id: countText
                            anchors.centerIn: parent
                            text: row.modelData.countText
                            color: box.accent
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                            font.bold: true
                        }
                    }
                    Text {
                        objectName: "dashboardTopStats"
                        anchors.right: parent.right
                        text: row.modelData.statsText
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 11
                    }
                }
                Rectangle {
                    visible: !row.modelData.last
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Theme.rowDivider
                }
            }
        }
    }
}
