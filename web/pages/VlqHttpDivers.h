#pragma once
// Small routines the page producers share: calendar and grid arithmetic
// over a base's year and week grid, number and month texts, a
// student's class and groups and a teacher's groups, the audience of a
// space, the desktop client's download page, and the connected user's or
// member's article number read with the binding of a space kind. Routines
// that walk a table leave its cursor as they found it.
#include "business/assessment/Type_Note.h"
#include "core/TableauIndex.h"
#include "core/Types.h"
#include "core/Domaine.h"
#include "model/assessment/Type_ArrondiMoyenne.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "model/shared/Type_InternetPublic.h"
#include "objectdb/BaseXi.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace model::queries {
class TBaseXiVlq;
}

namespace web::pages {

using core::Cardinal;
using core::String;
using model::queries::TBaseXiVlq;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// ---- calendar and grid

// A date before the year's first date becomes it; one after its last date, that one.
void BornerDateDansAnnee(TBaseXiVlq& ABase, core::TDateTime& ADate);
// Today, the time of day cut off; with ABorner, kept within the year.
core::TDateTime DateDuJour(TBaseXiVlq& ABase, bool ABorner);
core::TDateTime PremierJourDuMois(core::TDateTime ADate);
core::TDateTime DernierJourDuMois(core::TDateTime ADate);
String StrAnnee(core::TDateTime ADate);
// The week (from 1) of the date kept within the year.
core::Integer NumeroSemaineDeDate(TBaseXiVlq& ABase, core::TDateTime ADate);
// The first day of the set's first week and the last day of its last week,
// kept within the year.
void DatesDuDomaine(TBaseXiVlq& ABase, const core::TypeDomaine& ADomaine, core::TDateTime& ADateDebut,
                    core::TDateTime& ADateFin);
// The grid place holding the date at the current time of day; 0 before
// the first week.
Cardinal PlaceZktDeDate(TBaseXiVlq& ABase, core::TDateTime ADate);
// The date of the grid place in that week; with AAvecHeure the time its place starts.
core::TDateTime DateDePlaceZkt(TBaseXiVlq& ABase, Cardinal APlace, Cardinal ASemaine, bool AAvecHeure);
// The course's day in that week at the time its last place ends; 0 for no course row.
core::TDateTime DateHeureFinDeCours(TBaseXiVlq& ABase, Cardinal ACours, Cardinal ASemaine);
// The start label of the place, or with AFin the label of the boundary at
// it: the end of the place before, or at a day's first place the end of
// the day's last place.
String StrHeurePlace(Cardinal APlace, bool AFin);
// "" for 0 places.
String StrDureePlaces(Cardinal ANombrePlaces);
// "" for 0.
String StrNomProfesseur(Cardinal ANumeroProfesseur);

// ---- people

Cardinal ClasseDeLEleveSurLAnnee(TBaseXiVlq& ABase, Cardinal ANumeroEleve);
Cardinal ClasseDeLEleveAujourdhui(TBaseXiVlq& ABase, Cardinal ANumeroEleve);
// Of the student table's current row.
Cardinal ClasseDeLEleveCourant(TBaseXiVlq& ABase);
// Adds the groups whose membership covers today (kept within the year),
// never the group table's empty row.
void GroupesDeLEleve(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes, Cardinal ANumeroEleve);
void GroupesDeLEleveCourant(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes);
// Adds the groups of the teacher's services (co-taught ones included) and,
// with AAvecClasses, those of every service of his classes.
void GroupesDuProfesseur(TBaseXiVlq& ABase, core::TTableauIndices& AGroupes, Cardinal ANumeroProfesseur,
                         bool AAvecClasses);

// ---- texts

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
// by default; the path is fixed by the client's version. Process-wide, for
// every session alike, and back to empty at each reset of the process context.
class TReglageTelechargementClient {
 public:
  static String& Hote();
  static void Reinitialiser() { Hote().clear(); }
};
String UrlTelechargementClient();

class TXmlDonneesVelmare : public web::protocol::TXmlDonneesProduit {
 public:
  // The article number from "N" of the named node, read with the binding
  // of the space kind's user (or member); true when it is not 0.
  static bool GetNumeroUtilisateur(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                                   core::StringView ANom);
  static bool GetNumeroMembre(Cardinal& ANumero, TypeGenreEspace AGenreEspace, TNoeudXml APere,
                              core::StringView ANom);
  // "G" 1: a class, 2: a group. Any other genre fails (true) and leaves ANumero.
  static bool GetClasseOuGroupe(Cardinal& ANumero, core::Integer& AGenre, TNoeudXml ANoeud, core::StringView ANom);
  // The students of the class ("G" 1) or group ("G" 2) of "N" over the whole
  // year; empty for any other genre or a missing node.
  static objectdb::TCardinalDynArray GetListeElevesDeClasseOuGroupeSurLAnnee(TBaseXiVlq& ABase, TNoeudXml APere,
                                                                             core::StringView ANom);

  // "G" read as these kinds; the first is set only when the read succeeds,
  // the other two are 0 for a missing node.
  static bool GetGenreEspace(TypeGenreEspace& AGenreEspace, TNoeudXml APere, core::StringView ANom);
  static bool GetGenreRessource(core::Byte& AGenre, TNoeudXml ANoeud, core::StringView ANom);
  static bool GetGenreOnglet(model::shared::TypeGenreOngletInternet& AGenreOnglet, TNoeudXml APere,
                             core::StringView ANom);

  // Grades and rounding modes in their web text forms.
  static TNoeudXml CreerNote(TNoeudXml APere, core::StringView ANom, business::assessment::TypeNote AValeur);
  static TNoeudXml CreerLongNote(TNoeudXml APere, core::StringView ANom,
                                 business::assessment::TypeNoteLongue AValeur);
  static TNoeudXml CreerDoubleNote(TNoeudXml APere, core::StringView ANom, double AValeur);
  static TNoeudXml CreerArrondi(TNoeudXml APere, core::StringView ANom, model::assessment::TypeArrondi AValeur);
  // Both leave the value unchanged when the node is missing; a grade text
  // that is neither a mark nor a number fails too, changing nothing. A
  // rounding text that is not a number gives PasDArrondi.
  static bool GetNote(business::assessment::TypeNote& AValeur, TNoeudXml ANoeud, core::StringView ANom);
  static bool GetArrondi(model::assessment::TypeArrondi& AValeur, TNoeudXml ANoeud, core::StringView ANom);
};

}  // namespace web::pages
