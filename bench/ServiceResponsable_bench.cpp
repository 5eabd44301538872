// The guardians' resets over 2 800 guardians and 1 500 students (two legal
// guardians per student, half of them at one address, one student in
// twenty kept only in the history), each beside the same selection and
// the same writes coded by hand on the tables:
// - the report and information recipients (the link service's
//   ReinitialiserDestinatairesBulletinEtInfosEleve, with the guardians'
//   flags it hands to the guardians' service);
// - the SMS recipients (the guardians' service's ReinitialiserDestinatairesSMS).
// Each run starts from the same flags, set back untimed, and its result is
// compared with what the rules give; a difference fails the benchmark.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <vector>

#include "bench/CreerLigne.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_LienParente.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_Situation.h"
#include "model/shared/TableQdr_Ville.h"
#include "objectdb/BaseJouet_test.h"
#include "services/product/ImplServiceVlq_RelationEleveResponsable.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/ImplServiceQdr_Responsable.h"

namespace {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;
namespace sh = model::shared;
namespace as = model::assessment;
namespace ss = services::shared;

constexpr int kResponsables = 2800;
constexpr int kEleves = 1500;

using bench_lignes::Creer;

String Texte(const char16_t* APrefixe, int i) {
  String s = APrefixe;
  for (const char c : std::to_string(i)) s += static_cast<char16_t>(c);
  return s;
}

enum class TypeDroit : uint8_t { Aucun, Ayant, SecondALaMemeAdresse };

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    ss::essai::Persister(Net, Base.get(), Base->XiResponsable(), u"Responsable");
    ss::essai::Persister(Net, Base.get(), Base->XiCoordonnees(), u"Coordonnees");
    ss::essai::Persister(Net, Base.get(), Base->XiRelationEleveResponsable(), u"RelationEleveResponsable");
    ss::essai::Persister(Net, Base.get(), Base->XiAuthentifiant(), u"Authentifiant");
    ss::essai::Persister(Net, Base.get(), Base->XiCivilite(), u"Civilite");
    ss::essai::Persister(Net, Base.get(), Base->XiProfession(), u"Profession");
    ss::essai::Persister(Net, Base.get(), Base->XiSituation(), u"Situation");
    ss::essai::Persister(Net, Base.get(), Base->XiVille(), u"Ville");
    ss::essai::Persister(Net, Base.get(), Base->XiPays(), u"Pays");
    ss::essai::Persister(Net, Base.get(), Base->XiLienParente(), u"LienParente");
    Base->XiResponsable()->SetAutoriserTousReferencementsNuls(true);
    std::vector<Cardinal> parents;
    for (int i = 0; i < kResponsables; ++i) {
      // Pairs of guardians: the second of an even pair lives at the first's address.
      const int adresse = (i % 4 == 1) ? i - 1 : i;
      const Cardinal c = Creer(Base->XiCoordonnees(), [&](sh::TypeCoordonnees& x) {
        x.Adresse1 = Texte(u"rue ", adresse);
        x.CourrierPapierAutorise = i % 7 != 0;
        if (i % 5 != 0) x.TelephonePortable.Numero = Texte(u"06", i);
      });
      parents.push_back(Creer(Base->XiResponsable(), [&](sh::TypeResponsable& r) {
        r.Nom = Texte(u"PARENT", i);
        r.NumeroCoordonnees = c;
      }));
    }
    for (int i = 0; i < kEleves; ++i) {
      const Cardinal e = Creer(Base->XiEleve(), [&](as::TypeEleve& x) {
        x.Nom = Texte(u"ELEVE", i);
        x.Historique = i % 20 == 0;
      });
      // Students 1400 and up share their guardians with the first ones.
      const size_t p = static_cast<size_t>(2 * (i % 1400));
      Liens.push_back(Lien(e, parents[p], 1));
      if (i % 9 != 3) Liens.push_back(Lien(e, parents[p + 1], 2));
    }
    ss::CreerService<ss::TServiceCoordonnees>(&Liste, Base.get(), &Net);
    Responsables = ss::CreerService<ss::TServiceResponsable>(&Liste, Base.get(), &Net).Get();
    Relations = ss::CreerService<services::product::TServiceRelationEleveResponsable>(&Liste, Base.get(), &Net).Get();
  }
  ~TJeu() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ARang) {
    return Creer(Base->XiRelationEleveResponsable(), [&](as::TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AResponsable;
      r.ResponsableLegal = ARang;
      r.DestinataireBulletin = r.DestinataireInfosEleve = ARang == 2;
    });
  }

  // The flags every run starts from: the seconds receive, the firsts not,
  // nobody has the general information, every SMS allowed, no paper mail.
  void RemettreEtatInitial() {
    auto& liens = *Base->XiRelationEleveResponsable();
    for (const Cardinal n : Liens) {
      auto l = liens.Get(n);
      l.DestinataireBulletin = l.DestinataireInfosEleve = l.ResponsableLegal == 2;
      liens.ModifierArticle(n, l);
    }
    for (const Cardinal n : Base->XiResponsable()->NumerosArticles()) {
      auto r = Base->XiResponsable()->Get(n);
      r.DestinataireInfosGenerales = false;
      Base->XiResponsable()->ModifierArticle(n, r);
      auto c = Base->XiCoordonnees()->Get(r.NumeroCoordonnees);
      c.SMSAutorise = true;
      c.CourrierPapierAutorise = false;
      Base->XiCoordonnees()->ModifierArticle(r.NumeroCoordonnees, c);
    }
  }

  // --- by hand: the same selection, the same writes
  TypeDroit Droit(const as::TypeRelationEleveResponsable& l) {
    const auto* e = Base->XiEleve()->Lire(l.NumeroEleve);
    if (!e || e->Historique) return TypeDroit::Aucun;
    if (l.ResponsableLegal == 1) return TypeDroit::Ayant;
    if (l.ResponsableLegal != 2) return TypeDroit::Aucun;
    const Cardinal p = Base->XiRelationEleveResponsable()->NumeroResponsableLegal1DeLEleve(l.NumeroEleve);
    if (p == 0 || Base->RequetesPersonne()->LesResponsablesOntDesAdressesDifferentes(p, l.NumeroResponsable))
      return TypeDroit::Ayant;
    return TypeDroit::SecondALaMemeAdresse;
  }
  void ContactALaMain(Cardinal AResponsable, bool sh::TypeCoordonnees::*AChamp, bool AValeur) {
    const Cardinal c = Base->XiResponsable()->Lire(AResponsable)->NumeroCoordonnees;
    auto x = Base->XiCoordonnees()->Get(c);
    x.*AChamp = AValeur;
    Base->XiCoordonnees()->ModifierCS(c, x);
  }
  void DestinatairesALaMain() {
    auto& liens = *Base->XiRelationEleveResponsable();
    TCardinalDynArray ayants, seconds;
    std::set<Cardinal> gardiens, sansCourrier;
    for (const Cardinal n : liens.NumerosArticles()) {
      const auto& l = *liens.Lire(n);
      const TypeDroit d = Droit(l);
      if (d == TypeDroit::Ayant) {
        ayants.push_back(n);
        gardiens.insert(l.NumeroResponsable);
        if (!Base->RequetesPersonne()->ResponsableAccepteCourrier(l.NumeroResponsable)) sansCourrier.insert(l.NumeroResponsable);
      } else if (d == TypeDroit::SecondALaMemeAdresse) {
        seconds.push_back(n);
      }
    }
    const auto ecrire = [&](const TCardinalDynArray& t, bool v) {
      for (bool as::TypeRelationEleveResponsable::*champ :
           {&as::TypeRelationEleveResponsable::DestinataireBulletin, &as::TypeRelationEleveResponsable::DestinataireInfosEleve})
        for (const Cardinal n : t) {
          auto l = liens.Get(n);
          l.*champ = v;
          liens.ModifierCS(n, l);
        }
    };
    ecrire(ayants, true);
    for (const Cardinal g : sansCourrier) ContactALaMain(g, &sh::TypeCoordonnees::CourrierPapierAutorise, true);
    ecrire(seconds, false);
    for (const Cardinal g : Base->XiResponsable()->NumerosArticles()) {
      auto r = Base->XiResponsable()->Get(g);
      r.DestinataireInfosGenerales = gardiens.count(g) != 0;
      Base->XiResponsable()->ModifierCS(g, r);
    }
  }
  void SMSALaMain() {
    std::set<Cardinal> choisis;
    auto& liens = *Base->XiRelationEleveResponsable();
    for (const Cardinal n : liens.NumerosArticles()) {
      const auto& l = *liens.Lire(n);
      if (choisis.count(l.NumeroResponsable)) continue;
      const auto* e = Base->XiEleve()->Lire(l.NumeroEleve);
      if (!e || e->Historique || !Base->RequetesPersonne()->LeResponsableAUnTelephonePortableDefini(l.NumeroResponsable))
        continue;
      if (l.ResponsableLegal == 1) choisis.insert(l.NumeroResponsable);
      else if (l.ResponsableLegal == 2) {
        const Cardinal p = liens.NumeroResponsableLegal1DeLEleve(l.NumeroEleve);
        if (p == 0 || Base->RequetesPersonne()->LesResponsablesOntDesAdressesDifferentes(p, l.NumeroResponsable))
          choisis.insert(l.NumeroResponsable);
      }
    }
    for (const Cardinal g : choisis) ContactALaMain(g, &sh::TypeCoordonnees::SMSAutorise, true);
    for (const Cardinal g : Base->XiResponsable()->NumerosArticles())
      if (!choisis.count(g)) ContactALaMain(g, &sh::TypeCoordonnees::SMSAutorise, false);
  }

  // --- what the rules give, from first principles
  bool DestinatairesCorrects() {
    std::set<Cardinal> gardiens;
    for (const Cardinal n : Liens) {
      const auto& l = *Base->XiRelationEleveResponsable()->Lire(n);
      const TypeDroit d = Droit(l);
      const bool attendu = d == TypeDroit::Ayant ? true : d == TypeDroit::SecondALaMemeAdresse ? false : l.ResponsableLegal == 2;
      if (l.DestinataireBulletin != attendu || l.DestinataireInfosEleve != attendu) return false;
      if (d == TypeDroit::Ayant) gardiens.insert(l.NumeroResponsable);
    }
    for (const Cardinal g : Base->XiResponsable()->NumerosArticles()) {
      const auto r = Base->XiResponsable()->Get(g);
      if (r.DestinataireInfosGenerales != (gardiens.count(g) != 0)) return false;
      if (gardiens.count(g) && !Base->XiCoordonnees()->Get(r.NumeroCoordonnees).CourrierPapierAutorise) return false;
    }
    return gardiens.size() > 1000;
  }
  bool SMSCorrects() {
    std::set<Cardinal> attendus;
    for (const Cardinal n : Liens) {
      const auto& l = *Base->XiRelationEleveResponsable()->Lire(n);
      if (Droit(l) == TypeDroit::Ayant && Base->RequetesPersonne()->LeResponsableAUnTelephonePortableDefini(l.NumeroResponsable))
        attendus.insert(l.NumeroResponsable);
    }
    for (const Cardinal g : Base->XiResponsable()->NumerosArticles())
      if (Base->XiCoordonnees()->Get(Base->XiResponsable()->Get(g).NumeroCoordonnees).SMSAutorise != (attendus.count(g) != 0))
        return false;
    return attendus.size() > 1000;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::TServiceResponsable* Responsables = nullptr;
  services::product::TServiceRelationEleveResponsable* Relations = nullptr;
  TCardinalDynArray Liens;
};

template <class F, class V>
void Mesurer(benchmark::State& AEtat, F&& ATravail, V&& AVerifier, const char* AErreur) {
  TJeu jeu;
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    jeu.RemettreEtatInitial();
    AEtat.ResumeTiming();
    ATravail(jeu);
    AEtat.PauseTiming();
    if (!AVerifier(jeu)) {
      AEtat.SkipWithError(AErreur);
      break;
    }
    AEtat.ResumeTiming();
  }
}

void BM_DestinatairesBulletin_Service(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& j) { core::LeverSiErreur(j.Relations->ReinitialiserDestinatairesBulletinEtInfosEleve()); },
          [](TJeu& j) { return j.DestinatairesCorrects(); }, "the service left a wrong recipient");
}
BENCHMARK(BM_DestinatairesBulletin_Service)->Unit(benchmark::kMillisecond);

void BM_DestinatairesBulletin_Manuel(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& j) { j.DestinatairesALaMain(); }, [](TJeu& j) { return j.DestinatairesCorrects(); },
          "the hand loop left a wrong recipient");
}
BENCHMARK(BM_DestinatairesBulletin_Manuel)->Unit(benchmark::kMillisecond);

void BM_DestinatairesSMS_Service(benchmark::State& AEtat) {
  Mesurer(
      AEtat, [](TJeu& j) { core::LeverSiErreur(j.Responsables->ReinitialiserDestinatairesSMS()); },
      [](TJeu& j) { return j.SMSCorrects(); }, "the service left a wrong SMS permission");
}
BENCHMARK(BM_DestinatairesSMS_Service)->Unit(benchmark::kMillisecond);

void BM_DestinatairesSMS_Manuel(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& j) { j.SMSALaMain(); }, [](TJeu& j) { return j.SMSCorrects(); },
          "the hand loop left a wrong SMS permission");
}
BENCHMARK(BM_DestinatairesSMS_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
