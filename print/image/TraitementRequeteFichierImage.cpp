#include "print/image/TraitementRequeteFichierImage.h"

#include <charconv>
#include <memory>
#include <string>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "core/Chronometre.h"
#include "web/pages/LecturePublication.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/ImprimableGrapheAraignee.h"
#include "print/graphs/ImprimableGrapheHistogramme.h"
#include "print/graphs/InfosImpression.h"
#include "print/graphs/RapportJq.h"
#include "print/image/CibleRapportImage.h"
#include "webserver/ServeurHttp.h"

namespace print::image {

namespace {

namespace as = business::assessment;
namespace pg = print::graphs;
using core::Cardinal;
using core::StringView;
using model::queries::TypeChoixNotation;
using model::shared::TypeGenreOngletInternet;
using webserver::TypeGenreEspace;

constexpr StringView kChemin = u"telechargements/images/image.png";
constexpr Cardinal kGrapheAraignee = 0, kGrapheEvolution = 3;
constexpr Cardinal kLargeurMax = 1920, kHauteurMax = 1200;

// A decimal integer; anything unreadable is 0.
int64_t Nombre(const core::String& ATexte) {
  const std::string t = platform::U8(ATexte);
  int64_t v = 0;
  const auto [fin, erreur] = std::from_chars(t.data(), t.data() + t.size(), v);
  return erreur == std::errc() && fin == t.data() + t.size() ? v : 0;
}

int64_t Argument(webserver::TKxConnexionHttp& AConnexion, StringView ANom) { return Nombre(AConnexion.GetArgument(ANom)); }

TComposerCheminSecurise& Composeur() {
  static platform::EtatProcessus<TComposerCheminSecurise> c("print.image.CheminSecurise");
  return *c;
}

}  // namespace

void InstallerCheminSecuriseImage(TComposerCheminSecurise AComposer) { Composeur() = std::move(AComposer); }

core::String CheminSecuriseImage(Cardinal ANumeroSession) {
  return Composeur() ? Composeur()(u"Telechargements/images/image.png", ANumeroSession) : core::String();
}

bool TFiltreRequeteFichierImage::EstConcernePar(StringView AUrl) const {
  return AUrl.size() > 1 && AUrl.substr(1).starts_with(kChemin);
}

void RepondreIntrouvable(webserver::TReponseHttp& AReponse) {
  AReponse.Statut = 404;
  AReponse.Corps.clear();
  AReponse.CorpsStream.reset();
  AReponse.CorpsOctets.reset();
  AReponse.CorpsFichier.reset();
}

void TTraitementRequeteFichierImage::ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool,
                                                    webserver::TReponseHttp& AReponse) {
  const bool debug = FContexte.Debug && FContexte.Debug();
  core::TChronometre chrono(u"Image graphe");
  if (debug) chrono.Start();
  bool repondu = false;
  try {
    model::queries::TBaseXiVlq* b = business::people::BaseXiVlqCouranteOuNul();
    if (b) {
      as::TSauvegardeCurseur<model::assessment::TypeEleve> curseur(b->XiEleve());
      repondu = Composer(AConnexion, AReponse, debug);
    }
  } catch (...) {
    repondu = false;
  }
  if (!repondu) RepondreIntrouvable(AReponse);
  if (debug) {
    chrono.Stop();
    if (FContexte.TracerDebug) FContexte.TracerDebug(u"*** generation image graphe " + chrono.TraceDebug());
  }
}

bool TTraitementRequeteFichierImage::Composer(webserver::TKxConnexionHttp& AConnexion, webserver::TReponseHttp& AReponse,
                                             bool ADebug) {
  model::queries::TBaseXiVlq& b = *business::people::BaseXiVlqCouranteOuNul();
  const int64_t session = Argument(AConnexion, u"Session");
  const uint64_t numeroSession = session > 0 ? static_cast<uint64_t>(session) : 0;
  const Cardinal utilisateur = FContexte.NumeroAccesUtilisateur ? FContexte.NumeroAccesUtilisateur(numeroSession) : 0;
  const TypeGenreEspace espace = FContexte.GenreEspace ? FContexte.GenreEspace(numeroSession) : TypeGenreEspace::Espace_Commun;
  const int64_t largeur = std::min<int64_t>(Argument(AConnexion, u"L"), kLargeurMax);
  const int64_t hauteur = std::min<int64_t>(Argument(AConnexion, u"H"), kHauteurMax);

  auto* eleves = b.XiEleve();
  const int64_t ident = Argument(AConnexion, u"R");
  const Cardinal eleve = ident > 0 && ident <= UINT32_MAX ? eleves->IdentEnNumero(static_cast<Cardinal>(ident)) : 0;
  if (eleve == 0 || !eleves->AccederParNumero(eleve)) return false;
  if (!FContexte.Donnees) return false;
  if (espace == TypeGenreEspace::Espace_Eleve) {
    if (eleve != utilisateur) return false;
  } else if (espace == TypeGenreEspace::Espace_Parent) {
    if (utilisateur == 0 || !FContexte.Donnees->EstEleveDuResponsable(utilisateur, eleve)) return false;
  } else {
    return false;
  }

  Cardinal graphe = static_cast<Cardinal>(Argument(AConnexion, u"G")) & 0xFF;
  if (graphe != kGrapheAraignee && graphe != kGrapheEvolution) graphe = kGrapheAraignee;
  const Cardinal onglet = web::pages::IdentOngletPublication(TypeGenreOngletInternet::Onglet_GraphiqueResultat);
  if (!FContexte.Donnees->OngletPublie(espace, TypeGenreOngletInternet::Onglet_GraphiqueResultat) ||
      !web::pages::ValeurBooleennePublication(onglet, u"Graphe", graphe))
    return false;

  Cardinal choix = static_cast<Cardinal>(Argument(AConnexion, u"N")) & 0xFF;
  if (choix >= 5) choix = static_cast<Cardinal>(TypeChoixNotation::NotationParDefaut);
  Cardinal periode = 0;
  if (graphe == kGrapheEvolution) {
    choix = static_cast<Cardinal>(TypeChoixNotation::NotationParDefaut);
  } else {
    const int64_t p = Argument(AConnexion, u"P");
    periode = p > 0 && p <= UINT32_MAX ? b.XiPeriodeNotation()->IdentEnNumero(static_cast<Cardinal>(p)) : 0;
  }

  // From the first image on, every report lays out for the simulated device.
  ContexteImpression().ImpressionSimulee = true;
  pg::TRapportJq rapport;
  TCibleRapportImage cible(rapport, AReponse);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  pg::TImprimableGrapheResultat* imprimable = nullptr;
  if (graphe == kGrapheEvolution)
    imprimable = &rapport.Creer<pg::TImprimableGrapheHistogramme>(std::make_unique<pg::TSourcesGraphes>());
  else
    imprimable = &rapport.Creer<pg::TImprimableGrapheAraignee>(std::make_unique<pg::TSourcesGraphes>());

  rapport.ViderSourcesImprimable();
  auto source = std::make_unique<pg::TSourceImprimableEleveClasse>();
  pg::TypeInfosImpression infos;
  pg::InitialiserInfosImpression(infos, eleve, 0, static_cast<TypeChoixNotation>(choix), periode, 0, 0);
  source->ListeInfosEleveClasse().Ajouter(infos);
  rapport.AjouterSourceImprimable(std::move(source));

  TOptionsRapport& o = rapport.Options();
  o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = false;
  o.FAvecPied = false;
  o.FPied.clear();
  o.FMargesPage = TMarges(0, 0.5, 0, 0);
  if (ADebug) o.FDebugTrace = Argument(AConnexion, u"Debug") == 1;

  TRenduImage& rendu = cible.OptionsImage().FRenduImage;
  rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
  rendu.FUniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
  rendu.TailleDocumentPersonnaliseX(static_cast<Integer>(std::max<int64_t>(largeur, INT32_MIN)));
  rendu.TailleDocumentPersonnaliseY(static_cast<Integer>(std::max<int64_t>(hauteur, INT32_MIN)));
  // A PNG cannot be 0 pixels wide.
  if (rendu.FTailleDocumentPersonnalise.cx < 1 || rendu.FTailleDocumentPersonnalise.cy < 1) return false;

  pg::TOptionsGrapheResultat& og = imprimable->OptionsGrapheResultat();
  og.FGrapheImp = static_cast<pg::TypeImpGrapheResultat>(graphe);
  og.FGenreDonneesImp = pg::TypeImpGrapheGenreDonnees::grapheEleve;
  og.FAvecLignePiedMatiere = og.FEstTitreNominatif = og.FAvecServicesNonVisible = true;
  as::ContexteProfesseurCourant().GrapheSansProfesseur = false;
  if (graphe == kGrapheEvolution) {
    auto& h = static_cast<pg::TImprimableGrapheHistogramme*>(imprimable)->OptionsHisto();
    h.FLargeurDynamique = h.FClassementMatiereAlpha = h.FAvecValeurBarre = h.FAvecLibelleBarre = true;
    h.FAvecRepartitionNotes = h.FAvecMoyNivEquivalence = h.FAvecMoyClasseParMatiere = h.FAvecMoyNiveauBarre =
        h.FAvecMoyClasseBarre = h.FAvecRetrecissementBarre = h.FAvecBarreCouleurPeriode = false;
  } else {
    auto& a = static_cast<pg::TImprimableGrapheAraignee*>(imprimable)->OptionsAraignee();
    a.FEstGrapheComparaison = false;
    a.FClassementMatiereSelonBulletin = a.FAvecMoyClasse = true;
    a.FAvecMoyGeneraleClasse = web::pages::ValeurBooleennePublication(onglet, u"PublierMoyGeneraleClasse", 0);
    a.FAvecMoyGeneraleEleve = web::pages::ValeurBooleennePublication(onglet, u"PublierMoyGeneraleEleve", 0);
  }
  try {
    return rapport.Lancer();
  } catch (...) {
    rapport.LibererPages();
    return false;
  }
}

}  // namespace print::image
