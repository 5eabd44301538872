// The students of each of 60 classes of 25 over the year, sorted by their
// "NAME First name" text, beside the same selection from a std::multimap of
// class to membership followed by a std::sort of the same texts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "business/people/VlqRelationClasseEleve.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "platform/Horloge.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;

constexpr Cardinal kClasses = 60;
constexpr Cardinal kEleves = 25;

struct TAppartenance {
  Cardinal Eleve;
  TDateTime Debut, Fin;
  String Texte;
};

struct TJeu {
  std::unique_ptr<business::people::TBaseXiVlq> Base = business::people::TBaseXiVlq::Creer(0);
  std::vector<Cardinal> Classes;
  std::multimap<Cardinal, TAppartenance> Carte;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TJeu() {
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    for (Cardinal c = 0; c < kClasses; ++c) {
      a::TypeClasse k;
      Base->XiClasse()->InitialiserArticle(k);
      k.Ident = Base->XiClasse()->GetIdentValide();
      k.Nom = decltype(k.Nom)(u"C" + String(1, char16_t(u'A' + c % 26)) + String(1, char16_t(u'A' + c / 26)));
      const Cardinal nc = Base->XiClasse()->CreerArticle(k);
      Classes.push_back(nc);
      for (Cardinal i = 0; i < kEleves; ++i) {
        a::TypeEleve e;
        Base->XiEleve()->InitialiserArticle(e);
        e.Ident = Base->XiEleve()->GetIdentValide();
        const Cardinal v = (c * 7919 + i * 104729) % 99991;
        e.Nom = String(i % 3 ? u"Martin" : u"MARTIN") + String(1, char16_t(u'A' + v % 26)) +
                String(1, char16_t(u'a' + v / 26 % 26));
        e.Prenom = String(1, char16_t(u'A' + i));
        const Cardinal ne = Base->XiEleve()->CreerArticle(e);
        a::TypeRelationClasseEleve r;
        Base->XiRelationClasseEleve()->InitialiserArticle(r);
        r.Ident = Base->XiRelationClasseEleve()->GetIdentValide();
        r.NumeroClasse = nc;
        r.NumeroEleve = ne;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
        Base->XiRelationClasseEleve()->CreerArticle(r);
        Carte.emplace(nc, TAppartenance{ne, Premiere, Derniere,
                                        model::queries::TRequetesVisuEleve::StrNomEtPrenomSelonMode(
                                            e, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom)});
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

void BM_ListeElevesDeLaClasseParNom(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) {
    for (Cardinal c : jeu.Classes) {
      auto liste = business::people::TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(c, jeu.Premiere,
                                                                                                jeu.Derniere);
      benchmark::DoNotOptimize(liste.data());
    }
  }
}
BENCHMARK(BM_ListeElevesDeLaClasseParNom);

void BM_MultimapEtTri(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  for (auto _ : AEtat) {
    for (Cardinal c : jeu.Classes) {
      std::vector<std::pair<String, Cardinal>> choisis;
      const auto [debut, fin] = jeu.Carte.equal_range(c);
      for (auto i = debut; i != fin; ++i)
        if (i->second.Debut <= jeu.Derniere && i->second.Fin >= jeu.Premiere)
          choisis.emplace_back(i->second.Texte, i->second.Eleve);
      std::sort(choisis.begin(), choisis.end(),
                [](const auto& x, const auto& y) { return x.first < y.first; });
      std::vector<Cardinal> liste;
      liste.reserve(choisis.size());
      for (const auto& e : choisis) liste.push_back(e.second);
      benchmark::DoNotOptimize(liste.data());
    }
  }
}
BENCHMARK(BM_MultimapEtTri);

}  // namespace
BENCHMARK_MAIN();
