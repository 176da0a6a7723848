pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.TableOrder
import Pos.Shell
import Pos.Widgets

// The merge-order screen over the table-order screen, on the same view model: the table's other
// orders as cards (side by side on tablets, stacked on small devices), each with its remaining
// lines and a Select button that asks for the confirmation.
Rectangle {
    id: mergeScreen
    objectName: "mergeOrderScreen"
    required property TableOrderScreenViewModel vm
    readonly property bool small: AppHandler.isSmallDevice
    readonly property real cardWidth: Math.max(mergeScreen.width * 0.2875, 280)
    signal back()
    color: mergeScreen.small ? "white" : Theme.background
    MouseArea { anchors.fill: parent }  // nothing below takes taps while it is up

    Component {
        id: tabletHeader
        Row {
            spacing: 32
            Column {
                anchors.verticalCenter: parent.verticalCenter
                Text { objectName: "mergeTitle"; text: mergeScreen.vm.mergeTitle; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleLarge; font.weight: Font.DemiBold }
                Text { text: S.desMergeOrder; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
            }
            Text { anchors.verticalCenter: parent.verticalCenter; text: S.countTotal(mergeScreen.vm.candidates.length); color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold }
        }
    }
    Component {
        id: phoneCount
        Text { text: S.countTotal(mergeScreen.vm.candidates.length); color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
    }

    TabletAppBar {
        id: tabletBar
        visible: !mergeScreen.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.back
        onBack: mergeScreen.back()
        trailing: tabletHeader
    }
    MainAppBar {
        id: phoneBar
        visible: mergeScreen.small
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.mergeOrder
        onBack: mergeScreen.back()
        trailing: phoneCount
    }

    Image {
        id: noCandidate
        objectName: "noCandidate"
        anchors.centerIn: parent
        visible: mergeScreen.vm.candidates.length === 0
        width: 160; height: 160
        fillMode: Image.PreserveAspectFit
        source: "qrc:/assets/images/normal_empty.svg"
        MaterialIcon { anchors.centerIn: parent; visible: noCandidate.status !== Image.Ready; name: "inbox"; size: 120; color: Theme.placeholderIcon }
    }

    ListView {
        id: cards
        anchors { left: parent.left; right: parent.right; top: mergeScreen.small ? phoneBar.bottom : tabletBar.bottom; bottom: parent.bottom
                  leftMargin: mergeScreen.small ? 16 : 32; rightMargin: mergeScreen.small ? 16 : 32; topMargin: mergeScreen.small ? 12 : 20 }
        orientation: mergeScreen.small ? ListView.Vertical : ListView.Horizontal
        spacing: 16
        clip: true
        model: mergeScreen.vm.candidates
        delegate: Rectangle {
            id: card
            required property mergeCandidate modelData
            property bool expanded: false
            // A collapsed card on a small device shows its first two lines.
            readonly property int shownCount: mergeScreen.small && !card.expanded ? Math.min(2, card.modelData.lines.length) : card.modelData.lines.length
            objectName: "candidate_" + card.modelData.id
            width: mergeScreen.small ? cards.width : mergeScreen.cardWidth
            height: mergeScreen.small ? cardColumn.implicitHeight + 24 : cards.height
            radius: mergeScreen.small ? 16 : 24
            color: mergeScreen.small ? Theme.surfaceMuted : "white"
            Behavior on height { enabled: mergeScreen.small; NumberAnimation { duration: 200 } }
            Column {
                id: cardColumn
                x: mergeScreen.small ? 12 : 20; y: mergeScreen.small ? 12 : 8
                width: card.width - 2 * x
                spacing: 12
                Item {
                    width: parent.width
                    height: mergeScreen.small ? 40 : 64
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - select.width - 8
                        Text { width: parent.width; text: card.modelData.numberText; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold }
                        Row {
                            spacing: 4
                            Text { text: S.total; color: Theme.textSecondary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                            Text { text: card.modelData.totalText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium; font.weight: Font.Bold }
                        }
                    }
                    TextMetrics { id: selectText; font.family: Theme.fontFamily; font.pixelSize: Theme.titleMedium; font.weight: Font.DemiBold; text: S.select }
                    ButtonContainer {
                        id: select
                        objectName: "selectCandidate_" + card.modelData.id
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: mergeScreen.small ? 68 : selectText.advanceWidth + 40
                        height: mergeScreen.small ? 32 : AppConstants.kIconButtonSize
                        radius: 8
                        padding: mergeScreen.small ? 4 : 16
                        fontSize: mergeScreen.small ? Theme.bodyMedium : Theme.titleMedium
                        text: S.select
                        throttleTag: "selectCandidate"
                        onPressed: mergeScreen.vm.selectCandidate(card.modelData.id)
                    }
                }
                Text {
                    visible: card.modelData.lines.length === 0
                    width: parent.width
                    topPadding: 24; bottomPadding: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: S.orderEmpty
                    color: Theme.unselected
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyLarge
                }
                Repeater {
                    model: card.shownCount
                    Rectangle {
                        id: line
                        required property int index
                        readonly property mergeCandidateLine modelData: card.modelData.lines[line.index]
                        width: cardColumn.width
                        height: mergeScreen.small ? 60 : 80
                        radius: 12
                        color: mergeScreen.small ? "white" : Theme.surfaceMuted
                        Column {
                            anchors { left: parent.left; leftMargin: 12; right: qty.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            Text { width: parent.width; text: line.modelData.name; elide: Text.ElideRight; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge }
                            Text { text: line.modelData.amountText; color: Theme.primary; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium }
                        }
                        Rectangle {
                            id: qty
                            anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                            width: 48; height: 48; radius: 8
                            color: mergeScreen.small ? "transparent" : "white"
                            Text { anchors.centerIn: parent; text: line.modelData.qtyText; color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold }
                        }
                    }
                }
                Text {
                    objectName: "showMore"
                    visible: mergeScreen.small && card.modelData.lines.length > 2
                    text: card.expanded ? S.less : S.more
                    color: Theme.primary
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.bodyMedium
                    font.weight: Font.DemiBold
                    MouseArea { anchors.fill: parent; onClicked: card.expanded = !card.expanded }
                }
            }
        }
    }
}
