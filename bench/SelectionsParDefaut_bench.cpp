// The three default selections recomputed on a school of 1 500 students
// (60 classes, 120 groups, 150 teachers, 12 levels, 30 subjects), beside
// the same walks collecting into std::sets by hand.
#include <benchmark/benchmark.h>

#include <set>

#include "EcoleVlq.h"
#include "business/people/SelectionParDefaut.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqGroupe.h"
#include "business/people/VlqMatiere.h"
#include "business/people/VlqProfesseur.h"
#include "model/params/ParametresQdr_Grille.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
namespace a = model::assessment;
namespace bp = business::people;

template <class T, class F>
void Creer(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  if (ATable->CreerArticle(r) == 0) std::abort();
}

String Code(const char16_t* APrefixe, Cardinal i) {
  return String(APrefixe) + char16_t(u'A' + i % 26) + char16_t(u'A' + i / 26 % 26) + char16_t(u'A' + i / 676);
}

struct TJeu {
  std::unique_ptr<bp::TBaseXiVlq> Base = bp::TBaseXiVlq::Creer(0);
  TJeu() {
    for (Cardinal c = 0; c < 60; ++c)
      Creer(Base->XiClasse(), [&](a::TypeClasse& k) { k.Nom = decltype(k.Nom)(Code(u"C", c)); });
    for (Cardinal g = 0; g < 120; ++g)
      Creer(Base->XiGroupe(), [&](a::TypeGroupe& k) { k.Nom = decltype(k.Nom)(Code(u"G", g)); });
    for (Cardinal p = 0; p < 150; ++p)
      Creer(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& x) { x.Nom = decltype(x.Nom)(Code(u"P", p)); });
    for (Cardinal n = 0; n < 12; ++n)
      Creer(Base->XiNiveau(), [&](model::shared::TypeNiveau& x) { x.Libelle = decltype(x.Libelle)(Code(u"N", n)); });
    for (Cardinal m = 0; m < 30; ++m)
      Creer(Base->XiMatiere(), [&](model::shared::TypeMatiere& x) { x.Libelle = decltype(x.Libelle)(Code(u"M", m)); });
    for (Cardinal i = 1; i <= 1500; ++i)
      Creer(Base->XiEleve(), [&](a::TypeEleve& x) {
        bench_vlq::RemplirIdentiteEleve(x, Code(u"E", i), i);
        x.InfoNaissance.Date = platform::EncoderDate(2008 + static_cast<int>(i % 6), 1 + static_cast<int>(i % 12), 1);
      });
    auto& grille = *Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    model::queries::TContexteBaseCourante::Recenser(*Base);
    bp::AffecterRangBaseCourante(0);
    bp::SelectionsParDefaut::Initialiser();
  }
  ~TJeu() {
    bp::SelectionsParDefaut::Liberer();
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_RecalculerSelections(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    bp::SelectionsParDefaut::Recalculer();
    benchmark::DoNotOptimize(bp::SelectionParDefautEleves::Selection().Annees);
  }
  if (core::TableauIndicesVersTableau(bp::SelectionParDefautRessources::Selection().Classes).size() != 60) std::abort();
  (void)j;
}
BENCHMARK(BM_RecalculerSelections);

// The same walks, into std::sets: the calendar's, then the resources' and
// the students' (which repeat the resources' four and add theirs).
void BM_EnsemblesALaMain(benchmark::State& state) {
  TJeu& j = Jeu();
  bp::TBaseXiVlq& b = *j.Base;
  for (auto _ : state) {
    std::set<Cardinal> classesVisibles, professeurs{1}, jours;
    std::set<Cardinal> classes[2], groupes[2], niveaux[2], regimes[2], statuts{0}, etablissements{0}, matieres[3];
    const auto avecNom = [](std::set<Cardinal>& s, auto* t) {
      return [&s, t] {
        if (!t->ArticleCourant.Nom.TexteSansControle().empty()) s.insert(t->NumArticleCourant);
        return false;
      };
    };
    bp::ParcourirClassesVisibles(avecNom(classesVisibles, b.XiClasse()));
    core::TypeTableauIndices aucun;
    core::InitialiserTableauIndices(aucun);
    bp::ParcourirProfesseurs(
        [&](core::TypeTableauIndices&) {
          professeurs.insert(b.XiProfesseur()->NumArticleCourant);
          return false;
        },
        aucun);
    core::LibererTableauIndices(aucun);
    const auto& ouverts = b.ParametresGrille()->JoursOuvres();
    for (Cardinal d = 0; d < ouverts.size(); ++d)
      if (ouverts[d]) jours.insert(d);
    for (int k = 0; k < 2; ++k) {
      bp::ParcourirClasses(avecNom(classes[k], b.XiClasse()));
      bp::ParcourirGroupes(avecNom(groupes[k], b.XiGroupe()));
      bp::ParcourirNiveaux([&] {
        if (!b.XiNiveau()->ArticleCourant.Libelle.empty()) niveaux[k].insert(b.XiNiveau()->NumArticleCourant);
        return false;
      });
      regimes[k].insert(0);
      bp::ParcourirRegimes([&] {
        regimes[k].insert(b.XiRegimeEleve()->NumArticleCourant);
        return false;
      });
    }
    bp::ParcourirStatutsEleve([&] {
      statuts.insert(b.XiStatutEleve()->NumArticleCourant);
      return false;
    });
    for (const Cardinal n : *b.XiEtablissement()) etablissements.insert(n);
    for (auto& m : matieres) {
      m.insert(0);
      bp::ParcourirMatieres([&] {
        m.insert(b.XiMatiere()->NumArticleCourant);
        return false;
      });
    }
    Cardinal plusTot = 2100, plusTard = 1900;
    for (const Cardinal n : *b.XiEleve()) {
      int annee = 0, mois = 0, jour = 0;
      platform::DecoderDate(b.XiEleve()->Lire(n)->InfoNaissance.Date, annee, mois, jour);
      plusTot = std::min<Cardinal>(plusTot, static_cast<Cardinal>(annee));
      plusTard = std::max<Cardinal>(plusTard, static_cast<Cardinal>(annee));
    }
    benchmark::DoNotOptimize(plusTot + plusTard);
    benchmark::DoNotOptimize(classes[1].size() + matieres[2].size() + classesVisibles.size());
  }
}
BENCHMARK(BM_EnsemblesALaMain);

}  // namespace

BENCHMARK_MAIN();
