// "PageFicheBrevet" for the 30 students of a third-year class whose exam has
// 8 disciplines, each a meta-subject taught in one class service of 6
// assignments graded over the year; beside the yearly averages the page
// asks for, computed alone: per student and discipline, his meta-subject
// average and the class averages of his services in it. The answer is
// checked once.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "bench/AnneeTrimestrielle.h"
#include "bench/CreerLigne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/TableauIndex.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesBrevet.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace as = business::assessment;
namespace s = model::shared;
using as::ConstruireNote;
using model::shared::TypeGenrePeriodeNotation;

constexpr int kEleves = 30;
constexpr int kDisciplines = 8;
constexpr int kDevoirs = 6;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  // The bindings of the requests and answers read the served base.
  web::pages::essai::TBaseServieEssai Servie{*Base};
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime FinT1 = platform::EncoderDate(2026, 12, 1);
  Cardinal Classe = 0, Prof = 0, Examen = 0;
  std::vector<Cardinal> Eleves, Metas;

  TJeu() {
    const auto annee = bench_lignes::InstallerAnneeTrimestrielle(*Base, Premiere, Derniere, FinT1);
    Classe = annee.Classe;
    const Cardinal niveau = Ligne(Base->XiNiveau(), [](s::TypeNiveau& n) { n.Libelle = decltype(n.Libelle)(u"3EME"); });
    Base->XiClasse()->ModifierArticle(Classe, [&] {
      auto c = Base->XiClasse()->Get(Classe);
      c.NumeroNiveau = niveau;
      c.PublierBrevet = true;
      return c;
    }());
    Prof = Ligne(Base->XiProfesseur(), [](s::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    Examen = Ligne(Base->XiExamenScolaire(), [](s::TypeExamenScolaire& x) {
      x.Abreviation = u"DNB";
      x.LibelleLong = u"coll\u00E8ge";
    });
    std::mt19937 alea(11);
    for (int e = 0; e < kEleves; ++e) {
      const String nom = u"ELEVE" + platform::U16(std::to_string(100 + (e * 17) % kEleves));
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) {
        x.Nom = nom;
        x.Prenom = u"Prenom";
        x.NumeroExamenScolaire = Examen;
      });
      Eleves.push_back(eleve);
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
    }
    for (int d = 0; d < kDisciplines; ++d) {
      const String libelle = u"DISCIPLINE " + String(1, char16_t(u'A' + d));
      const Cardinal meta = Ligne(Base->XiMetaMatiere(), [&](s::TypeMetaMatiere& m) {
        m.Libelle = decltype(m.Libelle)(libelle);
        m.LibelleLong = decltype(m.LibelleLong)(libelle);
      });
      Metas.push_back(meta);
      const Cardinal matiere = Ligne(Base->XiMatiere(), [&](s::TypeMatiere& m) {
        m.Libelle = libelle;
        m.NumeroMetaMatiere = meta;
      });
      const Cardinal service = Ligne(Base->XiService(), [&](a::TypeService& x) {
        x.GenreService = a::TypeGenreService::GS_Matiere;
        x.NumeroMatiere = matiere;
        x.NumeroClasse = Classe;
        x.NumeroProfesseur = Prof;
        x.Visible = true;
        x.IdentServicePere = x.Ident;
      });
      for (const auto p : {TypeGenrePeriodeNotation::pnTrimestre1, TypeGenrePeriodeNotation::pnTrimestre2,
                           TypeGenrePeriodeNotation::pnTrimestre3, TypeGenrePeriodeNotation::pnAnnuelle})
        Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
          r.NumeroService = service;
          r.NumeroPeriodeNotation = Base->XiPeriodeNotation()->GetPeriodeStd(p);
          r.PeriodeActive = true;
        });
      Ligne(Base->XiRelationExamenScolaireMetaMatiere(), [&](a::TypeRelationExamenScolaireMetaMatiere& r) {
        r.NumeroExamenScolaire = Examen;
        r.NumeroMetaMatiere = meta;
        r.Ordre = static_cast<Cardinal>(d + 1);
        r.Coefficient = static_cast<core::Word>(256 * (1 + d % 3));
        r.Facultatif = d == kDisciplines - 1;
      });
      for (const Cardinal eleve : Eleves)
        Ligne(Base->XiRelationMetaMatiereEleve(), [&](a::TypeRelationMetaMatiereEleve& r) {
          r.NumeroMetaMatiere = meta;
          r.NumeroEleve = eleve;
          r.NumeroMatiere = matiere;
        });
      for (int k = 0; k < kDevoirs; ++k) {
        const Cardinal devoir = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& x) {
          x.NumeroService = service;
          x.DateDevoir = Premiere + 10 + 35 * k;
          x.Coefficient = ConstruireNote(1 + alea() % 3, 0);
          x.Bareme = ConstruireNote(20, 0);
        });
        Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
          r.NumeroDevoir = devoir;
          r.NumeroService = service;
          r.NumeroPeriodeNotationPrincipale = annee.T1;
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
  ~TJeu() { model::queries::TContexteBaseCourante::Retirer(*Base); }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The averages alone, over the whole year as the page sets it.
void BM_MoyennesAnnuellesSeules(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto& b = *jeu.Base;
  auto& e = as::TContextePeriodeNotation::Courant();
  const Cardinal annee = b.XiPeriodeNotation()->GetPeriodeStd(TypeGenrePeriodeNotation::pnAnnuelle);
  e.NumeroPeriodeNotationCourante = annee;
  e.ChoixNotationCourant = as::TypeChoixNotation::AnneeComplete;
  e.GenreNotationCourant = model::params::TypeGenreNotation::Annuelle;
  e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  b.XiClasse()->AccederParNumero(jeu.Classe);
  for (auto _ : AEtat) {
    for (const Cardinal eleve : jeu.Eleves) {
      b.XiEleve()->AccederParNumero(eleve);
      for (const Cardinal meta : jeu.Metas) {
        benchmark::DoNotOptimize(business::people::CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(meta, 0, jeu.Classe));
        core::TTableauIndices services;
        as::RemplirServicesDeLaMetaMatiereDeLEleveCourant(services, meta);
        for (const Cardinal s : services.Items())
          benchmark::DoNotOptimize(business::people::CalculerMoyennesClasseDuServiceDeLaPeriode(
              s, annee, as::TypeChoixNotation::AnneeComplete, true, 0));
      }
    }
  }
  as::TContextePeriodeNotation::Reinitialiser();
}
BENCHMARK(BM_MoyennesAnnuellesSeules)->Unit(benchmark::kMillisecond);

// The student's meta-subject averages alone (without the class's).
void BM_MoyennesElevesSeules(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  auto& b = *jeu.Base;
  auto& e = as::TContextePeriodeNotation::Courant();
  e.NumeroPeriodeNotationCourante = b.XiPeriodeNotation()->GetPeriodeStd(TypeGenrePeriodeNotation::pnAnnuelle);
  e.ChoixNotationCourant = as::TypeChoixNotation::AnneeComplete;
  e.GenreNotationCourant = model::params::TypeGenreNotation::Annuelle;
  e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  b.XiClasse()->AccederParNumero(jeu.Classe);
  for (auto _ : AEtat)
    for (const Cardinal eleve : jeu.Eleves) {
      b.XiEleve()->AccederParNumero(eleve);
      for (const Cardinal meta : jeu.Metas)
        benchmark::DoNotOptimize(business::people::CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(meta, 0, jeu.Classe));
    }
  as::TContextePeriodeNotation::Reinitialiser();
}
BENCHMARK(BM_MoyennesElevesSeules)->Unit(benchmark::kMillisecond);

void BM_PageFicheBrevet(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  std::vector<std::unique_ptr<platform::DocumentXml>> requetes;
  for (const Cardinal eleve : jeu.Eleves) {
    requetes.push_back(std::make_unique<platform::DocumentXml>());
    const auto r = requetes.back()->CreerRacine(u"PageFicheBrevet");
    web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", eleve, -1, u"");
  }
  const web::pages::TContexteAppel contexte =
      web::pages::essai::ContexteEssai(*jeu.Base, webserver::TypeGenreEspace::Espace_Professeur, jeu.Prof);
  {
    platform::DocumentXml reponse;
    const auto r = reponse.CreerRacine(u"PageFicheBrevetReponse");
    web::pages::PageFicheBrevet(r, requetes[0]->Racine(), contexte);
    const auto disciplines = r.Enfant(u"ListeDisciplines").Enfants(u"Discipline");
    if (disciplines.size() != kDisciplines || disciplines[0].Enfant(u"MoyenneEleve").EstNul() ||
        disciplines[0].Enfant(u"MoyenneClasse").EstNul()) {
      AEtat.SkipWithError("unexpected answer");
      return;
    }
  }
  for (auto _ : AEtat)
    for (const auto& requete : requetes) {
      platform::DocumentXml reponse;
      const auto racine = reponse.CreerRacine(u"PageFicheBrevetReponse");
      web::pages::PageFicheBrevet(racine, requete->Racine(), contexte);
      benchmark::DoNotOptimize(reponse);
    }
}
BENCHMARK(BM_PageFicheBrevet)->Unit(benchmark::kMillisecond);

// Fixed iteration counts, for instruction counts under callgrind.
BENCHMARK(BM_MoyennesAnnuellesSeules)->Name("Fixe/MoyennesAnnuellesSeules")->Iterations(3);
BENCHMARK(BM_MoyennesElevesSeules)->Name("Fixe/MoyennesElevesSeules")->Iterations(3);
BENCHMARK(BM_PageFicheBrevet)->Name("Fixe/PageFicheBrevet")->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
