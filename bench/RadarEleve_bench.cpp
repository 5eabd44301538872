// A student's radar of 12 services (a class of 30 students, 5 graded
// assignments a service, 3 meta-subjects shown at the class's level) built
// and drawn into a recorded page of the screen target, beside the same
// class results computed alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/TableauIndex.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "platform/Horloge.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/ImprimableGrapheAraignee.h"
#include "print/graphs/RapportJq.h"
#include "print/graphs/ResultatsImpression.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
namespace pg = print::graphs;
using as::ConstruireNote;

constexpr int kEleves = 30;
constexpr int kServices = 12;
constexpr int kMetas = 3;
constexpr int kDevoirs = 5;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Classe = 0, T1 = 0;
  std::vector<Cardinal> Eleves;
  std::vector<pg::TypeAffichageService> Lignes;

  TJeu() {
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    T1 = annee.T1;
    Classe = annee.Classe;
    const Cardinal niveau = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"3e"; });
    {
      a::TypeClasse c = *Base->XiClasse()->Lire(Classe);
      c.NumeroNiveau = niveau;
      Base->XiClasse()->ModifierArticle(Classe, c);
    }
    for (int e = 0; e < kEleves; ++e) {
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) { x.Nom = u"E" + String(1, char16_t(u'A' + e)); });
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
      Eleves.push_back(eleve);
    }
    const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
    std::vector<Cardinal> metas;
    for (int m = 0; m < kMetas; ++m) {
      metas.push_back(Ligne(Base->XiMetaMatiere(), [&](model::shared::TypeMetaMatiere& x) {
        x.Libelle = u"Meta" + String(1, char16_t(u'A' + m));
        x.CouleurMeta = 0x204060 * (m + 1);
      }));
      Ligne(Base->XiRelationNiveauMetaMatiere(), [&](a::TypeRelationNiveauMetaMatiere& r) {
        r.NumeroNiveau = niveau;
        r.NumeroMetaMatiere = metas.back();
        r.Ordre = static_cast<Cardinal>(m + 1);
        r.EstAffiche = true;
      });
    }
    std::mt19937 alea(12);
    for (int s = 0; s < kServices; ++s) {
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) {
        x.Libelle = u"Mati\u00E8re " + String(1, char16_t(u'A' + s));
        x.NumeroMetaMatiere = metas[s % kMetas];
      });
      const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
        x.GenreService = a::TypeGenreService::GS_Matiere;
        x.NumeroMatiere = matiere;
        x.NumeroClasse = Classe;
        x.NumeroProfesseur = prof;
        x.Visible = true;
        x.IdentServicePere = x.Ident;
      });
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = service;
        r.NumeroPeriodeNotation = T1;
      });
      for (int d = 0; d < kDevoirs; ++d) {
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + d;
          x.Coefficient = ConstruireNote(1 + alea() % 3, 0);
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = T1;
        });
        for (Cardinal eleve : Eleves)
          Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& x) {
            x.NumeroDevoir = devoir;
            x.NumeroEleve = eleve;
            x.Note = ConstruireNote(alea() % 20, alea() % 100);
          });
      }
      pg::TypeAffichageService l;
      l.EstInfo = true;
      l.NumeroService = service;
      l.NumeroServicePere = service;
      l.RangMatiere = l.RangMatiereAffichage = Base->XiMatiere()->IndexCreation()->RangDuNumero(matiere);
      l.RangClasse = Base->XiClasse()->IndexCreation()->RangDuNumero(Classe);
      l.RangProfesseur = Base->XiProfesseur()->IndexCreation()->RangDuNumero(prof);
      Lignes.push_back(l);
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    auto& e = as::TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = as::TypeChoixNotation::NotationParDefaut;
    e.NumeroPeriodeNotationCourante = T1;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculDePeriodeNotation(T1);
  }
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The radar of the first student into one recorded page; its axes.
[[gnu::noinline]] size_t Radar(TJeu& AJeu) {
  pg::TRapportJq rapport;
  print::TCibleRapportEcran cible(rapport);
  rapport.SetCibleRapport(&cible, print::TypeCibleRapport::impCibleAucune);
  auto source = std::make_unique<pg::TSourceImprimableEleveClasse>();
  pg::TypeInfosImpression c;
  c.FNumeroEleve = AJeu.Eleves[0];
  c.FNumeroClasse = AJeu.Classe;
  c.FNumeroPeriode = AJeu.T1;
  c.FChoixNotation = as::TypeChoixNotation::NotationParDefaut;
  source->ListeInfosEleveClasse().Ajouter(c);
  rapport.AjouterSourceImprimable(std::move(source));
  auto& p = rapport.Creer<pg::TImprimableGrapheAraignee>(nullptr);
  p.OptionsAraignee().FEstGrapheComparaison = false;
  rapport.GenererPages();
  size_t axes = 0;
  if (const auto* l = p.SourcesGraphes().ListeGraphes(); l && !l->empty())
    axes = static_cast<const pg::TGrapheAraignee&>(*l->front()).NombreClasses();
  if (rapport.NumeroDernierePage() != 1) axes = 0;
  rapport.LibererPages();
  return axes;
}

void BM_RadarEleve(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) {
    const size_t n = Radar(jeu);
    benchmark::DoNotOptimize(n);
    if (n != kServices) AEtat.SkipWithError("the radar has one axis per service on one page");
  }
}
BENCHMARK(BM_RadarEleve)->Unit(benchmark::kMicrosecond);

// The class results of the same 12 rows for the same student, alone; its rows.
[[gnu::noinline]] size_t ResultatsClasseSeuls(TJeu& AJeu, const core::TypeTableauIndices& AEleve) {
  pg::TGardeTablesResultats garde;
  auto& table = pg::RecreerTableResultatsClasses();
  for (const auto& l : AJeu.Lignes) pg::AjouterLigneResultatClasse(l, table, AEleve);
  return table.NumerosArticles().size();
}

void BM_ResultatsClasseSeuls(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  core::TypeTableauIndices eleve;
  core::InitialiserTableauIndices(eleve);
  core::AjouterIndiceTableauNonTrie(eleve, jeu.Eleves[0]);
  for (auto _ : AEtat) {
    const size_t n = ResultatsClasseSeuls(jeu, eleve);
    benchmark::DoNotOptimize(n);
    if (n != kMetas) AEtat.SkipWithError("one result row per meta-subject");
  }
}
BENCHMARK(BM_ResultatsClasseSeuls)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
