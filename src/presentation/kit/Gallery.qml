pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import Pos.Widgets
import Pos.Shell

// Every component of the kit on one 1280 x 900 canvas, in pages (debug builds reach it at
// "/gallery"). Sheets, popups and pickers open from the buttons of the last pages.
Rectangle {
    id: root
    property int page: 0
    readonly property alias phoneController: phone
    readonly property alias moneyController: money
    readonly property alias keypadController: keypadController
    readonly property alias sheet: sheet
    readonly property alias popup: popup
    readonly property alias geoSheet: geoDropdown.sheet
    readonly property alias datePicker: datePicker
    readonly property alias timePicker: timePicker
    readonly property alias menuController: menuController
    property var lastSheetResult: "none"
    width: 1280
    height: 900
    color: Theme.background

    MaskedTextController { id: phone }
    MoneyMaskedTextController { id: money; Component.onCompleted: money.configureForShopCurrency() }
    NumericKeyboardController { id: keypadController; isMoney: true; Component.onCompleted: keypadController.useShopCurrencyKey() }
    TabletMenuController {
        id: menuController
        Component.onCompleted: menuController.addAll([{ icon: "assets/icons/ic_menu.svg", title: S.previous, id: "a" },
                                                      { icon: "assets/icons/ic_calendar.svg", title: S.next, id: "b" }])
    }

    component Caption: Text { color: Theme.disabledText; font.family: Theme.fontFamily; font.pixelSize: 12 }

    // Page 0: bars, buttons, fields, keypad, small controls.
    Item {
        anchors.fill: parent
        visible: root.page === 0
        TabletAppBar { id: tabletBar; width: parent.width; title: S.findByName; compact: true
            trailing: Component { ButtonOutline { text: S.more; implicitHeight: 40; fontSize: 14 } } }
        Column {
            x: 24; y: tabletBar.height + 16; spacing: 12; width: 400
            Caption { text: "MainAppBar / SimpleAppBarWidget" }
            MainAppBar { width: 375; title: S.findByName }
            SimpleAppBarWidget { width: 400; title: S.selectDate; closeMark: true }
            Caption { text: "ButtonContainer" }
            Row {
                spacing: 8
                ButtonContainer { objectName: "primaryButton"; width: 130; text: S.confirm }
                ButtonContainer { width: 130; text: S.cancel; disabled: true }
                ButtonContainer { width: 120; text: S.confirm; loading: true }
            }
            ButtonOutline { width: 400; text: S.editPrice }
            Row {
                spacing: 12
                SmallButtonContainer { icon: "assets/icons/ic_add.svg" }
                CheckBoxWidget { value: true }
                CheckBoxWidget { value: false }
                SwitchWidget { value: true }
                SwitchWidget { value: false }
                ActionButton { icon: "assets/icons/ic_subtract.svg" }
                ActionButton { icon: "assets/icons/ic_add.svg" }
                CloseModalButton {}
                CloseFullModalButton {}
            }
            Separator { width: 400 }
            SeparatorWidget { width: 400 }
            SeparatorWidget { width: 400; isDashed: false; color: Theme.text }
            ShowMoreWidget { isExpanded: false }
            ConfirmationButtonGroupWidget { width: 400 }
            ConfirmationButtonGroupWidget { width: 400; vertical: true; isLoading: true }
        }
        Column {
            x: 448; y: tabletBar.height + 16; spacing: 12; width: 380
            Caption { text: "SingleTextField (phone mask, money mask, required)" }
            SingleTextField { objectName: "phoneField"; width: 380; name: "phone"; label: S.findByName; controller: phone; placeholder: "(000)-000-0000"; validator: "mobile" }
            SingleTextField { objectName: "moneyField"; width: 380; name: "amount"; label: S.perPage; controller: money; isRequired: false }
            SingleTextField { objectName: "requiredField"; width: 380; name: "name"; label: S.findByName; validator: "required"; placeholder: S.searchProductHint }
            DateTimeField { objectName: "dateField"; width: 380; name: "date"; label: S.selectDate; placeholder: "yyyy-MM-dd" }
            DropdownField { width: 380; name: "size"; label: S.perPage; items: [{ label: "10", value: 10 }, { label: "20", value: 20 }]; value: 20 }
            DropdownField { width: 380; name: "none"; label: S.perPage; items: []; hint: S.findByName }
            CustomTextFormField { width: 380; searchIcon: true; text: "Phở" }
            CustomTextField { width: 380; text: keypadController.text; hintText: "0.00" }
            CountListWidget { items: [{ label: S.more, count: 3 }, { label: S.less, count: 0 }] }
        }
        Column {
            x: 856; y: tabletBar.height + 16; spacing: 12; width: 400
            Caption { text: "CustomNumericKeyboard" }
            CustomNumericKeyboard { objectName: "keypad"; width: 400; controller: keypadController }
            Caption { text: "TabPrimaryWidget / TabPrimaryMobileWidget" }
            TabPrimaryWidget { items: [{ key: "a", title: S.more }, { key: "b", title: S.less }, { key: "c", title: S.back }] }
            TabPrimaryMobileWidget { items: [{ key: "a", title: S.more }, { key: "b", title: S.less, disabled: true }, { key: "c", title: S.back }] }
            RefreshCompleteWidget {}
        }
    }

    // Page 1: lists, placeholders, moving and timed views, rows, menus, sidebar, toasts.
    Item {
        anchors.fill: parent
        visible: root.page === 1
        Column {
            x: 24; y: 24; spacing: 12; width: 820
            Caption { text: "PaginationWidget (wide, compact)" }
            PaginationWidget { width: 820; currentPage: 5; totalItems: 195; pageSize: 20 }
            PaginationWidget { width: 375; currentPage: 1; totalItems: 0; pageSize: 10 }
            Row { spacing: 24
                LoadMoreFooter { width: 240; status: "loading" }
                LoadMoreFooter { width: 240; status: "failed" }
            }
            Caption { text: "Skeleton / shimmer / NetworkImageWidget / loader" }
            Row { spacing: 12
                Skeleton { width: 160; height: 80 }
                ShimmerSkeleton { width: 80; height: 80 }
                NetworkImageWidget { width: 80; height: 80; address: "  " }
                NetworkImageWidget { width: 80; height: 80; address: "file:///nonexistent.png" }
                Rectangle { width: 80; height: 80; radius: 8; color: Theme.onSurface; LoaderOverlayWidget { anchors.centerIn: parent } }
            }
            Caption { text: "TextMarquee / CountUpTime" }
            Rectangle { width: 240; height: 32; color: "white"; TextMarquee { anchors.fill: parent; anchors.margins: 6; text: S.showingItemsOfTotal(1, 20, 195) + " — " + S.refreshComplete } }
            CountUpTime { objectName: "countUp"; startTime: new Date(Date.now() - 3907000) }
            Caption { text: "CartItemSlidableWidget (open, with and without Edit)" }
            CartItemSlidableWidget { id: slideA; width: 375; hasEdit: true; editLabel: S.editPrice
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Cà phê sữa đá"; font.family: Theme.fontFamily; color: Theme.text }
                Component.onCompleted: open() }
            CartItemSlidableWidget { width: 375
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Bánh mì"; font.family: Theme.fontFamily; color: Theme.text }
                Component.onCompleted: open() }
            Caption { text: "SlidableRow (open, two actions)" }
            SlidableRow { width: 375; height: 64
                actions: [{ key: "print", icon: "print", color: Theme.warning, background: Theme.primarySurface },
                          { key: "delete", svg: "assets/icons/ic_delete_circle.svg", background: "white" }]
                Text { x: 16; anchors.verticalCenter: parent.verticalCenter; text: "Bột mì"; font.family: Theme.fontFamily; color: Theme.text }
                Component.onCompleted: open() }
            EmptyWidget {}
        }
        Row {
            x: 868; y: 24; height: 420
            ResizableSidebar {
                height: 420
                Rectangle { anchors.fill: parent; color: Theme.background }
                Column { x: 12; y: 12; width: 276; spacing: 0
                    TabletMenuControllerWidget { width: parent.width; controller: menuController } }
            }
        }
        GridItemWrapWidget { x: 868; y: 470; Text { text: S.refreshComplete; font.family: Theme.fontFamily; color: Theme.text } }
    }

    // Page 2 and 3: modal views (opened by the buttons or by tests).
    Item {
        anchors.fill: parent
        visible: root.page >= 2
        Column {
            x: 24; y: 24; spacing: 12
            ButtonContainer { objectName: "openSheet"; width: 240; text: S.more; onPressed: sheet.show() }
            ButtonContainer { objectName: "openPopup"; width: 240; text: S.less; onPressed: popup.show() }
            ButtonContainer { width: 240; text: S.selectDate; onPressed: datePicker.openAt(new Date(2026, 11, 15)) }
            ButtonContainer { width: 240; text: "00:00"; onPressed: timePicker.openAt(8, 5) }
            GeoDropdown {
                id: geoDropdown
                width: 380
                name: "transactionType"
                label: S.findByName
                sheetTitle: S.findByName
                items: [{ label: "Nhập kho" }, { label: "Điện thoại", value: "phone" }, { label: "Đồ uống", value: "drink" },
                        { label: "Bánh ngọt", value: "cake" }, { label: "Café", value: "coffee" }]
            }
        }
    }
    BaseBottomSheet {
        id: sheet
        title: S.findByName
        content: Component {
            Column {
                padding: 24; spacing: 16
                Text { text: S.showingItemsOfTotal(1, 10, 57); font.family: Theme.fontFamily; color: Theme.text }
                ButtonContainer { objectName: "sheetConfirm"; width: 300; text: S.confirm; onPressed: sheet.closeWith("ok") }
            }
        }
    }
    BasePopup {
        id: popup
        content: Component {
            Column {
                spacing: 16
                Text { text: S.timeInvalid; font.family: Theme.fontFamily; font.pixelSize: Theme.displaySmall; color: Theme.text }
                ConfirmationButtonGroupWidget { width: 400; padding: 0; onConfirm: popup.closeWith(true); onCancel: popup.close() }
            }
        }
    }
    CustomDatePicker { id: datePicker; lastDate: new Date(2026, 11, 20) }
    InputTimePicker { id: timePicker; title: S.selectDate }
    // What the sheet, the popup and the pickers closed with.
    Connections { target: sheet; function onFinished(r: var) { root.lastSheetResult = r } }
    Connections { target: popup; function onFinished(r: var) { root.lastSheetResult = r } }
    Connections { target: datePicker; function onFinished(r: var) { root.lastSheetResult = r } }
    Connections { target: timePicker; function onFinished(r: var) { root.lastSheetResult = r } }
    ToastContainer { objectName: "toasts" }
}
