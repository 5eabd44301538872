#pragma once
// The notation-period lists of the answers: under a teacher's classes and
// groups, and on a student's report, bulletin, council and graph tabs. One
// routine writes them, driven by a word of option bits; the others choose
// the bits and the periods. Period numbers whose row is gone are skipped; a
// class or service of 0 turns off the tests that need it. Every routine
// reads the base it is given, leaves the tables' cursors as it found them
// and changes neither the current teacher nor the calculation period. Main
// thread only.
#include <set>

#include "core/Types.h"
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

// Period numbers, walked in ascending order.
using TEnsemblePeriodes = std::set<Cardinal>;

// The option bits of ListePeriodes.
namespace OptionsPeriodes {
inline constexpr Cardinal SansPeriodesUtilisateur = 0x001;
inline constexpr Cardinal TousLesDevoirs = 0x002;
inline constexpr Cardinal AnneeToujours = 0x004;
inline constexpr Cardinal AnneeSiComplete = 0x008;
inline constexpr Cardinal Trimestres = 0x010;
inline constexpr Cardinal Semestres = 0x020;
inline constexpr Cardinal Annuelles = 0x040;
inline constexpr Cardinal PeriodeParDefaut = 0x080;
inline constexpr Cardinal DatesReleve = 0x100;
inline constexpr Cardinal DatesBulletin = 0x200;
}  // namespace OptionsPeriodes

class THttpDonneesListePerdioesNotation {
 public:
  // Writes into a new category ANom of genre AGenre under ANoeud, or into
  // ANoeud itself for an empty name. An empty message writes no "Message".
  // True when at least one built-in or school period was written.
  static bool ListePeriodes(TBaseXiVlq& ABase, TNoeudXml ANoeud, core::StringView ANom, core::Integer AGenre,
                            const String& AMessage, Cardinal AOptions, Cardinal AService, Cardinal AClasse,
                            const TEnsemblePeriodes& APeriodes);
  // Adds the scheme bit of the class's grading kind and the default period.
  static bool ListePeriodesDeClasse(TBaseXiVlq& ABase, TNoeudXml ANoeud, core::StringView ANom, core::Integer AGenre,
                                    const String& AMessage, Cardinal AOptions, const TEnsemblePeriodes& APeriodes,
                                    Cardinal AService, Cardinal AClasse);
  // Adds the scheme bits of the group's grading kind (a Multiple group: each
  // scheme some class of the base uses) and the default period.
  static bool ListePeriodesDeGroupe(TBaseXiVlq& ABase, TNoeudXml ANoeud, core::StringView ANom, core::Integer AGenre,
                                    Cardinal AOptions, const TEnsemblePeriodes& APeriodes, Cardinal AGroupe);
  // Every period number of the base.
  static void EnsembleDesPeriodes(TBaseXiVlq& ABase, TEnsemblePeriodes& AEnsemble);
  static void AjouterPeriodesDeClasse(TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AClasse, Cardinal AService,
                                      bool AAvecAnnee);
  static void AjouterPeriodesDeGroupe(TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AGroupe, bool AAvecAnnee);
  // The report, bulletin, class-council and result-graph tabs of a student
  // (the company space gets the first two only).
  static void ListePourEleve(TBaseXiVlq& ABase, Cardinal AEleve, TNoeudXml ANoeud,
                             webserver::TypeGenreEspace AGenreEspace);
};

}  // namespace web::pages
