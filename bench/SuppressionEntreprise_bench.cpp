// Deleting a company with 10 offers, 100 internships (each with two tutors
// and three follow-ups) and 20 tutors through the company's service, which
// cascades through the offers', internships', links', follow-ups' and
// tutors' services in one transaction, beside the same rows destroyed by
// hand with DetruireCS alone, in one transaction.
// The letters', SMS', statistics' and news services are null services: the
// school has no sent letter, statistics row or news for these rows.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/ObjetInterfacable.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/contracts/ServicesNuls.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/product/ImplServiceVlq_Entreprise.h"
#include "services/product/ImplServiceVlq_MaitreDeStage.h"
#include "services/product/ImplServiceVlq_Stage.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/TablesPersistees_test.h"

namespace {

using core::Cardinal;
namespace mc = model::contracts;
namespace sl = model::schoollife;

constexpr int kOffres = 10, kStages = 100, kMaitres = 20, kSuivis = 3;

// The services of other work the deletion tells, doing nothing.
class TServicesNuls : public core::TObjetInterfacable,
                      public mc::TServiceLettreEnvoyeeQdrNul,
                      public mc::TServiceSMSEnvoyeQdrNul,
                      public mc::TServiceStatsUtilisateurInternetNul,
                      public mc::TServiceInternetRelationActualitePublicNul {
 public:
  TServicesNuls() : core::TObjetInterfacable(true) {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceLettreEnvoyeeQdr>(this, AIID, AObjet) || Offrir<mc::IServiceSMSEnvoyeQdr>(this, AIID, AObjet) ||
           Offrir<mc::IServiceStatsUtilisateurInternet>(this, AIID, AObjet) ||
           Offrir<mc::IServiceInternetRelationActualitePublic>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

template <class X>
Cardinal Creer(X* ATable, auto ARemplir) {
  typename X::TypeArticle a{};
  ATable->InitialiserArticle(a);
  a.Ident = ATable->GetIdentValide();
  ARemplir(a);
  return ATable->CreerArticle(a);
}

struct TJeu {
  TJeu() {
    using services::shared::essai::Persister;
    auto& b = *Base;
    Net.SetBaseXi(Base.get());
    Persister(Net, Base.get(), b.XiEntreprise(), u"Entreprise");
    Persister(Net, Base.get(), b.XiOffreDeStage(), u"OffreDeStage");
    Persister(Net, Base.get(), b.XiMaitreDeStage(), u"MaitreDeStage");
    Persister(Net, Base.get(), b.XiStage(), u"Stage");
    Persister(Net, Base.get(), b.XiRelationStageMaitreDeStage(), u"RelationStageMaitreDeStage");
    Persister(Net, Base.get(), b.XiRelationStageProfesseur(), u"RelationStageProfesseur");
    Persister(Net, Base.get(), b.XiSuiviStage(), u"SuiviStage");
    using services::shared::CreerService;
    CreerService<services::product::TServiceEntreprise>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceOffreDeStage>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceMaitreDeStage>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceStage>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceSuiviStage>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceRelationStageMaitreDeStage>(&Liste, Base.get(), &Net);
    CreerService<services::product::TServiceRelationStageProfesseur>(&Liste, Base.get(), &Net);
    auto nuls = core::CreerRef<TServicesNuls>();
    for (const core::TGUID& g : {mc::IServiceLettreEnvoyeeQdr::IID, mc::IServiceSMSEnvoyeQdr::IID,
                                 mc::IServiceStatsUtilisateurInternet::IID, mc::IServiceInternetRelationActualitePublic::IID}) {
      auto proxy = core::CreerRef<services::shared::TProxyServiceLocal>();
      proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(nuls.Get())));
      Liste.SetProxy(g, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    }
    Service = mc::Acceder<mc::IServiceEntreprise>(Liste);
    Type = Creer(b.XiTypeDeStage(), [](sl::TypeTypeDeStage& t) { t.Libelle = u"Observation"; });
    Session = Creer(b.XiSessionDeStage(), [&](sl::TypeSessionDeStage& s) {
      s.Libelle = u"Février";
      s.NumeroTypeDeStage = Type;
    });
    Sujet = Creer(b.XiSujetDeStage(), [](model::shared::TypeSujetDeStage& s) { s.Libelle = u"Accueil"; });
    Objet = Creer(b.XiObjetDossier(), [](model::shared::TypeObjetDossier& o) { o.Libelle = u"Visite"; });
    Eleve = Creer(b.XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"Durand"; });
  }
  ~TJeu() {
    Service = {};
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  void Remplir() {
    auto& b = *Base;
    Numero = Creer(b.XiEntreprise(), [](sl::TypeEntreprise& e) { e.RaisonSociale = u"Garage"; });
    Cardinal maitres[kMaitres];
    for (int i = 0; i < kMaitres; ++i)
      maitres[i] = Creer(b.XiMaitreDeStage(), [&](sl::TypeMaitreDeStage& m) {
        m.NumeroEntreprise = Numero;
        m.Nom = u"Tuteur" + core::String(1, static_cast<char16_t>(u'A' + i));
      });
    Cardinal offres[kOffres];
    for (int i = 0; i < kOffres; ++i)
      offres[i] = Creer(b.XiOffreDeStage(), [&](sl::TypeOffreDeStage& o) {
        o.NumeroEntreprise = Numero;
        o.NumeroTypeDeStage = Type;
        o.NumeroSujetDeStage = Sujet;
      });
    for (int i = 0; i < kStages; ++i) {
      const Cardinal s = Creer(b.XiStage(), [&](sl::TypeStage& st) {
        st.NumeroEleve = Eleve;
        st.NumeroSessionDeStage = Session;
        st.NumeroEntreprise = Numero;
        st.NumeroOffreDeStage = offres[i % kOffres];
        st.NumeroSujetDeStage = Sujet;
      });
      for (int k = 0; k < 2; ++k)
        Creer(b.XiRelationStageMaitreDeStage(), [&](sl::TypeRelationStageMaitreDeStage& r) {
          r.NumeroStage = s;
          r.NumeroMaitreDeStage = maitres[(i + k) % kMaitres];
        });
      for (int k = 0; k < kSuivis; ++k)
        Creer(b.XiSuiviStage(), [&](sl::TypeSuiviStage& r) {
          r.NumeroStage = s;
          r.NumeroObjetDossier = Objet;
          r.Date = 46000 + k;
        });
    }
  }
  bool Rempli() const {
    auto& b = *Base;
    return b.XiEntreprise()->NombreArticles() == 1 && b.XiOffreDeStage()->NombreArticles() == kOffres &&
           b.XiStage()->NombreArticles() == kStages && b.XiMaitreDeStage()->NombreArticles() == kMaitres &&
           b.XiRelationStageMaitreDeStage()->NombreArticles() == 2 * kStages &&
           b.XiSuiviStage()->NombreArticles() == kSuivis * kStages;
  }
  bool Vide() const {
    auto& b = *Base;
    return b.XiEntreprise()->NombreArticles() == 0 && b.XiOffreDeStage()->NombreArticles() == 0 &&
           b.XiStage()->NombreArticles() == 0 && b.XiMaitreDeStage()->NombreArticles() == 0 &&
           b.XiRelationStageMaitreDeStage()->NombreArticles() == 0 && b.XiSuiviStage()->NombreArticles() == 0;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  core::TRef<mc::IServiceEntreprise> Service;
  Cardinal Type = 0, Session = 0, Sujet = 0, Objet = 0, Eleve = 0, Numero = 0;
};

// Times ASupprimer over a fresh company each iteration, the set checked
// before and the tables checked empty after, both untimed.
template <class F>
void Mesurer(benchmark::State& AEtat, TJeu& AJeu, F&& ASupprimer) {
  for (auto _ : AEtat) {
    AEtat.PauseTiming();
    AJeu.Remplir();
    if (!AJeu.Rempli()) {
      AEtat.SkipWithError("the company's rows were not made whole");
      break;
    }
    AEtat.ResumeTiming();
    ASupprimer();
    AEtat.PauseTiming();
    if (!AJeu.Vide()) {
      AEtat.SkipWithError("a row of the company is left");
      break;
    }
    AEtat.ResumeTiming();
  }
}

void BM_SupprimerEntreprise_Service(benchmark::State& AEtat) {
  TJeu jeu;
  Mesurer(AEtat, jeu, [&] { core::LeverSiErreur(jeu.Service->Supprimer(jeu.Numero)); });
}
BENCHMARK(BM_SupprimerEntreprise_Service)->Unit(benchmark::kMicrosecond);

// Only DetruireCS, in an order that leaves no row naming a destroyed one:
// each internship's tutor links, teacher links and follow-ups, the
// internship, then the offers, the tutors and the company.
void BM_SupprimerEntreprise_Manuel(benchmark::State& AEtat) {
  TJeu jeu;
  auto& b = *jeu.Base;
  Mesurer(AEtat, jeu, [&] {
    const Cardinal e = jeu.Numero;
    services::shared::TGardeTransaction garde(b.CreerTransaction(false));
    for (const Cardinal s : b.XiStage()->NumerosArticlesDEntrepriseNumero(e)) {
      for (const Cardinal r : b.XiRelationStageMaitreDeStage()->NumerosArticlesDeStageNumero(s))
        b.XiRelationStageMaitreDeStage()->DetruireCS(r);
      for (const Cardinal r : b.XiRelationStageProfesseur()->NumerosArticlesDeStageNumero(s))
        b.XiRelationStageProfesseur()->DetruireCS(r);
      for (const Cardinal r : b.XiSuiviStage()->NumerosArticlesDeStageNumero(s)) b.XiSuiviStage()->DetruireCS(r);
      b.XiStage()->DetruireCS(s);
    }
    for (const Cardinal o : b.XiOffreDeStage()->NumerosArticlesDEntrepriseNumero(e)) b.XiOffreDeStage()->DetruireCS(o);
    for (const Cardinal m : b.XiMaitreDeStage()->NumerosArticlesDEntrepriseNumero(e)) b.XiMaitreDeStage()->DetruireCS(m);
    b.XiEntreprise()->DetruireCS(e);
    garde.Commit();
  });
}
BENCHMARK(BM_SupprimerEntreprise_Manuel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
