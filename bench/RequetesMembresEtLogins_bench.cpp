// Two questions every web page and every login asks. The students of each
// of 60 classes over the school year, 1 500 students with three class
// memberships each, beside a std::multimap keyed by (class, end date) read
// from (class, year start) the same way. Then the teacher owning a login,
// over 5 000 teachers with one login row each, beside a std::unordered_map
// on the clear upper-case login.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "objectdb/BaseXi.h"
#include "platform/Collation.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
namespace a = model::assessment;
namespace s = model::shared;

constexpr Cardinal kEleves = 1'500;
constexpr Cardinal kClasses = 60;
constexpr Cardinal kProfesseurs = 5'000;
constexpr TDateTime kDebutAnnee = 40'422, kFinAnnee = 40'729;  // 1 September 2010, 5 July 2011

struct TJeuMembres {
  model::params::TParametresGrille Grille;
  model::params::TParametresAnnee Annee{&Grille};
  a::TXiRelationClasseEleve Relations{nullptr, nullptr};
  model::queries::TRequetesEleve Requetes{&Annee, nullptr, nullptr, nullptr, &Relations, nullptr};
  std::multimap<std::pair<Cardinal, TDateTime>, std::pair<Cardinal, TDateTime>> ParClasseEtFin;

  TJeuMembres() {
    Annee.SetPremiereEtDerniereDate(kDebutAnnee, kFinAnnee, true);
    // Three terms in three classes: each student changes class twice.
    const TDateTime bornes[] = {kDebutAnnee, 40'526, 40'617, a::kDateFinIndefinie};
    for (Cardinal e = 1; e <= kEleves; ++e)
      for (int t = 0; t < 3; ++t) {
        a::TypeRelationClasseEleve r;
        r.Ident = Relations.GetIdentValide();
        r.NumeroEleve = e;
        r.NumeroClasse = 1 + (e + static_cast<Cardinal>(t) * 7) % kClasses;
        r.DateDebut = bornes[t] + (t ? 1 : 0);
        r.DateFin = bornes[t + 1];
        Relations.CreerCS(r);
        ParClasseEtFin.emplace(std::pair{r.NumeroClasse, r.DateFin}, std::pair{r.NumeroEleve, r.DateDebut});
      }
  }
};

TJeuMembres& Membres() {
  static TJeuMembres jeu;
  return jeu;
}

void BM_ElevesDeLaClasse_Requetes(benchmark::State& state) {
  TJeuMembres& j = Membres();
  for (auto _ : state)
    for (Cardinal c = 1; c <= kClasses; ++c) benchmark::DoNotOptimize(j.Requetes.ListeDesElevesDeLaClasseNumero(c));
  state.SetItemsProcessed(state.iterations() * kClasses);
}
BENCHMARK(BM_ElevesDeLaClasse_Requetes)->Unit(benchmark::kMicrosecond);

void BM_ElevesDeLaClasse_Multimap(benchmark::State& state) {
  TJeuMembres& j = Membres();
  for (auto _ : state)
    for (Cardinal c = 1; c <= kClasses; ++c) {
      std::vector<Cardinal> r;
      for (auto it = j.ParClasseEtFin.lower_bound({c, kDebutAnnee}); it != j.ParClasseEtFin.end() && it->first.first == c;
           ++it)
        if (it->second.second <= kFinAnnee && std::find(r.begin(), r.end(), it->second.first) == r.end())
          r.push_back(it->second.first);
      benchmark::DoNotOptimize(r);
    }
  state.SetItemsProcessed(state.iterations() * kClasses);
}
BENCHMARK(BM_ElevesDeLaClasse_Multimap)->Unit(benchmark::kMicrosecond);

// The login tables as a school base wires them: the teachers' references
// declared, so that their rows are found through the references' index.
class TBaseLogins : public objectdb::TBaseXi {
 public:
  TBaseLogins() : TBaseXi(0) {
    Ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    Authentifiants = Ajouter(std::make_unique<s::TXiAuthentifiant>());
    Professeurs = Ajouter(std::make_unique<s::TXiProfesseur>(Authentifiants, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                             nullptr, nullptr, nullptr, nullptr, &Ressources));
    Personnels = Ajouter(std::make_unique<s::TXiPersonnel>(Authentifiants, nullptr, nullptr, nullptr, nullptr));
  }
  model::params::TParametresRessources Ressources;
  s::TXiAuthentifiant* Authentifiants = nullptr;
  s::TXiProfesseur* Professeurs = nullptr;
  s::TXiPersonnel* Personnels = nullptr;
};

String Login(Cardinal i) {
  String r = u"PROF";
  for (Cardinal v = i; v; v /= 26) r += static_cast<char16_t>(u'A' + v % 26);
  return r;
}

struct TJeuLogins {
  TBaseLogins Base;
  model::queries::TRequetesAuthentifiant Requetes{Base.Authentifiants, nullptr, nullptr, Base.Professeurs,
                                                  Base.Personnels};
  std::vector<core::TypeLoginCrypte> Codes;
  std::vector<String> Clairs;
  std::vector<String> Saisis;
  std::unordered_map<String, Cardinal> ParLogin;

  TJeuLogins() {
    Base.Professeurs->SetAutoriserTousReferencementsNuls(true);
    for (Cardinal i = 1; i <= kProfesseurs; ++i) {
      s::TypeAuthentifiant l;
      Base.Authentifiants->InitialiserArticle(l);
      l.Ident = Base.Authentifiants->GetIdentValide();
      l.Login = core::ChaineVersLoginCrypte(Login(i));
      const Cardinal n = Base.Authentifiants->CreerCS(l);
      s::TypeProfesseur p;
      p.Ident = Base.Professeurs->GetIdentValide();
      p.Nom = Login(i);
      p.NumeroAuthentifiant = n;
      const Cardinal prof = Base.Professeurs->CreerCS(p);
      Codes.push_back(l.Login);
      Clairs.push_back(Login(i));
      String saisi = Login(i);
      for (char16_t& c : saisi) c = static_cast<char16_t>(c - u'A' + u'a');
      Saisis.push_back(saisi);
      ParLogin.emplace(Login(i), prof);
    }
  }
};

TJeuLogins& Logins() {
  static TJeuLogins jeu;
  return jeu;
}

void BM_NumeroProfesseurDeLogin_Requetes(benchmark::State& state) {
  TJeuLogins& j = Logins();
  core::TypeMotDePasseCrypte mdp;
  for (auto _ : state)
    for (const core::TypeLoginCrypte& l : j.Codes) benchmark::DoNotOptimize(j.Requetes.NumeroProfesseurDeLogin(l, false, mdp));
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_NumeroProfesseurDeLogin_Requetes)->Unit(benchmark::kMillisecond);

void BM_NumeroProfesseurDeLogin_UnorderedMap(benchmark::State& state) {
  TJeuLogins& j = Logins();
  for (auto _ : state)
    for (const String& l : j.Clairs) {
      const auto it = j.ParLogin.find(l);
      benchmark::DoNotOptimize(it == j.ParLogin.end() ? 0 : it->second);
    }
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_NumeroProfesseurDeLogin_UnorderedMap)->Unit(benchmark::kMillisecond);

// The same from the login as typed (lower case): encoded for the query,
// upper-cased for the map, as a login page would do either way.
void BM_NumeroProfesseurDeLoginSaisi_Requetes(benchmark::State& state) {
  TJeuLogins& j = Logins();
  core::TypeMotDePasseCrypte mdp;
  for (auto _ : state)
    for (const String& l : j.Saisis)
      benchmark::DoNotOptimize(j.Requetes.NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(l), false, mdp));
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_NumeroProfesseurDeLoginSaisi_Requetes)->Unit(benchmark::kMillisecond);

void BM_NumeroProfesseurDeLoginSaisi_UnorderedMap(benchmark::State& state) {
  TJeuLogins& j = Logins();
  for (auto _ : state)
    for (const String& l : j.Saisis) {
      const auto it = j.ParLogin.find(platform::EnMajuscules(l));
      benchmark::DoNotOptimize(it == j.ParLogin.end() ? 0 : it->second);
    }
  state.SetItemsProcessed(state.iterations() * kProfesseurs);
}
BENCHMARK(BM_NumeroProfesseurDeLoginSaisi_UnorderedMap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
