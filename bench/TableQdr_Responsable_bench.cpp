// Guardians: the e-mail list over 3 000 guardians with contact rows (one
// address in three blank or missing), against the same trim-and-test loop
// over a std::vector of (guardian, e-mail) pairs already in name order; and
// the name search with the accent flag against the exact one on the same
// index, for a surname that 3 guardians share among the 3 000.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/shared/TableQdr_Responsable.h"

namespace {

using core::Cardinal;
using core::String;
using namespace model::shared;

constexpr Cardinal kResponsables = 3000;

String Nom(Cardinal i) {
  String s = u"Nom";
  for (Cardinal v = i / 3 + 1; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}
String Email(Cardinal i) {
  switch (i % 3) {
    case 0: return u"";
    case 1: return u"  parent" + Nom(i) + u"@example.org \r\n";
    default: return u"   ";
  }
}

struct TJeu {
  TXiDepartement departements;
  TXiPays pays;
  TXiVille villes{&departements};
  TXiCoordonnees coordonnees{&departements, &pays, &villes};
  TXiAuthentifiant authentifiants;
  TXiCivilite civilites;
  TXiProfession professions;
  TXiSituation situations;
  TXiResponsable responsables{&authentifiants, &civilites, &coordonnees, &professions, &situations};
  std::vector<std::pair<Cardinal, String>> vecteur;

  TJeu() {
    for (Cardinal i = 0; i < kResponsables; ++i) {
      TypeCoordonnees c;
      coordonnees.InitialiserArticle(c);
      c.Ident = coordonnees.GetIdentValide();
      c.EMail = Email(i);
      const Cardinal contact = coordonnees.CreerCS(c);
      TypeResponsable r;
      responsables.InitialiserArticle(r);
      r.Ident = responsables.GetIdentValide();
      r.Nom = Nom(i);
      r.Prenoms = i % 3 == 2 ? u"Hélène" : u"Helene";
      r.NumeroCoordonnees = contact;
      r.NumeroCivilite = i % 3 == 1 ? 1 : 0;
      vecteur.emplace_back(responsables.CreerCS(r), c.EMail);
    }
    std::sort(vecteur.begin(), vecteur.end(), [this](const auto& a, const auto& b) {
      return responsables.IndexParNomPrenomCiviliteEtCoordonnees()->RangDuNumero(a.first) <
             responsables.IndexParNomPrenomCiviliteEtCoordonnees()->RangDuNumero(b.first);
    });
  }
};
TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_Responsable_NumerosArticlesAvecEmail(benchmark::State& state) {
  TXiResponsable& t = Jeu().responsables;
  for (auto _ : state) benchmark::DoNotOptimize(t.NumerosArticlesAvecEmail());
  state.SetItemsProcessed(state.iterations() * kResponsables);
}
BENCHMARK(BM_Responsable_NumerosArticlesAvecEmail);

void BM_Vecteur_AvecEmail(benchmark::State& state) {
  const auto& v = Jeu().vecteur;
  for (auto _ : state) {
    objectdb::TCardinalDynArray r;
    for (const auto& [numero, email] : v)
      if (std::any_of(email.begin(), email.end(), [](char16_t c) { return c > u' '; })) r.push_back(numero);
    benchmark::DoNotOptimize(r);
  }
  state.SetItemsProcessed(state.iterations() * kResponsables);
}
BENCHMARK(BM_Vecteur_AvecEmail);

void BM_Responsable_NomPrenomEtCivilite(benchmark::State& state) {
  TXiResponsable& t = Jeu().responsables;
  const bool aux = state.range(0) != 0;
  const String nom = Nom(1500);
  for (auto _ : state) benchmark::DoNotOptimize(t.NumerosArticlesDeNomPrenomEtCivilite(nom, u"Hélène", 0, aux));
  state.SetLabel(aux ? "accents ignored" : "exact");
}
BENCHMARK(BM_Responsable_NomPrenomEtCivilite)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
