// The students' service creating 1 500 students into 60 classes in one
// transaction, beside writing the same rows directly in one transaction:
// each student row with its encoded default login (its uniqueness told by
// the login index), password and ENT login, his membership of the year and
// his brevet row. Ten students share each family name, so nine of every
// ten logins take a number. The service run also reports the mean cost of
// creations 91 to 110 and 1 491 to 1 500 (counters "cout100_us" and
// "cout1500_us"): the login check reads the index, so the two stay close.
// Each run is rolled back, untimed, and checked before: 1 500 students,
// 1 500 memberships from the year's first day, 1 500 brevet rows, distinct
// logins.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>

#include "bench/CreerLigne.h"
#include "business/people/VlqEleve.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Texte.h"
#include "services/product/ImplServiceVlq_Eleve.h"
#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"
#include "services/product/ImplServiceVlq_EleveTables_test.h"
#include "services/product/ImplServiceVlq_RelationClasseEleve.h"
#include "services/shared/FauxServices_test.h"

namespace {

using core::Cardinal;
using core::String;
using core::TRef;
namespace as = model::assessment;
namespace mc = model::contracts;
namespace ss = services::shared;
namespace sp = services::product;

constexpr int kEleves = 1500;
constexpr int kClasses = 60;
constexpr core::TDateTime kRentree = 45901;

String Lettres(int i) { return String(1, char16_t(u'A' + i / 26 % 26)) + char16_t(u'A' + i % 26); }
String Nom(int i) { return u"ELEVE" + Lettres(i / 10); }
String Prenom(int i) { return u"P" + Lettres(i); }

struct TJeu {
  TJeu() {
    Net.SetBaseXi(Base.get());
    auto& b = *Base;
    sp::essai::PersisterTablesEleve(Net, b);
    b.SetListeProxies(&Liste);
    b.ParametresAnnee()->SetPremiereEtDerniereDate(kRentree, kRentree + 364, true);
    for (int i = 0; i < kClasses; ++i)
      Classes.push_back(bench_lignes::Creer(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = u"C" + Lettres(i); }));
    Faux.Recenser<mc::IServicePhotos>().Journaliser = false;
    ss::CreerService<sp::TServiceInfosBrevetEleve>(&Liste, &b, &Net);
    Eleves = ss::CreerService<sp::TServiceEleve>(&Liste, &b, &Net).Get();
    ss::CreerService<sp::TServiceRelationClasseEleve>(&Liste, &b, &Net);
  }
  ~TJeu() {
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
  }
  TRef<objectdb::ITransactionBase> Transaction() { return Base->CreerTransaction(false); }
  Cardinal Classe(int i) const { return Classes[static_cast<size_t>(i % kClasses)]; }

  // By hand, the rows the service writes for one student.
  void CreerALaMain(int i) {
    auto& b = *Base;
    as::TypeEleve e;
    b.XiEleve()->InitialiserArticle(e);
    e.Nom = Nom(i);
    e.Prenom = Prenom(i);
    e.InfoNaissance.Date = 40000;
    e.IdentSconet = 0xFFFFFFFF;
    const String base = business::people::BaseLoginEleve(e.Nom, e.Prenom);
    e.Login = core::ChaineVersLoginCrypte(base);
    for (int k = 1; k <= 1000 && LoginPris(e.Login); ++k) e.Login = core::ChaineVersLoginCrypte(base + platform::U16(std::to_string(k)));
    e.MotDePasse = business::people::GenererMotDePasseEleveAleatoire(6);
    e.LoginENT = business::people::GenererIdentifiantAleatoire();
    const Cardinal n = b.XiEleve()->CreerCS(e);
    as::TypeRelationClasseEleve r;
    b.XiRelationClasseEleve()->InitialiserArticle(r);
    r.NumeroClasse = Classe(i);
    r.NumeroEleve = n;
    r.DateDebut = kRentree;
    r.DateFin = kRentree + 364;
    b.XiRelationClasseEleve()->CreerCS(r);
    as::TypeInfosBrevetEleve brevet;
    b.XiInfosBrevetEleve()->InitialiserArticle(brevet);
    brevet.NumeroEleve = n;
    b.XiInfosBrevetEleve()->CreerCS(brevet);
  }
  bool LoginPris(const core::TypeLoginCrypte& ALogin) const {
    as::TypeEleve cle;
    cle.Login = ALogin;
    for (const Cardinal n : Base->XiEleve()->IndexParLogin()->TrouverNumeros(cle, 1))
      if (core::LoginsCryptesEgaux(Base->XiEleve()->Lire(n)->Login, ALogin)) return true;
    return false;
  }

  // What a run must leave before its rollback.
  bool CreesCommeAttendu() const {
    auto& b = *Base;
    if (b.XiEleve()->NombreArticles() != kEleves || b.XiRelationClasseEleve()->NombreArticles() != kEleves ||
        b.XiInfosBrevetEleve()->NombreArticles() != kEleves)
      return false;
    std::set<String> logins;
    for (const Cardinal n : b.XiEleve()->NumerosArticles()) logins.insert(core::LoginCrypteVersChaine(b.XiEleve()->Get(n).Login));
    for (const Cardinal n : b.XiRelationClasseEleve()->NumerosArticles())
      if (b.XiRelationClasseEleve()->Get(n).DateDebut != kRentree) return false;
    return logins.size() == kEleves && !logins.count(u"");
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  ss::essai::TFauxServices Faux{Liste};
  sp::TServiceEleve* Eleves = nullptr;
  std::vector<Cardinal> Classes;
};

using THorloge = std::chrono::steady_clock;
double Microsecondes(THorloge::duration ADuree) { return std::chrono::duration<double, std::micro>(ADuree).count(); }

void BM_CreerEleves_Service(benchmark::State& AEtat) {
  TJeu jeu;
  double cout100 = 0, cout1500 = 0;
  for (auto _ : AEtat) {
    auto t = jeu.Transaction();
    for (int i = 0; i < kEleves; ++i) {
      const auto debut = THorloge::now();
      Cardinal n = 0;
      core::LeverSiErreur(jeu.Eleves->Creer(Nom(i), Prenom(i), 40000, jeu.Classe(i), n));
      const double us = Microsecondes(THorloge::now() - debut);
      if (i >= 90 && i < 110) cout100 += us / 20;
      if (i >= kEleves - 10) cout1500 += us / 10;
    }
    AEtat.PauseTiming();
    if (!jeu.CreesCommeAttendu()) {
      AEtat.SkipWithError("the service did not create every row");
      break;
    }
    t->Rollback();
    AEtat.ResumeTiming();
  }
  AEtat.counters["cout100_us"] = benchmark::Counter(cout100, benchmark::Counter::kAvgIterations);
  AEtat.counters["cout1500_us"] = benchmark::Counter(cout1500, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CreerEleves_Service)->Unit(benchmark::kMillisecond);

void BM_CreerEleves_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  for (auto _ : AEtat) {
    auto t = jeu.Transaction();
    for (int i = 0; i < kEleves; ++i) jeu.CreerALaMain(i);
    AEtat.PauseTiming();
    if (!jeu.CreesCommeAttendu()) {
      AEtat.SkipWithError("the hand loop did not create every row");
      break;
    }
    t->Rollback();
    AEtat.ResumeTiming();
  }
}
BENCHMARK(BM_CreerEleves_Manuel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
