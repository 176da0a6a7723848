#pragma once
// What the warehouse, vendor and unit pages share: the compact figures of the warehouse summary
// and cards, the delete question through DialogCenter, error toasts, and the fields of the
// warehouse and vendor forms (name, code, phone, address) with their checks and the location a
// save sends.
#include "data/models/inventory/master_data.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace pos::inventory {

namespace MasterDataText {
// x ≥ 1,000,000: millions with one decimal and "M"; x ≥ 1,000: thousands with one decimal and
// "K"; else x without decimals when whole, with one otherwise. One decimal rounds halves away
// from zero.
QString compactNumber(double x);
// The card's stock figure: the same with "M stock", "K stock" and " stock".
QString compactStock(double x);
// The name a card shows: the text, or "—" when it is missing or empty.
QString nameOrDash(const std::optional<QString>& name);
}  // namespace MasterDataText

// Shows `message` as an error toast when `toasts` is the shell's toast center.
void showMasterDataError(QObject* toasts, const QString& message);

// Asks `question` under `title` with "Cancel" and "Delete"; on "Delete" runs `onDelete` while
// `owner` lives.
void askMasterDataDelete(QObject* owner, const QString& title, const QString& question,
                         std::function<QCoro::Task<>()> onDelete, const QString& what);

// The place levels of a location that a warehouse or vendor form picks.
enum class PlaceLevel { City, District, Ward };

// The fields of a warehouse or vendor form.
struct PartyFormTexts {
    QString nameRequired;
    QString codeMaxLength;
    QString phoneRequired;
};

class PartyFormFields {
public:
    static constexpr int kCodeMaxLength = 25;

    // `places` are the locations the places are picked from (the stored one is added to them).
    void fill(const std::optional<QString>& name, const std::optional<QString>& code, const std::optional<QString>& phone,
              const std::optional<LocationModel>& location, std::vector<LocationModel> places = {});
    // The choices of a level as {label, value} entries, each place once in the order first met:
    // every known city; the districts of the chosen city; the wards of the chosen district (none
    // before the level above is chosen). A place is told by its value, or its name without one.
    QVariantList placeItems(PlaceLevel level) const;
    // The key of the chosen place of a level ("" for none).
    QString placeKey(PlaceLevel level) const;
    // Picks a known place of a level: a new city brings its country and state and clears the
    // district and ward, a new district clears the ward. False when nothing changed.
    bool pick(PlaceLevel level, const QString& key);
    // Sets the three messages; true when every field passes.
    bool validate(const PartyFormTexts& texts);
    // The location a save sends: the stored location with a typed address line and the places
    // picked (the stored ones unless changed); an empty address keeps the stored line. The stored
    // location as it was when neither changed, none for a new record without either.
    std::optional<LocationModel> locationToSave() const;
    std::optional<QString> codeToSave() const;

    QString name, code, phone, address;
    QString nameError, codeError, phoneError;
    std::optional<LocationModel> storedLocation;
    std::optional<LocationDataModel> country, state, city, district, ward;
    std::vector<LocationModel> knownPlaces;
};

}  // namespace pos::inventory
