#pragma once
// The one facade of everything the terminal keeps between runs: the typed preferences, the
// token store and the box store (catalogue cache, printers). Registered once under DataManager.
#include "data/local/manager/app_preferences.h"
#include "data/local/secure/token_store.h"
#include "data/models/catalog/product.h"
#include "data/models/history/printing/printer_device.h"

#include <QCoroTask>
#include <QHash>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

namespace pos {

class BoxStore;
namespace box {
template <class T>
class Box;
}

class DataManager {
public:
    virtual ~DataManager() = default;

    // Opens the box store and each box on its own; never raises (a box that cannot be opened is
    // logged and reported and stays closed, the others open).
    virtual QCoro::Task<> init() = 0;

    virtual AppPreferencesImpl& preferences() = 0;
    virtual BoxStore* boxStore() = 0;  // nullptr until init has opened it

    // Preferences (forwarded unchanged).
    std::optional<Shop> getShop() { return preferences().getShop(); }
    void saveShop(const Shop& s) { preferences().saveShop(s); }
    void removeShop() { preferences().removeShop(); }
    Currency getCurrency() { return preferences().getCurrency(); }
    void saveCurrency(Currency c) { preferences().saveCurrency(c); }
    void removeCurrency() { preferences().removeCurrency(); }
    bool getPriceIncludedTax() { return preferences().getPriceIncludedTax(); }
    void savePriceIncludedTax(bool v) { preferences().savePriceIncludedTax(v); }
    void removePriceIncludedTax() { preferences().removePriceIncludedTax(); }
    std::optional<QString> getTerminal() { return preferences().getTerminal(); }
    void saveTerminal(const QString& s) { preferences().saveTerminal(s); }
    void removeTerminal() { preferences().removeTerminal(); }
    QString getPrinterName() { return preferences().getPrinterName(); }
    void setPrinterName(const QString& n) { preferences().setPrinterName(n); }
    std::optional<json::Json> getSelectedPrinterProfileJson() { return preferences().getSelectedPrinterProfileJson(); }
    void saveSelectedPrinterProfileJson(const json::OJson& p) { preferences().saveSelectedPrinterProfileJson(p); }
    QString getLanguage() { return preferences().getLanguage(); }
    void saveLanguage(const QString& c) { preferences().saveLanguage(c); }
    NotificationConfig getNotificationConfig() { return preferences().getNotificationConfig(); }
    void saveNotificationConfig(const NotificationConfig& c) { preferences().saveNotificationConfig(c); }
    int getHomeGridCount() { return preferences().getHomeGridCount(); }
    void saveHomeGridCount(int n) { preferences().saveHomeGridCount(n); }
    std::optional<UserCache> getUserCache() { return preferences().getUserCache(); }
    void saveUserCache(const UserCache& c) { preferences().saveUserCache(c); }
    DeviceInformation getDeviceInfo() { return preferences().getDeviceInfo(); }
    void saveDeviceInfo(const DeviceInformation& d) { preferences().saveDeviceInfo(d); }
    bool isFirstOpenApp() { return preferences().isFirstOpenApp(); }
    void saveFirstOpenApp() { preferences().saveFirstOpenApp(); }

    // The product box (catalogue cache). Before init, or when the box could not be opened,
    // reads give nothing and writes are dropped (logged). A large catalogue is saved on a
    // worker thread (the product repository): these six take their turns, whatever the thread.
    virtual std::vector<Product> getProducts() = 0;
    // How many products the box holds, without reading them (0 where not known).
    virtual std::size_t storedProductCount() { return 0; }
    virtual std::optional<Product> getProduct(const QString& id) = 0;
    virtual void saveProducts(const std::vector<Product>& products) = 0;  // replaces the whole box
    // As saveProducts, for a catalogue that is the caller's own: afterwards its products hold the
    // option and linked groups they kept as the reply's text as their stored bytes instead (the
    // same lists in less memory). A data manager without the box just saves them.
    virtual void saveCatalogue(std::vector<Product>& products) { saveProducts(products); }
    virtual void updateProduct(const Product& product) = 0;               // replaces by id, or adds
    virtual void updateProducts(const std::vector<Product>& products) = 0;
    virtual void deleteProductByIds(const std::vector<QString>& ids) = 0;
    // Stored products chosen by their names without decoding the others: `pick` is handed every
    // stored product's name in the box's order (absent: a product without one) and a reader of
    // the products at positions of that order, and answers what it chose; the box stays as it
    // is until it answers. Nothing when the box is not open or does not read (logged). A data
    // manager without the box reads the whole catalogue for it.
    using ProductReader = std::function<std::vector<Product>(const std::vector<std::uint32_t>& positions)>;
    using ProductPick =
        std::function<std::vector<Product>(const std::vector<std::optional<QString>>& names, const ProductReader& read)>;
    virtual std::vector<Product> pickProducts(const ProductPick& pick);

    // The printer-device box (the printers configured on this terminal); same rules as above,
    // except that a record that does not read is left out alone, a box whose lock file cannot be
    // written is still read, and a write that fails raises once it is logged and reported.
    virtual std::vector<POSPrinterDevice> getPrinters() = 0;
    virtual void savePrinters(const std::vector<POSPrinterDevice>& printers) = 0;  // replaces the whole box
    virtual void updatePrinter(const POSPrinterDevice& printer) = 0;               // replaces by id, or adds
    virtual void deletePrinter(const QString& id) = 0;                             // the first with that id

    // Tokens.
    virtual QCoro::Task<std::optional<QString>> readAccessToken() = 0;
    virtual QCoro::Task<> writeAccessToken(QString token) = 0;
    virtual QCoro::Task<> deleteAccessToken() = 0;
    virtual QCoro::Task<> deleteRefreshToken() = 0;
    virtual QCoro::Task<> clearAll() = 0;
};

class DataManagerImpl final : public DataManager {
public:
    // boxDirectory: where init opens the box store; empty: the application-support folder.
    DataManagerImpl(std::unique_ptr<AppPreferencesImpl> preferences, std::shared_ptr<AppSecure> tokens,
                    QString boxDirectory = {});
    // The application-support folder (the per-user data folder of the application).
    static QString defaultBoxDirectory();
    ~DataManagerImpl() override;

    QCoro::Task<> init() override;
    AppPreferencesImpl& preferences() override { return *preferences_; }
    BoxStore* boxStore() override { return boxes_.get(); }
    // Box opening hooks: the record types register their stored forms and open their boxes
    // (catalogue cache, printers); each runs on its own inside init's error handling.
    void addBoxSetup(std::function<void(BoxStore&)> setup) { boxSetups_.push_back(std::move(setup)); }
    // Where a failure of the box store is reported besides the log (the crash reporting).
    void setFailureReporter(std::function<void(std::exception_ptr)> report) { reportFailure_ = std::move(report); }

    std::vector<Product> getProducts() override;
    std::size_t storedProductCount() override;
    std::optional<Product> getProduct(const QString& id) override;
    void saveProducts(const std::vector<Product>& products) override;
    void saveCatalogue(std::vector<Product>& products) override;
    void updateProduct(const Product& product) override;
    void updateProducts(const std::vector<Product>& products) override;
    void deleteProductByIds(const std::vector<QString>& ids) override;
    std::vector<Product> pickProducts(const ProductPick& pick) override;

    std::vector<POSPrinterDevice> getPrinters() override;
    void savePrinters(const std::vector<POSPrinterDevice>& printers) override;
    void updatePrinter(const POSPrinterDevice& printer) override;
    void deletePrinter(const QString& id) override;

    QCoro::Task<std::optional<QString>> readAccessToken() override { return tokens_->readAccessToken(); }
    QCoro::Task<> writeAccessToken(QString token) override { return tokens_->writeAccessToken(std::move(token)); }
    QCoro::Task<> deleteAccessToken() override { return tokens_->deleteAccessToken(); }
    QCoro::Task<> deleteRefreshToken() override { return tokens_->deleteRefreshToken(); }
    QCoro::Task<> clearAll() override { return tokens_->clearAll(); }

private:
    std::unique_ptr<AppPreferencesImpl> preferences_;
    std::shared_ptr<AppSecure> tokens_;
    QString boxDirectory_;
    // Opens the boxes in `boxes`, made first when there is none yet.
    void openBoxes(std::unique_ptr<BoxStore>& boxes);
    box::Box<Product>* productBox();
    box::Box<POSPrinterDevice>* printerBox();
    void fail(const QString& message, std::exception_ptr error);
    std::unique_ptr<BoxStore> boxes_;
    // The product box is used by one thread at a time: a large catalogue is saved on a worker.
    std::recursive_mutex productBoxMutex_;
    // Where each product id stood in the product box when it was last read or written whole: a
    // product's sheet finds its record without decoding the whole catalogue. A hint only: a found
    // record is checked by its id, and anything else reads the box whole.
    QHash<QString, int> productPositions_;
    void rememberPositions(const std::vector<Product>& products);
    std::vector<std::function<void(BoxStore&)>> boxSetups_;
    std::function<void(std::exception_ptr)> reportFailure_;
};

}  // namespace pos
