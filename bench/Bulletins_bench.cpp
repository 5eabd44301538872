// "PageBulletins" in the parents' space for one student of a class of 25,
// 12 services of 10 assignments each in the first trimester, the bulletin
// showing the student's and the class's averages and the general block;
// beside the averages the page asks for computed alone: per service the
// student's and the class's (with the rank), and the student's and the
// class's general averages. The answer is checked once.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Traduction.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesBulletinEtReleve.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
using as::ConstruireNote;

constexpr int kEleves = 25;
constexpr int kServices = 12;
constexpr int kDevoirs = 10;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  // The bindings of the requests and answers read the served base.
  web::pages::essai::TBaseServieEssai Servie{*Base};
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Classe = 0, T1 = 0, Prof = 0;
  std::vector<Cardinal> Eleves, Services;

  TJeu() {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 1, 10) + 0.5));
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    T1 = annee.T1;
    Classe = annee.Classe;
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    const Cardinal bulletin = Ligne(Base->XiBulletin(), [](a::TypeBulletin& b) {
      b.Nom = decltype(b.Nom)(u"Standard");
      b.AfficherMoyenneEleve = b.AfficherMoyenneClasse = b.AfficherMoyenneGenerale = true;
    });
    Ligne(Base->XiRelationPeriodeNotationClasse(), [&](a::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroPeriodeNotation = T1;
      r.NumeroBulletin = bulletin;
      r.BulletinPublie = true;
      r.DatePublicationBulletin = FinT1 + 1;
    });
    std::mt19937 alea(7);
    for (int e = 0; e < kEleves; ++e) {
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) {
        x.Nom = u"ELEVE" + platform::U16(std::to_string(100 + e));
        x.Prenom = u"Prenom";
      });
      Eleves.push_back(eleve);
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
    }
    for (int s = 0; s < kServices; ++s) {
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
        m.Libelle = decltype(m.Libelle)(u"M" + String(1, char16_t(u'A' + s)));
      });
      const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
        x.GenreService = a::TypeGenreService::GS_Matiere;
        x.NumeroMatiere = matiere;
        x.NumeroClasse = Classe;
        x.NumeroProfesseur = Prof;
        x.Visible = true;
        x.IdentServicePere = x.Ident;
      });
      Services.push_back(service);
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = T1;
        r.PeriodeActive = true;
        r.CoefficientService = 256;
      });
      for (int d = 0; d < kDevoirs; ++d) {
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + 7 * d;
          x.DatePublication = x.DateDevoir;
          x.Coefficient = ConstruireNote(1 + alea() % 3, 0);
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = T1;
        });
        for (const Cardinal eleve : Eleves)
          Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
            x.NumeroDevoir = devoir;
            x.NumeroEleve = eleve;
            x.Note = ConstruireNote(alea() % 20, alea() % 100);
          });
      }
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
  }
  ~TJeu() {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::InstallerHorloge(nullptr);
  }

  void Requete(platform::DocumentXml& ADoc) const {
    const auto r = ADoc.CreerRacine(u"PageBulletins");
    web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleves[kEleves / 2], -1, u"");
    web::pages::TXmlDonneesClasse::CreerNoeud(r, u"Classe", Classe, -1, u"");
    web::pages::TXmlDonneesPeriodeNotation::CreerNoeud(
        r, u"Periode", T1, static_cast<core::Integer>(as::TypeChoixNotation::ParPeriode), u"");
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The averages the page shows, computed alone with the period set as the page sets it.
void BM_MoyennesSeules(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto& e = as::TContextePeriodeNotation::Courant();
  e.ChoixNotationCourant = as::TypeChoixNotation::ParPeriode;
  e.NumeroPeriodeNotationCourante = jeu.T1;
  e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  const Cardinal eleve = jeu.Eleves[kEleves / 2];
  jeu.Base->XiClasse()->AccederParNumero(jeu.Classe);
  for (auto _ : AEtat) {
    jeu.Base->XiEleve()->AccederParNumero(eleve);
    for (const Cardinal s : jeu.Services) {
      benchmark::DoNotOptimize(business::people::CalculerMoyennesEleveDuService(s, 0, jeu.Classe, true, true));
      benchmark::DoNotOptimize(business::people::CalculerMoyennesClasseDuService(s, eleve, true, true));
    }
    benchmark::DoNotOptimize(business::people::CalculerMoyenneGeneraleEleve(0, jeu.Classe));
    benchmark::DoNotOptimize(business::people::CalculerMoyennesGeneralesClasse(jeu.Classe, 0, eleve, false));
  }
  as::TContextePeriodeNotation::Reinitialiser();
}
BENCHMARK(BM_MoyennesSeules)->Unit(benchmark::kMicrosecond);

void BM_PageBulletins(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  jeu.Requete(requete);
  const web::pages::TContexteAppel contexte =
      web::pages::essai::ContexteEssai(*jeu.Base, webserver::TypeGenreEspace::Espace_Parent);
  {
    platform::DocumentXml reponse;
    const auto r = reponse.CreerRacine(u"PageBulletinsReponse");
    web::pages::THttpDonneesBulletinEtReleve::PageBulletins(r, requete.Racine(), contexte);
    const auto lignes = r.Enfant(u"ListeServices").Enfants(u"Service");
    if (lignes.size() != kServices || lignes[0].Enfant(u"MoyenneEleve").EstNul() ||
        lignes[0].Enfant(u"MoyenneClasse").EstNul() || r.Enfant(u"General").Enfant(u"MoyenneClasse").EstNul()) {
      AEtat.SkipWithError("unexpected answer");
      return;
    }
  }
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageBulletinsReponse");
    web::pages::THttpDonneesBulletinEtReleve::PageBulletins(racine, requete.Racine(), contexte);
    benchmark::DoNotOptimize(reponse);
  }
}
BENCHMARK(BM_PageBulletins)->Unit(benchmark::kMicrosecond);

// Fixed counts, for callgrind.
BENCHMARK(BM_MoyennesSeules)->Name("Fixe/MoyennesSeules")->Iterations(20);
BENCHMARK(BM_PageBulletins)->Name("Fixe/PageBulletins")->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
