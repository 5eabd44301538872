#include "model/shared/TableCP_LettreType.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::shared::table_cp_lettre_type_test {
namespace {

using essai::Creer;
using essai::Message;
using CM = TypeCategorieMessage;
using GIM = TypeGenreIndividuMessage;

class TBaseModeles : public objectdb::TBaseXi {
 public:
  TBaseModeles() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Fichiers = Ajouter(std::make_unique<TXiFichierExterne>());
    Lettres = Ajouter(std::make_unique<TXiLettreTypeQDR>(Fichiers));
    SMS = Ajouter(std::make_unique<TXiSMSTypeQDR>());
  }
  TXiFichierExterne* Fichiers = nullptr;
  TXiLettreTypeQDR* Lettres = nullptr;
  TXiSMSTypeQDR* SMS = nullptr;
};

class Templates : public ::testing::Test {
 protected:
  Cardinal Lettre(const String& ALibelle, GIM AGenre, CM ACategorie, bool AProposee = false) {
    TypeLettreType l;
    l.Libelle = ALibelle;
    l._GenreDestinataire = static_cast<Integer>(AGenre);
    l._Categorie = static_cast<Integer>(ACategorie);
    l.ProposeeParDefaut = AProposee;
    return Creer(*B.Lettres, l);
  }
  Cardinal SMS(const String& ALibelle, GIM AGenre, CM ACategorie) {
    TypeSMSType s;
    s.Libelle = ALibelle;
    s._GenreDestinataire = static_cast<Integer>(AGenre);
    s._Categorie = static_cast<Integer>(ACategorie);
    return Creer(*B.SMS, s);
  }
  TBaseModeles B;
};

TEST_F(Templates, IndexesTakeTheirNumbersInOrder) {
  EXPECT_EQ(B.Lettres->IndexParDestinataireCategorieEtLibelle()->Numero(), 2u);
  EXPECT_EQ(B.Lettres->IndexParLibelleEtDestinataire()->Numero(), 3u);
  EXPECT_EQ(B.SMS->IndexParDestinataireEtLibelle()->Numero(), 2u);
  EXPECT_EQ(B.SMS->IndexParDestinataireCategorieEtLibelle()->Numero(), 3u);
}

TEST_F(Templates, LookupByKindAndCategoryListsInLabelOrder) {
  const Cardinal c = Lettre(u"Convocation", GIM::GIM_Responsable, CM::CM_Absence, true);
  const Cardinal a = Lettre(u"avis", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal b = Lettre(u"Blâme", GIM::GIM_Responsable, CM::CM_Absence, true);
  Lettre(u"Autre catégorie", GIM::GIM_Responsable, CM::CM_Retard);
  Lettre(u"Autre genre", GIM::GIM_Eleve, CM::CM_Absence);
  EXPECT_EQ(B.Lettres->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_Responsable, CM::CM_Absence),
            (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(B.Lettres->NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(GIM::GIM_Responsable,
                                                                                      CM::CM_Absence, true),
            (TCardinalDynArray{b, c}));
  EXPECT_TRUE(B.Lettres->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_IPR, CM::CM_Absence).empty());

  const Cardinal s2 = SMS(u"Retard matin", GIM::GIM_Responsable, CM::CM_Retard);
  const Cardinal s1 = SMS(u"Absence", GIM::GIM_Responsable, CM::CM_Retard);
  SMS(u"Absence", GIM::GIM_Eleve, CM::CM_Retard);
  EXPECT_EQ(B.SMS->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_Responsable, CM::CM_Retard),
            (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(B.SMS->NumerosArticlesGenreDestinataireEtLibelle(GIM::GIM_Responsable, u"ABSENCE"), (TCardinalDynArray{s1}));
}

TEST_F(Templates, LetterLabelAndKindMayRepeatButAnSMSLabelIsUniquePerKind) {
  const Cardinal a = Lettre(u"Rappel", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal b = Lettre(u"Rappel", GIM::GIM_Responsable, CM::CM_Retard);
  EXPECT_NE(b, 0u);
  EXPECT_EQ(B.Lettres->NumeroArticleDeLibelleEtGenreDestinataire(u"rappel", static_cast<Integer>(GIM::GIM_Responsable)),
            a);
  SMS(u"Rappel", GIM::GIM_Responsable, CM::CM_Absence);
  EXPECT_NE(SMS(u"Rappel", GIM::GIM_Eleve, CM::CM_Absence), 0u);
  TypeSMSType doublon;
  doublon.Libelle = u"RAPPEL";
  doublon._GenreDestinataire = static_cast<Integer>(GIM::GIM_Responsable);
  EXPECT_EQ(Creer(*B.SMS, doublon), 0u);
  EXPECT_EQ(B.SMS->NombreArticles(), 2u);
}

TEST_F(Templates, NumeroDeArticleIgnoresCaseAndAccentsAndForSMSKeepsTheKind) {
  const Cardinal l = Lettre(u"Exclusion définitive", GIM::GIM_Responsable, CM::CM_Sanction);
  TypeLettreType cherchee;
  cherchee.Libelle = u"EXCLUSION DEFINITIVE";
  cherchee._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);  // not compared for letters
  EXPECT_EQ(B.Lettres->NumeroDeArticle(cherchee), l);
  cherchee.Libelle = u"Exclusion";
  EXPECT_EQ(B.Lettres->NumeroDeArticle(cherchee), 0u);

  SMS(u"Retenue élève", GIM::GIM_Eleve, CM::CM_Retenue);
  const Cardinal s = SMS(u"Retenue élève", GIM::GIM_Responsable, CM::CM_Retenue);
  TypeSMSType sms;
  sms.Libelle = u"retenue eleve";
  sms._GenreDestinataire = static_cast<Integer>(GIM::GIM_Responsable);
  EXPECT_EQ(B.SMS->NumeroDeArticle(sms), s);
  sms._GenreDestinataire = static_cast<Integer>(GIM::GIM_Professeur);
  EXPECT_EQ(B.SMS->NumeroDeArticle(sms), 0u);
}

TEST_F(Templates, RegisteredTemplatesAreNeitherChangedNorDeletedUntilEmptied) {
  const Cardinal pre = SMS(u"Absence", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal user = SMS(u"Le mien", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal lettre = Lettre(u"1er envoi", GIM::GIM_Responsable, CM::CM_Absence);
  B.SMS->AjouterPreExistants(pre);
  B.Lettres->AjouterPreExistants(lettre);
  EXPECT_FALSE(B.SMS->EstModifiable(pre));
  EXPECT_FALSE(B.SMS->EstSupprimable(pre));
  EXPECT_TRUE(B.SMS->EstModifiable(user));
  EXPECT_TRUE(B.SMS->EstSupprimable(user));
  EXPECT_FALSE(B.Lettres->EstSupprimable(lettre));
  B.SMS->Vider();
  B.Lettres->Vider();
  EXPECT_FALSE(B.SMS->EstPreExistant(pre));
  EXPECT_FALSE(B.Lettres->EstPreExistant(lettre));
}

TEST_F(Templates, TheDocumentIsANullableReferenceAndTheFolderIsReturnedAsStored) {
  TypeLettreType l;
  l.Libelle = u"Sans document";
  EXPECT_NE(Creer(*B.Lettres, l), 0u);
  l.Libelle = u"Document absent";
  l.NumeroFichierExterne = 41;
  EXPECT_NE(Message([&] { Creer(*B.Lettres, l); }).find(u"NumeroFichierExterne -> TXiFichierExterne"), String::npos);

  EXPECT_EQ(B.Lettres->RepertoireRacineLettreType(), u"");
  struct TConfiguration : TConfigurationFichierExterne {
    String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
      return AGenre == kGenreFichierLettreType ? u"..\\Modèles" : u"";
    }
  };
  B.Fichiers->SetInstanciateurConfiguration([](const String&) { return std::make_unique<TConfiguration>(); });
  EXPECT_EQ(B.Lettres->RepertoireRacineLettreType(), u"..\\Modèles");
  EXPECT_EQ(TXiLettreTypeQDR::MakePathRelatifFichier(u"a\\b.cou"), u"a\\b.cou");
}

TEST_F(Templates, AccessorsReadTheLowByteAndFollowUpsAreFoundByIdent) {
  TypeLettreType l;
  l._Categorie = 0x100 + static_cast<Integer>(CM::CM_Devoir);
  l._GenreDestinataire = static_cast<Integer>(GIM::GIM_MaitreDeStage);
  l._OrigineCreation = static_cast<Integer>(TypeOrigineCreationLettreType::OCLT_Pre_ProfMotDePasse);
  EXPECT_EQ(TXiLettreTypeQDR::Categorie(l), CM::CM_Devoir);
  EXPECT_EQ(TXiLettreTypeQDR::GenreDestinataire(l), GIM::GIM_MaitreDeStage);
  EXPECT_EQ(TXiLettreTypeQDR::OrigineCreation(l), TypeOrigineCreationLettreType::OCLT_Pre_ProfMotDePasse);
  TypeSMSType s;
  s._Categorie = static_cast<Integer>(CM::CM_MotDePasse);
  s._GenreDestinataire = static_cast<Integer>(GIM::GIM_IPR);
  EXPECT_EQ(TXiSMSTypeQDR::Categorie(s), CM::CM_MotDePasse);
  EXPECT_EQ(TXiSMSTypeQDR::GenreDestinataire(s), GIM::GIM_IPR);

  const Cardinal suivante = Lettre(u"Rappel", GIM::GIM_Responsable, CM::CM_Absence);
  const Cardinal ident = B.Lettres->Get(suivante).Ident;
  TypeLettreType p;
  p.IdentLettreTypeSuivante = ident;
  p.Libelle = u"Premier";
  const Cardinal premier = Creer(*B.Lettres, p);
  p.Libelle = u"Autre premier";
  const Cardinal autre = Creer(*B.Lettres, p);
  EXPECT_EQ(B.Lettres->NumerosArticlesDeIdentLettreTypeSuivante(ident), (TCardinalDynArray{premier, autre}));
}

TEST_F(Templates, TypedLookupsRefuseAKindOutsideTheEnumeration) {
  try {
    B.SMS->NumerosArticlesGenreDestinataireEtCategorie(static_cast<GIM>(8), CM::CM_Absence);
    ADD_FAILURE();
  } catch (const core::ERangeError& e) {
    EXPECT_STREQ(e.what(), "Valeur hors limites");
  }
  EXPECT_THROW(B.Lettres->NumerosArticlesGenreDestinataireEtCategorie(GIM::GIM_Eleve, static_cast<CM>(23)),
               core::ERangeError);
}

}  // namespace
}  // namespace model::shared::table_cp_lettre_type_test
