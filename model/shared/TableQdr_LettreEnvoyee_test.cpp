#include "model/shared/TableQdr_LettreEnvoyee.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"

namespace model::shared::table_qdr_lettre_envoyee_test {
namespace {

using essai::Creer;
using essai::Message;
using GIM = TypeGenreIndividuMessage;

// The people that messages name: one table stands for the students.
struct TypePersonneEssai {
  Cardinal Ident = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypePersonneEssai, Ident, Nom)
class TXiPersonneEssai : public TXiConvention<TypePersonneEssai> {};

class TBaseMessages : public objectdb::TBaseXi {
 public:
  TBaseMessages() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Eleves = Ajouter(std::make_unique<TXiPersonneEssai>());
    Fichiers = Ajouter(std::make_unique<TXiFichierExterne>());
    LettresType = Ajouter(std::make_unique<TXiLettreTypeQDR>(Fichiers));
    Lettres = Ajouter(std::make_unique<TXiLettreEnvoyeeQDR>(Fichiers, LettresType));
    SMSType = Ajouter(std::make_unique<TXiSMSTypeQDR>());
    SMS = Ajouter(std::make_unique<TXiSMSEnvoyeQDR>(SMSType));
  }
  void InstancierInfoParGenre() override { InfoParGenre().Declarer(GIM::GIM_Eleve, Eleves); }
  TXiPersonneEssai* Eleves = nullptr;
  TXiFichierExterne* Fichiers = nullptr;
  TXiLettreTypeQDR* LettresType = nullptr;
  TXiLettreEnvoyeeQDR* Lettres = nullptr;
  TXiSMSTypeQDR* SMSType = nullptr;
  TXiSMSEnvoyeQDR* SMS = nullptr;
};

constexpr TDateTime kJour = 46300;  // a school day
constexpr TDateTime kHeure = 1.0 / 24;

class SentMessages : public ::testing::Test {
 protected:
  void SetUp() override {
    TypePersonneEssai p;
    p.Nom = u"Durand";
    Eleve = Creer(*B.Eleves, p);
    TypeFichierExterne f;
    f.Genre = kGenreFichierLettreEnvoyee;
    f.CheminRelatif = u"lettre1.pdf";
    Fichier = Creer(*B.Fichiers, f);
  }
  Cardinal Lettre(GIM AGenre, TDateTime ADate, Cardinal ADestinataire = 0) {
    TypeLettreEnvoyee l;
    l._GenreDestinataire = static_cast<Integer>(AGenre);
    l.NumeroDestinataire = ADestinataire;
    l.NomDestinataire = u"Mme Durand";
    l.DateEnvoi = ADate;
    l.NumeroFichierExterne = Fichier;
    return Creer(*B.Lettres, l);
  }
  Cardinal SMS(const String& AJQSMID, TDateTime ADate, Integer ACodeStatut = 0) {
    TypeSMSEnvoye s;
    s.JQSMID = AJQSMID;
    s.DateEnvoi = ADate;
    s.CodeStatut = ACodeStatut;
    s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Responsable);
    return Creer(*B.SMS, s);
  }
  TBaseMessages B;
  Cardinal Eleve = 0;
  Cardinal Fichier = 0;
};

TEST_F(SentMessages, IndexesTakeTheirNumbersInOrder) {
  EXPECT_EQ(B.Lettres->IndexParLettreType()->Numero(), 2u);
  EXPECT_EQ(B.Lettres->IndexParGenreDestinataireEtDateEnvoi()->Numero(), 3u);
  EXPECT_EQ(B.Lettres->IndexParGenreDestinataireEtDestinataire()->Numero(), 4u);
  EXPECT_EQ(B.Lettres->IndexParProduitEnvoyeurEtDateEnvoi()->Numero(), 5u);
  EXPECT_EQ(B.SMS->IndexParJQSMID()->Numero(), 2u);
  EXPECT_EQ(B.SMS->IndexParDateEnvoi()->Numero(), 3u);
  EXPECT_EQ(B.SMS->IndexParCodeStatutEtErreur()->Numero(), 4u);
  EXPECT_EQ(B.SMS->IndexParGenreDestinataireEtDateEnvoi()->Numero(), 5u);
  EXPECT_EQ(B.SMS->IndexParGenreDestinataireEtDestinataire()->Numero(), 6u);
  EXPECT_EQ(B.SMS->IndexParProduitEnvoyeurEtDateEnvoi()->Numero(), 7u);
}

TEST_F(SentMessages, DateWindowIncludesBothBoundsExactly) {
  const Cardinal l = Lettre(GIM::GIM_Professeur, kJour + 14.5 * kHeure);
  const struct {
    TDateTime Debut, Fin;
    bool Trouvee;
  } cas[] = {
      {kJour, kJour + 14.5 * kHeure, true},
      {kJour, kJour + 23 * kHeure, true},
      {kJour, kJour, false},
      {kJour + 14.5 * kHeure, kJour + 14.5 * kHeure, true},
      {kJour + 15 * kHeure, kJour + 2, false},
      {kJour - 3, kJour - 1, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(B.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM::GIM_Professeur, c.Debut, c.Fin),
              c.Trouvee ? TCardinalDynArray{l} : TCardinalDynArray{})
        << (c.Debut - kJour) * 24 << " " << (c.Fin - kJour) * 24;
}

TEST_F(SentMessages, DateWindowKeepsTheKindAndAnswersInAscendingNumber) {
  // Created latest first, so that date order and number order differ.
  const Cardinal c = Lettre(GIM::GIM_Responsable, kJour + 3);
  const Cardinal b = Lettre(GIM::GIM_Responsable, kJour + 2);
  const Cardinal a = Lettre(GIM::GIM_Responsable, kJour + 1);
  Lettre(GIM::GIM_Professeur, kJour + 2);
  Lettre(GIM::GIM_Eleve, kJour + 2, Eleve);
  Lettre(GIM::GIM_Responsable, kJour + 10);
  EXPECT_EQ(B.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM::GIM_Responsable, kJour, kJour + 5),
            (TCardinalDynArray{c, b, a}));
  EXPECT_EQ(B.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM::GIM_Responsable, kJour + 2, kJour + 3),
            (TCardinalDynArray{c, b}));
  EXPECT_TRUE(B.Lettres->NumerosArticlesGenreDestinataireEntreDeuxDates(GIM::GIM_IPR, 0, kJour + 100).empty());
}

TEST_F(SentMessages, DateBoundsOfAKindAndOfAllSMS) {
  EXPECT_EQ(B.Lettres->DateMinGenreDestinataire(GIM::GIM_Professeur, kJour + 0.25), kJour + 0.25);
  EXPECT_EQ(B.Lettres->DateMaxGenreDestinataire(GIM::GIM_Professeur, kJour + 0.25), kJour + 0.25);
  EXPECT_EQ(B.SMS->DateMin(kJour + 0.25), kJour + 0.25);
  EXPECT_EQ(B.SMS->DateMax(kJour + 0.25), kJour + 0.25);

  Lettre(GIM::GIM_Professeur, kJour + 9 * kHeure);
  Lettre(GIM::GIM_Professeur, kJour - 5 + 16 * kHeure);
  Lettre(GIM::GIM_Responsable, kJour + 20);  // another kind counts for neither
  Lettre(GIM::GIM_Responsable, kJour - 20);
  const struct {
    TDateTime Defaut, Min, Max;
  } cas[] = {
      {kJour + 9 * kHeure, kJour - 5, kJour + 1},
      {kJour, kJour - 5, kJour + 1},
      {kJour + 10 * kHeure, kJour - 5, kJour + 10 * kHeure},
      {kJour - 5 + 16 * kHeure, kJour - 5 + 16 * kHeure, kJour + 1},
      {kJour - 6, kJour - 6, kJour + 1},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(B.Lettres->DateMinGenreDestinataire(GIM::GIM_Professeur, c.Defaut), c.Min) << c.Defaut - kJour;
    EXPECT_EQ(B.Lettres->DateMaxGenreDestinataire(GIM::GIM_Professeur, c.Defaut), c.Max) << c.Defaut - kJour;
  }

  SMS(u"a", kJour + 9 * kHeure);
  SMS(u"b", kJour - 5 + 16 * kHeure);
  for (const auto& c : cas) {
    EXPECT_EQ(B.SMS->DateMin(c.Defaut), c.Min) << c.Defaut - kJour;
    EXPECT_EQ(B.SMS->DateMax(c.Defaut), c.Max) << c.Defaut - kJour;
  }
}

TEST_F(SentMessages, RecipientAndTargetFollowTheTableOfTheirKind) {
  TypeLettreEnvoyee l;
  l.NumeroFichierExterne = Fichier;
  l._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);
  l.NumeroDestinataire = Eleve + 10;
  l.NomDestinataire = u"Léa Durand";
  try {
    Creer(*B.Lettres, l);
    ADD_FAILURE();
  } catch (const objectdb::EExceptionReferencementInvalide& e) {
    const String m = e.Message();
    const String fin = u"-> Table du genre _GenreDestinataire";
    ASSERT_GE(m.size(), fin.size());
    EXPECT_EQ(m.substr(m.size() - fin.size()), fin);
    EXPECT_EQ(m.find(u"Durand"), String::npos);  // idents only, never a name
  }
  l._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
  l.NumeroCible = Eleve + 10;
  l.NumeroDestinataire = Eleve;
  EXPECT_NE(Message([&] { Creer(*B.Lettres, l); }).find(u"NumeroCible -> Table du genre _GenreCible"), String::npos);
  l.NumeroCible = Eleve;
  EXPECT_NE(Creer(*B.Lettres, l), 0u);

  // A kind without a table takes any number.
  l._GenreDestinataire = static_cast<Integer>(GIM::GIM_PresidentConseil);
  l.NumeroDestinataire = 987;
  EXPECT_NE(Creer(*B.Lettres, l), 0u);

  TypeSMSEnvoye s;
  s.JQSMID = u"X1";
  s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);
  s.NumeroDestinataire = Eleve + 10;
  s.TelDestinataire = u"0611223344";
  s.NomDestinataire = u"Léa Durand";
  const String m = Message([&] { Creer(*B.SMS, s); });
  EXPECT_NE(m.find(u"NumeroDestinataire -> Table du genre _GenreDestinataire"), String::npos);
  EXPECT_EQ(m.find(u"0611223344"), String::npos);
  EXPECT_EQ(m.find(u"Durand"), String::npos);
  EXPECT_EQ(B.SMS->NombreArticles(), 0u);
}

TEST_F(SentMessages, AForgottenRecipientKeepsTheNameButLeavesThePersonsLists) {
  const Cardinal a = Lettre(GIM::GIM_Eleve, kJour, Eleve);
  const Cardinal b = Lettre(GIM::GIM_Eleve, kJour + 1, Eleve);
  Lettre(GIM::GIM_PresidentConseil, kJour, Eleve);  // same number, other kind
  EXPECT_EQ(B.Lettres->NumerosArticlesDestinataireNumeroEtGenre(Eleve, GIM::GIM_Eleve), (TCardinalDynArray{a, b}));
  TypeLettreEnvoyee l = B.Lettres->Get(a);
  l.NumeroDestinataire = 0;
  l._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
  l.NumeroCible = Eleve;
  B.Lettres->ModifierCS(a, l);
  EXPECT_EQ(B.Lettres->Get(a).NomDestinataire, u"Mme Durand");
  EXPECT_EQ(B.Lettres->NumerosArticlesDestinataireNumeroEtGenre(Eleve, GIM::GIM_Eleve), (TCardinalDynArray{b}));
  EXPECT_EQ(B.Lettres->NumerosArticlesDestinataireNumeroEtGenre(0, GIM::GIM_Eleve), (TCardinalDynArray{a}));
  EXPECT_EQ(B.Lettres->NumerosArticlesCibleNumeroEtGenre(Eleve, GIM::GIM_Eleve), (TCardinalDynArray{a}));
  EXPECT_TRUE(B.Lettres->NumerosArticlesCibleNumeroEtGenre(Eleve, GIM::GIM_Responsable).empty());

  TypeSMSEnvoye s;
  s.JQSMID = u"S1";
  s._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
  s.NumeroCible = Eleve;
  s._GenreDestinataire = static_cast<Integer>(GIM::GIM_Eleve);
  s.NumeroDestinataire = Eleve;
  const Cardinal n = Creer(*B.SMS, s);
  EXPECT_EQ(B.SMS->NumerosArticlesDestinataireNumeroEtGenre(Eleve, GIM::GIM_Eleve), (TCardinalDynArray{n}));
  EXPECT_EQ(B.SMS->NumerosArticlesCibleNumeroEtGenre(Eleve, GIM::GIM_Eleve), (TCardinalDynArray{n}));
  s = B.SMS->Get(n);
  s.NumeroCible = 0;
  B.SMS->ModifierCS(n, s);
  EXPECT_TRUE(B.SMS->NumerosArticlesCibleNumeroEtGenre(Eleve, GIM::GIM_Eleve).empty());
}

TEST_F(SentMessages, ALetterNeedsItsDocumentButNotItsTemplate) {
  TypeLettreEnvoyee l;
  l.NumeroFichierExterne = 0;
  EXPECT_NE(Message([&] { Creer(*B.Lettres, l); }).find(u"NumeroFichierExterne -> TXiFichierExterne"), String::npos);
  l.NumeroFichierExterne = Fichier + 5;
  EXPECT_NE(Message([&] { Creer(*B.Lettres, l); }), u"(nothing raised)");
  l.NumeroFichierExterne = Fichier;
  l.NumeroLettreType = 3;
  EXPECT_NE(Message([&] { Creer(*B.Lettres, l); }).find(u"NumeroLettreType -> TXiLettreTypeQDR"), String::npos);
  l.NumeroLettreType = 0;
  const Cardinal n = Creer(*B.Lettres, l);
  EXPECT_NE(n, 0u);
  EXPECT_EQ(B.Lettres->NombreArticles(), 1u);

  TypeLettreType t;
  t.Libelle = u"Modèle";
  const Cardinal modele = Creer(*B.LettresType, t);
  l.NumeroLettreType = modele;
  const Cardinal m = Creer(*B.Lettres, l);
  EXPECT_EQ(B.Lettres->NumerosArticlesDeLettreTypeNumero(modele), (TCardinalDynArray{m}));
  EXPECT_EQ(B.Lettres->NumerosArticlesDeLettreTypeNumero(0), (TCardinalDynArray{n}));
  EXPECT_EQ(B.Lettres->NumerosArticlesDeFichierExterneNumero(Fichier), (TCardinalDynArray{n, m}));
}

TEST_F(SentMessages, ALetterIsThereWhenItsDocumentIsAmongTheSentLettersFiles) {
  const Cardinal l = Lettre(GIM::GIM_Responsable, kJour);
  EXPECT_TRUE(B.Lettres->AvecArticleNumero(l));
  EXPECT_FALSE(B.Lettres->AvecArticleNumero(l + 1));
  // The same name as a template's document (kind 2) is not a sent letter's.
  TypeFichierExterne f;
  f.Genre = kGenreFichierLettreType;
  f.CheminRelatif = u"modele.cou";
  TypeLettreEnvoyee e = B.Lettres->Get(l);
  e.NumeroFichierExterne = Creer(*B.Fichiers, f);
  B.Lettres->ModifierCS(l, e);
  EXPECT_FALSE(B.Lettres->AvecArticleNumero(l));
  EXPECT_EQ(TXiLettreEnvoyeeQDR::MakePathRelatifFichier(u"x\\y.pdf"), u"x\\y.pdf");
  EXPECT_EQ(B.Lettres->RepertoireRacineLettreEnvoyee(), u"");
}

TEST_F(SentMessages, GatewayIdentifiersAreUniqueAndUnreceivedMessagesListed) {
  const Cardinal recu = SMS(u"JQ-1", kJour, 0);
  const Cardinal echec = SMS(u"JQ-2", kJour, -1);
  const Cardinal refus = SMS(u"JQ-3", kJour, 500);
  EXPECT_EQ(SMS(u"JQ-2", kJour + 1), 0u);
  EXPECT_EQ(B.SMS->NombreArticles(), 3u);
  EXPECT_EQ(B.SMS->NumerosArticlesNonRecus(), (TCardinalDynArray{echec, refus}));
  EXPECT_EQ(B.SMS->NumeroArticleDeJQSMID(u"JQ-1"), recu);
  core::TypeChaineCourte15 id;
  id = u"JQ-3";
  EXPECT_EQ(B.SMS->NumeroArticleJQSMID(id), refus);
  EXPECT_EQ(B.SMS->NumeroArticleDeJQSMID(u"JQ-9"), 0u);
}

TEST_F(SentMessages, AnSMSTemplateIsANullableReference) {
  TypeSMSEnvoye s;
  s.JQSMID = u"T1";
  s.NumeroSMSType = 4;
  EXPECT_NE(Message([&] { Creer(*B.SMS, s); }).find(u"NumeroSMSType -> TXiSMSTypeQDR"), String::npos);
  TypeSMSType t;
  t.Libelle = u"Absence";
  s.NumeroSMSType = Creer(*B.SMSType, t);
  const Cardinal avec = Creer(*B.SMS, s);
  s.JQSMID = u"T2";
  s.NumeroSMSType = 0;
  const Cardinal sans = Creer(*B.SMS, s);
  EXPECT_EQ(B.SMS->NumerosArticlesDeSMSTypeNumero(B.SMS->Get(avec).NumeroSMSType), (TCardinalDynArray{avec}));
  EXPECT_EQ(B.SMS->NumerosArticlesDeSMSTypeNumero(0), (TCardinalDynArray{sans}));
}

TEST_F(SentMessages, TypedAccessorsReadTheLowByte) {
  TypeLettreEnvoyee l;
  l._Categorie = 0x300 + static_cast<Integer>(TypeCategorieMessage::CM_Conseil);
  l._GenreDestinataire = static_cast<Integer>(GIM::GIM_Personnel);
  l._GenreCible = static_cast<Integer>(GIM::GIM_RespEntreprise);
  EXPECT_EQ(TXiLettreEnvoyeeQDR::Categorie(l), TypeCategorieMessage::CM_Conseil);
  EXPECT_EQ(TXiLettreEnvoyeeQDR::GenreDestinataire(l), GIM::GIM_Personnel);
  EXPECT_EQ(TXiLettreEnvoyeeQDR::GenreCible(l), GIM::GIM_RespEntreprise);
  TypeSMSEnvoye s;
  s._GenreDestinataire = static_cast<Integer>(GIM::GIM_MaitreDeStage);
  s._GenreCible = static_cast<Integer>(GIM::GIM_Eleve);
  EXPECT_EQ(TXiSMSEnvoyeQDR::GenreDestinataire(s), GIM::GIM_MaitreDeStage);
  EXPECT_EQ(TXiSMSEnvoyeQDR::GenreCible(s), GIM::GIM_Eleve);
  EXPECT_THROW(B.Lettres->DateMinGenreDestinataire(static_cast<GIM>(9), 0), core::ERangeError);
}

}  // namespace
}  // namespace model::shared::table_qdr_lettre_envoyee_test
