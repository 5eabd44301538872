// "PageCompetences" for a class of 30 students: a mathematics pillar at
// level P3 with sub-items, 6 elements of 5 competences, every other
// competence with 3 sub-items (45 sub-items); each student has his pillar
// row, a row per element, per competence and per sub-item, values cycling
// through the scale; the class's service has 10 evaluations of 3 items
// each, with a result per student. Timed: the page of one student (his
// items with their evaluations) and the page of the whole class as a
// multi-selection (each item's values combined over the 30). Both answers
// are checked once before timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/CreerLigne.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesCompetences.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace sh = model::shared;
using E = sh::TypeEvaluationCompetence;
using X = web::protocol::TXmlDonneesProduit;

constexpr int kEleves = 30;
constexpr int kElements = 6;
constexpr int kCompetences = 5;
constexpr int kSousItems = 3;
constexpr int kEvaluations = 10;

const auto Ligne = [](auto* ATable, auto ARemplir) { return bench_lignes::Creer(ATable, ARemplir); };
String N(int ANombre) { return platform::U16(std::to_string(ANombre)); }

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  // The bindings of the requests and answers read the served base.
  web::pages::essai::TBaseServieEssai Servie{*Base};
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  Cardinal Classe = 0, Prof = 0, Palier = 0, Pilier = 0, Service = 0;
  std::vector<Cardinal> Eleves, Competences, SousItems;

  TJeu() {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 3, 10)));
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    Classe = Ligne(Base->XiClasse(), [](a::TypeClasse& c) { c.Nom = decltype(c.Nom)(u"3A"); });
    Prof = Ligne(Base->XiProfesseur(), [](sh::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    Service = Ligne(Base->XiService(), [&](a::TypeService& s) {
      s.GenreService = a::TypeGenreService::GS_Matiere;
      s.NumeroClasse = Classe;
      s.NumeroProfesseur = Prof;
      s.IdentServicePere = s.Ident;
    });
    Palier = Ligne(Base->XiPalier(), [](sh::TypePalier& p) {
      p.Code = u"P3";
      p.Libelle = u"Palier 3";
      p.Ordre = 1;
    });
    Pilier = Ligne(Base->XiPilierDeCompetence(), [](sh::TypePilierDeCompetence& p) {
      p.Code = u"MATH";
      p.Libelle = u"Mathematiques";
      p.Ordre = 1;
    });
    Ligne(Base->XiRelationPalierPilierDeCompetence(), [&](sh::TypeRelationPalierPilierDeCompetence& r) {
      r.NumeroPalier = Palier;
      r.NumeroPilierDeCompetence = Pilier;
      r.AvecSousItems = true;
    });
    Ligne(Base->XiRelationClassePilierDeCompetence(), [&](a::TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = Classe;
      r.NumeroPilierDeCompetence = Pilier;
      r.NumeroPalier = Palier;
    });
    std::vector<Cardinal> elements;
    for (int e = 1; e <= kElements; ++e) {
      const Cardinal element = Ligne(Base->XiElementPilierDeCompetence(), [&](sh::TypeElementPilierDeCompetence& x) {
        x.NumeroPilierDeCompetence = Pilier;
        x.NumeroPalier = Palier;
        x.Ordre = e;
        x.Libelle = u"Element " + N(e);
      });
      elements.push_back(element);
      for (int c = 1; c <= kCompetences; ++c) {
        const Cardinal competence = Ligne(Base->XiCompetence(), [&](sh::TypeCompetence& x) {
          x.NumeroElementPilierDeCompetence = element;
          x.Ordre = c;
          x.Libelle = u"Competence " + N(e) + u"." + N(c);
          x.IdCompetence = u"C" + N(e * 10 + c);
        });
        Competences.push_back(competence);
        if (c % 2 == 0)
          for (int s = 1; s <= kSousItems; ++s)
            SousItems.push_back(Ligne(Base->XiSousItem(), [&](sh::TypeSousItem& x) {
              x.NumeroCompetence = competence;
              x.Ordre = s;
              x.Libelle = u"Item " + N(s);
              x.IdSousItem = u"S" + N(e * 100 + c * 10 + s);
            }));
      }
    }
    std::vector<Cardinal> items;  // evaluation-item rows
    for (int v = 0; v < kEvaluations; ++v) {
      const Cardinal evaluation = Ligne(Base->XiEvaluation(), [&](a::TypeEvaluation& x) {
        x.NumeroService = Service;
        x.Libelle = u"Evaluation " + N(v);
        x.DateValidation = Premiere + 20 + 7 * v;
      });
      for (int i = 0; i < 3; ++i) {
        const int k = (v * 3 + i) % static_cast<int>(Competences.size());
        items.push_back(Ligne(Base->XiRelationEvaluationSousItem(), [&](a::TypeRelationEvaluationSousItem& r) {
          r.NumeroEvaluation = evaluation;
          r.NumeroCompetence = Competences[k];
        }));
      }
    }
    const E valeurs[] = {E::TEC_Acquis, E::TEC_NonAcquis, E::TEC_Acquis, E::TEC_EnCoursAcquisition};
    for (int i = 0; i < kEleves; ++i) {
      const Cardinal eleve = Ligne(Base->XiEleve(), [&](a::TypeEleve& x) {
        x.Nom = u"ELEVE" + N(100 + i);
        x.Prenom = u"Prenom";
      });
      Eleves.push_back(eleve);
      Ligne(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = eleve;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
      const Cardinal relation = Ligne(Base->XiRelationElevePilierDeCompetence(), [&](a::TypeRelationElevePilierDeCompetence& v) {
        v.NumeroEleve = eleve;
        v.NumeroPilierDeCompetence = Pilier;
        v.NumeroPalier = Palier;
      });
      int k = i;
      const auto valeur = [&] { return valeurs[k++ % 4]; };
      const auto date = [&] { return Premiere + 30 + (k % 5); };
      for (const Cardinal element : elements)
        Ligne(Base->XiRelationEleveElementPilier(), [&](a::TypeRelationEleveElementPilier& r) {
          r.NumeroEleve = eleve;
          r.NumeroElementPilier = element;
          r.NumeroRelationElevePilier = relation;
          r.Evaluation = valeur();
          r.Date = date();
        });
      for (const Cardinal competence : Competences)
        Ligne(Base->XiRelationEleveCompetence(), [&](a::TypeRelationEleveCompetence& r) {
          r.NumeroEleve = eleve;
          r.NumeroCompetence = competence;
          r.NumeroRelationElevePilier = relation;
          r.Evaluation = valeur();
          r.DateEvaluation = date();
        });
      for (const Cardinal sousItem : SousItems)
        Ligne(Base->XiRelationEleveSousItem(), [&](a::TypeRelationEleveSousItem& r) {
          r.NumeroEleve = eleve;
          r.NumeroSousItem = sousItem;
          r.NumeroRelationElevePilier = relation;
          r.Evaluation = valeur();
          r.Date = date();
        });
      for (const Cardinal item : items)
        Ligne(Base->XiRelationEvaluationEleve(), [&](a::TypeRelationEvaluationEleve& r) {
          r.NumeroRelationEvaluationSousItem = item;
          r.NumeroEleve = eleve;
          r.Evaluation = valeur();
          r.DateEvaluation = date();
        });
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
  }
  ~TJeu() {
    model::queries::TContexteBaseCourante::Retirer(*Base);
    platform::InstallerHorloge(nullptr);
  }

  // The page's request for one student, or for the class as a selection;
  // no service, as for every pillar but the language one.
  void Requete(platform::DocumentXml& ADoc, bool AClasse) const {
    const auto r = ADoc.CreerRacine(u"PageCompetences");
    web::pages::TXmlDonneesPilierDeCompetence::CreerNoeud(r, u"Pilier", Pilier, -1, u"");
    web::pages::TXmlDonneesPalier::CreerNoeud(r, u"Palier", Palier, -1, u"");
    web::pages::TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", Prof, -1, u"");
    web::pages::TXmlDonneesClasse::CreerNoeud(r, u"Ressource", Classe, 1, u"");
    if (!AClasse) {
      web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", Eleves[0], -1, u"");
      return;
    }
    const auto selection = X::CreerCategorie(r, u"Eleve", -1, 0);
    for (const Cardinal e : Eleves) web::pages::TXmlDonneesEleve::CreerNoeud(selection, u"Eleve", e, -1, u"");
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void Page(benchmark::State& AEtat, bool AClasse) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  jeu.Requete(requete, AClasse);
  const web::pages::TContexteAppel contexte =
      web::pages::essai::ContexteEssai(*jeu.Base, webserver::TypeGenreEspace::Espace_Professeur, jeu.Prof);
  {
    platform::DocumentXml reponse;
    const auto r = reponse.CreerRacine(u"PageCompetencesReponse");
    web::pages::THttpDonneesCompetences::PageCompetence(r, requete.Racine(), contexte);
    const auto items = r.Enfant(u"Eleve").Enfants(u"Competence");
    // Elements, competences and sub-items, each assessed (an element beside
    // its node); one student's evaluations too.
    const size_t attendus = kElements + jeu.Competences.size() + jeu.SousItems.size();
    size_t evalues = r.Enfant(u"Eleve").Enfants(u"Evaluation").size();
    for (const auto& i : items) evalues += !i.Enfant(u"Evaluation").EstNul();
    if ((AClasse ? items.size() != attendus : items.size() <= attendus) || evalues != items.size()) {
      AEtat.SkipWithError(("unexpected answer: " + std::to_string(items.size()) + " items, " + std::to_string(evalues) +
                           " assessed, " + std::to_string(r.Enfants().size()) + " nodes")
                              .c_str());
      return;
    }
  }
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageCompetencesReponse");
    web::pages::THttpDonneesCompetences::PageCompetence(racine, requete.Racine(), contexte);
    benchmark::DoNotOptimize(reponse);
  }
}
void BM_PageUnEleve(benchmark::State& AEtat) { Page(AEtat, false); }
BENCHMARK(BM_PageUnEleve)->Unit(benchmark::kMicrosecond);
void BM_PageClasseDe30(benchmark::State& AEtat) { Page(AEtat, true); }
BENCHMARK(BM_PageClasseDe30)->Unit(benchmark::kMicrosecond);

// Fixed counts, for callgrind.
BENCHMARK(BM_PageUnEleve)->Name("Fixe/PageUnEleve")->Iterations(20);
BENCHMARK(BM_PageClasseDe30)->Name("Fixe/PageClasseDe30")->Iterations(20);

}  // namespace
BENCHMARK_MAIN();
