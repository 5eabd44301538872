// The establishments' services: the contact row made on the first contact
// field and kept by the whole-record change, the deletion's steps in their
// order and its rollback (the product services are fakes, the contact
// service real), the local check before a deletion, and the base's own
// establishments linked by national code.
#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_EtablissementBase.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Zone.h"
#include "services/shared/EssaiPersonnes_test.h"
#include "services/shared/ImplServiceQdr_Etablissement.h"
#include "services/shared/ImplServiceQdr_EtablissementBase.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai::impl_service_qdr_etablissement_test {
namespace {

using ::testing::ElementsAre;
namespace as = model::assessment;
namespace sl = model::schoollife;

std::string N(Cardinal A) { return std::to_string(A); }

class TEssaiEtablissements : public TEssaiPersonnes {
 protected:
  TEssaiEtablissements() {
    Persister(Net, Base.get(), Base->XiEtablissement(), u"Etablissement");
    Persister(Net, Base.get(), Base->XiEtablissementBase(), u"EtablissementBase");
    Persister(Net, Base.get(), Base->XiGenreEtablissement(), u"GenreEtablissement");
    Persister(Net, Base.get(), Base->XiZone(), u"Zone");
    Etablissements = CreerService<TServiceEtablissement>(&Liste, Base.get(), &Net).Get();
    EtablissementsBase = CreerService<TServiceEtablissementBase>(&Liste, Base.get(), &Net).Get();
  }

  Cardinal Etablissement(const String& ANom, const String& ARNE = String()) {
    return Ligne(Base->XiEtablissement(), [&](sh::TypeEtablissement& e) {
      e.Nom = ANom;
      e.NumeroRNE = ARNE;
    });
  }
  Cardinal Eleve(Cardinal ADernier) {
    return Ligne(Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Nom = Nom(u"ELEVE");
      e.DernierEtablissement = ADernier;
    });
  }
  const sh::TypeCoordonnees& ContactDe(Cardinal AEtablissement) {
    return *Base->XiCoordonnees()->Lire(Base->XiEtablissement()->Get(AEtablissement).NumeroCoordonnees);
  }
  IServiceEtablissementLocal* Locale() {
    return core::Interroger<IServiceEtablissementLocal>(Liste.GetService(IServiceEtablissementLocal::IID)).Get();
  }
  // Fakes of the deletion's product services, the students' and history's
  // changing the base as the real ones would.
  void RecenserFauxSuppression() {
    // The relation services delete their rows as the server would.
    Faux.Recenser<mc::IServiceRelationOrientationEtablissement>().Reaction = [&](const std::string&, void* const* A) {
      Base->XiRelationOrientationEtablissement()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceRelationSpecialiteEtablissement>().Reaction = [&](const std::string&, void* const* A) {
      Base->XiRelationSpecialiteEtablissement()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
    Faux.Recenser<mc::IServiceRelationOptionEtablissement>().Reaction = [&](const std::string&, void* const* A) {
      for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1]))
        Base->XiRelationOptionEtablissement()->DetruireCS(n);
    };
    Faux.Recenser<mc::IServiceRelationEtablissementLV1>();
    Faux.Recenser<mc::IServiceOrientationEleve>();
    Faux.Recenser<mc::IServiceEleve>().Reaction = [&](const std::string&, void* const* A) {
      const Cardinal e = *static_cast<const Cardinal*>(A[1]);
      auto x = Base->XiEleve()->Get(e);
      x.DernierEtablissement = *static_cast<const Cardinal*>(A[2]);
      Base->XiEleve()->ModifierCS(e, x);
    };
    Historiques = &Faux.Recenser<mc::IServiceHistorique>();
    Historiques->Reaction = [&](const std::string&, void* const* A) {
      Base->XiHistorique()->DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
  }

  TServiceEtablissement* Etablissements = nullptr;
  TServiceEtablissementBase* EtablissementsBase = nullptr;
  TFauxService* Historiques = nullptr;
};

TEST_F(TEssaiEtablissements, TheFirstContactFieldMakesTheRowAndLaterOnesChangeIt) {
  const Cardinal e = Etablissement(u"PASTEUR");
  EXPECT_FALSE(Etablissements->ModifierTelScolarite(e, u"0601020304"));
  const Cardinal contact = Base->XiEtablissement()->Get(e).NumeroCoordonnees;
  ASSERT_NE(contact, 0u);
  EXPECT_EQ(String(ContactDe(e).TelephonePortable.Numero), u"0601020304");
  EXPECT_EQ(String(ContactDe(e).TelephonePortable.Indicatif), u"");
  EXPECT_TRUE(ContactDe(e).CourrierPapierAutorise);  // as the contact table starts a row

  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierAdresse1(e, u"1 RUE HAUTE")));
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierFax(e, u"0102")));
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierTelSecretariat(e, u"0103")));
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierPays(e, 0)));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, contact);
  EXPECT_EQ(Base->XiCoordonnees()->NombreArticles(), 1u);
  EXPECT_EQ(String(ContactDe(e).Adresse1), u"1 RUE HAUTE");
  EXPECT_EQ(String(ContactDe(e).AutreTelephone), u"0102");
  EXPECT_EQ(String(ContactDe(e).TelephoneFixe), u"0103");
  EXPECT_EQ(String(ContactDe(e).TelephonePortable.Numero), u"0601020304");

  model::queries::TypeCoordonneesEtablissement tout;
  tout.CodePostal = u"69000";
  tout.TelScolarite = u"0799";
  tout.EMail = u"ce@ecole.fr";
  tout.SiteInternet = u"ecole.fr";
  EXPECT_FALSE(Etablissements->ModifierCoordonnees(e, Contrat<mc::TypeCoordonneesEtablissement>(tout)));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, contact);
  EXPECT_EQ(String(ContactDe(e).Adresse1), u"");
  EXPECT_EQ(String(ContactDe(e).CodePostal), u"69000");
  EXPECT_EQ(String(ContactDe(e).TelephonePortable.Numero), u"0799");
  EXPECT_EQ(String(ContactDe(e).EMail), u"ce@ecole.fr");
  EXPECT_EQ(String(ContactDe(e).SiteInternet), u"ecole.fr");

  // Another establishment's whole record makes its own row.
  const Cardinal autre = Etablissement(u"CURIE");
  ASSERT_TRUE(core::essai::SansErreur(
      Etablissements->ModifierCoordonnees(autre, Contrat<mc::TypeCoordonneesEtablissement>(tout))));
  EXPECT_NE(Base->XiEtablissement()->Get(autre).NumeroCoordonnees, contact);
  EXPECT_EQ(String(ContactDe(autre).CodePostal), u"69000");
  EXPECT_ANY_THROW(core::IgnorerResultat(Etablissements->ModifierAdresse1(999, u"X"), u"it raises"));
  EXPECT_EQ(Base->XiCoordonnees()->NombreArticles(), 2u);
}

TEST_F(TEssaiEtablissements, WholeRecordsNeverChooseTheContactRow) {
  sh::TypeEtablissement modele;
  modele.Nom = u"PASTEUR";
  modele.NumeroCoordonnees = Contact();
  Cardinal e = 0;
  EXPECT_FALSE(Etablissements->CreerSurModele(Contrat<mc::TypeEtablissement>(modele), e));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, 0u);
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierEmail(e, u"a@b.fr")));
  const Cardinal stocke = Base->XiEtablissement()->Get(e).NumeroCoordonnees;
  modele.Nom = u"PASTEUR II";
  modele.NumeroCoordonnees = Contact();
  EXPECT_FALSE(Etablissements->ModifierSurModele(e, Contrat<mc::TypeEtablissement>(modele)));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, stocke);
  EXPECT_EQ(String(Base->XiEtablissement()->Get(e).Nom), u"PASTEUR II");

  sh::TypeUtilisationsEtablissement usage{sh::TypeUtilisationEtablissement::UE_Accueil};
  Cardinal f = 0;
  ASSERT_TRUE(core::essai::SansErreur(
      Etablissements->Creer(u"CURIE", u"0690001A", Contrat<mc::TypeUtilisationsEtablissement>(usage), f)));
  EXPECT_EQ(String(Base->XiEtablissement()->Get(f).NumeroRNE), u"0690001A");
  EXPECT_EQ(Base->XiEtablissement()->Get(f).Utilisation, usage);
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierStatut(
      f, static_cast<mc::TypeStatutEtablissement>(sh::TypeStatutEtablissement::SE_Prive))));
  EXPECT_EQ(Base->XiEtablissement()->Get(f).Statut, sh::TypeStatutEtablissement::SE_Prive);
}

TEST_F(TEssaiEtablissements, DeletingRunsItsStepsInOrderAndClearsItsStudents) {
  const Cardinal e = Etablissement(u"PASTEUR"), autre = Etablissement(u"CURIE");
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierAdresse1(e, u"1 RUE HAUTE")));
  const Cardinal contact = Base->XiEtablissement()->Get(e).NumeroCoordonnees;
  const Cardinal a = Eleve(e), b = Eleve(e), c = Eleve(autre);
  const Cardinal h1 = Ligne(Base->XiHistorique(), [&](as::TypeHistorique& h) { h.NumeroEtablissement = e; });
  const Cardinal h2 = Ligne(Base->XiHistorique(), [&](as::TypeHistorique& h) {
    h.NumeroEtablissement = e;
    h.Annee = 1;  // another row of the unique index
  });
  const Cardinal ro = Ligne(Base->XiRelationOrientationEtablissement(),
                            [&](sl::TypeRelationOrientationEtablissement& r) { r.NumeroEtablissement = e; });
  const Cardinal rs = Ligne(Base->XiRelationSpecialiteEtablissement(),
                            [&](sl::TypeRelationSpecialiteEtablissement& r) { r.NumeroEtablissement = e; });
  const Cardinal rp = Ligne(Base->XiRelationOptionEtablissement(),
                            [&](sl::TypeRelationOptionEtablissement& r) { r.NumeroEtablissement = e; });
  const Cardinal v = Ligne(Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& x) {
    x.NumeroEtablissement = e;
    x.NumeroOption = 7;
  });
  RecenserFauxSuppression();
  sl::TypeOrientationEleve recu;
  Faux.Recenser<mc::IServiceOrientationEleve>().Reaction = [&](const std::string&, void* const* A) {
    recu = *static_cast<const sl::TypeOrientationEleve*>(A[2]);
    Base->XiOrientationEleve()->ModifierArticle(*static_cast<const Cardinal*>(A[1]), recu);
  };

  EXPECT_FALSE(Etablissements->Supprimer(e));
  EXPECT_FALSE(Base->XiEtablissement()->Existe(e));
  EXPECT_FALSE(Base->XiCoordonnees()->Existe(contact));
  EXPECT_EQ(Base->XiEleve()->Get(a).DernierEtablissement, 0u);
  EXPECT_EQ(Base->XiEleve()->Get(b).DernierEtablissement, 0u);
  EXPECT_EQ(Base->XiEleve()->Get(c).DernierEtablissement, autre);
  EXPECT_FALSE(Base->XiHistorique()->Existe(h1));
  EXPECT_FALSE(Base->XiHistorique()->Existe(h2));
  EXPECT_EQ(recu.NumeroEtablissement, 0u);
  EXPECT_EQ(recu.NumeroOption, 7u);
  EXPECT_THAT(Faux.Journal,
              ElementsAre("RelationOrientationEtablissement.Supprimer(" + N(ro) + ")",
                          "RelationSpecialiteEtablissement.Supprimer(" + N(rs) + ")",
                          "RelationOptionEtablissement.SupprimerTableau([" + N(rp) + "],_)",
                          "OrientationEleve.Modifier(" + N(v) + ",_)",
                          "Eleve.ModifierDernierEtablissement(" + N(a) + ",0)",
                          "Eleve.ModifierDernierEtablissement(" + N(b) + ",0)",
                          "Historique.Supprimer(" + N(h1) + ")", "Historique.Supprimer(" + N(h2) + ")"));
  EXPECT_FALSE(Net.EnTransaction());
  EXPECT_ANY_THROW(core::IgnorerResultat(Etablissements->Supprimer(e), u"it raises"));
}

TEST_F(TEssaiEtablissements, ARefusingStepRollsTheWholeDeletionBack) {
  const Cardinal e = Etablissement(u"PASTEUR");
  ASSERT_TRUE(core::essai::SansErreur(Etablissements->ModifierAdresse1(e, u"1 RUE HAUTE")));
  const Cardinal contact = Base->XiEtablissement()->Get(e).NumeroCoordonnees;
  const Cardinal a = Eleve(e);
  const Cardinal h = Ligne(Base->XiHistorique(), [&](as::TypeHistorique& x) { x.NumeroEtablissement = e; });
  RecenserFauxSuppression();
  Historiques->Reaction = [](const std::string&, void* const*) { throw std::runtime_error("refus"); };
  EXPECT_ANY_THROW(core::IgnorerResultat(Etablissements->Supprimer(e), u"it raises"));
  EXPECT_TRUE(Base->XiEtablissement()->Existe(e));
  EXPECT_EQ(Base->XiEtablissement()->Get(e).NumeroCoordonnees, contact);
  EXPECT_EQ(String(Base->XiCoordonnees()->Get(contact).Adresse1), u"1 RUE HAUTE");
  EXPECT_EQ(Base->XiEleve()->Get(a).DernierEtablissement, e);
  EXPECT_TRUE(Base->XiHistorique()->Existe(h));
  EXPECT_FALSE(Net.EnTransaction());

  // A missing product service refuses the same way.
  const Cardinal seul = Etablissement(u"CURIE");
  Ligne(Base->XiRelationEtablissementLV1(), [&](as::TypeRelationEtablissementLV1& r) {
    r.NumeroEtablissement = seul;
    r.NumeroLV1 = Ligne(Base->XiLV1(), [](sh::TypeLV1&) {});
  });
  EXPECT_ANY_THROW(core::IgnorerResultat(Etablissements->Supprimer(seul), u"it raises"));
  EXPECT_TRUE(Base->XiEtablissement()->Existe(seul));
}

TEST_F(TEssaiEtablissements, TheLocalCheckBeforeADeletion) {
  const Cardinal eleves = Etablissement(u"PASTEUR"), voeu = Etablissement(u"CURIE"), libre = Etablissement(u"HUGO");
  const Cardinal base = Etablissement(u"ZOLA");
  Eleve(eleves);
  Ligne(Base->XiOrientationEleve(), [&](sl::TypeOrientationEleve& x) { x.NumeroEtablissement = voeu; });
  Ligne(Base->XiEtablissementBase(), [&](sh::TypeEtablissementBase& x) { x.NumeroEtablissement = base; });
  ASSERT_NE(Locale(), nullptr);
  struct Cas {
    Cardinal Etablissement;
    bool Supprimable, Reference;
  };
  for (const Cas& c : {Cas{eleves, true, true}, Cas{voeu, false, false}, Cas{libre, true, false},
                       Cas{base, false, false}, Cas{999, false, false}}) {
    bool reference = !c.Reference;
    EXPECT_EQ(Locale()->PeutEtreSupprime(c.Etablissement, reference), c.Supprimable) << c.Etablissement;
    EXPECT_EQ(reference, c.Reference) << c.Etablissement;
  }
}

TEST_F(TEssaiEtablissements, TheBasesEstablishmentsLinkByNationalCode) {
  const Cardinal connu = Etablissement(u"PASTEUR", u"0690001A");
  Cardinal principal = 0, secondaire = 0, transitoire = 0;
  EXPECT_FALSE(EtablissementsBase->Creer(static_cast<mc::TypeRangEtablissement>(sh::TypeRangEtablissement::Et_Principal),
                                         u"AUTRE NOM", u"0690001A", principal));
  EXPECT_EQ(Base->XiEtablissementBase()->Get(principal).NumeroEtablissement, connu);
  EXPECT_EQ(Base->XiEtablissement()->NombreArticles(), 1u);

  ASSERT_TRUE(core::essai::SansErreur(
      EtablissementsBase->Creer(static_cast<mc::TypeRangEtablissement>(sh::TypeRangEtablissement::Et_Secondaire),
                                u"CURIE", u"0690002B", secondaire)));
  const Cardinal cree = Base->XiEtablissementBase()->Get(secondaire).NumeroEtablissement;
  ASSERT_NE(cree, connu);
  EXPECT_EQ(String(Base->XiEtablissement()->Get(cree).Nom), u"CURIE");
  EXPECT_EQ(String(Base->XiEtablissement()->Get(cree).NumeroRNE), u"0690002B");
  EXPECT_EQ(Base->XiEtablissement()->Get(cree).Utilisation, sh::TypeUtilisationsEtablissement());
  EXPECT_EQ(Base->XiEtablissementBase()->Get(secondaire).Rang, sh::TypeRangEtablissement::Et_Secondaire);

  // No code: a new establishment, even beside a namesake.
  ASSERT_TRUE(core::essai::SansErreur(
      EtablissementsBase->Creer(static_cast<mc::TypeRangEtablissement>(sh::TypeRangEtablissement::Et_Transitoire),
                                u"PASTEUR", u"", transitoire)));
  EXPECT_EQ(Base->XiEtablissement()->NombreArticles(), 3u);

  // Stored as received: no path is made of it here.
  ASSERT_TRUE(core::essai::SansErreur(EtablissementsBase->ModifierCheminExportVelMare(secondaire, u"../../etc")));
  ASSERT_TRUE(core::essai::SansErreur(EtablissementsBase->ModifierNumeroHebergement(secondaire, u" 42 ")));
  EXPECT_EQ(String(Base->XiEtablissementBase()->Get(secondaire).CheminExportationVelmare), u"../../etc");
  EXPECT_EQ(String(Base->XiEtablissementBase()->Get(secondaire).NumeroHebergement), u" 42 ");

  const auto gep = static_cast<mc::TypeOrigineConstruction>(sh::TypeOrigineConstruction::OC_GEP);
  EXPECT_FALSE(EtablissementsBase->ModifierOrigineConstructionTableau(
      {principal, secondaire}, gep, objectdb::TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  EXPECT_EQ(Base->XiEtablissementBase()->Get(principal).OrigineConstruction, sh::TypeOrigineConstruction::OC_GEP);
  EXPECT_EQ(Base->XiEtablissementBase()->Get(secondaire).OrigineConstruction, sh::TypeOrigineConstruction::OC_GEP);

  EXPECT_ANY_THROW(core::IgnorerResultat(EtablissementsBase->Supprimer(principal), u"it raises"));
  EXPECT_TRUE(Base->XiEtablissementBase()->Existe(principal));
  EXPECT_FALSE(EtablissementsBase->Supprimer(transitoire));
  EXPECT_FALSE(Base->XiEtablissementBase()->Existe(transitoire));
}

TEST_F(TEssaiEtablissements, AContractProxyAlreadyListedStaysAndTheLocalOneIsAdded) {
  objectdb::TListeProxiesServicesInvocables liste{false};
  TFauxServices faux{liste};
  faux.Recenser<mc::IServiceEtablissement>();
  CreerService<TServiceEtablissement>(&liste, Base.get(), &Net);
  ASSERT_TRUE(core::essai::SansErreur(mc::Acceder<mc::IServiceEtablissement>(liste)->Supprimer(5)));
  EXPECT_THAT(faux.Journal, ElementsAre("Etablissement.Supprimer(5)"));
  EXPECT_TRUE(liste.ProxyRecense(IServiceEtablissementLocal::IID));
  liste.Vider();
  // Created by the registry: the stored bases hold the tables their proxies name.
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  for (const char16_t* c : {u"TServiceEtablissement", u"TServiceEtablissementBase"})
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_etablissement_test
