#pragma once
// Timetable and homework-diary pages: the week (or dates) of a class, a
// teacher or a student, the sheet of one course in a week, the weeks a
// resource has courses, a student's replacements, the diary entries of the
// courses with their homework and documents, the homework lists of a
// student or a class, the weeks with diary content and the teacher's entry
// page.
//
// Every page reads the current base and writes nothing to it. What the
// routines of one page share (the week of the cancellation test, the diary
// context, the week of the entry page) is one record reset at the start of
// each page; nothing is kept from one call to the next. Every cursor moved
// (course, diary, homework, teacher, student, class, group) and the
// calculation period are put back by scope guards, also when an exception
// passes. "Now" is the injected clock's. A bad parameter where a message is
// named raises EDonneesEmploiDuTemps with that exact text; what was written
// before stays in the answer. Visibility is access control: an entry, a
// homework item or a cancelled course's cell the rules do not release is
// never written. Main thread only.
#include <functional>
#include <stdexcept>
#include <string>

#include "core/Domaine.h"
#include "core/Types.h"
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

// The shared state of one page, reset at the start of each page function.
struct TEtatDonneesEmploiDuTemps {
  // The week whose dates the cancellation test takes as calculation period.
  TDateTime DebutSemaineAnnulation = 0, FinSemaineAnnulation = 0;
  // The diary context: the space and resource kind (1 class, 2 group) of
  // the diary page being produced; the class filter of homework items
  // applies only inside a diary page (the course sheet has none).
  TypeGenreEspace GenreEspaceCahier = TypeGenreEspace::Espace_Commun;
  Integer GenreRessourceCahier = 0;
  bool DansPageCahier = false;
  // The week of the teacher's entry page.
  Cardinal SemaineSaisie = 0;
};

class TContexteDonneesEmploiDuTemps {
 public:
  TContexteDonneesEmploiDuTemps() = delete;
  static TEtatDonneesEmploiDuTemps& Etat();
  static void Reinitialiser();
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
  static void Page(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace, Cardinal ANumeroUtilisateur);
  static void PageFicheCours(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace,
                             Cardinal ANumeroSession, Cardinal ANumeroUtilisateur);
  static void PageDomainePresence(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);
  static void PageRemplacements(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);

  // ---- diary pages
  static void PageCahierDeTexte(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace,
                                Cardinal ANumeroSession);
  static void PageCahierDeTexteDateCours(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);
  static void PageCahierDeTexteCours(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);
  static void PageSaisieCahierDeTextes_General(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace);
  static void PageSaisieCahierDeTextes(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace AGenreEspace,
                                       Cardinal ANumeroSession);

  // ---- shared writers
  // "Domaine": the weeks the resource has courses in over the year
  // (AGenre 1 class and its groups, 3 teacher, 4 student); any other kind
  // raises "Mauvais genre ressource".
  static void ConstruireDomainePresence(TNoeudXml ANoeud, Cardinal ARessource, Integer AGenre);
  // The course's diary entry of that week when the reader may see it, with
  // its documents and, with AAvecTAF, its homework (only AEleve's when given).
  static void AjouterCahierDeTextes(TNoeudXml ANoeud, Cardinal ACours, Integer ASemaine, Cardinal ANumeroSession,
                                    bool AAvecTAF, bool AVisible, TypeGenreEspace AGenreEspace, Cardinal AEleve);
  // A "PieceJointe" of a web address or a file (a file with its secured
  // "Url"); a document of another nature writes nothing.
  static void AjouterPieceJointe(TNoeudXml ANoeud, Cardinal ADocument, Cardinal ANumeroSession);
};

// White or black, whichever reads on that background.
webserver::TColor CouleurTexteContrastee(webserver::TColor AFond);

// Plugs the nine pages into the user session's dispatch table and the
// timetable into the mobile teacher's course list.
void InscrireProducteursEmploiDuTemps();

}  // namespace web::pages
