// The homework items' service: what creation and the changes write, the
// diary check, the deletion (what it takes with it, the stored files'
// choice handed on as it is) and the array deletion's option.
#include "services/product/ImplServiceVlq_TravailAFaire.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "objectdb/ResultatOperationTableau.h"
#include "services/product/LignesContrats.h"
#include "services/product/OptionsTableauEssai_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_travail_a_faire_test {
namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using OOT = objectdb::TypeOptionOperationTableau;
using G = sl::TypeGenreTravailAFaire;

class TravailAFaire : public ::testing::Test {
 protected:
  TravailAFaire() {
    C.Persister(C.Base->XiTravailAFaire(), u"TravailAFaire");
    C.Persister(C.Base->XiCahierDeTexte(), u"CahierDeTexte");
    C.Creer<TServiceTravailAFaire>();
    Service = mc::Acceder<mc::IServiceTravailAFaire>(C.Liste);
    for (Cardinal& e : Entrees) e = Ligne(C.Base->XiCahierDeTexte(), [](sl::TypeCahierDeTexte&) {});
  }
  Cardinal Nouveau(const String& ALibelle, core::TDateTime ADate = 46000, G AGenre = G::G1_AApprendre) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(
        Service->Creer(ALibelle, ADate, shared::Enumere<mc::TypeGenreTravailAFaire>(AGenre), Entrees[0], n)));
    return n;
  }
  sl::TypeTravailAFaire Lu(Cardinal ANumero) { return C.Base->XiTravailAFaire()->Get(ANumero); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  core::TRef<mc::IServiceTravailAFaire> Service;
  Cardinal Entrees[2] = {0, 0};
};

TEST_F(TravailAFaire, CreationWritesTheLabelTheDateTheKindAndTheDiaryEntry) {
  // One entry holds one item of a text per due date: a day apart each.
  for (const G genre : {G::G0_Tous, G::G1_AApprendre, G::G2_AFaire}) {
    const double date = 46001.5 + static_cast<int>(genre);
    const Cardinal n = Nouveau(u"Exercice 4 p. 12", date, genre);
    const sl::TypeTravailAFaire t = Lu(n);
    EXPECT_EQ(t.Libelle, u"Exercice 4 p. 12");
    EXPECT_EQ(t.Date, date);
    EXPECT_EQ(t.GenreTAF, genre);
    EXPECT_EQ(t.NumeroCahierDeTexte, Entrees[0]);
  }
}

TEST_F(TravailAFaire, AMissingOrNoDiaryEntryIsRefusedAndMakesNoRow) {
  for (const Cardinal entree : {Cardinal{0}, Entrees[1] + 20}) {
    Cardinal n = 0;
    EXPECT_THROW(
        core::IgnorerResultat(
            Service->Creer(u"Sans cahier", 46000, shared::Enumere<mc::TypeGenreTravailAFaire>(G::G2_AFaire), entree, n),
            u"it raises"),
        objectdb::EExceptionArticleInexistant)
        << entree;
    EXPECT_EQ(n, 0u);
  }
  EXPECT_TRUE(C.Base->XiTravailAFaire()->NumerosArticles().empty());
}

TEST_F(TravailAFaire, TheModelRecordIsWrittenAsGiven) {
  sl::TypeTravailAFaire t;
  C.Base->XiTravailAFaire()->InitialiserArticle(t);
  t.Libelle = u"Modèle";
  t.Date = 46010;
  t.GenreTAF = G::G2_AFaire;
  t.NumeroCahierDeTexte = Entrees[1];
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(Service->CreerSurModele(shared::ContratDe<mc::TypeTravailAFaire>(t), n)));
  const sl::TypeTravailAFaire lu = Lu(n);
  EXPECT_EQ(lu.Libelle, u"Modèle");
  EXPECT_EQ(lu.Date, 46010);
  EXPECT_EQ(lu.GenreTAF, G::G2_AFaire);
  EXPECT_EQ(lu.NumeroCahierDeTexte, Entrees[1]);
}

TEST_F(TravailAFaire, EachSetterChangesItsFieldOnly) {
  const Cardinal n = Nouveau(u"Avant", 46000, G::G2_AFaire);
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierLibelle(n, u"Après")));
  EXPECT_EQ(Lu(n).Libelle, u"Après");
  EXPECT_EQ(Lu(n).Date, 46000);
  ASSERT_TRUE(core::essai::SansErreur(Service->ModifierDate(n, 46003.25)));
  EXPECT_EQ(Lu(n).Date, 46003.25);
  EXPECT_EQ(Lu(n).Libelle, u"Après");
  EXPECT_EQ(Lu(n).GenreTAF, G::G2_AFaire);
  EXPECT_EQ(Lu(n).NumeroCahierDeTexte, Entrees[0]);
}

TEST_F(TravailAFaire, AWholeRecordIsWrittenUnderTheStoredIdent) {
  const Cardinal n = Nouveau(u"Avant");
  const Cardinal ident = Lu(n).Ident;
  sl::TypeTravailAFaire t = Lu(n);
  t.Ident = ident + 1000;
  t.Libelle = u"Tout changé";
  t.Date = 46100;
  t.GenreTAF = G::G0_Tous;
  t.NumeroCahierDeTexte = Entrees[1];
  ASSERT_TRUE(core::essai::SansErreur(Service->Modifier(n, shared::ContratDe<mc::TypeTravailAFaire>(t))));
  const sl::TypeTravailAFaire lu = Lu(n);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.Libelle, u"Tout changé");
  EXPECT_EQ(lu.Date, 46100);
  EXPECT_EQ(lu.GenreTAF, G::G0_Tous);
  EXPECT_EQ(lu.NumeroCahierDeTexte, Entrees[1]);
}

TEST_F(TravailAFaire, AChangeOfAMissingItemRaisesAndChangesNothing) {
  const Cardinal n = Nouveau(u"Seul");
  const Cardinal absent = n + 11;
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierLibelle(absent, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Service->ModifierDate(absent, 1), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(
      core::IgnorerResultat(Service->Modifier(absent, shared::ContratDe<mc::TypeTravailAFaire>(Lu(n))), u"it raises"),
      objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(Service->Supprimer(absent, true), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THAT(C.Base->XiTravailAFaire()->NumerosArticles(), ElementsAre(n));
  EXPECT_EQ(Lu(n).Libelle, u"Seul");
  EXPECT_EQ(Lu(n).Date, 46000);
}

TEST_F(TravailAFaire, AnItemIsDeletedAloneWhileTheLinkTablesHoldNoItem) {
  const Cardinal n = Nouveau(u"Parti"), autre = Nouveau(u"Resté");
  ASSERT_TRUE(core::essai::SansErreur(Service->Supprimer(n, true)));
  EXPECT_THAT(C.Base->XiTravailAFaire()->NumerosArticles(), ElementsAre(autre));
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(TravailAFaire, TheDeletionFindsTheAttachmentsItHoldsAloneTheLinksOfSharedOnesAndTheStudentLinks) {
  C.Persister(C.Base->XiProfesseur(), u"Professeur");
  C.Persister(C.Base->XiDocumentJoint(), u"DocumentJoint");
  C.Persister(C.Base->XiRelationDocumentJointTAF(), u"RelationDocumentJointTAF");
  C.Persister(C.Base->XiEleve(), u"Eleve");
  C.Persister(C.Base->XiRelationTravailAFaireEleve(), u"RelationTravailAFaireEleve");
  const Cardinal n = Nouveau(u"Parti"), autre = Nouveau(u"Resté");
  auto& b = *C.Base;
  const Cardinal professeur = Ligne(b.XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"PROF"; });
  const auto document = [&](const String& ALibelle) {
    return Ligne(b.XiDocumentJoint(), [&](sl::TypeDocumentJoint& d) {
      d.NumeroProfesseur = professeur;
      d.LienExterne.NatureDocument = model::shared::TypeNatureLienExterne::DJ_URL;
      d.LienExterne.LibellePublie = ALibelle;
    });
  };
  const auto lien = [&](Cardinal ADocument, Cardinal AItem) {
    return Ligne(b.XiRelationDocumentJointTAF(), [&](sl::TypeRelationDocumentJointTAF& l) {
      l.NumeroDocumentJoint = ADocument;
      l.NumeroTravailAFaire = AItem;
      l.NumeroCahierDeTexte = Entrees[0];
    });
  };
  const Cardinal seul = document(u"seul"), partage = document(u"partage"), ailleurs = document(u"ailleurs");
  lien(seul, n);
  const Cardinal lienPartage = lien(partage, n);
  lien(partage, autre);
  lien(ailleurs, autre);
  const Cardinal eleve = Ligne(b.XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"ELEVE"; });
  const Cardinal fait = Ligne(b.XiRelationTravailAFaireEleve(), [&](sl::TypeRelationTravailAFaireEleve& r) {
    r.NumeroEleve = eleve;
    r.NumeroTravailAFaire = n;
  });
  const TDependancesTravailAFaire d = DependancesTravailAFaire(b, n);
  EXPECT_THAT(d.Documents, ElementsAre(seul));
  EXPECT_THAT(d.LiensDocuments, ElementsAre(lienPartage));
  EXPECT_THAT(d.LiensEleves, ElementsAre(fait));
  // Item 0 names no item: the entry's own links are not an item's.
  const TDependancesTravailAFaire zero = DependancesTravailAFaire(b, 0);
  EXPECT_TRUE(zero.Documents.empty() && zero.LiensDocuments.empty() && zero.LiensEleves.empty());
}

class DependancesTravailAFaire : public TravailAFaire, public ::testing::WithParamInterface<bool> {};

TEST_P(DependancesTravailAFaire, GoInOrderAndTheAttachmentsGetTheStoredFilesChoiceAsItIs) {
  bool recu = !GetParam();
  OOT option = OOT::OOT_ContinuerSiErreur;
  Faux.Recenser<mc::IServiceRelationDocumentJointTAF>();
  Faux.Recenser<mc::IServiceRelationTravailAFaireEleve>();
  Faux.Recenser<mc::IServiceDocumentJoint>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "SupprimerTableau") return;
    recu = *static_cast<const bool*>(A[2]);
    option = *static_cast<const OOT*>(A[3]);
  };
  SupprimerDependancesTravailAFaire(C.Liste, {{3, 4}, {7}, {9, 10}}, GetParam());
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationDocumentJointTAF.SupprimerTableau([3,4],_)",
                                        "DocumentJoint.SupprimerTableau([7],_,_)",
                                        "RelationTravailAFaireEleve.SupprimerTableau([9,10],_)"));
  EXPECT_EQ(recu, GetParam());
  EXPECT_EQ(option, OOT::OOT_AnnulerSiErreur);
}

TEST_P(DependancesTravailAFaire, AFailingStepEndsTheCascadeBeforeTheNextService) {
  Faux.Recenser<mc::IServiceRelationDocumentJointTAF>();
  Faux.Recenser<mc::IServiceRelationTravailAFaireEleve>();
  Faux.Recenser<mc::IServiceDocumentJoint>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(SupprimerDependancesTravailAFaire(C.Liste, {{3}, {7}, {9}}, GetParam()), core::EResultat);
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationDocumentJointTAF.SupprimerTableau([3],_)",
                                        "DocumentJoint.SupprimerTableau([7],_,_)"));
}

INSTANTIATE_TEST_SUITE_P(FichiersExternes, DependancesTravailAFaire, ::testing::Bool(),
                         [](const auto& AInfo) { return AInfo.param ? "Supprimes" : "Gardes"; });

TEST_F(TravailAFaire, AnEmptyListCallsNoServiceAndNeedsNone) {
  // No fake registered: a call would raise for the missing service.
  SupprimerDependancesTravailAFaire(C.Liste, {{}, {}, {}}, true);
  EXPECT_TRUE(Faux.Journal.empty());
  EXPECT_ANY_THROW(SupprimerDependancesTravailAFaire(C.Liste, {{}, {5}, {}}, true));
}

class TravailAFaireTableau : public TravailAFaire, public ::testing::WithParamInterface<TCasOptionTableau> {};

TEST_P(TravailAFaireTableau, TheMissingElementIsRecordedAndTheOthersGoOnOrStopAsTheOptionSays) {
  const Cardinal a = Nouveau(u"a"), b = Nouveau(u"b");
  const Cardinal absent = b + 30;
  VerifierOptionTableau(GetParam(), absent,
                        [&](OOT AOption) { return Service->SupprimerTableau({a, absent, b}, false, AOption); });
  EXPECT_FALSE(C.Base->XiTravailAFaire()->Existe(a));
  EXPECT_EQ(C.Base->XiTravailAFaire()->Existe(b), GetParam().DernierGarde);
}

INSTANTIATE_TEST_SUITE_P(Options, TravailAFaireTableau, CasOptionsTableau(), NomCasOptionTableau);

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_travail_a_faire_test
