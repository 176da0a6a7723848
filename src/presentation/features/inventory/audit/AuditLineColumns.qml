pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets

// The four columns of an audit's lines: the name over four parts (with a chevron when the line
// opens, and a grey second line), then in-stock, actual and difference over two parts each,
// right-aligned. As the heading, every text is small, bold and grey.
Item {
    id: root
    property bool heading: false
    property bool showChevron: false
    property bool expanded: false
    property string nameText
    property string subtitleText
    property string inStockText
    property string actualText
    property string differenceText
    readonly property real part: width / 10

    component Figure: Text {
        anchors.verticalCenter: parent.verticalCenter
        width: root.part * 2
        leftPadding: 2
        horizontalAlignment: Text.AlignRight
        // Headings wrap at words; a figure too wide for its column is drawn smaller.
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        fontSizeMode: root.heading ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 9
        color: root.heading ? Theme.disabledText : Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: root.heading ? Theme.labelSmall : Theme.bodyMedium
        font.weight: Font.Bold
    }
    implicitWidth: 600
    implicitHeight: root.heading ? Math.max(nameColumn.height, figures.height)
                                 : Math.max(56, Math.max(nameColumn.height, figures.height) + 24)

    Row {
        id: nameRow
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: root.part * 4 - 8
        spacing: 4
        MaterialIcon {
            id: chevron
            objectName: "auditLineChevron"
            visible: root.showChevron
            anchors.verticalCenter: parent.verticalCenter
            name: root.expanded ? "expand_more" : "chevron_right"
            size: 20
            color: Theme.text
        }
        Column {
            id: nameColumn
            anchors.verticalCenter: parent.verticalCenter
            width: nameRow.width - (chevron.visible ? chevron.width + nameRow.spacing : 0)
            spacing: 2
            Text {
                objectName: "auditLineName"
                width: nameColumn.width
                text: root.nameText
                wrapMode: Text.Wrap
                maximumLineCount: root.heading ? 2 : 3
                elide: Text.ElideRight
                color: root.heading ? Theme.disabledText : Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: root.heading ? Theme.labelMedium : Theme.bodyMedium
                font.weight: Font.Bold
            }
            Text {
                objectName: "auditLineSubtitle"
                visible: !root.heading && root.subtitleText.length > 0
                width: nameColumn.width
                text: root.subtitleText
                elide: Text.ElideRight
                color: Theme.disabledText
                font.family: Theme.fontFamily
                font.pixelSize: Theme.labelMedium
            }
        }
    }
    Row {
        id: figures
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: root.part * 6
        Figure { objectName: "auditFigure_inStock"; text: root.inStockText }
        Figure { objectName: "auditFigure_actual"; text: root.actualText }
        Figure { objectName: "auditFigure_difference"; text: root.differenceText }
    }
}
