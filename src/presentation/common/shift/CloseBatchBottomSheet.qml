pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shared
import Pos.Shell
import Pos.Widgets

// "Close all batches": the terminal's card totals, the tip distribution switch with "Equally",
// a money field per employee, and the button that hands the distribution to the batch close.
// Each opening makes its own sheet model (and so its own holder); the sheet loads its figures
// after its first layout. The button takes no taps while they load or after a failed load, which
// offers a reload instead.
BaseBottomSheet {
    id: sheet
    objectName: "closeBatchBottomSheet"
    // With the sheet model when "Close all batches" is pressed (the sheet then closes).
    signal submitted(CloseBatchSheetModel sheetModel)
    title: S.closeAllBatch
    height: sheet.smallDevice
            ? Math.min(sheet.screenHeight * 0.9, Math.max(sheet.screenHeight * 0.5, 80 + sheet.contentItemLoader.implicitHeight + 16))
            : sheet.screenHeight

    content: Component {
        Item {
            id: body
            // On small devices the sheet grows with its rows up to nine tenths of the screen;
            // the rows scroll above the button beyond that.
            implicitHeight: sheet.smallDevice ? Math.min(sheet.screenHeight * 0.9 - 96, list.contentHeight + footer.height + 40) : 600
            CloseBatchSheetModel { id: batchSheet }
            Component.onCompleted: Qt.callLater(batchSheet.start)

            Flickable {
                id: list
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top; margins: 24; topMargin: 8; bottomMargin: 8 }
                contentWidth: width
                contentHeight: contentColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                Column {
                    id: contentColumn
                    width: list.width
                    spacing: 16
                    InfoRow { objectName: "closeBatchTotalCredit"; label: S.totalCreditSales; amount: batchSheet.totalCredit; loading: batchSheet.loading }
                    InfoRow { objectName: "closeBatchCreditTips"; label: S.creditTips; amount: batchSheet.creditTips; loading: batchSheet.loading }
                    InfoRow { objectName: "closeBatchDistributing"; label: S.totalTipsDistributing; amount: batchSheet.distributing; loading: batchSheet.loading }
                    // A failed load: a note and a reload; nothing is closed without the figures.
                    Row {
                        objectName: "closeBatchFailed"
                        visible: batchSheet.failed
                        width: contentColumn.width
                        spacing: 12
                        Text {
                            width: parent.width - reload.width - 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: S.loadFail
                            wrapMode: Text.WordWrap
                            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
                            color: Theme.error
                        }
                        ShiftIconButton {
                            id: reload
                            objectName: "closeBatchReload"
                            icon: "refresh"
                            text: S.reload
                            faceColor: Theme.primarySurface
                            contentColor: Theme.primary
                            onPressed: batchSheet.reload()
                        }
                    }
                    Item {
                        width: contentColumn.width
                        height: AppConstants.kIconButtonSize
                        visible: !batchSheet.loading
                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: 12
                            CheckBoxWidget {
                                objectName: "tipDistributionCheck"
                                anchors.verticalCenter: parent.verticalCenter
                                value: batchSheet.tipDistribution
                                onChanged: batchSheet.toggleDistribution()
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                // Beside the split button a long label takes a second line
                                // rather than losing its words.
                                width: Math.min(implicitWidth, contentColumn.width - 36 - (batchSheet.tipDistribution ? equallyButton.width + 12 : 0))
                                wrapMode: Text.WordWrap
                                maximumLineCount: 2
                                lineHeight: 0.9
                                elide: Text.ElideRight
                                text: S.tipDistribution
                                font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.Medium
                                color: Theme.text
                                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: batchSheet.toggleDistribution() }
                            }
                        }
                        ShiftIconButton {
                            id: equallyButton
                            objectName: "equallyButton"
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            icon: "call_split"
                            text: S.equally
                            faceColor: Theme.primarySurface
                            contentColor: Theme.primary
                            visible: opacity > 0
                            opacity: batchSheet.tipDistribution ? 1 : 0
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                            onPressed: batchSheet.splitEqually()
                        }
                    }
                    // Placeholders while the figures load.
                    Repeater {
                        model: batchSheet.loading ? 3 : 0
                        delegate: Skeleton { width: contentColumn.width; height: 56; radius: 12 }
                    }
                    // By count: a share typed in one field must not rebuild the rows under the finger.
                    Repeater {
                        model: batchSheet.tipDistribution ? batchSheet.employees.length : 0
                        delegate: DistributeItem {
                            id: distributed
                            required property int index
                            objectName: "distributeItem_" + distributed.index
                            width: contentColumn.width
                            sheetModel: batchSheet
                            row: distributed.index
                            name: batchSheet.employees[distributed.index] ? batchSheet.employees[distributed.index].name : ""
                            tip: batchSheet.employees[distributed.index] ? batchSheet.employees[distributed.index].tip : 0
                            opacity: 0
                            Component.onCompleted: distributed.opacity = 1
                            Behavior on opacity { NumberAnimation { duration: 200 } }
                        }
                    }
                    Item {
                        visible: batchSheet.tipDistribution && batchSheet.employees.length === 0
                        width: contentColumn.width
                        height: 200
                        EmptyPicture { anchors.centerIn: parent }
                    }
                }
            }
            Item {
                id: footer
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 24; bottomMargin: 8 }
                height: AppConstants.kButtonHight
                Skeleton { visible: batchSheet.loading; anchors.fill: parent; radius: 12 }
                ButtonContainer {
                    objectName: "closeAllBatchSubmit"
                    visible: !batchSheet.loading
                    anchors.fill: parent
                    text: S.closeAllBatch
                    disabled: !batchSheet.canSubmit
                    onPressed: {
                        sheet.submitted(batchSheet)
                        sheet.closeWith(true)
                    }
                }
            }
        }
    }

    component InfoRow: Item {
        id: info
        property string label
        property string amount
        property bool loading: false
        width: parent ? parent.width : 300
        height: 28
        Text {
            anchors { left: parent.left; right: value.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: info.label
            elide: Text.ElideRight
            font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge
            color: Theme.captionText
        }
        Item {
            id: value
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: info.loading ? 80 : amountText.implicitWidth
            height: 20
            Skeleton { visible: info.loading; anchors.fill: parent; radius: 4 }
            Text {
                visible: !info.loading
                id: amountText
                objectName: "amount"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: info.amount
                font.family: Theme.fontFamily; font.pixelSize: Theme.titleSmall; font.weight: Font.DemiBold
                color: Theme.text
            }
        }
    }
}
