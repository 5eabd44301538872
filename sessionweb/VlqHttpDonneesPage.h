#pragma once
// The structure of a space, the first page data its scripts ask for
// ("FonctionParametres"): the space's published tab tree, the settings
// shared by every space, the texts, then the school year, the weekly grid
// and the hours. Mobile spaces get instead the short list of tabs their
// desktop space publishes. Also the small structural answers
// ("TraitementEnCours", "PageCompte") and the tabs' captions, which the
// texts of the scripts use too. A missing node of the publication tree
// writes nothing.
//
// Also the pages of one student in the parents' and students' spaces: his
// account ("PageCompteEleve"), the homework gadget ("PageCompteGadgets") and
// his medical information ("PageInfoMedicales"). The student is the
// request's "Eleve"; the dispatch has checked that he is the session's own
// child (or the student himself) before the producer runs.
//
// "PageCompteEleve" hands the parents the clear login and, unless the row
// hides it, the clear password of their child's account: that is the page's
// purpose. The clear values go into the answer only; nothing here logs or
// traces them, and the debug captures mask "Identifiant" and "MotDePasse".
// Main thread only.
#include <functional>

#include "webclient/Objet_SessionutilisateurXML.h"

namespace sessionweb {

using webclient::TNoeudXml;
using webserver::TypeGenreEspace;

inline constexpr unsigned kNombreGenresOnglet = 64;

// The tab's caption for that space kind; "" for a genre without one or 64
// and above.
core::String StrLibelleOnglet(unsigned AGenreOnglet, TypeGenreEspace AGenreEspace);
// The caption on printouts: the timetable tabs only.
core::String StrLibelleImpressionOnglet(unsigned AGenreOnglet);

// The host of the maker's site serving the teachers' manual: a setting,
// empty by default; the path and the query are fixed. Process-wide, for every
// session alike, and back to empty at each reset of the process context.
class TReglageManuelEnseignant {
 public:
  static core::String& Hote();
  static void Reinitialiser() { Hote().clear(); }
};

// The medical file's texts; "" for file 0 or a missing row. The comment is
// the parents' one; AUneLigne turns each CR LF into one blank.
core::String StrNomMedecin(core::Cardinal ANumeroDossierMedical);
core::String StrTelephoneMedecin(core::Cardinal ANumeroDossierMedical);
core::String StrCommentaireDossierMedical(core::Cardinal ANumeroDossierMedical, bool AUneLigne);

// The gadget parameter code of a student's Ident ("RessourcePourUrl"). The
// gadget link coder that makes it is installed later; until then, and after
// an empty install, the code is the empty text.
using TCodeurRessourcePourUrl = std::function<core::String(core::Cardinal AIdentEleve)>;
class TCodeRessourcePourUrl {
 public:
  static void Installer(TCodeurRessourcePourUrl ACodeur);
  static core::String Coder(core::Cardinal AIdentEleve);
  static void Reinitialiser() { Installer({}); }
};

class THttpDonneesPage {
 public:
  // AGenreEspace is set from the request's "Espace" "G".
  static void Espace(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace& AGenreEspace);
  // "Traitement" with its "N" while the input ring still holds that entry.
  static void PageTraitementEnCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                    webclient::THttpBufferSaisieClientLeger* ABuffer);
  static void PageCompte(TNoeudXml AReponse, TypeGenreEspace AGenreEspace);
  // Nothing for a missing student.
  static void PageCompteEleve(TNoeudXml AReponse, TNoeudXml ARequete);
  // The code of "RessourcePourUrl" is the student's only in the students' space.
  static void PageCompteGadgets(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);
  // Nothing for a missing student.
  static void PageInfoMedicales(TNoeudXml AReponse, TNoeudXml ARequete);
};

// Plugs "FonctionParametres", "TraitementEnCours", "PageCompte" and the three
// pages of a student into the user session's dispatch table.
void InscrireProducteursDonneesPage();

}  // namespace sessionweb
