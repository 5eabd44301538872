// "PageDossiers" in the parents' space for a student with a year of
// school-life files (60 files, each holding an absence, a lateness and a
// punishment, all published), composed and serialised, beside the same
// document written by direct calls of the typed XML from texts computed
// once.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqDossier.h"
#include "business/people/VlqElementDossier.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqPunition.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesDossiers.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
using web::protocol::TXmlDonneesProduit;
namespace a = model::assessment;
namespace sl = model::schoollife;
using GE = sl::TypeGenreElementDossier;
using L = web::pages::TypeLiaisonXml;
using bench_lignes::Creer;

constexpr Cardinal kDossiers = 60;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Eleve = 0;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TJeu() {
    auto& grille = *Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    web::pages::InstallerSourceBaseServie([this]() -> model::queries::TBaseXiVlq& { return *Base; });
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 6, 10)));
    Eleve = Creer(Base->XiEleve(), [](a::TypeEleve& e) {
      e.Nom = u"DURAND";
      e.Prenom = u"Lea";
    });
    const Cardinal objet = Creer(Base->XiObjetDossier(), [](model::shared::TypeObjetDossier& o) {
      o.Libelle = u"Insolence";
      o.GenreCategorieDossier = model::shared::TypeGenreCategorieDossier::CD_Comportement;
    });
    const Cardinal retenue = Creer(Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Retenue");
      n.GenrePunition = sl::TypeGenrePunition::GP_Retenues;
    });
    for (Cardinal i = 0; i < kDossiers; ++i) {
      const TDateTime jour = Premiere + 7 + i * 4;
      const Cardinal place = static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(jour));
      const Cardinal dossier = Creer(Base->XiDossier(), [&](sl::TypeDossier& d) {
        d.NumeroEleve = Eleve;
        d.NumeroObjetDossier = objet;
        d.DateDossier = jour;
        d.Commentaire = model::shared::TypeChaineCourte255(u"Incident en cours");
        d.PublicationWeb = true;
      });
      const Cardinal absence = Creer(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& r) {
        r.NumeroEleve = Eleve;
        r.PlaceDebut = place;
        r.PlaceFin = place + 1;
      });
      const Cardinal retard = Creer(Base->XiRetard(), [&](sl::TypeRetard& r) {
        r.NumeroEleve = Eleve;
        r.Place = place + 3;
      });
      const Cardinal punition = Creer(Base->XiPunition(), [&](sl::TypePunition& p) {
        p.NumeroEleve = Eleve;
        p.NumeroNaturePunition = retenue;
        p.DateDemande = jour;
        p.Circonstance = u"Bavardages";
      });
      for (const auto& [genre, numero] : {std::pair{GE::GE_Absence, absence}, std::pair{GE::GE_Retard, retard},
                                          std::pair{GE::GE_Punition, punition}})
        // Copied in: clang 14 lambdas cannot capture structured bindings.
        Creer(Base->XiElementDossier(), [&, genre = genre, numero = numero](sl::TypeElementDossier& e) {
          e.NumeroDossier = dossier;
          e.GenreElement = genre;
          e.NumeroElement = numero;
          e.PublicationWeb = true;
        });
    }
  }
  ~TJeu() {
    platform::InstallerHorloge(nullptr);
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_PageDossiersParLeProducteur(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  const auto r = requete.CreerRacine(u"PageDossiers");
  web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", jeu.Eleve, -1, u"");
  web::pages::TContexteAppel contexte = web::pages::ContexteHorsAppel();
  contexte.Espace = webserver::TypeGenreEspace::Espace_Parent;
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    web::pages::THttpDonneesDossiers::Page(reponse.CreerRacine(u"PageDossiersReponse"), r, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageDossiersParLeProducteur);

// The reference: the same elements from rows read and texts computed once.
void BM_PageDossiersParAppelsDirects(benchmark::State& AEtat) {
  namespace bp = business::people;
  using X = TXmlDonneesProduit;
  auto& jeu = Jeu();
  struct TLigne {
    Cardinal Ident, Genre;
    String Libelle, Commentaire, Genre_, SousTitre, Date, Responsable, Interlocuteur;
    model::shared::TColor Couleur;
    bool Reponse;
  };
  std::vector<TLigne> lignes;
  for (const Cardinal d : bp::TDossier::ListeDossiersDEleve(jeu.Eleve, jeu.Premiere, jeu.Derniere)) {
    const auto& dossier = *jeu.Base->XiDossier()->Lire(d);
    const Cardinal ident = dossier.Ident;
    lignes.push_back({ident, 1,
                      bp::TObjetDossier::StrLibelle(dossier.NumeroObjetDossier) + u" - " +
                          bp::DateCourteAnneeSurDeuxChiffres(dossier.DateDossier),
                      bp::TDossier::StrCommentaire(d), bp::TDossier::StrGenreCategorieDossier(d),
                      bp::TDossier::StrSousTitreComplet(d), {}, {}, {}, bp::TDossier::GetCouleurCategorieDossier(d),
                      false});
    for (const Cardinal e : jeu.Base->XiElementDossier()->NumerosArticlesDeDossierNumero(d)) {
      using T = bp::TElementDossier;
      const bool punition = jeu.Base->XiElementDossier()->Lire(e)->GenreElement == GE::GE_Punition;
      lignes.push_back({ident, 0, T::StrTitre(e), punition ? T::StrCirconstance(e) : T::StrCommentaire(e),
                        T::StrIntiale(e), {}, T::StrDate(e), T::StrResponsable(e), T::StrInterlocuteur(e),
                        T::GetCouleur(e), T::EstReponseCourrier(e)});
    }
  }
  const std::vector<String> titres = {core::Traduire(u"VlqHttpComposeDossiersVieScolaireEvenement"),
                                      core::Traduire(u"VlqHttpComposeDossiersVieScolaireDate"),
                                      core::Traduire(u"VlqHttpComposeDossiersVieScolaireResponsable"),
                                      core::Traduire(u"VlqHttpComposeDossiersVieScolaireInterlocuteur"),
                                      core::Traduire(u"VlqHttpComposeDossiersVieScolaireCommentaire")};
  const String recapitulatif = core::Traduire(u"VlqHttpComposeDossiersVieScolaireTitreRecapitulatif");
  const String titreDossiers = core::Traduire(u"VlqHttpComposeDossiersVieScolaireTitreDossiers");
  struct TGenre {
    String Libelle;
    Cardinal Nombre;
    model::shared::TColor Couleur;
  };
  const auto genre = [](const char16_t* ACle, Cardinal ANombre, GE AGenre) {
    return TGenre{platform::U16(std::to_string(ANombre)) + u" " + core::Traduire(ACle), ANombre,
                  bp::CouleurGenreElementDossier(AGenre)};
  };
  const TGenre genres[] = {genre(u"EncAffInfosEleveDossierAbsences", kDossiers, GE::GE_Absence),
                           genre(u"EncAffInfosEleveDossierRetards", kDossiers, GE::GE_Retard),
                           genre(u"EncAffInfosEleveDossierCourrier", 0, GE::GE_Communication),
                           genre(u"EncAffInfosEleveDossierDispense", 0, GE::GE_Dispense),
                           genre(u"EncAffInfosEleveDossierPuntions", kDossiers, GE::GE_Punition),
                           genre(u"EncAffInfosEleveDossierSanction", 0, GE::GE_Sanction)};
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageDossiersReponse");
    X::CreerString(racine, u"TitreRecapitulatif", recapitulatif);
    X::CreerString(racine, u"TitreDossiers", titreDossiers);
    const auto listeTitres = X::CreerCategorie(racine, u"ListeTitres", -1, -1);
    for (const auto& t : titres) X::CreerString(listeTitres, u"Titre", t);
    const auto liste = X::CreerCategorie(racine, u"ListeElements", -1, -1);
    for (const auto& l : lignes) {
      const auto n = X::CreerCategorie(liste, u"Element", static_cast<core::Integer>(l.Genre), l.Ident, l.Libelle);
      X::CreerString(n, u"Commentaire", l.Commentaire);
      X::CreerString(n, u"Genre", l.Genre_);
      X::CreerColor(n, u"Couleur", l.Couleur);
      if (l.Genre == 1) {
        X::CreerString(n, u"SousTitre", l.SousTitre);
        continue;
      }
      X::CreerString(n, u"Date", l.Date);
      X::CreerString(n, u"Responsable", l.Responsable);
      X::CreerString(n, u"Interlocuteur", l.Interlocuteur);
      X::CreerBoolean(n, u"EstReponseCourrier", l.Reponse);
    }
    const auto listeGenres = X::CreerCategorie(racine, u"ListeGenres", -1, -1);
    for (const auto& g : genres) {
      const auto n = X::CreerCategorie(listeGenres, u"Genre", -1, -1, g.Libelle);
      X::CreerCardinal(n, u"Nombre", g.Nombre);
      X::CreerColor(n, u"Couleur", g.Couleur);
    }
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PageDossiersParAppelsDirects);

}  // namespace

BENCHMARK_MAIN();
