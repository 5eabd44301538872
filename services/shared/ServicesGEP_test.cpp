// The national-import staging services over a whole shared base, their
// tables stored under their contract names; the link service of the
// subjects is a fake until its own service is built.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_Contrat.h"
#include "model/shared/TableQdr_DisciplineGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_MEFGEP.h"
#include "model/shared/TableQdr_MEFStat4GEP.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MatiereGEP.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_ProfesseurGEP.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/NetXi.h"
#include "services/shared/ImplServiceQdr_AlternanceGEP.h"
#include "services/shared/ImplServiceQdr_ConstanteGEP.h"
#include "services/shared/ImplServiceQdr_DisciplineGEP.h"
#include "services/shared/ImplServiceQdr_DivisionGEP.h"
#include "services/shared/ImplServiceQdr_GroupeGEP.h"
#include "services/shared/ImplServiceQdr_MEFGEP.h"
#include "services/shared/ImplServiceQdr_MEFStat4GEP.h"
#include "services/shared/ImplServiceQdr_MatiereGEP.h"
#include "services/shared/ImplServiceQdr_ModaliteGEP.h"
#include "services/shared/ProxyServiceLocal.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::services_gep_test {
namespace {

using objectdb::TypeOptionOperationTableau;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// The base, its stored tables and the list of services.
struct TCoteQdr {
  TCoteQdr() {
    Net.SetBaseXi(&Base);
    Persister(Base.XiAlternanceGEP(), u"AlternanceGEP");
    Persister(Base.XiConstanteGEP(), u"ConstanteGEP");
    Persister(Base.XiDisciplineGEP(), u"DisciplineGEP");
    Persister(Base.XiDivisionGEP(), u"DivisionGEP");
    Persister(Base.XiGroupeGEP(), u"GroupeGEP");
    Persister(Base.XiModaliteGEP(), u"ModaliteGEP");
    Persister(Base.XiMEFGEP(), u"MEFGEP");
    Persister(Base.XiMEFStat4GEP(), u"MEFStat4GEP");
    Persister(Base.XiMatiereGEP(), u"MatiereGEP");
    Persister(Base.XiProfesseurGEP(), u"ProfesseurGEP");
    Persister(Base.XiEtablissementBase(), u"EtablissementBase");
    Persister(Base.XiContrat(), u"Contrat");
    ms::TypeEtablissementBase e;
    e.Ident = Base.XiEtablissementBase()->GetIdentValide();
    principal = Base.XiEtablissementBase()->CreerArticle(e);
    ms::TypeContrat c;
    c.Ident = Base.XiContrat()->GetIdentValide();
    contratVide = Base.XiContrat()->CreerArticle(c);
    Base.XiContrat()->SetNumeroArticleVide(contratVide);
  }
  ~TCoteQdr() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  template <class X>
  void Persister(X* ATable, const String& ANom) {
    using T = typename X::TypeArticle;
    Net.AjouterNetDonneeMF(std::unique_ptr<objectdb::TCustomNetDonnee, core::TLibereur>(
        core::Creer<objectdb::TNetXiMonoFichierDirect<T>>(static_cast<core::IInterface*>(Net.InterfaceObjet()), &Base,
                                                          ATable, ANom)
            .release()));
  }
  template <class S>
  S& Creer() {
    auto s = CreerService<S>(&Liste, &Base, &Net);
    return *s;  // the registered proxy keeps it
  }
  template <class I>
  void Recenser(core::IInterface* AService) {
    auto proxy = core::CreerRef<TProxyServiceLocal>();
    proxy->SetServiceImpl(TRef<core::IInterface>(AService));
    Liste.SetProxy(I::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  Cardinal Division(Cardinal AEtablissement, bool APartie, const String& ANom) {
    ms::TypeDivisionGEP d;
    Base.XiDivisionGEP()->InitialiserArticle(d);
    d.Ident = Base.XiDivisionGEP()->GetIdentValide();
    d.NumeroEtablissementBase = AEtablissement;
    d.Partie = APartie;
    d.Nom = ANom;
    return Base.XiDivisionGEP()->CreerCS(d);
  }

  std::unique_ptr<model::queries::TBaseXiQdr> BasePossedee = model::queries::TBaseXiQdr::Creer(0);
  model::queries::TBaseXiQdr& Base = *BasePossedee;
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  Cardinal principal = 0, contratVide = 0;
};

// Records the deletions it carries out, in their order.
class TPersistanceNotee : public objectdb::IPersistanceXi {
 public:
  explicit TPersistanceNotee(objectdb::TXiClientServeur_& ATable) : FTable(ATable) {}
  Cardinal CreerArticle(void* ARecord) override { return FTable.CreerArticle_Untyped(ARecord); }
  void ModifierArticle(Cardinal ANumero, void* ARecord) override { FTable.ModifierArticle_Untyped(ANumero, ARecord); }
  void DetruireArticle(Cardinal ANumero) override {
    Detruits.push_back(ANumero);
    FTable.DetruireArticle(ANumero);
  }
  std::vector<Cardinal> Detruits;

 private:
  objectdb::TXiClientServeur_& FTable;
};

class ServicesGEP : public ::testing::Test {
 protected:
  TCoteQdr Q;
};

TEST_F(ServicesGEP, DivisionsAreDeletedFromTheLastInIndexOrder) {
  auto& service = Q.Creer<TServiceDivisionGEP>();
  ms::TypeEtablissementBase e;
  e.Ident = Q.Base.XiEtablissementBase()->GetIdentValide();
  e.Rang = ms::TypeRangEtablissement::Et_Secondaire;
  const Cardinal secondaire = Q.Base.XiEtablissementBase()->CreerArticle(e);
  std::vector<Cardinal> n(10, 0);
  // Rows 1 to 9; 2, 9 and 5 sort in that order: principal before secondary, whole before part, by name.
  const struct {
    Cardinal etablissement;
    bool partie;
    const char16_t* nom;
  } lignes[] = {{secondaire, true, u"Z1"}, {Q.principal, false, u"6A"}, {secondaire, true, u"Z3"},
                {secondaire, true, u"Z4"}, {secondaire, false, u"3B"}, {secondaire, true, u"Z6"},
                {secondaire, true, u"Z7"}, {secondaire, true, u"Z8"}, {Q.principal, true, u"6A"}};
  for (const auto& l : lignes) ASSERT_NE(Q.Division(l.etablissement, l.partie, l.nom), 0u);
  TPersistanceNotee notee(*Q.Base.XiDivisionGEP());
  objectdb::IPersistanceXi* avant = Q.Base.XiDivisionGEP()->GetPersistance();
  Q.Base.XiDivisionGEP()->SetPersistance(&notee);
  EXPECT_TRUE(core::essai::SansErreur(service.SupprimerTableau({5, 2, 9}, Annuler)));
  Q.Base.XiDivisionGEP()->SetPersistance(avant);
  EXPECT_EQ(notee.Detruits, (std::vector<Cardinal>{5, 9, 2}));
  EXPECT_EQ(Q.Base.XiDivisionGEP()->NombreArticles(), 6u);
}

TEST_F(ServicesGEP, AnImportedAlternationIsCreatedAsGivenAndItsNumeratorChangedAlone) {
  auto& service = Q.Creer<TServiceAlternanceGEP>();
  ms::TypeAlternanceGEP a;
  Q.Base.XiAlternanceGEP()->InitialiserArticle(a);
  a.Ident = Q.Base.XiAlternanceGEP()->GetIdentValide();
  a.Code = u"Q1";
  a.Numerateur = 1;
  a.LibelleCourt = u"Sem. A";
  Cardinal n = 0;
  service.CreerSurModele(reinterpret_cast<const model::contracts::TypeAlternanceGEP&>(a), n);
  ASSERT_NE(n, 0u);
  service.ModifierNumerateur(n, 2);
  const auto& lue = Q.Base.XiAlternanceGEP()->Get(n);
  EXPECT_EQ(lue.Numerateur, 2u);
  EXPECT_EQ(lue.Code, u"Q1");
  EXPECT_EQ(lue.LibelleCourt, u"Sem. A");
  EXPECT_ANY_THROW(service.ModifierNumerateur(n + 1, 3));  // no such row: nothing written
  EXPECT_EQ(Q.Base.XiAlternanceGEP()->NombreArticles(), 1u);
}

TEST_F(ServicesGEP, DivisionReferencesAreCheckedBeforeAnythingIsWritten) {
  auto& service = Q.Creer<TServiceDivisionGEP>();
  ms::TypeProfesseurGEP p;
  Q.Base.XiProfesseurGEP()->InitialiserArticle(p);
  p.Ident = Q.Base.XiProfesseurGEP()->GetIdentValide();
  p.NumeroIndividu = u"0001";
  const Cardinal prof = Q.Base.XiProfesseurGEP()->CreerCS(p);
  const Cardinal d = Q.Division(Q.principal, false, u"6A");
  service.ModifierProfesseurGEP(d, prof);
  EXPECT_EQ(Q.Base.XiDivisionGEP()->Get(d).NumeroProfPrincipal, prof);
  service.ModifierProfesseurGEP(d, 0);
  EXPECT_EQ(Q.Base.XiDivisionGEP()->Get(d).NumeroProfPrincipal, 0u) << "0 clears the main teacher";
  EXPECT_THROW(service.ModifierProfesseurGEP(d, 42), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(service.ModifierEtablissementBase(d, 0), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Q.Base.XiDivisionGEP()->Get(d).NumeroEtablissementBase, Q.principal) << "nothing written";
  EXPECT_THROW(service.ModifierContrat(d, 77), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(service.Supprimer(99), objectdb::EExceptionArticleInexistant);
}

TEST_F(ServicesGEP, CreationsCutTextsToTheirCapacity) {
  Cardinal n = 0;
  Q.Creer<TServiceDisciplineGEP>().Creer(u"L1300ABC", n);
  EXPECT_EQ(Q.Base.XiDisciplineGEP()->Get(n).Nom.VersChaine(), u"L1300");
  Q.Creer<TServiceGroupeGEP>().Creer(Q.principal, u"GROUPE-ALLEMAND-LV2", n);
  EXPECT_EQ(Q.Base.XiGroupeGEP()->Get(n).Nom.VersChaine(), u"GROUPE-ALLEMAND-");
  EXPECT_EQ(Q.Base.XiGroupeGEP()->Get(n).NumeroContrat, Q.contratVide);
  auto& mefs = Q.Creer<TServiceMEFGEP>();
  ms::TypeMEFGEP m;
  mefs.CreerSurModele(reinterpret_cast<const mc::TypeMEFGEP&>(m), n);
  mefs.ModifierLibelle(n, u"2NDEGTX");
  EXPECT_EQ(Q.Base.XiMEFGEP()->Get(n).Libelle.VersChaine(), u"2NDEGT");
  EXPECT_THROW(mefs.ModifierMEFStat4(n, 5), objectdb::EExceptionXi) << "no such group";
}

TEST_F(ServicesGEP, TheTransferMarksEveryModalityInOneTransaction) {
  auto& service = Q.Creer<TServiceModaliteGEP>();
  EXPECT_NO_THROW(service.TransfererVersZkT()) << "no modality: an empty transaction committed";
  EXPECT_EQ(Q.Base.XiModaliteGEP()->NombreArticles(), 0u);
  Cardinal a = 0, b = 0;
  service.Creer(u"CO", a);
  service.Creer(u"GR", b);
  service.TransfererVersZkT();
  EXPECT_TRUE(Q.Base.XiModaliteGEP()->Get(a).Traite);
  EXPECT_TRUE(Q.Base.XiModaliteGEP()->Get(b).Traite);
}

TEST_F(ServicesGEP, DeletingAStatisticalGroupDetachesItsMEFRows) {
  auto& groupes = Q.Creer<TServiceMEFStat4GEP>();
  auto& mefs = Q.Creer<TServiceMEFGEP>();
  Cardinal g = 0, autre = 0;
  groupes.Creer(u"21110", g);
  groupes.Creer(u"2112", autre);
  EXPECT_EQ(Q.Base.XiMEFStat4GEP()->Get(g).Code.VersChaine(), u"2111");
  std::vector<Cardinal> rattaches;
  for (Cardinal groupe : {g, g, autre}) {
    ms::TypeMEFGEP m;
    m.NumeroMEFStat4 = groupe;
    Cardinal n = 0;
    mefs.CreerSurModele(reinterpret_cast<const mc::TypeMEFGEP&>(m), n);
    rattaches.push_back(n);
  }
  groupes.Supprimer(g);
  EXPECT_FALSE(Q.Base.XiMEFStat4GEP()->Existe(g));
  EXPECT_EQ(Q.Base.XiMEFGEP()->Get(rattaches[0]).NumeroMEFStat4, 0u);
  EXPECT_EQ(Q.Base.XiMEFGEP()->Get(rattaches[1]).NumeroMEFStat4, 0u);
  EXPECT_EQ(Q.Base.XiMEFGEP()->Get(rattaches[2]).NumeroMEFStat4, autre);
  EXPECT_THROW(groupes.Supprimer(0), objectdb::EExceptionArticleInexistant);
}

// Notes which array operation the subject service asks for.
class TFauxLiensMatiereGEP : public core::TObjetInterfacable, public virtual mc::IServiceRelationMatiereMatiereGEP {
 public:
  TFauxLiensMatiereGEP() : core::TObjetInterfacable(false) {}
  void CreerSurModele(const mc::TypeRelationMatiereMatiereGEP&, Cardinal&) override { Appels.push_back(u"?"); }
  void Creer(Cardinal, Cardinal, const String&, const String&, Cardinal&) override { Appels.push_back(u"?"); }
  void DeferencerGEP(Cardinal) override { Appels.push_back(u"?"); }
  TRef<core::IResultat> DeferencerGEPTableau(const core::TCardinalDynArray& ALiens, TypeOptionOperationTableau) override {
    Appels.push_back(u"DeferencerGEPTableau");
    Liens = ALiens;
    return {};
  }
  void Supprimer(Cardinal) override { Appels.push_back(u"?"); }
  TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ALiens, TypeOptionOperationTableau) override {
    Appels.push_back(u"SupprimerTableau");
    Liens = ALiens;
    return {};
  }
  std::vector<String> Appels;
  core::TCardinalDynArray Liens;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationMatiereMatiereGEP>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(ServicesGEP, DeletingANationalSubjectDeletesOrDetachesItsLinks) {
  TFauxLiensMatiereGEP liens;
  // The fake lives on this frame: its registration goes before it does.
  struct TRetrait {
    TCoteQdr& Q;
    ~TRetrait() { Q.Liste.Vider(); }
  } retrait{Q};
  Q.Recenser<mc::IServiceRelationMatiereMatiereGEP>(static_cast<mc::IServiceRelationMatiereMatiereGEP*>(&liens));
  auto& service = Q.Creer<TServiceMatiereGEP>();
  ms::TypeMatiere base;
  base.Ident = Q.Base.XiMatiere()->GetIdentValide();
  const Cardinal matiere = Q.Base.XiMatiere()->CreerArticle(base);
  for (bool supprimer : {false, true}) {
    SCOPED_TRACE(supprimer);
    liens.Appels.clear();
    ms::TypeMatiereGEP g;
    Q.Base.XiMatiereGEP()->InitialiserArticle(g);
    Cardinal n = 0;
    service.CreerSurModele(reinterpret_cast<const mc::TypeMatiereGEP&>(g), n);
    ms::TypeRelationMatiereMatiereGEP r;
    r.Ident = Q.Base.XiRelationMatiereMatiereGEP()->GetIdentValide();
    r.NumeroMatiere = matiere;
    r.NumeroMatiereGEP = n;
    const Cardinal lien = Q.Base.XiRelationMatiereMatiereGEP()->CreerArticle(r);
    // The fake detaches nothing: the link goes before the national row can.
    Q.Base.XiRelationMatiereMatiereGEP()->DetruireArticle(lien);
    EXPECT_NO_THROW(service.Supprimer(n, supprimer));
    EXPECT_TRUE(liens.Appels.empty()) << "no link left: no call";
    service.CreerSurModele(reinterpret_cast<const mc::TypeMatiereGEP&>(g), n);
    r.NumeroMatiereGEP = n;
    const Cardinal lie = Q.Base.XiRelationMatiereMatiereGEP()->CreerArticle(r);
    EXPECT_THROW(service.Supprimer(n, supprimer), objectdb::EExceptionXi) << "still referenced: rolled back";
    EXPECT_EQ(liens.Appels, (std::vector<String>{supprimer ? u"SupprimerTableau" : u"DeferencerGEPTableau"}));
    EXPECT_EQ(liens.Liens, (core::TCardinalDynArray{lie}));
    EXPECT_TRUE(Q.Base.XiMatiereGEP()->Existe(n));
    Q.Base.XiRelationMatiereMatiereGEP()->DetruireArticle(lie);
    Q.Base.XiMatiereGEP()->DetruireArticle(n);
  }
}

TEST(RegistreServicesGEP, TheStagingServicesAreBuilt) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceConstanteGEP", u"TServiceDisciplineGEP", u"TServiceDivisionGEP",
                            u"TServiceGroupeGEP", u"TServiceMatiereGEP", u"TServiceMEFGEP", u"TServiceMEFStat4GEP",
                            u"TServiceModaliteGEP"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
}

}  // namespace
}  // namespace services::shared::services_gep_test
