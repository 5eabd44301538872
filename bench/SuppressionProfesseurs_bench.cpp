// Deleting 100 teachers, each with 3 teaching services, 30 lesson-teacher
// rows and 5 history rows, through the teachers' array deletion (its
// cascades going to fakes of the product services that do what theirs
// would), beside the same lookups and table writes by hand in one
// transaction: services and lesson rows destroyed, one past-year teacher
// created and the history rows moved to him, then the teacher, his
// constraints and his logins destroyed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ImplServiceQdr_Professeur.h"

namespace {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
using GP = as::TypeGenreProfesseurHistorique;
using services::shared::essai::TFauxService;
using services::shared::essai::TFauxServices;

constexpr int kProfesseurs = 100, kServices = 3, kRelations = 30, kHistoriques = 5;

template <class X, class F>
Cardinal Ligne(X* ATable, F ARemplir) {
  typename X::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

String Texte(int AValeur) {
  const std::string s = std::to_string(AValeur);
  return String(s.begin(), s.end());
}

const TCardinalDynArray& Tableau(void* const* A) { return *static_cast<const TCardinalDynArray*>(A[1]); }

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    using services::shared::essai::Persister;
    Persister(Net, Base.get(), Base->XiProfesseur(), u"Professeur");
    Persister(Net, Base.get(), Base->XiContraintesProfesseur(), u"ContraintesProfesseur");
    Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    Persister(Net, Base.get(), Base->XiStatut(), u"Statut");
    Persister(Net, Base.get(), Base->XiMatiere(), u"Matiere");
    Persister(Net, Base.get(), Base->XiAuthentifiant(), u"Authentifiant");
    Persister(Net, Base.get(), Base->XiCoordonnees(), u"Coordonnees");
    Persister(Net, Base.get(), Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
    Persister(Net, Base.get(), Base->XiDiscipline(), u"Discipline");
    Profs = services::shared::CreerService<services::shared::TServiceProfesseur>(&Liste, Base.get(), &Net).Get();
    for (auto* f : {&Faux.Recenser<mc::IServicePhotos>(), &Faux.Recenser<mc::IServiceLettreEnvoyeeQdr>(),
                    &Faux.Recenser<mc::IServiceSMSEnvoyeQdr>()})
      f->Journaliser = false;
    Reagir<mc::IServiceService>([this](void* const* A) {
      for (const Cardinal n : Tableau(A)) Base->XiService()->DetruireCS(n);
    });
    Reagir<mc::IServiceRelationCoursRessource>([this](void* const* A) {
      for (const Cardinal n : Tableau(A)) Base->XiRelationCoursRessource()->DetruireCS(n);
    });
    Reagir<mc::IServiceProfesseurHistorique>([this](void* const* A) {
      *static_cast<Cardinal*>(A[4]) = CreerAncien(*static_cast<const String*>(A[1]), *static_cast<const String*>(A[2]),
                                                  *static_cast<const Cardinal*>(A[3]));
    });
    Reagir<mc::IServiceHistorique>([this](void* const* A) {
      Deplacer(*static_cast<const Cardinal*>(A[1]), *static_cast<const Cardinal*>(A[3]));
    });
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class I, class F>
  void Reagir(F AReaction) {
    TFauxService& f = Faux.Recenser<I>();
    f.Journaliser = false;
    f.Reaction = [AReaction](const std::string&, void* const* A) { AReaction(A); };
  }
  Cardinal CreerAncien(const String& ANom, const String& APrenom, Cardinal ACivilite) {
    auto& t = *Base->XiProfesseurHistorique();
    sh::TypeProfesseurHistorique p;
    t.InitialiserArticle(p);
    p.Ident = t.GetIdentValide();
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroCivilite = ACivilite;
    return t.CreerCS(p);
  }
  void Deplacer(Cardinal AHistorique, Cardinal AAncien) {
    auto& t = *Base->XiHistorique();
    auto h = t.Get(AHistorique);
    h.GenreProfesseurHistorique = GP::PH_ProfesseurHistorique;
    h.NumeroProfesseur = AAncien;
    t.ModifierCS(AHistorique, h);
  }
  // The teachers and the rows that name them; what an earlier round left
  // (past-year teachers, history rows) goes first.
  TCardinalDynArray Remplir() {
    for (const Cardinal h : Base->XiHistorique()->NumerosArticles()) Base->XiHistorique()->DetruireArticle(h);
    for (const Cardinal p : Base->XiProfesseurHistorique()->NumerosArticles())
      Base->XiProfesseurHistorique()->DetruireArticle(p);
    TCardinalDynArray profs;
    for (int i = 0; i < kProfesseurs; ++i) {
      const String nom = u"PROF" + Texte(i);
      const auto login = [&](sh::TypeGenreAuthentifiant g) {
        return Ligne(Base->XiAuthentifiant(), [&](sh::TypeAuthentifiant& a) {
          a.Login = core::ChaineVersLoginCrypte(nom + Texte(static_cast<int>(g)));
          a.GenreAuthentifiant = g;
        });
      };
      const Cardinal contraintes = Ligne(Base->XiContraintesProfesseur(), [](sh::TypeContraintesProfesseur&) {});
      const Cardinal p = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& x) {
        x.Nom = nom;
        x.Prenom = u"Jean";
        x.NumeroContraintes = contraintes;
        x.NumeroAuthentifiant = login(sh::TypeGenreAuthentifiant::GAut_Marvix);
        x.NumeroAuthentifiantENT = login(sh::TypeGenreAuthentifiant::GAut_ENT);
        x.NumeroAuthentifiantBrisquet = login(sh::TypeGenreAuthentifiant::GAut_Brisquet);
      });
      for (int k = 0; k < kServices; ++k) Ligne(Base->XiService(), [&](as::TypeService& s) { s.NumeroProfesseur = p; });
      for (int k = 0; k < kRelations; ++k)
        Ligne(Base->XiRelationCoursRessource(), [&](as::TypeRelationCoursRessource& r) { r.NumeroProfesseur = p; });
      for (int k = 0; k < kHistoriques; ++k)
        Ligne(Base->XiHistorique(), [&](as::TypeHistorique& h) { h.NumeroProfesseur = p; });
      profs.push_back(p);
    }
    return profs;
  }
  // Every teacher gone with his rows, one past-year teacher each holding his history.
  bool Juste() const {
    const auto& b = *Base;
    if (b.XiProfesseur()->NombreArticles() != 0 || b.XiService()->NombreArticles() != 0 ||
        b.XiRelationCoursRessource()->NombreArticles() != 0 || b.XiAuthentifiant()->NombreArticles() != 0 ||
        b.XiContraintesProfesseur()->NombreArticles() != 0 ||
        b.XiProfesseurHistorique()->NombreArticles() != kProfesseurs ||
        b.XiHistorique()->NombreArticles() != kProfesseurs * kHistoriques)
      return false;
    for (const Cardinal h : b.XiHistorique()->NumerosArticles())
      if (b.XiHistorique()->Get(h).GenreProfesseurHistorique != GP::PH_ProfesseurHistorique ||
          !b.XiProfesseurHistorique()->Existe(b.XiHistorique()->Get(h).NumeroProfesseur))
        return false;
    return true;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  services::shared::TServiceProfesseur* Profs = nullptr;
};

void BM_SupprimerProfesseurs_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const TCardinalDynArray profs = jeu.Remplir();
    AEtat.ResumeTiming();
    const core::TRef<core::IResultat> r =
        jeu.Profs->SupprimerTableau(profs, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    AEtat.PauseTiming();
    if ((r && r->GetEstUneErreur()) || !jeu.Juste()) {
      AEtat.SkipWithError("wrong base after the deletion");
      break;
    }
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerProfesseurs_Service)->Unit(benchmark::kMillisecond);

// The same lookups, in the same order, and only the writes that have rows.
void BM_SupprimerProfesseurs_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const TCardinalDynArray profs = jeu.Remplir();
    AEtat.ResumeTiming();
    services::shared::TGardeTransaction garde(b.CreerTransaction(false));
    for (const Cardinal n : profs) {
      const sh::TypeProfesseur p = b.XiProfesseur()->Get(n);
      for (const auto e : {webserver::TypeGenreEspace::Espace_Professeur, webserver::TypeGenreEspace::Mobile_Professeur})
        benchmark::DoNotOptimize(b.XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(e, n));
      for (const Cardinal s : b.XiService()->NumerosArticlesDeProfesseurNumero(n)) b.XiService()->DetruireCS(s);
      benchmark::DoNotOptimize(b.XiClasse()->NumerosArticlesDeProfPrincipalNumero(n));
      benchmark::DoNotOptimize(b.XiClasse()->NumerosArticlesDeProfPrincipal2Numero(n));
      benchmark::DoNotOptimize(b.XiBasesProfesseurs()->NumerosArticlesDeProfesseurNumero(n));
      for (const Cardinal r : b.XiRelationCoursRessource()->NumerosArticlesDeProfesseurNumero(n))
        b.XiRelationCoursRessource()->DetruireCS(r);
      benchmark::DoNotOptimize(b.XiCorrespondance()->NumerosArticlesDuGenreEtDIdentVLQ(
          as::TypeCorrespondanceRessourceZkT::ProfZkT, b.XiProfesseur()->NumeroEnIdent(n)));
      benchmark::DoNotOptimize(b.XiPunition()->NumerosArticlesDeProfesseurDemandeurNumero(n));
      benchmark::DoNotOptimize(b.XiProgrammationPunition()->NumerosArticlesDeProfesseurSurveillantNumero(n));
      benchmark::DoNotOptimize(b.XiReportPunition()->NumerosArticlesDeProfesseurSurveillantNumero(n));
      benchmark::DoNotOptimize(b.XiInternetRelationActualitePublic()->NumerosArticlesDePublicNumeroEtGenre(
          n, sh::TypeGenreInternetPublic::InternetPublic_Professeur));
      benchmark::DoNotOptimize(b.XiInternetRelationEvenementPublic()->NumerosArticlesDePublicNumeroEtGenre(
          n, sh::TypeGenreInternetPublic::InternetPublic_Professeur));
      benchmark::DoNotOptimize(
          b.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(n, as::TypeGenreFamille::FAM_Professeur));
      benchmark::DoNotOptimize(b.XiAbsenceEleve()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiAbsenceRessource()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiDocumentJoint()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiModeleTravailAFaire()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiRelationProfMetaMatiere()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiRelationStageProfesseur()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiRetard()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiAppreciationGenerique()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiFamilleGenerique()->NumerosArticlesDeProfesseurNumero(n));
      benchmark::DoNotOptimize(b.XiSimulation()->NumerosArticlesDeProfesseurNumero(n));
      if (b.XiProfesseur()->ArticleEstReferencePar(n, b.XiHistorique())) {
        const Cardinal ancien = jeu.CreerAncien(p.Nom, p.Prenom, p.NumeroCivilite);
        for (const Cardinal h : b.XiHistorique()->NumerosArticlesDeProfesseurNumeroEtGenre(n, GP::PH_Professeur))
          jeu.Deplacer(h, ancien);
      }
      b.XiProfesseur()->DetruireCS(n);
      b.XiContraintesProfesseur()->DetruireCS(p.NumeroContraintes);
      for (const Cardinal a : {p.NumeroAuthentifiant, p.NumeroAuthentifiantENT, p.NumeroAuthentifiantBrisquet})
        b.XiAuthentifiant()->DetruireCS(a);
    }
    garde.Commit();
    AEtat.PauseTiming();
    if (!jeu.Juste()) {
      AEtat.SkipWithError("wrong base after the deletion");
      break;
    }
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerProfesseurs_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
