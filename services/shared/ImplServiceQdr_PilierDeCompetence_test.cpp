// The pillars', stage-pillar links' and sub-items' services: the pillar
// order check and its exception, exchanges through the lowest integer,
// renumbering after a deletion, the cascades of a deletion (fakes of the
// product base's services), turning a link's sub-items off, and the
// reload that is not available; then the six framework services in the
// shared registry and one call of each across the in-process loopback.
#include "services/shared/ImplServiceQdr_PilierDeCompetence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/contracts/DescripteursContrats.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/ReferentielEssai_test.h"

namespace services::shared::essai::impl_service_qdr_pilier_de_competence_test {
namespace {

namespace as = model::assessment;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr Integer kMinimal = std::numeric_limits<Integer>::min();

class Piliers : public ::testing::Test {
 protected:
  Cardinal Evaluation() { return Ligne(C.Base->XiEvaluation(), [](as::TypeEvaluation&) {}); }
  Cardinal LienEvaluation(Cardinal AEvaluation, Cardinal ASousItem) {
    return Ligne(C.Base->XiRelationEvaluationSousItem(), [&](as::TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroSousItem = ASousItem;
    });
  }
  TCoteReferentiel C;
  void SetUp() override { FauxServicesProduit(Faux, *C.Base); }
  TFauxServices Faux{C.Liste};
};

TEST_F(Piliers, APillarIsCreatedWithOrderMinus99OrOneOrMoreAndNothingIsWrittenOtherwise) {
  const struct {
    Integer ordre;
    bool accepte;
  } cas[] = {{1, true}, {-99, true}, {7, true}, {0, false}, {-1, false}, {-98, false}, {kMinimal, false}};
  for (const auto& k : cas) {
    const Cardinal avant = C.Piliers().NombreArticles();
    Cardinal n = 0;
    sh::TypePilierDeCompetence modele;
    C.Piliers().InitialiserArticle(modele);
    modele.Ordre = k.ordre + (k.ordre == 7);  // the model's order differs from Creer's
    modele.Code = u"M";
    if (k.accepte) {
      EXPECT_NE(C.Pilier(k.ordre), 0u) << k.ordre;
      if (k.ordre == 7)
        EXPECT_TRUE(core::essai::SansErreur(
            C.SPilier()->CreerSurModele(ContratDe<mc::TypePilierDeCompetence>(modele), n)));
      continue;
    }
    EXPECT_THROW(core::IgnorerResultat(C.SPilier()->Creer(u"L", u"LC", u"X", k.ordre, mc::TypeOrigineCreationPilier{},
                                                          false, n),
                                       u"it raises"),
                 EOrdrePlusPetitQueUn)
        << k.ordre;
    EXPECT_THROW(core::IgnorerResultat(C.SPilier()->CreerSurModele(ContratDe<mc::TypePilierDeCompetence>(modele), n),
                                       u"it raises"),
                 EOrdrePlusPetitQueUn)
        << k.ordre;
    EXPECT_EQ(n, 0u);
    EXPECT_EQ(C.Piliers().NombreArticles(), avant) << k.ordre;
  }
  EXPECT_EQ(C.Piliers().NombreArticles(), 4u);
  EXPECT_EQ(C.Piliers().Get(C.Piliers().NumeroArticleDOrdre(8)).Code, u"M");
  // The order set directly is not checked.
  const Cardinal p = C.Piliers().NumeroArticleDOrdre(1);
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->ModifierOrdre(p, 0)));
  EXPECT_EQ(C.Piliers().Get(p).Ordre, 0);
}

TEST_F(Piliers, DeletingTheOrder2PillarOf1_2_4AndMinus99Leaves1_3AndMinus99) {
  const Cardinal un = C.Pilier(1), deux = C.Pilier(2), quatre = C.Pilier(4), hors = C.Pilier(-99);
  TPersistanceOrdres<sh::TypePilierDeCompetence> notee(C.Piliers(), [](const sh::TypePilierDeCompetence&) { return 0u; });
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->Supprimer(deux)));
  EXPECT_FALSE(C.Piliers().Existe(deux));
  EXPECT_EQ(C.Ordres(C.Piliers(), {un, quatre, hors}), (std::vector<Integer>{1, 3, -99}));
  EXPECT_THAT(notee.Ecritures, ElementsAre(std::pair(quatre, 3)));
  // A pillar of order -99 leaves the others as they are.
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->Supprimer(hors)));
  EXPECT_EQ(C.Ordres(C.Piliers(), {un, quatre}), (std::vector<Integer>{1, 3}));
  // A dense sequence stays dense.
  const Cardinal cinq = C.Pilier(4), six = C.Pilier(5);
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->Supprimer(un)));
  EXPECT_EQ(C.Ordres(C.Piliers(), {quatre, cinq, six}), (std::vector<Integer>{2, 3, 4}));
  EXPECT_THAT(notee.Doublons, IsEmpty());
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Piliers, SwappingTwoPillarsOrSubItemsParksOneOnTheLowestIntegerAndNeverWritesADuplicate) {
  const Cardinal a = C.Pilier(1), b = C.Pilier(2), hors = C.Pilier(-99);
  TPersistanceOrdres<sh::TypePilierDeCompetence> notee(C.Piliers(), [](const sh::TypePilierDeCompetence&) { return 0u; });
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->EchangerOrdre(a, hors)));
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->EchangerOrdre(b, a)));
  EXPECT_EQ(C.Ordres(C.Piliers(), {a, b, hors}), (std::vector<Integer>{2, -99, 1}));
  EXPECT_THAT(notee.Ecritures, ElementsAre(std::pair(hors, kMinimal), std::pair(a, -99), std::pair(hors, 1),
                                           std::pair(a, kMinimal), std::pair(b, -99), std::pair(a, 2)));
  EXPECT_THAT(notee.Doublons, IsEmpty());

  const Cardinal p = C.Palier(1), pil = C.Pilier(3), e = C.Element(pil, p, 1), c = C.Competence(e, 1);
  const Cardinal s1 = C.SousItem(c, 1), s2 = C.SousItem(c, 2);
  TPersistanceOrdres<sh::TypeSousItem> sousItems(C.SousItems(), [](const sh::TypeSousItem& s) { return s.NumeroCompetence; });
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->EchangerOrdre(s1, s2)));
  EXPECT_EQ(C.Ordres(C.SousItems(), {s1, s2}), (std::vector<Integer>{2, 1}));
  EXPECT_THAT(sousItems.Ecritures, ElementsAre(std::pair(s2, kMinimal), std::pair(s1, 2), std::pair(s2, 1)));
  EXPECT_THAT(sousItems.Doublons, IsEmpty());
}

TEST_F(Piliers, DeletingAPillarTakesItsRowsInBothBasesAndUnlinksItsMetaSubjects) {
  const Cardinal p = C.Palier(1), pil = C.Pilier(1), autre = C.Pilier(2);
  const Cardinal lien = C.Lien(p, pil);
  const Cardinal e = C.Element(pil, p, 1), c = C.Competence(e, 1), s = C.SousItem(c, 1);
  const Cardinal gardee = C.Element(autre, p, 1);
  const Cardinal meta = Ligne(C.Base->XiMetaMatiere(), [&](sh::TypeMetaMatiere& m) {
    m.Libelle = u"Anglais";
    m.NumeroPilierDeCompetence = pil;
  });
  auto* metas = C.Base->XiMetaMatiere();
  Faux.Recenser<mc::IServiceMetaMatiere>().Reaction = [metas](const std::string& AOp, void* const* A) {
    if (AOp != "ModifierPilierDeCompetence") return;
    const Cardinal n = *static_cast<const Cardinal*>(A[1]);
    auto m = metas->Get(n);
    m.NumeroPilierDeCompetence = *static_cast<const Cardinal*>(A[2]);
    metas->ModifierCS(n, m);
  };
  const Cardinal classe = Ligne(C.Base->XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = 1;
    r.NumeroPilierDeCompetence = pil;
    r.NumeroPalier = p;
  });
  const Cardinal eleve = Ligne(C.Base->XiRelationElevePilierDeCompetence(), [&](as::TypeRelationElevePilierDeCompetence& r) {
    r.NumeroEleve = 1;
    r.NumeroPilierDeCompetence = pil;
    r.NumeroPalier = p;
  });
  EXPECT_TRUE(core::essai::SansErreur(C.SPilier()->Supprimer(pil)));
  const auto n = [](Cardinal x) { return std::to_string(x); };
  EXPECT_THAT(Faux.Journal, ElementsAre("RelationClassePilierDeCompetence.SupprimerTableau([" + n(classe) + "],_)",
                                        "RelationElevePilierDeCompetence.SupprimerTableau([" + n(eleve) + "],_)",
                                        "MetaMatiere.ModifierPilierDeCompetence(" + n(meta) + ",0)"));
  for (const auto& [table, numero] : {std::pair<objectdb::TXiClientServeur_*, Cardinal>{&C.Piliers(), pil},
                                      {&C.Elements(), e}, {&C.Competences(), c}, {&C.SousItems(), s}, {&C.Liens(), lien}})
    EXPECT_FALSE(table->Existe(numero));
  EXPECT_EQ(metas->Get(meta).NumeroPilierDeCompetence, 0u);
  EXPECT_TRUE(C.Elements().Existe(gardee));
  EXPECT_EQ(C.Piliers().Get(autre).Ordre, 1);
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SPilier()->Supprimer(pil), u"it raises"));
  EXPECT_ANY_THROW(core::IgnorerResultat(C.SPilier()->Supprimer(0), u"it raises"));
}

TEST_F(Piliers, APillarsDeletionWhoseCascadeFailsMidwayLeavesTheBaseExactlyAsItWas) {
  const Cardinal p = C.Palier(1), pil = C.Pilier(1), suivant = C.Pilier(2);
  C.Lien(p, pil);
  for (Integer k = 1; k <= 3; ++k) {
    const Cardinal c = C.Competence(C.Element(pil, p, k), 1);
    C.SousItem(c, 1);
    C.SousItem(c, 2);
  }
  const Cardinal refus = Ligne(C.Base->XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& r) {
    r.NumeroEleve = 1;
    r.NumeroSousItem = C.SousItems().NumeroArticleDeCompetenceEtOrdre(C.Competences().NumerosArticles()[1], 2);
    r.NumeroRelationElevePilier = 1;
  });
  FauxSuppressionTableau<mc::IServiceRelationEleveSousItem>(Faux, C.Base->XiRelationEleveSousItem(), refus);
  const TEtatReferentiel avant(C);
  EXPECT_THAT(Message([&] { core::IgnorerResultat(C.SPilier()->Supprimer(pil), u"it raises"); }),
              HasSubstr("Erreur(s) lors de la suppression"));
  EXPECT_TRUE(TEtatReferentiel(C) == avant) << "the first item and its sub-items are back, and the orders";
  EXPECT_EQ(C.Piliers().Get(suivant).Ordre, 2);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Piliers, TurningALinksSubItemsOffDeletesThatPillarAndStagesSubItemsTurningThemOnNothing) {
  const Cardinal p = C.Palier(1), p2 = C.Palier(2), pil = C.Pilier(1);
  const Cardinal lien = C.Lien(p, pil, false);
  const Cardinal c = C.Competence(C.Element(pil, p, 1), 1), ailleurs = C.Competence(C.Element(pil, p2, 1), 1);
  const Cardinal s1 = C.SousItem(c, 1), s2 = C.SousItem(c, 2), garde = C.SousItem(ailleurs, 1);
  EXPECT_TRUE(core::essai::SansErreur(C.SLien()->ModifierAvecSousItems(lien, true)));
  EXPECT_TRUE(C.Liens().Get(lien).AvecSousItems);
  EXPECT_EQ(C.SousItems().NombreArticles(), 3u);
  EXPECT_TRUE(core::essai::SansErreur(C.SLien()->ModifierAvecSousItems(lien, false)));
  EXPECT_FALSE(C.Liens().Get(lien).AvecSousItems);
  EXPECT_FALSE(C.SousItems().Existe(s1));
  EXPECT_FALSE(C.SousItems().Existe(s2));
  EXPECT_TRUE(C.SousItems().Existe(garde));
  EXPECT_TRUE(core::essai::SansErreur(C.SLien()->ModifierAvecValidationDomaine(lien, true)));
  EXPECT_TRUE(core::essai::SansErreur(C.SLien()->ModifierLectureSeule(lien, true)));
  EXPECT_TRUE(C.Liens().Get(lien).AvecValidationDomaine);
  EXPECT_TRUE(C.Liens().Get(lien).LectureSeule);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(Piliers, DeletingALinkGoesOnPastTheClassRowsThatFailAndTakesThePairsItems) {
  const Cardinal p = C.Palier(1), pil = C.Pilier(1);
  const Cardinal lien = C.Lien(p, pil);
  const Cardinal e1 = C.Element(pil, p, 1), e2 = C.Element(pil, p, 2);
  const Cardinal autre = C.Element(pil, C.Palier(2), 1);
  TCardinalDynArray classes;
  for (Cardinal k = 1; k <= 2; ++k)
    classes.push_back(Ligne(C.Base->XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = k;
      r.NumeroPilierDeCompetence = pil;
      r.NumeroPalier = p;
    }));
  // The class service of the product base reports a failure without raising.
  auto* t = C.Base->XiRelationClassePilierDeCompetence();
  const Cardinal refus = classes[0];
  Faux.Recenser<mc::IServiceRelationClassePilierDeCompetence>().Reaction = [t, refus](const std::string& AOp,
                                                                                     void* const* A) {
    if (AOp != "SupprimerTableau") return;
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1]))
      if (n != refus) t->DetruireCS(n);
    if (*static_cast<const objectdb::TypeOptionOperationTableau*>(A[2]) != kContinuerSiErreur) throw std::logic_error("option");
    *static_cast<core::TRef<core::IInterface>*>(A[0]) =
        core::TRef<core::IInterface>(core::TRef<core::IResultat>(core::NouvelleErreur(u"une classe")));
  };
  EXPECT_TRUE(core::essai::SansErreur(C.SLien()->Supprimer(lien)));
  EXPECT_FALSE(C.Liens().Existe(lien));
  EXPECT_TRUE(t->Existe(classes[0]));
  EXPECT_FALSE(t->Existe(classes[1]));
  EXPECT_FALSE(C.Elements().Existe(e1));
  EXPECT_FALSE(C.Elements().Existe(e2));
  EXPECT_TRUE(C.Elements().Existe(autre));
}

TEST_F(Piliers, DeletingTheOnlySubItemOfAnEvaluationDeletesItAndRenumbersEverySubItemLeft) {
  const Cardinal p = C.Palier(1), pil = C.Pilier(1);
  const Cardinal c = C.Competence(C.Element(pil, p, 1), 1);
  const Cardinal s1 = C.SousItem(c, 1), s2 = C.SousItem(c, 2), s3 = C.SousItem(c, 3), s4 = C.SousItem(c, 4);
  const Cardinal seule = Evaluation(), gardee = Evaluation();
  LienEvaluation(seule, s2);
  LienEvaluation(gardee, s2);
  LienEvaluation(gardee, s3);
  const Cardinal resultat = Ligne(C.Base->XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& r) {
    r.NumeroEleve = 1;
    r.NumeroSousItem = s2;
    r.NumeroRelationElevePilier = 1;
  });
  TPersistanceOrdres<sh::TypeSousItem> notee(C.SousItems(), [](const sh::TypeSousItem& s) { return s.NumeroCompetence; });
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->Supprimer(s2)));
  EXPECT_FALSE(C.Base->XiEvaluation()->Existe(seule));
  EXPECT_TRUE(C.Base->XiEvaluation()->Existe(gardee));
  EXPECT_FALSE(C.Base->XiRelationEleveSousItem()->Existe(resultat));
  EXPECT_EQ(C.Base->XiRelationEvaluationSousItem()->NombreArticles(), 1u);
  EXPECT_EQ(C.Ordres(C.SousItems(), {s1, s3, s4}), (std::vector<Integer>{1, 2, 3}));
  EXPECT_THAT(notee.Ecritures, ElementsAre(std::pair(s1, 1), std::pair(s3, 2), std::pair(s4, 3)))
      << "every one, changed or not";
  EXPECT_THAT(notee.Doublons, IsEmpty());
  // The setters and the whole record (no check, the stored Ident).
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->ModifierLibelle(s1, u"Écouter")));
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->ModifierCode(s1, u"E1")));
  sh::TypeSousItem modele = C.SousItems().Get(s1);
  const Cardinal ident = modele.Ident;
  modele.Ident = 0;
  modele.Optionnel = true;
  EXPECT_TRUE(core::essai::SansErreur(C.SSousItem()->Modifier(s1, ContratDe<mc::TypeSousItem>(modele))));
  const sh::TypeSousItem lu = C.SousItems().Get(s1);
  EXPECT_EQ(std::tuple(lu.Ident, String(lu.Libelle), String(lu.Code), lu.Optionnel),
            std::tuple(ident, String(u"Écouter"), String(u"E1"), true));
}

// The reload goes to the national file's importer, which needs the
// information-technology pillar: without it nothing changes.
TEST_F(Piliers, ReloadingTheNationalSubItemsWithoutTheInformationTechnologyPillarChangesNothing) {
  const Cardinal p = C.Palier(1), pil = C.Pilier(1);
  C.SousItem(C.Competence(C.Element(pil, p, 1), 1), 1);
  const TEtatReferentiel avant(C);
  EXPECT_NE(Message([&] { C.SLien()->RechargerSousItemsDepuisXML(); }), "no exception");
  EXPECT_TRUE(TEtatReferentiel(C) == avant);
}

TEST(ReferentielRegistre, TheSixServicesAreMadeByTheSharedRegistryUnderTheirContracts) {
  const std::vector<String> crees = ClassesDuRegistre(ServicesLocauxQdr(), true);
  const String rapport = RapportRegistre(ServicesLocauxQdr());
  const String attente = rapport.substr(rapport.find(u"\nen attente : "));
  for (const char16_t* c : {u"TServicePalier", u"TServiceElementPilierDeCompetence", u"TServiceCompetence",
                            u"TServicePilierDeCompetence", u"TServiceRelationPalierPilierDeCompetence",
                            u"TServiceSousItem"}) {
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end()) << platform::Utf16VersUtf8(c);
    EXPECT_EQ(attente.find(String(c) + u" ("), String::npos) << platform::Utf16VersUtf8(c);
  }
  TCoteReferentiel C;
  const struct {
    core::TGUID guid;
    const char* texte;
    size_t operations;
  } contrats[] = {
      {mc::IServicePalier::IID, "{383A090F-3D78-47CB-A7BB-7E7B8E9CEE05}", 9},
      {mc::IServiceElementPilierDeCompetence::IID, "{C90AFCFE-C755-4E8E-89B3-42EAA9608E18}", 8},
      {mc::IServiceCompetence::IID, "{AD7F0E46-AFBE-47F9-90FE-EF34C89F946D}", 8},
      {mc::IServicePilierDeCompetence::IID, "{AF1647B0-ED33-4C27-831E-273204389F3B}", 9},
      {mc::IServiceRelationPalierPilierDeCompetence::IID, "{0C6213B5-F409-4545-80C2-59ED0A634555}", 6},
      {mc::IServiceSousItem::IID, "{A2512A19-6E7F-4D5C-AFB1-71DB920CE41D}", 6},
  };
  for (const auto& k : contrats) {
    EXPECT_EQ(platform::Utf16VersUtf8(k.guid.EnTexte16()), k.texte);
    EXPECT_TRUE(C.Liste.ProxyRecense(k.guid)) << k.texte;
    EXPECT_EQ(mc::DescripteurDe(k.guid)->Slots().size(), k.operations + 3) << k.texte;
  }
  // The operations in the contract's order, after the three of IInterface.
  const auto& pilier = *mc::DescripteurDe(mc::IServicePilierDeCompetence::IID);
  const char* operations[] = {"CreerSurModele", "Creer",         "ModifierCode", "ModifierLibelle", "ModifierLibelleCourt",
                              "EchangerOrdre",  "ModifierOrdre", "Supprimer",    "SupprimerTableau"};
  for (size_t k = 0; k < std::size(operations); ++k) EXPECT_STREQ(pilier.Slots()[k + 3].Nom, operations[k]);
  EXPECT_STREQ(mc::DescripteurDe(mc::IServiceRelationPalierPilierDeCompetence::IID)->Slots()[8].Nom,
               "RechargerSousItemsDepuisXML");
}

// A web server's list loaded from a database server's over the in-process
// loopback: every row travels as its ident, under other numbers on each side.
class ReferentielADistance : public ::testing::Test {
 protected:
  void SetUp() override {
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    B.Relier(Serveur, Client);
    for (auto& l : B.Journal) ADD_FAILURE() << l;
    // The server's numbers move past the client's.
    Serveur.Palier(50);
    Serveur.Pilier(50);
    for (auto* cote : {&Client, &Serveur}) {
      const bool s = cote == &Serveur;
      Paliers[s][0] = Ligne(&cote->Paliers(), [](sh::TypePalier& p) { Commun(p, 700, 1, u"Cycle 1"); });
      Paliers[s][1] = Ligne(&cote->Paliers(), [](sh::TypePalier& p) { Commun(p, 701, 2, u"Cycle 2"); });
      Piliers[s][0] = Ligne(&cote->Piliers(), [](sh::TypePilierDeCompetence& p) { Commun(p, 710, 1, u"A"); });
      Piliers[s][1] = Ligne(&cote->Piliers(), [](sh::TypePilierDeCompetence& p) { Commun(p, 711, 2, u"B"); });
      Elements[s] = Ligne(&cote->Elements(), [&](sh::TypeElementPilierDeCompetence& e) {
        Commun(e, 720, 1, u"E");
        e.NumeroPilierDeCompetence = Piliers[s][0];
        e.NumeroPalier = Paliers[s][0];
      });
      Competences[s][0] = Ligne(&cote->Competences(), [&](sh::TypeCompetence& c) {
        Commun(c, 730, 1, u"C1");
        c.NumeroElementPilierDeCompetence = Elements[s];
        c.IdCompetence = u"C1";
      });
      Competences[s][1] = Ligne(&cote->Competences(), [&](sh::TypeCompetence& c) {
        Commun(c, 731, 2, u"C2");
        c.NumeroElementPilierDeCompetence = Elements[s];
        c.IdCompetence = u"C2";
      });
      Liens[s] = Ligne(&cote->Liens(), [&](sh::TypeRelationPalierPilierDeCompetence& l) {
        l.Ident = 740;
        l.NumeroPalier = Paliers[s][0];
        l.NumeroPilierDeCompetence = Piliers[s][0];
      });
      for (Integer k = 0; k < 2; ++k)
        SousItems[s][k] = Ligne(&cote->SousItems(), [&](sh::TypeSousItem& x) {
          Commun(x, 750 + k, k + 1, k ? u"S2" : u"S1");
          x.NumeroCompetence = Competences[s][0];
          x.IdSousItem = x.Libelle;
        });
    }
    ASSERT_NE(Paliers[0][0], Paliers[1][0]);
    ASSERT_NE(Piliers[0][0], Piliers[1][0]);
  }
  template <class T>
  static void Commun(T& ALigne, Cardinal AIdent, Integer AOrdre, const char16_t* ALibelle) {
    ALigne.Ident = AIdent;
    ALigne.Ordre = AOrdre;
    ALigne.Libelle = ALibelle;
    if constexpr (requires { ALigne.Code; }) ALigne.Code = ALibelle;
  }
  TCoteReferentiel Client, Serveur;
  services::essai::TBouclage B;
  Cardinal Paliers[2][2] = {}, Piliers[2][2] = {}, Elements[2] = {}, Competences[2][2] = {}, Liens[2] = {},
           SousItems[2][2] = {};
};

TEST_F(ReferentielADistance, OneCallOfEachServiceChangesTheServersRowsOfTheSameIdents) {
  auto palier = Client.SPalier();
  ASSERT_EQ(dynamic_cast<TServicePalier*>(palier.Get()), nullptr) << "the remote stub";
  EXPECT_TRUE(core::essai::SansErreur(palier->EchangerOrdre(Paliers[0][0], Paliers[0][1])));
  EXPECT_EQ(Serveur.Ordres(Serveur.Paliers(), {Paliers[1][0], Paliers[1][1]}), (std::vector<Integer>{2, 1}));

  EXPECT_TRUE(core::essai::SansErreur(Client.SElement()->ModifierLibelle(Elements[0], u"Domaine")));
  EXPECT_EQ(String(Serveur.Elements().Get(Elements[1]).Libelle), u"Domaine");

  EXPECT_TRUE(core::essai::SansErreur(Client.SCompetence()->EchangerOrdre(Competences[0][0], Competences[0][1])));
  EXPECT_EQ(Serveur.Ordres(Serveur.Competences(), {Competences[1][0], Competences[1][1]}), (std::vector<Integer>{2, 1}));

  EXPECT_TRUE(core::essai::SansErreur(Client.SPilier()->EchangerOrdre(Piliers[0][0], Piliers[0][1])));
  EXPECT_EQ(Serveur.Ordres(Serveur.Piliers(), {Piliers[1][0], Piliers[1][1]}), (std::vector<Integer>{2, 1}));
  // The server's refusal of an order comes back with its class.
  Cardinal n = 0;
  try {
    core::IgnorerResultat(Client.SPilier()->Creer(u"L", u"LC", u"Z", 0, mc::TypeOrigineCreationPilier{}, false, n),
                          u"it raises");
    ADD_FAILURE() << "order 0 accepted";
  } catch (const serverlink::EExceptionDistante& x) {
    EXPECT_EQ(x.ClasseDistante, u"EOrdrePlusPetitQueUn");
  }

  EXPECT_TRUE(core::essai::SansErreur(Client.SLien()->ModifierLectureSeule(Liens[0], true)));
  EXPECT_TRUE(Serveur.Liens().Get(Liens[1]).LectureSeule);

  EXPECT_TRUE(core::essai::SansErreur(Client.SSousItem()->EchangerOrdre(SousItems[0][0], SousItems[0][1])));
  EXPECT_EQ(Serveur.Ordres(Serveur.SousItems(), {SousItems[1][0], SousItems[1][1]}), (std::vector<Integer>{2, 1}));
  // The client's own rows are the server's to change.
  EXPECT_EQ(Client.Ordres(Client.SousItems(), {SousItems[0][0], SousItems[0][1]}), (std::vector<Integer>{1, 2}));
}

}  // namespace
}  // namespace services::shared::essai::impl_service_qdr_pilier_de_competence_test
