// Deleting a competence pillar through the pillar service's cascade, beside
// the same deletions written by hand in one transaction: a pillar of two
// stages, 40 elements, 300 competences and 3 000 sub-items, worked by 5
// classes of 30 students (10 class-pillar rows, 300 student-pillar rows)
// with 1 500 students' results (500 on competences, 500 on elements, 500 on
// sub-items) and 10 evaluations of 10 sub-items each. The cascade also
// renumbers what stays after each row it deletes (the remaining sub-items of
// a competence, elements, competences); the hand loop only deletes and
// renumbers the pillars. Each run is checked before its untimed rollback:
// nothing of the pillar left, the other pillars renumbered 1, 2.
// A third run replays the changes the cascade makes, heard from the tables
// (each deletion and each new order, in their order), through the tables
// alone: the cost of those writes without the service's work around them.
#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Competence.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseJouet_test.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ImplServiceVlq_Evaluation.h"
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"
#include "services/product/ImplServiceVlq_RelationClassePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveElementPilier.h"
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"
#include "services/product/ImplServiceVlq_RelationEleveSousItem.h"
#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"
#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"
#include "services/shared/ImplServiceQdr_Competence.h"
#include "services/shared/ImplServiceQdr_ElementPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_PilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_RelationPalierPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_SousItem.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
using core::TCardinalDynArray;
using core::TRef;
namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
namespace ss = services::shared;
namespace sp = services::product;
using bench_lignes::Creer;

constexpr core::TDateTime kRentree = 45901;
constexpr int kClasses = 5, kElevesParClasse = 30, kElements = 40, kCompetences = 300, kSousItems = 3000;
constexpr int kResultatsParGenre = 500, kEvaluations = 10, kItemsParEvaluation = 10;

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    sp::essai::PersisterTablesEleve(Net, b);
    const auto p = [&](auto* ATable, const core::String& ANom) { ss::essai::Persister(Net, &b, ATable, ANom); };
    p(b.XiGroupe(), u"Groupe");
    p(b.XiRelationGroupeEleve(), u"RelationGroupeEleve");
    p(b.XiPilierDeCompetence(), u"PilierDeCompetence");
    p(b.XiPalier(), u"Palier");
    p(b.XiRelationPalierPilierDeCompetence(), u"RelationPalierPilierDeCompetence");
    p(b.XiElementPilierDeCompetence(), u"ElementPilierDeCompetence");
    p(b.XiCompetence(), u"Competence");
    p(b.XiSousItem(), u"SousItem");
    p(b.XiService(), u"Service");
    p(b.XiEvaluation(), u"Evaluation");
    p(b.XiRelationEvaluationSousItem(), u"RelationEvaluationSousItem");
    p(b.XiRelationEvaluationEleve(), u"RelationEvaluationEleve");
    p(b.XiRelationClassePilierDeCompetence(), u"RelationClassePilierDeCompetence");
    p(b.XiRelationElevePilierDeCompetence(), u"RelationElevePilierDeCompetence");
    p(b.XiRelationEleveCompetence(), u"RelationEleveCompetence");
    p(b.XiRelationEleveElementPilier(), u"RelationEleveElementPilier");
    p(b.XiRelationEleveSousItem(), u"RelationEleveSousItem");
    b.SetListeProxies(&Liste);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(kRentree, kRentree + 364, true);
    Remplir();
    ss::CreerService<ss::TServicePilierDeCompetence>(&Liste, &b, &Net);
    ss::CreerService<ss::TServiceElementPilierDeCompetence>(&Liste, &b, &Net);
    ss::CreerService<ss::TServiceCompetence>(&Liste, &b, &Net);
    ss::CreerService<ss::TServiceSousItem>(&Liste, &b, &Net);
    ss::CreerService<ss::TServiceRelationPalierPilierDeCompetence>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceEvaluation>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationEvaluationSousItem>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationEvaluationEleve>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationClassePilierDeCompetence>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationElevePilierDeCompetence>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationEleveCompetence>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationEleveElementPilier>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceRelationEleveSousItem>(&Liste, &b, &Net);
    ss::CreerService<sp::TServiceInfosBrevetEleve>(&Liste, &b, &Net);
  }
  ~TJeu() {
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
  }

  void Remplir() {
    auto& b = *Base;
    const auto pilier = [&](int AOrdre) {
      return Creer(b.XiPilierDeCompetence(), [&](sh::TypePilierDeCompetence& x) {
        x.Code = u"P" + core::String(1, char16_t(u'0' + AOrdre));
        x.Ordre = AOrdre;
      });
    };
    Autres[0] = pilier(1);
    Pilier = pilier(2);
    Autres[1] = pilier(3);
    for (int s = 0; s < 2; ++s) {
      Paliers[s] = Creer(b.XiPalier(), [&](sh::TypePalier& x) {
        x.Code = u"S" + core::String(1, char16_t(u'0' + s));
        x.Ordre = s + 1;
      });
      Creer(b.XiRelationPalierPilierDeCompetence(), [&](sh::TypeRelationPalierPilierDeCompetence& x) {
        x.NumeroPalier = Paliers[s];
        x.NumeroPilierDeCompetence = Pilier;
        x.AvecSousItems = true;
      });
    }
    for (int e = 0; e < kElements; ++e)
      Elements.push_back(Creer(b.XiElementPilierDeCompetence(), [&](sh::TypeElementPilierDeCompetence& x) {
        x.NumeroPilierDeCompetence = Pilier;
        x.NumeroPalier = Paliers[e % 2];
        x.Ordre = e / 2 + 1;
      }));
    for (int c = 0; c < kCompetences; ++c)
      Competences.push_back(Creer(b.XiCompetence(), [&](sh::TypeCompetence& x) {
        x.NumeroElementPilierDeCompetence = Elements[static_cast<size_t>(c % kElements)];
        x.Ordre = c / kElements + 1;
        x.IdCompetence = Texte(u"C", c);
      }));
    for (int s = 0; s < kSousItems; ++s)
      SousItems.push_back(Creer(b.XiSousItem(), [&](sh::TypeSousItem& x) {
        x.NumeroCompetence = Competences[static_cast<size_t>(s % kCompetences)];
        x.Ordre = s / kCompetences + 1;
        x.Libelle = Texte(u"S", s);
        x.IdSousItem = x.Libelle;
      }));
    const Cardinal matiere = Creer(b.XiMatiere(), [](sh::TypeMatiere& m) { m.Libelle = u"Maths"; });
    std::vector<Cardinal> validations;
    for (int k = 0; k < kClasses; ++k) {
      const Cardinal classe = Creer(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = Texte(u"3", k); });
      const Cardinal service = Creer(b.XiService(), [&](as::TypeService& s) {
        s.SetEstService(true);
        s.NumeroMatiere = matiere;
        s.NumeroClasse = classe;
      });
      for (int s = 0; s < 2; ++s)
        Creer(b.XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
          r.NumeroClasse = classe;
          r.NumeroPilierDeCompetence = Pilier;
          r.NumeroPalier = Paliers[s];
        });
      for (int i = 0; i < kElevesParClasse; ++i) {
        const Cardinal eleve = Creer(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = Texte(u"E", k * 100 + i); });
        Creer(b.XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
          r.NumeroClasse = classe;
          r.NumeroEleve = eleve;
          r.DateDebut = kRentree;
          r.DateFin = kRentree + 364;
        });
        for (int s = 0; s < 2; ++s)
          validations.push_back(Creer(b.XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& v) {
            v.NumeroEleve = eleve;
            v.NumeroPilierDeCompetence = Pilier;
            v.NumeroPalier = Paliers[s];
          }));
      }
      for (int e = 0; e < kEvaluations / kClasses; ++e) {
        const Cardinal evaluation = Creer(b.XiEvaluation(), [&](as::TypeEvaluation& x) {
          x.NumeroService = service;
          x.DateValidation = kRentree + 30;
        });
        for (int i = 0; i < kItemsParEvaluation; ++i)
          Creer(b.XiRelationEvaluationSousItem(), [&](as::TypeRelationEvaluationSousItem& r) {
            r.NumeroEvaluation = evaluation;
            r.NumeroSousItem = SousItems[static_cast<size_t>((k * 7 + e * 13 + i * 101) % kSousItems)];
          });
      }
    }
    // The results, spread over the validations.
    auto& v = *b.XiRelationElevePilierDeCompetence();
    for (int r = 0; r < kResultatsParGenre; ++r) {
      const Cardinal validation = validations[static_cast<size_t>(r % validations.size())];
      const auto ligne = v.Get(validation);
      Creer(b.XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& x) {
        x.NumeroEleve = ligne.NumeroEleve;
        x.NumeroCompetence = Competences[static_cast<size_t>(r % kCompetences)];
        x.NumeroRelationElevePilier = validation;
      });
      Creer(b.XiRelationEleveElementPilier(), [&](as::TypeRelationEleveElementPilier& x) {
        x.NumeroEleve = ligne.NumeroEleve;
        x.NumeroElementPilier = Elements[static_cast<size_t>(r % kElements)];
        x.NumeroRelationElevePilier = validation;
      });
      Creer(b.XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& x) {
        x.NumeroEleve = ligne.NumeroEleve;
        x.NumeroSousItem = SousItems[static_cast<size_t>(r * 7 % kSousItems)];
        x.NumeroRelationElevePilier = validation;
      });
    }
  }
  static core::String Texte(const core::String& APrefixe, int ANombre) {
    const std::string t = std::to_string(ANombre);
    return APrefixe + core::String(t.begin(), t.end());
  }

  TRef<objectdb::ITransactionBase> Transaction() { return Base->CreerTransaction(false); }

  // By hand: the rows that hang on the pillar, deepest first, then the
  // pillar, then the other pillars renumbered.
  [[gnu::noinline]] void SupprimerALaMain() {
    auto& b = *Base;
    std::set<Cardinal> sousItems, competences, elements;
    for (const Cardinal e : b.XiElementPilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(Pilier)) {
      elements.insert(e);
      for (const Cardinal c : b.XiCompetence()->NumerosArticlesDElementPilierDeCompetenceNumero(e)) {
        competences.insert(c);
        for (const Cardinal s : b.XiSousItem()->NumerosArticlesDeCompetenceNumero(c)) sousItems.insert(s);
      }
    }
    auto& items = *b.XiRelationEvaluationSousItem();
    auto& resultats = *b.XiRelationEvaluationEleve();
    TCardinalDynArray lesItems;
    for (const Cardinal s : sousItems)
      for (const Cardinal i : items.NumerosArticlesDeSousItemNumero(s)) lesItems.push_back(i);
    for (const Cardinal c : competences)
      for (const Cardinal i : items.NumerosArticlesDeCompetenceNumero(c)) lesItems.push_back(i);
    const TCardinalDynArray evaluations = items.NumerosEvaluationsDeRelations(lesItems);
    for (const Cardinal i : lesItems) {
      for (const Cardinal r : resultats.NumerosArticlesDeRelationEvaluationSousItemNumero(i)) resultats.DetruireCS(r);
      items.DetruireCS(i);
    }
    for (const Cardinal e : b.RequetesCompetence()->NumerosEvaluationsSansRelationANettoyer(evaluations))
      b.XiEvaluation()->DetruireCS(e);
    auto& validations = *b.XiRelationElevePilierDeCompetence();
    for (const Cardinal v : validations.NumerosArticlesDePilierDeCompetenceNumero(Pilier)) {
      for (const Cardinal r : b.XiRelationEleveElementPilier()->NumerosArticlesDeRelationElevePilierNumero(v))
        b.XiRelationEleveElementPilier()->DetruireCS(r);
      for (const Cardinal r : b.XiRelationEleveCompetence()->NumerosArticlesDeRelationElevePilierNumero(v))
        b.XiRelationEleveCompetence()->DetruireCS(r);
      for (const Cardinal r : b.XiRelationEleveSousItem()->NumerosArticlesDeRelationElevePilierNumero(v))
        b.XiRelationEleveSousItem()->DetruireCS(r);
      validations.DetruireCS(v);
    }
    for (const Cardinal c : b.XiRelationClassePilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(Pilier))
      b.XiRelationClassePilierDeCompetence()->DetruireCS(c);
    for (const Cardinal s : sousItems) b.XiSousItem()->DetruireCS(s);
    for (const Cardinal c : competences) b.XiCompetence()->DetruireCS(c);
    for (const Cardinal e : elements) b.XiElementPilierDeCompetence()->DetruireCS(e);
    for (const Cardinal l : b.XiRelationPalierPilierDeCompetence()->NumerosArticlesDePilierDeCompetenceNumero(Pilier))
      b.XiRelationPalierPilierDeCompetence()->DetruireCS(l);
    b.XiPilierDeCompetence()->DetruireCS(Pilier);
    sh::TypePilierDeCompetence dernier = b.XiPilierDeCompetence()->Get(Autres[1]);
    dernier.Ordre = 2;
    b.XiPilierDeCompetence()->ModifierCS(Autres[1], dernier);
  }

  // One change heard from a table: a deletion, or the new order of a row
  // of the competence framework (the only field the cascade changes);
  // kInattendu marks a creation or a change of another table, which the
  // replay refuses.
  static constexpr core::Integer kInattendu = std::numeric_limits<core::Integer>::min();
  struct TEcriture {
    objectdb::TXiClientServeur_* Table = nullptr;
    bool Suppression = false;
    Cardinal Numero = 0;
    core::Integer Ordre = 0;
    bool operator==(const TEcriture&) const = default;
  };

  core::Integer OrdreDe(objectdb::TXiClientServeur_* ATable, Cardinal ANumero) const {
    auto& b = *Base;
    if (ATable == b.XiSousItem()) return b.XiSousItem()->Get(ANumero).Ordre;
    if (ATable == b.XiCompetence()) return b.XiCompetence()->Get(ANumero).Ordre;
    if (ATable == b.XiElementPilierDeCompetence()) return b.XiElementPilierDeCompetence()->Get(ANumero).Ordre;
    if (ATable == b.XiPilierDeCompetence()) return b.XiPilierDeCompetence()->Get(ANumero).Ordre;
    return kInattendu;
  }

  // The changes AFaire makes, as the tables publish them.
  template <class F>
  std::vector<TEcriture> Ecouter(F&& AFaire) {
    namespace ob = objectdb;
    std::map<core::String, ob::TXiClientServeur_*> parClasse;
    for (ob::TXi* xi : Base->Tables())
      if (auto* t = dynamic_cast<ob::TXiClientServeur_*>(xi)) {
        // A class name two tables share would not tell which one spoke.
        const auto [it, nouveau] = parClasse.emplace(t->ClassName(), t);
        if (!nouveau) it->second = nullptr;
      }
    std::vector<TEcriture> ecritures;
    const ob::TypeCallbackNotification ecoute{
        &ecritures, &parClasse, [&](ob::TPublisher&, const ob::TypeCheminEvenement& AChemin, void*) {
          // The path below the family: class, operation, number.
          if (AChemin.size() != 3) return;
          const auto it = parClasse.find(AChemin[0]);
          TEcriture e;
          e.Table = it == parClasse.end() ? nullptr : it->second;
          e.Numero = static_cast<Cardinal>(std::stoul(std::string(AChemin[2].begin(), AChemin[2].end())));
          const core::String& op = AChemin[1];
          if (op == ob::NomOperation(ob::TypeOperation::cNotifAvantSuppression)) {
            e.Suppression = true;
          } else if (op == ob::NomOperation(ob::TypeOperation::cNotifApresModification)) {
            e.Ordre = e.Table ? OrdreDe(e.Table, e.Numero) : kInattendu;
          } else if (op == ob::NomOperation(ob::TypeOperation::cNotifApresCreation)) {
            e.Ordre = kInattendu;
          } else {
            return;
          }
          ecritures.push_back(e);
        }};
    auto& pub = Base->Publisher();
    if (!pub.AbonnerXiCS(nullptr, ob::TypeOperation::cNotifGenerique, 0, ecoute)) return {};
    AFaire();
    if (!pub.DesabonnerXiCS(nullptr, ob::TypeOperation::cNotifGenerique, 0, ecoute)) return {};
    return ecritures;
  }

  template <class T>
  static void EcrireOrdre(objectdb::TXiClientServeur<T>& ATable, const TEcriture& AEcriture) {
    T ligne = ATable.Get(AEcriture.Numero);
    ligne.Ordre = AEcriture.Ordre;
    ATable.ModifierCS(AEcriture.Numero, ligne);
  }

  // The changes heard, made again in their order through the tables.
  [[gnu::noinline]] void Rejouer() {
    auto& b = *Base;
    for (const TEcriture& e : Ecritures) {
      if (e.Suppression)
        e.Table->DetruireCS(e.Numero);
      else if (e.Table == b.XiSousItem())
        EcrireOrdre(*b.XiSousItem(), e);
      else if (e.Table == b.XiCompetence())
        EcrireOrdre(*b.XiCompetence(), e);
      else if (e.Table == b.XiElementPilierDeCompetence())
        EcrireOrdre(*b.XiElementPilierDeCompetence(), e);
      else
        EcrireOrdre(*b.XiPilierDeCompetence(), e);
    }
  }

  // The measured run (Rejouer is also run, heard, to check the changes).
  [[gnu::noinline]] void SupprimerParRejeu() { Rejouer(); }

  // Ecritures filled from the service's cascade, each change one the replay
  // can make; the replay then checked to make the same changes.
  bool PreparerRejeu() {
    {
      auto t = Transaction();
      Ecritures =
          Ecouter([&] { core::LeverSiErreur(mc::Acceder<mc::IServicePilierDeCompetence>(Liste)->Supprimer(Pilier)); });
      t->Rollback();
    }
    for (const TEcriture& e : Ecritures)
      if (!e.Table || (!e.Suppression && e.Ordre == kInattendu)) return false;
    if (Ecritures.empty() || !Complet()) return false;
    auto t = Transaction();
    const bool memes = Ecouter([&] { Rejouer(); }) == Ecritures && SupprimeCommeAttendu();
    t->Rollback();
    return memes && Complet();
  }

  // What a run must leave before its rollback.
  bool SupprimeCommeAttendu() const {
    auto& b = *Base;
    return !b.XiPilierDeCompetence()->Existe(Pilier) && b.XiElementPilierDeCompetence()->NombreArticles() == 0 &&
           b.XiCompetence()->NombreArticles() == 0 && b.XiSousItem()->NombreArticles() == 0 &&
           b.XiRelationElevePilierDeCompetence()->NombreArticles() == 0 &&
           b.XiRelationClassePilierDeCompetence()->NombreArticles() == 0 &&
           b.XiRelationEleveCompetence()->NombreArticles() == 0 && b.XiRelationEleveElementPilier()->NombreArticles() == 0 &&
           b.XiRelationEleveSousItem()->NombreArticles() == 0 && b.XiRelationEvaluationSousItem()->NombreArticles() == 0 &&
           b.XiEvaluation()->NombreArticles() == 0 && b.XiRelationPalierPilierDeCompetence()->NombreArticles() == 0 &&
           b.XiPilierDeCompetence()->Get(Autres[0]).Ordre == 1 && b.XiPilierDeCompetence()->Get(Autres[1]).Ordre == 2;
  }
  bool Complet() const {
    auto& b = *Base;
    return b.XiSousItem()->NombreArticles() == kSousItems && b.XiCompetence()->NombreArticles() == kCompetences &&
           b.XiRelationEleveSousItem()->NombreArticles() == kResultatsParGenre;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  Cardinal Pilier = 0, Autres[2] = {}, Paliers[2] = {};
  std::vector<Cardinal> Elements, Competences, SousItems;
  std::vector<TEcriture> Ecritures;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& ASupprimer, bool ARejeu = false) {
  TJeu jeu;
  if (!jeu.Complet()) {
    AEtat.SkipWithError("the pillar's rows were not all made");
    return;
  }
  if (ARejeu && !jeu.PreparerRejeu()) {
    AEtat.SkipWithError("the cascade's changes could not be replayed as heard");
    return;
  }
  for (auto _ : AEtat) {
    auto t = jeu.Transaction();
    ASupprimer(jeu);
    AEtat.PauseTiming();
    const bool ok = jeu.SupprimeCommeAttendu();
    t->Rollback();
    if (!ok || !jeu.Complet()) {
      AEtat.SkipWithError("the deletion left rows, or the rollback did not bring them back");
      break;
    }
    AEtat.ResumeTiming();
  }
}

void BM_SupprimerPilier_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) {
    core::LeverSiErreur(mc::Acceder<mc::IServicePilierDeCompetence>(AJeu.Liste)->Supprimer(AJeu.Pilier));
  });
}
BENCHMARK(BM_SupprimerPilier_Service)->Unit(benchmark::kMillisecond);

void BM_SupprimerPilier_Manuel(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu) { AJeu.SupprimerALaMain(); });
}
BENCHMARK(BM_SupprimerPilier_Manuel)->Unit(benchmark::kMillisecond);

void BM_SupprimerPilier_Rejeu(benchmark::State& AEtat) {
  Mesurer(
      AEtat, [](TJeu& AJeu) { AJeu.SupprimerParRejeu(); }, true);
}
BENCHMARK(BM_SupprimerPilier_Rejeu)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
