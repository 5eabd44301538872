// The lunch of 1 000 students on one date planned absent through
// BasculerEtatRepasEleveCourant (the states switched, the row made through
// the local meal-absence service, which takes the meal from the day's
// half-board check through the check's service, one transaction each;
// the check's service here is a stand-in that writes the count it is given)
// beside the same rows written by hand: one CreerCS and the check row
// updated once, in one transaction each.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "business/people/ServiceVlq_AbsenceRepas.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_AbsenceRepas.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace sl = model::schoollife;
namespace sh = model::shared;
namespace as = model::assessment;
using model::params::TypeGenreRepasEleve;
using sh::TypeEtatAbsenceRepas;

constexpr Cardinal kEleves = 1'000;
constexpr core::TDateTime kLundi = 40427;  // 6 September 2010
constexpr core::TDateTime kJour = kLundi + 8;

namespace mc = model::contracts;

// The two count setters the routine reaches, each one write of the check.
class TControleEcrit : public core::TObjetInterfacable, public virtual mc::IServiceControleDemiPension {
 public:
  using T = core::TRef<core::IResultat>;
  using G = mc::TypeGenreRepasEleve;
  explicit TControleEcrit(model::queries::TBaseXiVlq& ABase) : core::TObjetInterfacable(false), FBase(ABase) {}
  T ModifierNombreRepasAPreparerDemiPension(Cardinal ANumero, Cardinal ANombre, G AGenre) override {
    return Ecrire(ANumero, [&](sh::TypeControleDemiPension& c) { c.NombreRepasAPreparer[Rang(AGenre)] = ANombre; });
  }
  T ModifierNombreRepasServisDemiPension(Cardinal ANumero, Cardinal ANombre, G AGenre) override {
    return Ecrire(ANumero, [&](sh::TypeControleDemiPension& c) { c.NombreRepasServis[Rang(AGenre)] = ANombre; });
  }
  T Creer(core::TDateTime, core::TDateTime, bool, G, Cardinal, Cardinal, Cardinal, Cardinal, Cardinal,
          Cardinal&) override {
    return Refus();
  }
  T Modifier(Cardinal, G, Cardinal, Cardinal, Cardinal, Cardinal, Cardinal) override { return Refus(); }
  T ModifierNombreRepasAPreparerSupDemiPension(Cardinal, Cardinal, G) override { return Refus(); }
  T ModifierNombreRepasServisSupDemiPension(Cardinal, Cardinal, G) override { return Refus(); }
  T ModifierVerrouillageDemiPension(Cardinal, bool, G, core::TDateTime, Cardinal, Cardinal, Cardinal) override {
    return Refus();
  }
  T Supprimer(Cardinal) override { return Refus(); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceControleDemiPension>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  static size_t Rang(G AGenre) { return static_cast<size_t>(AGenre); }
  [[noreturn]] static T Refus() { throw std::logic_error("not reached by this benchmark"); }
  template <class F>
  T Ecrire(Cardinal ANumero, F&& AChanger) {
    sh::TypeControleDemiPension c = FBase.XiControleDemiPension()->Get(ANumero);
    AChanger(c);
    FBase.XiControleDemiPension()->ModifierCS(ANumero, c);
    return {};
  }
  model::queries::TBaseXiVlq& FBase;
};

template <class T, class F>
Cardinal Ligne(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

struct TJeu {
  TJeu() {
    platform::ReinitialiserContexteProcessus();
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(kLundi - 30));
    Net.SetBaseXi(Base.get());
    namespace e = services::shared::essai;
    e::Persister(Net, Base.get(), Base->XiAbsenceRepas(), u"AbsenceRepas");
    e::Persister(Net, Base.get(), Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    e::Persister(Net, Base.get(), Base->XiEleve(), u"Eleve");
    e::Persister(Net, Base.get(), Base->XiControleDemiPension(), u"ControleDemiPension");
    Base->SetListeProxies(&Liste);
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 300, true);
    services::shared::CreerService<services::product::TServiceSuiviAbsenceRetard>(&Liste, Base.get(), &Net);
    services::shared::CreerService<services::product::TServiceAbsenceRepas>(&Liste, Base.get(), &Net);
    auto proxy = core::CreerRef<services::shared::TProxyServiceLocal>();
    Controleur = core::CreerRef<TControleEcrit>(*Base);
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<mc::IServiceControleDemiPension*>(Controleur.Get())));
    Liste.SetProxy(mc::IServiceControleDemiPension::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    for (Cardinal i = 0; i < kEleves; ++i)
      Eleves.push_back(Ligne(Base->XiEleve(), [&](as::TypeEleve& x) {
        x.Nom = u"ELEVE";
        for (const char c : std::to_string(i)) x.Nom += static_cast<char16_t>(c);
      }));
    Controle = Ligne(Base->XiControleDemiPension(), [](sh::TypeControleDemiPension& c) {
      c.Date = kJour;
      c.NombreInscrits[0] = kEleves;
      c.NombreRepasAPreparer[0] = kEleves;
      c.NombreRepasServis[0] = kEleves;
    });
    Courante = std::make_unique<services::product::TBaseCouranteDuService>(Base.get());
  }
  ~TJeu() {
    Courante.reset();
    Liste.Vider();
    Base->SetListeProxies(nullptr);
    Net.SetBaseXi(nullptr);
    platform::ReinitialiserContexteProcessus();
  }
  bool Juste() const {
    const sh::TypeControleDemiPension& c = *Base->XiControleDemiPension()->Lire(Controle);
    return Base->XiAbsenceRepas()->NombreArticles() == kEleves && c.NombreRepasAPreparer[0] == 0 &&
           c.NombreRepasServis[0] == 0;
  }
  void Vider() {
    for (const Cardinal n : Base->XiAbsenceRepas()->NumerosArticles()) Base->XiAbsenceRepas()->DetruireArticle(n);
    sh::TypeControleDemiPension c = *Base->XiControleDemiPension()->Lire(Controle);
    c.NombreRepasAPreparer[0] = kEleves;
    c.NombreRepasServis[0] = kEleves;
    Base->XiControleDemiPension()->ModifierArticle(Controle, c);
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  std::unique_ptr<services::product::TBaseCouranteDuService> Courante;
  core::TRef<TControleEcrit> Controleur;
  core::TCardinalDynArray Eleves;
  Cardinal Controle = 0;
};

template <class F>
void Mesurer(benchmark::State& AEtat, F&& APlanifier) {
  TJeu jeu;
  for (auto _ : AEtat) {
    for (const Cardinal e : jeu.Eleves) APlanifier(jeu, e);
    AEtat.PauseTiming();
    if (!jeu.Juste()) {
      AEtat.SkipWithError("a meal absence or a count is wrong");
      break;
    }
    jeu.Vider();
    AEtat.ResumeTiming();
  }
}

void BM_Bascule_Routine(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal AEleve) {
    AJeu.Base->XiEleve()->AccederParNumero(AEleve);
    business::people::BasculerEtatRepasEleveCourant(TypeGenreRepasEleve::RepasMidi, TypeEtatAbsenceRepas::EAR_Prevue,
                                                    kJour);
  });
}
BENCHMARK(BM_Bascule_Routine)->Unit(benchmark::kMicrosecond);

void BM_Bascule_CreerCSEtControle(benchmark::State& AEtat) {
  Mesurer(AEtat, [](TJeu& AJeu, Cardinal AEleve) {
    services::shared::TGardeTransaction garde(AJeu.Base->CreerTransaction(false));
    sl::TypeAbsenceRepas r;
    AJeu.Base->XiAbsenceRepas()->InitialiserArticle(r);
    r.NumeroEleve = AEleve;
    r.DateRepas = kJour;
    r.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = {TypeEtatAbsenceRepas::EAR_Prevue,
                                                           TypeEtatAbsenceRepas::EAR_Effective};
    AJeu.Base->XiAbsenceRepas()->CreerCS(r);
    sh::TypeControleDemiPension c = AJeu.Base->XiControleDemiPension()->Get(AJeu.Controle);
    --c.NombreRepasAPreparer[0];
    --c.NombreRepasServis[0];
    AJeu.Base->XiControleDemiPension()->ModifierCS(AJeu.Controle, c);
    garde.Commit();
  });
}
BENCHMARK(BM_Bascule_CreerCSEtControle)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
