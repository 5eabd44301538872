#pragma once
// Timetable and homework-diary pages: the week (or dates) of a class, a
// teacher or a student, the sheet of one course in a week, the weeks a
// resource has courses, a student's replacements, the diary entries of the
// courses with their homework and documents, the homework lists of a
// student or a class, the weeks with diary content and the teacher's entry
// page.
//
// Every page reads the context's base and writes nothing to it. What the
// diary routines of one page share is one record the page makes; nothing is
// kept from one call to the next. Every cursor moved (course, diary,
// homework, teacher, student, class, group) is put back by a scope guard,
// and a page that computes for another teacher or over the week's dates
// does it in a TPorteeContexte, which puts back the current teacher and the
// calculation period, also when an exception passes. "Now" is the injected
// clock's. A bad parameter where a message is named raises
// EDonneesEmploiDuTemps with that exact text; what was written before stays
// in the answer. Visibility is access control: an entry, a homework item or
// a cancelled course's cell the rules do not release is never written. Main
// thread only.
#include <functional>
#include <stdexcept>
#include <string>

#include "core/Domaine.h"
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::pages {

class IGestionnaireFichiersPublies;

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using core::TypeDomaine;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

class EDonneesEmploiDuTemps : public std::runtime_error {
 public:
  explicit EDonneesEmploiDuTemps(const std::string& AMessage) : std::runtime_error(AMessage) {}
};

// What the diary routines of one page share, made by the page: the space
// and resource kind (1 class, 2 group) of the diary page being produced;
// the class filter of homework items applies only inside a diary page (the
// course sheet has none).
struct TEtatDonneesEmploiDuTemps {
  TypeGenreEspace GenreEspaceCahier = TypeGenreEspace::Espace_Commun;
  Integer GenreRessourceCahier = 0;
  bool DansPageCahier = false;
};

// How attached files are addressed: the published address of an external
// file, and that address made a secured path of the session. The program
// installs both; without them a file is written with no "Url". Empty
// functions remove them.
using TComposerCheminSecurise = std::function<String(core::StringView AChemin, Cardinal ANumeroSession)>;
void InstallerCheminsSecurises(TComposerCheminSecurise AComposer);
void InstallerGestionnaireFichiersPublies(IGestionnaireFichiersPublies* AGestionnaire);

class THttpDonneesEmploiDuTemps {
 public:
  THttpDonneesEmploiDuTemps() = delete;

  // ---- timetable pages
  static void Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageFicheCours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageDomainePresence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageRemplacements(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);

  // ---- diary pages
  static void PageCahierDeTexte(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageCahierDeTexteDateCours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageCahierDeTexteCours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageSaisieCahierDeTextes_General(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageSaisieCahierDeTextes(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);

  // ---- shared writers
  // "Domaine": the weeks the resource has courses in over the year
  // (AGenre 1 class and its groups, 3 teacher, 4 student); any other kind
  // raises "Mauvais genre ressource".
  static void ConstruireDomainePresence(TNoeudXml ANoeud, const TContexteAppel& AContexte, Cardinal ARessource,
                                        Integer AGenre);
  // The course's diary entry of that week when the reader of AGenreEspace
  // (in the inspectors' space, the context's teacher) may see it, with its
  // documents and, with AAvecTAF, its homework (only AEleve's when given).
  // Files are addressed for the context's session.
  static void AjouterCahierDeTextes(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                    const TEtatDonneesEmploiDuTemps& AEtat, Cardinal ACours, Integer ASemaine,
                                    bool AAvecTAF, bool AVisible, TypeGenreEspace AGenreEspace, Cardinal AEleve);
  // A "PieceJointe" of a web address or a file (a file with its secured
  // "Url"); a document of another nature writes nothing.
  static void AjouterPieceJointe(TNoeudXml ANoeud, const TContexteAppel& AContexte, Cardinal ADocument);
};

// White or black, whichever reads on that background.
webserver::TColor CouleurTexteContrastee(webserver::TColor AFond);

// Plugs the nine pages into the user session's dispatch table and the
// timetable into the mobile teacher's course list.
void InscrireProducteursEmploiDuTemps();

}  // namespace web::pages
