// The MEF service over a whole product base (its students and links are
// product tables); the link and student services are fakes until they are
// built.
#include "services/shared/ImplServiceQdr_MEF.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_MEF.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_Niveau.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/FauxServiceEleve_test.h"
#include "services/shared/ProxyServiceLocal.h"

namespace services::shared::impl_service_qdr_mef_test {
namespace {

namespace ma = model::assessment;
using objectdb::TypeOptionOperationTableau;

// Notes the links it is asked to delete, and deletes them.
class TFauxLiensMatiereMEF : public core::TObjetInterfacable, public virtual mc::IServiceRelationMatiereMEF {
 public:
  explicit TFauxLiensMatiereMEF(ma::TXiRelationMatiereMEF& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  TRef<core::IResultat> CreerSurModele(const mc::TypeRelationMatiereMEF&, Cardinal&) override { return Refus(); }
  TRef<core::IResultat> Creer(Cardinal, Cardinal, mc::TypeModaliteDElection, Cardinal&) override { return Refus(); }
  TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Supprimes.push_back(ANumero);
    FTable.DetruireCS(ANumero);
    return {};
  }
  std::vector<Cardinal> Supprimes;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationMatiereMEF>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  static TRef<core::IResultat> Refus() { throw std::logic_error("not expected"); }
  ma::TXiRelationMatiereMEF& FTable;
};

class ServiceMEF : public ::testing::Test {
 protected:
  void SetUp() override {
    Net.SetBaseXi(Base.get());
    Persister(Base->XiMEF(), u"MEF");
    Persister(Base->XiNiveau(), u"Niveau");
    Persister(Base->XiMEFGEP(), u"MEFGEP");
    Recenser<mc::IServiceRelationMatiereMEF>(static_cast<mc::IServiceRelationMatiereMEF*>(&Liens));
    Recenser<mc::IServiceEleve>(static_cast<mc::IServiceEleve*>(&Eleves));
    Eleves.Ecrire = [this](Cardinal ANumero, const ma::TypeEleve& AEleve) {
      ma::TypeEleve e = AEleve;
      Base->XiEleve()->ModifierCS(ANumero, e);
    };
    Service = &*CreerService<TServiceMEF>(&Liste, Base.get(), &Net);
    Service->Creer(u"2111", u"", u"2NDE", u"Seconde", false, mef);
    Service->Creer(u"2112", u"", u"1ERE", u"Première", false, autre);
  }
  void TearDown() override {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class X>
  void Persister(X* ATable, const String& ANom) {
    using T = typename X::TypeArticle;
    Net.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<objectdb::TNetXiMonoFichierDirect<T>>(static_cast<core::IInterface*>(Net.InterfaceObjet()),
                                                          Base.get(), ATable, ANom)
            .release()));
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<TProxyServiceLocal>();
    proxy->SetServiceImpl(TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  Cardinal Eleve(Cardinal APrecedent, Cardinal AEnCours) {
    ma::TypeEleve e;
    e.Ident = Base->XiEleve()->GetIdentValide();
    e.InfoAnnees[ma::TypeGenreAnnee::IA_Precedente].NumeroMEF = APrecedent;
    e.InfoAnnees[ma::TypeGenreAnnee::IA_Encours].NumeroMEF = AEnCours;
    return Base->XiEleve()->CreerArticle(e);
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TFauxLiensMatiereMEF Liens{*Base->XiRelationMatiereMEF()};
  mc::essai::TFauxServiceEleve Eleves;
  TServiceMEF* Service = nullptr;
  Cardinal mef = 0, autre = 0;
};

TEST_F(ServiceMEF, TheLevelIsClearedByZeroAndAnAbsentLevelRaisesFirst) {
  ms::TypeNiveau n;
  n.Ident = Base->XiNiveau()->GetIdentValide();
  const Cardinal niveau = Base->XiNiveau()->CreerArticle(n);
  Service->ModifierNiveau(mef, niveau);
  EXPECT_EQ(Base->XiMEF()->Get(mef).NumeroNiveau, niveau);
  EXPECT_THROW(Service->ModifierNiveau(mef, 99), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Base->XiMEF()->Get(mef).NumeroNiveau, niveau) << "nothing changed";
  Service->ModifierNiveau(mef, 0);
  EXPECT_EQ(Base->XiMEF()->Get(mef).NumeroNiveau, 0u);
}

TEST_F(ServiceMEF, DeletingClearsTheStudentsYearsAndDeletesTheSubjectLinks) {
  const Cardinal ancien = Eleve(mef, autre);  // previous year only
  Eleve(autre, autre);
  ma::TypeRelationMatiereMEF l;
  l.Ident = Base->XiRelationMatiereMEF()->GetIdentValide();
  l.NumeroMEF = mef;
  const Cardinal lien = Base->XiRelationMatiereMEF()->CreerArticle(l);
  l.Ident = Base->XiRelationMatiereMEF()->GetIdentValide();
  l.NumeroMEF = autre;
  Base->XiRelationMatiereMEF()->CreerArticle(l);

  Service->Supprimer(mef);
  EXPECT_FALSE(Base->XiMEF()->Existe(mef));
  EXPECT_EQ(Liens.Supprimes, (std::vector<Cardinal>{lien}));
  ASSERT_EQ(Eleves.Modifications.size(), 1u) << "one Modifier of the student service";
  EXPECT_EQ(Eleves.Modifications[0].first, ancien);
  const ma::TypeInfoAnnees& annees = Eleves.Modifications[0].second.InfoAnnees;
  EXPECT_EQ(annees[ma::TypeGenreAnnee::IA_Precedente].NumeroMEF, 0u);
  EXPECT_EQ(annees[ma::TypeGenreAnnee::IA_Encours].NumeroMEF, autre) << "the current year kept";
  EXPECT_THROW(Service->Supprimer(0), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServiceMEF, AFailingCascadeRollsTheDeletionBack) {
  Eleve(mef, mef);
  // A subject link and no link service to delete it: nothing of the deletion stays.
  ma::TypeRelationMatiereMEF l;
  l.Ident = Base->XiRelationMatiereMEF()->GetIdentValide();
  l.NumeroMEF = mef;
  Base->XiRelationMatiereMEF()->CreerArticle(l);
  Liste.Vider();
  Recenser<mc::IServiceEleve>(static_cast<mc::IServiceEleve*>(&Eleves));
  Service = &*CreerService<TServiceMEF>(&Liste, Base.get(), &Net);
  EXPECT_ANY_THROW(Service->Supprimer(mef)) << "no link service in the list";
  EXPECT_TRUE(Base->XiMEF()->Existe(mef));
  EXPECT_TRUE(Eleves.Modifications.empty());
}

}  // namespace
}  // namespace services::shared::impl_service_qdr_mef_test
