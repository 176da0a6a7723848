pragma ComponentBehavior: Bound
import QtQuick
import Pos.Features.Home
import Pos.Shell
import Pos.Widgets

// The lines of one product in the active cart (small devices): a tap on a line changes it on
// the product page, "Choose again" configures one more. Either closes the sheet first.
BaseBottomSheet {
    id: sheet
    objectName: "itemsAddedSheet"
    property string productId
    property string productName
    signal editLine(string uuid)
    signal chooseAgain()
    title: sheet.productName
    allowBottomInset: false

    ItemsAddedViewModel { id: added; productId: sheet.productId }

    content: Component {
        Item {
            implicitHeight: Math.min(sheet.screenHeight * 0.7 - 72, lines.contentHeight + 24 + 56 + 24)
            ListView {
                id: lines
                objectName: "itemsAddedLines"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: again.top; leftMargin: 16; rightMargin: 16; bottomMargin: 12 }
                clip: true
                spacing: 12
                model: added.lines
                delegate: Rectangle {
                    id: row
                    required property itemsAddedRow modelData
                    required property int index
                    objectName: "addedLine_" + row.index
                    width: lines.width
                    height: Math.max(50, Math.max(rowText.implicitHeight, 40) + 16)
                    radius: 12
                    color: "white"
                    border.width: 1
                    border.color: Theme.divider
                    NetworkImageWidget {
                        id: photo
                        anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                        width: 40; height: 40
                        address: row.modelData.photo
                    }
                    Column {
                        id: rowText
                        anchors { left: photo.right; leftMargin: 12; right: price.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        spacing: 4
                        Text {
                            width: parent.width
                            text: row.modelData.title
                            elide: Text.ElideRight
                            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                        }
                        Text {
                            visible: row.modelData.sizeText.length > 0
                            width: parent.width
                            text: row.modelData.sizeText
                            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                        }
                        Repeater {
                            model: row.modelData.choiceLines
                            Text {
                                id: choice
                                required property string modelData
                                width: rowText.width
                                text: choice.modelData
                                wrapMode: Text.Wrap
                                color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyMedium
                            }
                        }
                    }
                    Column {
                        id: price
                        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        Text {
                            objectName: "addedLineAmount"
                            anchors.right: parent.right
                            text: row.modelData.amountText
                            color: Theme.text; font.family: Theme.fontFamily; font.pixelSize: Theme.bodyLarge; font.weight: Font.DemiBold
                        }
                        Text {
                            visible: row.modelData.beforeDiscountText.length > 0
                            anchors.right: parent.right
                            text: row.modelData.beforeDiscountText
                            font.strikeout: true
                            color: Theme.hint; font.family: Theme.fontFamily; font.pixelSize: 13
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            const uuid = row.modelData.uuid
                            sheet.close()
                            sheet.editLine(uuid)
                        }
                    }
                }
            }
            ButtonContainer {
                id: again
                objectName: "chooseAgainButton"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 16; rightMargin: 16; bottomMargin: 12 }
                text: S.chooseAgain
                onPressed: {
                    sheet.close()
                    sheet.chooseAgain()
                }
            }
        }
    }
}
