#pragma once
// Small routines the page producers share: number and month texts, the
// audience of a space, the desktop client's download page, and the
// connected user's or member's article number read with the binding of a
// space kind.
#include "core/Types.h"
#include "model/shared/Type_InternetPublic.h"
#include "webclient/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace donneesweb {

using core::Cardinal;
using core::String;
using webclient::TNoeudXml;
using webserver::TypeGenreEspace;

// Decimal text; with AAvecZero and ANombre below 10, "0" first.
String ChaineNombreSurDeuxChiffres(Cardinal ANombre, bool AAvecZero);
// The translation key of a month (1 to 12), long or short; "" out of range.
String CleMois(int AMois, bool AFormeLongue);
// The translated month name of the date.
String StrMois(bool AFormeLongue, core::TDateTime ADate);

class TInternetDivers {
 public:
  static model::shared::TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
};

// The host of the maker's site serving the desktop client: a setting, empty
// by default; the path is fixed by the client's version.
class TReglageTelechargementClient {
 public:
  static String& Hote();
  static void Reinitialiser() { Hote().clear(); }
};
String UrlTelechargementClient();

class TXmlDonneesVelmare : public webclient::TXmlDonneesProduit {
 public:
  // The article number from "N" of the named node, read with the binding
  // of the space kind's user (or member); true when it is not 0.
  static bool GetNumeroUtilisateur(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                   core::StringView ANom);
  static bool GetNumeroMembre(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                              core::StringView ANom);
  // "G" 1: a class, 2: a group. Any other genre fails (true) and leaves ANumero.
  static bool GetClasseOuGroupe(Cardinal& ANumero, core::Integer& AGenre, TNoeudXml ANoeud, core::StringView ANom);
};

}  // namespace donneesweb
