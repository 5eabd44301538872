// Deleting a country named by 10 000 contact rows (2 000 of them the
// teachers'), and by 5 000 students as their nationality and their country:
// through the countries' service, its cascades going to the real contact
// service and to fakes of the teachers' and students' services (the
// students' fake clears its rows, as the real one would; both record the
// rows they are given), beside the same reverse lookups and the same row
// changes written by hand in one transaction. Rows of another country sit
// among them and must keep it. Each run starts from the same state, put back
// outside the timing, and is checked afterwards.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "EcoleVlq.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/ImplServiceQdr_Pays.h"

namespace {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
namespace as = model::assessment;
namespace sh = model::shared;
namespace mc = model::contracts;
using services::shared::essai::TFauxServices;

constexpr int kContacts = 10'000, kProfesseurs = 2'000, kEleves = 5'000;
// Of each kind, one row in ten more names the other country.
constexpr int kAutres = 10;

template <class X, class F>
Cardinal Ligne(X* ATable, F ARemplir) {
  typename X::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  const Cardinal n = ATable->CreerArticle(r);
  if (n == 0) std::abort();  // a refused row would leave the bench measuring less
  return n;
}

// A name of its own for row AI: the names are unique keys.
String Code(const char16_t* APrefixe, int AI) {
  String r = APrefixe;
  for (const char c : std::to_string(AI)) r += static_cast<char16_t>(c);
  return r;
}

const TCardinalDynArray& Tableau(void* const* A) { return *static_cast<const TCardinalDynArray*>(A[1]); }

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    using services::shared::essai::Persister;
    Persister(Net, Base.get(), Base->XiCoordonnees(), u"Coordonnees");
    Persister(Net, Base.get(), Base->XiVille(), u"Ville");
    Persister(Net, Base.get(), Base->XiDepartement(), u"Departement");
    Persister(Net, Base.get(), Base->XiPays(), u"Pays");
    services::shared::CreerService<services::shared::TServiceCoordonnees>(&Liste, Base.get(), &Net);
    Pays = services::shared::CreerService<services::shared::TServicePays>(&Liste, Base.get(), &Net).Get();
    auto& profs = Faux.Recenser<mc::IServiceProfesseur>();
    profs.Journaliser = false;
    profs.Reaction = [this](const std::string& AOp, void* const* A) {
      Appels.push_back("Professeur." + AOp);
      ProfesseursRecus = Tableau(A);
    };
    auto& eleves = Faux.Recenser<mc::IServiceEleve>();
    eleves.Journaliser = false;
    eleves.Reaction = [this](const std::string& AOp, void* const* A) {
      Appels.push_back("Eleve." + AOp);
      const bool nationalite = AOp == "ModifierNationaliteTableau";
      auto& t = *Base->XiEleve();
      for (const Cardinal n : Tableau(A)) {
        auto e = t.Get(n);
        (nationalite ? e.InfoNaissance.NumeroPaysNat : e.NumeroPays) = *static_cast<const Cardinal*>(A[2]);
        t.ModifierCS(n, e);
      }
    };
    Autre = Ligne(Base->XiPays(), [](sh::TypePays& p) { p.Nom = u"ITALIE"; });
    for (int i = 0; i < kContacts + kContacts / kAutres; ++i)
      Contacts.push_back(Ligne(Base->XiCoordonnees(), [](sh::TypeCoordonnees&) {}));
    // Every fifth contact row of the country is a teacher's, and so is one
    // row of the other country in ten.
    for (int i = 0; i < kProfesseurs + kProfesseurs / kAutres; ++i) {
      const Cardinal c = i < kProfesseurs ? Contacts[5 * i] : Contacts[kContacts + i - kProfesseurs];
      const Cardinal p = Ligne(Base->XiProfesseur(), [&](sh::TypeProfesseur& x) {
        x.Nom = decltype(x.Nom)(Code(u"P", i));
        x.NumeroCoordonnees = c;
      });
      if (i < kProfesseurs) Professeurs.push_back(p);
    }
    for (int i = 0; i < kEleves + kEleves / kAutres; ++i)
      Eleves.push_back(Ligne(Base->XiEleve(), [&](as::TypeEleve& x) {
        bench_vlq::RemplirIdentiteEleve(x, Code(u"E", i), static_cast<Cardinal>(i + 1));
      }));
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }

  // The state every run starts from: a new country, the first kContacts
  // contact rows and kEleves students naming it, the others the other
  // country. Returns the new country.
  Cardinal Preparer() {
    Appels.clear();
    ProfesseursRecus.clear();
    Courant = Ligne(Base->XiPays(), [](sh::TypePays& p) { p.Nom = u"FRANCE"; });
    auto& c = *Base->XiCoordonnees();
    for (size_t i = 0; i < Contacts.size(); ++i) {
      auto x = c.Get(Contacts[i]);
      x.NumeroPays = i < kContacts ? Courant : Autre;
      c.ModifierCS(Contacts[i], x);
    }
    auto& e = *Base->XiEleve();
    for (size_t i = 0; i < Eleves.size(); ++i) {
      auto x = e.Get(Eleves[i]);
      x.NumeroPays = x.InfoNaissance.NumeroPaysNat = i < kEleves ? Courant : Autre;
      e.ModifierCS(Eleves[i], x);
    }
    return Courant;
  }
  // Whether the run cleared the country everywhere and nothing else.
  bool SansLePays() const {
    if (Base->XiPays()->Existe(Courant) || !Base->XiPays()->Existe(Autre)) return false;
    auto& c = *Base->XiCoordonnees();
    for (size_t i = 0; i < Contacts.size(); ++i)
      if (c.Get(Contacts[i]).NumeroPays != (i < kContacts ? 0 : Autre)) return false;
    auto& e = *Base->XiEleve();
    for (size_t i = 0; i < Eleves.size(); ++i) {
      const auto& x = e.Get(Eleves[i]);
      const Cardinal attendu = i < kEleves ? 0 : Autre;
      if (x.NumeroPays != attendu || x.InfoNaissance.NumeroPaysNat != attendu) return false;
    }
    return true;
  }
  // Whether the fakes got the calls the deletion owes them, in order, with
  // every teacher of the country.
  bool AppelsAttendus() const {
    const std::vector<std::string> attendus = {"Professeur.ModifierPaysTableau", "Eleve.ModifierNationaliteTableau",
                                               "Eleve.ModifierPaysTableau"};
    return Appels == attendus && ProfesseursRecus == Professeurs;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxServices Faux{Liste};
  services::shared::TServicePays* Pays = nullptr;
  TCardinalDynArray Contacts, Professeurs, Eleves, ProfesseursRecus;
  std::vector<std::string> Appels;
  Cardinal Autre = 0, Courant = 0;
};

void BM_SupprimerPays_Service(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal pays = jeu.Preparer();
    AEtat.ResumeTiming();
    jeu.Pays->Supprimer(pays);
    AEtat.PauseTiming();
    if (!jeu.SansLePays()) AEtat.SkipWithError("the service left the country on a row");
    if (!jeu.AppelsAttendus()) AEtat.SkipWithError("the service did not make the calls owed");
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerPays_Service)->Unit(benchmark::kMillisecond);

// The same lookups (the teachers before their contact rows change) and the
// same row changes, by hand; the teachers hold no country of their own.
void BM_SupprimerPays_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    const Cardinal pays = jeu.Preparer();
    AEtat.ResumeTiming();
    services::shared::TGardeTransaction garde(b.CreerTransaction(false));
    auto& c = *b.XiCoordonnees();
    TCardinalDynArray contacts;
    for (const Cardinal n : c)
      if (c.Lire(n)->NumeroPays == pays) contacts.push_back(n);
    const TCardinalDynArray professeurs = b.RequetesPersonne()->NumerosProfesseurDePaysNumero(pays);
    for (const Cardinal n : contacts) {
      auto x = c.Get(n);
      x.NumeroPays = 0;
      c.ModifierCS(n, x);
    }
    benchmark::DoNotOptimize(professeurs.data());
    auto& e = *b.XiEleve();
    for (const Cardinal n : e.NumerosArticlesDePaysNatNumero(pays)) {
      auto x = e.Get(n);
      x.InfoNaissance.NumeroPaysNat = 0;
      e.ModifierCS(n, x);
    }
    for (const Cardinal n : e.NumerosArticlesDePaysNumero(pays)) {
      auto x = e.Get(n);
      x.NumeroPays = 0;
      e.ModifierCS(n, x);
    }
    b.XiPays()->DetruireCS(pays);
    garde.Commit();
    AEtat.PauseTiming();
    if (!jeu.SansLePays()) AEtat.SkipWithError("the hand deletion left the country on a row");
    if (professeurs != jeu.Professeurs) AEtat.SkipWithError("the hand lookup missed teachers");
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_SupprimerPays_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
