pragma ComponentBehavior: Bound
import QtQuick
import Pos.Shell
import Pos.Widgets
import Pos.Features.Inventory

// "/dashboard": the period picker, the quick actions, the four metric cards, the warehouse bars,
// the stock movement chart, the alerts beside the top ingredients and the latest stock requests.
// Everything comes from the view model.
Item {
    id: screen
    objectName: "inventoryDashboardScreen"
    property string routeName: ""
    property string screen: ""
    readonly property alias vm: model
    readonly property color accent: Theme.primary

    // A quick action's tile.
    component QuickTile: Rectangle {
        id: tile
        required property string name
        required property string label
        required property string icon
        required property color tint
        signal tapped()
        objectName: tile.name
        height: 56; radius: 12
        color: tile.tint
        Row {
            anchors.centerIn: parent
            width: Math.min(implicitWidth, tile.width - 24)
            spacing: 8
            MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: tile.icon; size: 22; color: "white" }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, tile.width - 24 - 30)
                text: tile.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: "white"
                font.family: Theme.fontFamily
                font.pixelSize: 15
                font.bold: true
            }
        }
        TapHandler { onTapped: tile.tapped() }
    }
    readonly property color positive: Theme.success
    readonly property color negative: Theme.negative
    readonly property bool small: AppHandler.isSmallDevice

    InventoryDashboardViewModel { id: model }
    Component.onCompleted: Qt.callLater(model.start)

    Rectangle { anchors.fill: parent; color: Theme.surfaceMuted }

    InventoryContentAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: S.invMenuDashboard
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }

        LoaderOverlayWidget {
            objectName: "dashboardLoading"
            anchors.centerIn: parent
            visible: model.content === "loading"
            size: 32
            color: screen.accent
        }

        Text {
            objectName: "dashboardError"
            visible: model.content === "error"
            anchors.centerIn: parent
            width: parent.width - 32
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: model.errorText
            color: "red"
            font.family: Theme.fontFamily
            font.pixelSize: 14
        }

        Flickable {
            id: page
            objectName: "dashboardPage"
            visible: model.content === "content"
            anchors.fill: parent
            contentHeight: sections.implicitHeight + 32
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: sections
                x: 16; y: 16
                width: page.width - 32
                spacing: 16

                // ---- Top bar
                Rectangle {
                    id: topBar
                    objectName: "dashboardTopBar"
                    readonly property bool stacked: model.topBarStacked(width, screen.small)
                    width: parent.width
                    height: topContent.height + 24
                    radius: 12
                    color: "white"
                    Item {
                        id: topContent
                        x: 12; y: 12
                        width: parent.width - 24
                        height: topBar.stacked ? titleRow.height + 8 + picker.height : Math.max(titleRow.height, picker.height)
                        Row {
                            id: titleRow
                            objectName: "dashboardTitleRow"
                            spacing: 8
                            width: topBar.stacked ? parent.width : parent.width - picker.width - 12
                            anchors.verticalCenter: topBar.stacked ? undefined : parent.verticalCenter
                            Text {
                                id: titleText
                                width: Math.min(implicitWidth, titleRow.width - live.width - 8)
                                anchors.verticalCenter: parent.verticalCenter
                                text: S.invMenuDashboard
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                color: Theme.text
                                font.family: Theme.fontFamily
                                font.pixelSize: 20
                                font.bold: true
                            }
                            Rectangle {
                                id: live
                                anchors.verticalCenter: parent.verticalCenter
                                width: liveText.implicitWidth + 16; height: 22; radius: 11
                                color: Theme.successWash
                                Text {
                                    id: liveText
                                    anchors.centerIn: parent
                                    text: S.invDashboardLive
                                    color: screen.positive
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                    font.bold: true
                                }
                            }
                        }
                        Flow {
                            id: picker
                            objectName: "dashboardPicker"
                            // Wide: on the right, as wide as one line of it (wrapping from its start if
                            // even that does not fit); stacked: the whole width below the title.
                            width: topBar.stacked ? parent.width : Math.min(chipsWidth.width + 1, parent.width * 0.7)
                            anchors.right: topBar.stacked ? undefined : parent.right
                            y: topBar.stacked ? titleRow.height + 8 : (parent.height - height) / 2
                            spacing: 8
                            Repeater {
                                model: screen.vm.periodChips
                                delegate: Rectangle {
                                    id: chip
                                    required property inventoryChoice modelData
                                    required property int index
                                    objectName: "dashboardPeriod" + chip.index
                                    width: chipText.implicitWidth + 28; height: 44; radius: 22
                                    color: chip.modelData.selected ? screen.accent : "white"
                                    border.color: chip.modelData.selected ? screen.accent : Theme.controlLine
                                    Text {
                                        id: chipText
                                        anchors.centerIn: parent
                                        text: chip.modelData.title
                                        color: chip.modelData.selected ? "white" : Theme.textSecondary
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 14
                                    }
                                    TapHandler { onTapped: screen.vm.choosePeriod(chip.index) }
                                }
                            }
                            Rectangle {
                                objectName: "dashboardRestock"
                                width: restockText.implicitWidth + 28; height: 44; radius: 22
                                color: screen.accent
                                Text {
                                    id: restockText
                                    anchors.centerIn: parent
                                    text: S.invDashboardRestockReport
                                    color: "white"
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.bold: true
                                }
                                TapHandler {}
                            }
                        }
                        // The picker's width on one line, to give the title the rest.
                        Row {
                            id: chipsWidth
                            visible: false
                            spacing: 8
                            Repeater {
                                model: screen.vm.periodChips
                                delegate: Text {
                                    id: chipWidth
                                    required property inventoryChoice modelData
                                    width: implicitWidth + 28
                                    text: chipWidth.modelData.title
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                }
                            }
                            Text {
                                width: implicitWidth + 28
                                text: S.invDashboardRestockReport
                                font.family: Theme.fontFamily
                                font.pixelSize: 14
                                font.bold: true
                            }
                        }
                    }
                }

                // ---- Quick actions
                Grid {
                    id: quick
                    width: parent.width
                    // One under the other on a small device, and where three would cut their labels.
                    columns: screen.small || width < 700 ? 1 : 3
                    spacing: 12
                    readonly property real tileWidth: columns === 1 ? width : (width - 24) / 3
                    QuickTile { name: "dashboardQuickAudit"; label: S.invDashboardQuickAudit; icon: "checklist"; tint: Theme.infoTint; width: quick.tileWidth; onTapped: screen.vm.openAudit() }
                    QuickTile { name: "dashboardQuickImport"; label: S.invDashboardQuickImport; icon: "compare_arrows"; tint: Theme.primary; width: quick.tileWidth; onTapped: screen.vm.openImport() }
                    QuickTile { name: "dashboardQuickLost"; label: S.invDashboardQuickLost; icon: "warning"; tint: Theme.negative; width: quick.tileWidth; onTapped: screen.vm.openLostGoods() }
                }

                // ---- Metric cards
                Grid {
                    id: metrics
                    width: parent.width
                    // Four side by side; two by two where four would cut their figures.
                    columns: screen.small ? 1 : (width < 900 ? 2 : 4)
                    spacing: 12
                    readonly property real cardWidth: (width - 12 * (columns - 1)) / columns
                    Repeater {
                        model: screen.vm.cards
                        delegate: DashboardMetricCard {
                            id: metricCard
                            required property dashboardMetric modelData
                            required property int index
                            objectName: "dashboardCard" + metricCard.index
                            width: metrics.cardWidth
                            card: metricCard.modelData
                        }
                    }
                }

                // ---- Warehouse stock
                Rectangle {
                    id: stockBox
                    objectName: "dashboardWarehouses"
                    visible: screen.vm.warehouses.length > 0
                    width: parent.width
                    height: visible ? stockColumn.height + 24 : 0
                    radius: 12
                    color: "white"
                    Column {
                        id: stockColumn
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 12
                        Item {
                            width: parent.width; height: 44
                            Row {
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 8
                                MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "bar_chart"; size: 20; color: screen.accent }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: S.invDashboardTotalStockValue
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 15
                                    font.bold: true
                                }
                            }
                            Rectangle {
                                objectName: "dashboardViewAll"
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                                width: viewAllRow.implicitWidth + 20; height: 44; radius: 22
                                color: Theme.primaryWash
                                Row {
                                    id: viewAllRow
                                    anchors.centerIn: parent
                                    spacing: 4
                                    Text {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: S.invDashboardViewAll
                                        color: screen.accent
                                        font.family: Theme.fontFamily
                                        font.pixelSize: 13
                                        font.bold: true
                                    }
                                    MaterialIcon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; size: 16; color: screen.accent }
                                }
                                TapHandler { onTapped: screen.vm.openWarehouses() }
                            }
                        }
                        ListView {
                            id: barsView
                            objectName: "dashboardBars"
                            width: parent.width; height: 220
                            readonly property real columnWidth: screen.vm.warehouseColumnWidth(width, screen.vm.warehouseCount)
                            orientation: ListView.Horizontal
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: screen.vm.warehouseModel
                            delegate: DashboardWarehouseBar {
                                id: warehouseBar
                                required property dashboardWarehouseBar card
                                required property int index
                                objectName: "dashboardWarehouse_" + warehouseBar.index
                                width: barsView.columnWidth
                                height: barsView.height
                                accent: screen.accent
                                entry: warehouseBar.card
                                onTapped: screen.vm.openWarehouses()
                            }
                        }
                    }
                }

                // ---- Stock movement chart
                Rectangle {
                    width: parent.width
                    height: chartColumn.height + 24
                    radius: 12
                    color: "white"
                    Column {
                        id: chartColumn
                        x: 12; y: 12
                        width: parent.width - 24
                        spacing: 12
                        Item {
                            width: parent.width
                            height: Math.max(chartTitles.height, legend.height)
                            Column {
                                id: chartTitles
                                width: parent.width - legend.width - 12
                                spacing: 2
                                Text {
                                    objectName: "dashboardChartTitle"
                                    width: parent.width
                                    text: S.invDashboardStockMovement
                                    // A narrow card breaks the title rather than cutting it.
                                    wrapMode: Text.Wrap
                                    color: Theme.text
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 14
                                    font.bold: true
                                }
                                Text {
                                    objectName: "dashboardPeriodLine"
                                    width: parent.width
                                    text: screen.vm.periodLine
                                    wrapMode: Text.Wrap
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                }
                            }
                            Row {
                                id: legend
                                anchors.right: parent.right
                                spacing: 6
                                Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 10; height: 10; radius: 5; color: screen.positive }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: S.invDashboardLegendIn
                                    color: Theme.textSecondary
                                    font.family: Theme.fontFamily
                                    font.pixelSize: 12
                                }
                            }
                        }
                        // The amounts' axis on the left, each point's day under it.
                        DashboardLineChart {
                            objectName: "dashboardChart"
                            visible: screen.vm.chartValues.length > 0
                            width: parent.width
                            height: visible ? 230 : 0
                            values: screen.vm.chartValues
                            dates: screen.vm.chartDates
                            axisLabels: screen.vm.chartAxis
                            axisTitle: S.value
                            textColor: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 11
                        }
                        Text {
                            objectName: "dashboardChartEmpty"
                            visible: screen.vm.chartValues.length === 0
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: S.invDashboardNoRecentTransactions
                            color: Theme.textSecondary
                            font.family: Theme.fontFamily
                            font.pixelSize: 13
                        }
                    }
                }

                // ---- Alerts and top ingredients
                Grid {
                    id: pair
                    width: parent.width
                    columns: screen.small ? 1 : 2
                    spacing: 16
                    readonly property real boxWidth: screen.small ? width : (width - 16) / 2
                    DashboardAlerts {
                        objectName: "dashboardAlerts"
                        width: pair.boxWidth
                        alerts: screen.vm.alerts
                    }
                    DashboardTopIngredients {
                        objectName: "dashboardTop"
                        width: pair.boxWidth
                        accent: screen.accent
                        loading: screen.vm.topLoading
                        showRows: screen.vm.showTopRows
                        rows: screen.vm.topIngredients
                    }
                }

                // ---- Recent transactions
                Column {
                    width: parent.width
                    spacing: 8
                    Text {
                        text: S.invDashboardRecentTransactions
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                        font.bold: true
                    }
                    Text {
                        objectName: "dashboardNoRecent"
                        visible: screen.vm.recent.length === 0
                        text: S.invDashboardNoRecentTransactions
                        color: Theme.textSecondary
                        font.family: Theme.fontFamily
                        font.pixelSize: 13
                    }
                    Repeater {
                        model: screen.vm.recent
                        delegate: DashboardRecentCard {
                            id: recentCard
                            required property dashboardRecent modelData
                            required property int index
                            objectName: "dashboardRecent_" + recentCard.index
                            width: parent.width
                            entry: recentCard.modelData
                        }
                    }
                }
            }
        }
    }
}
