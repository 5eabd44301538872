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
// Also the guidance pages of the parents' space: the catalogue of a level
// walked one step at a time ("PageListeOrientations") and a student's
// wishes, the council's opinions and decisions, the phase of the year and,
// while wishes may be entered, the level's whole catalogue
// ("PageOrientations"). The wishes entered come back as "SaisieOrientations"
// through the input ring; these pages write nothing to the base. A request
// naming no student, or a student without a class today, answers the empty
// page.
// Main thread only.
#include <functional>

#include "model/assessment/TableVlq_Classe.h"
#include "model/shared/TableQdr_Option.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::session {

using model::queries::TBaseXiVlq;
using web::pages::TContexteAppel;
using web::protocol::TNoeudXml;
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
core::String StrNomMedecin(TBaseXiVlq& ABase, core::Cardinal ANumeroDossierMedical);
core::String StrTelephoneMedecin(TBaseXiVlq& ABase, core::Cardinal ANumeroDossierMedical);
core::String StrCommentaireDossierMedical(TBaseXiVlq& ABase, core::Cardinal ANumeroDossierMedical, bool AUneLigne);

// The gadget parameter code of a student's Ident ("RessourcePourUrl"). The
// gadget manager installs the gadget link coder when it is registered at
// start-up; without a coder (an empty install) the code is the empty text.
using TCodeurRessourcePourUrl = std::function<core::String(core::Cardinal AIdentEleve)>;
class TCodeRessourcePourUrl {
 public:
  static void Installer(TCodeurRessourcePourUrl ACodeur);
  static core::String Coder(core::Cardinal AIdentEleve);
  static void Reinitialiser() { Installer({}); }
};

// The label of an option set: Option1, then " - " and Option2 when it is
// not empty and, only then, " - " and Option3 when that is not empty. ""
// for 0 or a missing row; IdentOption is 0 for those.
core::String StrOptionCourante(const model::shared::TypeOption& AOption);
core::String StrOption(TBaseXiVlq& ABase, core::Cardinal ANumeroOption);
core::Cardinal IdentOption(TBaseXiVlq& ABase, core::Cardinal ANumeroOption);

// The phase of the guidance year (0 to 6) on the whole day AAujourdhui for
// a class with the six dates D0 .. D5 (whole days); an annual class stays in
// phase 0 until D2.
int PhaseOrientations(const model::assessment::TypeDatesSaisieOrientations& ADates, bool AAnnuelle,
                      core::TDateTime AAujourdhui);
// The catalogue reachable from a level as "Orientations", "Specialites",
// "Options" and "Etablissements" strings whose fields are separated by
// U+00B5; the numbers in them are the rows' Idents.
void ChoixOrientationsDuNiveau(TBaseXiVlq& ABase, TNoeudXml AReponse, core::Cardinal ANumeroNiveau);

// The pages that read the base take the call's context after the XML
// nodes: its base, and its space and user where the page depends on them.
class THttpDonneesPage {
 public:
  // AGenreEspace is set from the request's "Espace" "G", which the page
  // follows (the call's space is the one of the session before it).
  static void Espace(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                     TypeGenreEspace& AGenreEspace);
  // "Traitement" with its "N" while the input ring still holds that entry.
  static void PageTraitementEnCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                    web::protocol::THttpBufferSaisieClientLeger* ABuffer);
  static void PageCompte(TNoeudXml AReponse, TypeGenreEspace AGenreEspace);
  // Nothing for a missing student.
  static void PageCompteEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // The code of "RessourcePourUrl" is the student's only in the students' space.
  static void PageCompteGadgets(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // Nothing for a missing student.
  static void PageInfoMedicales(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // The request's "Ressource": genre 6 a level, 7 a path, 8 a specialty, 9
  // a specialty-option pair.
  static void PageListeOrientations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // Today is DateDuJour kept within the year.
  static void PageOrientations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // The account checks: the request's "MotDePasse" (or, in the teachers'
  // space only, "Identifiant") against the clear stored value of the
  // context's user, letter case ignored, in constant time. An empty
  // "Erreur" when they differ; nothing when they match, without the text, or
  // in another space. The student's check answers only a guardian, for one
  // of the children he sees. Neither text is logged or kept.
  static void VerifierMotDePasse(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void VerifierIdentifiant(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void VerifierMotDePasseEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
};

// Plugs "FonctionParametres", "TraitementEnCours", "PageCompte", the three
// account checks, the three pages of a student and the two guidance pages
// into the user session's dispatch table.
void InscrireProducteursDonneesPage();

}  // namespace web::session
