#include "business/people/VlqResponsable.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "platform/Texte.h"

namespace business::people::vlq_responsable_test {
namespace {

using essai::Coordonnees;
using essai::LienResponsable;
using essai::Ligne;
using model::assessment::TypeRelationEleveResponsable;
using M = TypeModeNomEtPrenom;

// Counts the changes a table would send to the database server.
class TPersistanceComptee : public objectdb::IPersistanceXi {
 public:
  Cardinal CreerArticle(void*) override { return ++Appels, 0; }
  void ModifierArticle(Cardinal, void*) override { ++Appels; }
  void DetruireArticle(Cardinal) override { ++Appels; }
  int Appels = 0;
};

class Responsables : public essai::TFixtureBase {
 protected:
  Cardinal Civilite(const String& ANom) {
    return Ligne(Base->XiCivilite(), [&](model::shared::TypeCivilite& c) { c.Nom = ANom; });
  }
  Cardinal Adresse(const String& AAdresse1, const String& ACodePostal = u"75001", Cardinal AVille = 0) {
    return Coordonnees(*Base, [&](TypeCoordonnees& c) {
      c.Adresse1 = AAdresse1;
      c.CodePostal = ACodePostal;
      c.NumeroVille = AVille;
    });
  }
  Cardinal Telephone(const String& AIndicatif, const String& ANumero, bool ASMS = true) {
    return Coordonnees(*Base, [&](TypeCoordonnees& c) {
      c.TelephonePortable = {AIndicatif, ANumero};
      c.SMSAutorise = ASMS;
    });
  }
  Cardinal Resp(const String& ANom, const String& APrenoms, Cardinal ACivilite = 0, Cardinal ACoordonnees = 0) {
    return essai::Responsable(*Base, ANom, APrenoms, ACivilite, ACoordonnees);
  }
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal = 1) {
    return LienResponsable(*Base, AEleve, AResponsable, ALegal);
  }
};

TEST_F(Responsables, LinkedGuardianByNameIsTheOneOfTheCivilityElseTheLastLinkedMet) {
  const Cardinal m = Civilite(u"M."), mme = Civilite(u"Mme"), mlle = Civilite(u"Mlle");
  const Cardinal e = Eleve(u"DUPONT", u"Léa");
  const Cardinal a = Resp(u"Dupont", u"Jean", m, Adresse(u"1 rue A"));
  const Cardinal b = Resp(u"Dupont", u"Jean", m, Adresse(u"2 rue B"));
  Resp(u"Dupont", u"Jean", mme, Adresse(u"3 rue C"));  // of the civility, but not linked
  EXPECT_EQ(TResponsable::GetArticleNumero(e, u"Dupont", u"Jean", mlle), 0u) << "none linked";
  Lien(e, a);
  Lien(e, b, 2);
  EXPECT_EQ(TResponsable::GetArticleNumero(e, u"dupont ", u"JEAN", mlle), b);
  EXPECT_EQ(TResponsable::GetArticleNumero(e, u"Dupont", u"Jean", mme), b) << "the one of Mme is not linked";
  EXPECT_EQ(TResponsable::GetArticleNumero(0, u"Dupont", u"Jean", m), 0u);
}

TEST_F(Responsables, UniqueSconetIdentifierStepsDownPastOtherGuardians) {
  const Cardinal a = Resp(u"A", u"a");
  const Cardinal ident = Base->XiResponsable()->Lire(a)->Ident;
  EXPECT_EQ(TGestionResponsable::GetIdentSconetUnique(a), ident + 100000);
  Ligne(Base->XiResponsable(), [&](TypeResponsable& r) {
    r.Nom = u"B";
    r.IdentSconet = ident + 100000;
  });
  EXPECT_TRUE(TGestionResponsable::LIdentSconetEstDejaUtilise(ident + 100000, a));
  EXPECT_EQ(TGestionResponsable::GetIdentSconetUnique(a), ident + 99999);
  EXPECT_EQ(TGestionResponsable::GetIdentSconetUnique(999), 0xFFFFFFFFu);
  EXPECT_EQ(TGestionResponsable::IdentSconet(999), 0u);
}

TEST_F(Responsables, RecipientForAllIgnoresAMereContactsLinksOfALegalGuardian) {
  const Cardinal e1 = Eleve(u"E1"), e2 = Eleve(u"E2");
  const Cardinal p = Resp(u"P", u"p");
  const Cardinal legal =
      LienResponsable(*Base, e1, p, 1, [](TypeRelationEleveResponsable& r) { r.DestinataireBulletin = true; });
  Lien(e2, p, 0);
  bool pourTous = false;
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(p, pourTous));
  EXPECT_TRUE(pourTous);
  // Nowhere a legal guardian: every link counts.
  auto r = Base->XiRelationEleveResponsable()->Get(legal);
  r.ResponsableLegal = 0;
  Base->XiRelationEleveResponsable()->ModifierArticle(legal, r);
  EXPECT_TRUE(TGestionResponsable::EstDestinataireBulletin(p, pourTous));
  EXPECT_FALSE(pourTous);
  EXPECT_FALSE(TGestionResponsable::EstDestinataireInfosEleve(p, pourTous));
  EXPECT_FALSE(pourTous);
  EXPECT_FALSE(TGestionResponsable::EstDestinataireBulletin(999, pourTous));
}

TEST_F(Responsables, NameLayoutsFollowTheModeAndTheCivility) {
  const Cardinal m = Civilite(u"M.");
  TypeResponsable p;
  p.Nom = u"Dupont";
  p.Prenoms = u"jean";
  p.NumeroCivilite = m;
  TypeResponsable sansPrenom = p;
  sansPrenom.Prenoms.clear();
  struct Cas {
    const TypeResponsable* Article;
    M Mode;
    bool AvecCivilite;
    const char16_t* Attendu;
  } cas[] = {
      {&p, M::MNP_INom_IPrenom, false, u"DJ"},
      {&sansPrenom, M::MNP_INom_IPrenom, false, u"D."},
      {&p, M::MNP_INom_IPrenom, true, u"DJ"},  // left open: no civility in the initials' modes
      {&p, M::MNP_Nom_IPrenom, true, u"Dupont J."},
      {&p, M::MNP_Nom_Prenom, true, u"M. Dupont jean"},
      {&sansPrenom, M::MNP_Nom_Prenom, false, u"Dupont"},
      {&p, M::MNP_IPrenom_Nom, false, u"J. Dupont"},
      {&p, M::MNP_Prenom_Nom, true, u"M. jean Dupont"},
      {&p, M::MNP_Nom, true, u"M. Dupont"},
      {&p, M::MNP_Prenom, false, u"jean"},
      {&p, M::MNP_Civ_Nom, false, u""},   // not one of the guardian's modes
      {&p, M::MNP_Prenoms, true, u"M."},  // the civility alone, trimmed
  };
  for (const auto& c : cas)
    EXPECT_EQ(TChaineResponsable::StrNomEtPrenoms(*c.Article, c.Mode, c.AvecCivilite), String(c.Attendu))
        << static_cast<int>(c.Mode) << " " << c.AvecCivilite;
  EXPECT_THROW(TChaineResponsable::StrNomEtPrenoms(999, M::MNP_Nom, false), std::exception);
}

TEST_F(Responsables, SameAddressIgnoresCaseButNotTheTown) {
  const Cardinal a = Resp(u"A", u"a", 0, Adresse(u"1 Rue Haute", u"75001", 3));
  const Cardinal b = Resp(u"B", u"b", 0, Adresse(u"1 RUE HAUTE", u"75001", 3));
  const Cardinal c = Resp(u"C", u"c", 0, Adresse(u"1 Rue Haute", u"75001", 4));
  EXPECT_TRUE(TListeResponsable::LesResponsablesOntLaMemeAdresse(a, b));
  EXPECT_FALSE(TListeResponsable::LesResponsablesOntLaMemeAdresse(a, c));
  EXPECT_FALSE(TListeResponsable::LesResponsablesOntLaMemeAdresse(a, 999));
}

TEST_F(Responsables, StudentsTextJoinsTheLastWithTheTranslatedConjunction) {
  const Cardinal p = Resp(u"P", u"p"), q = Resp(u"Q", u"q"), vide = Resp(u"R", u"r");
  const Cardinal a = Eleve(u"Martin", u"Ana"), b = Eleve(u"Martin", u"Bob"), c = Eleve(u"Martin", u"Cyd");
  for (Cardinal e : {a, b, c}) Lien(e, p);
  Lien(a, q);
  Lien(b, q);
  EXPECT_EQ(TChaineResponsable::StrEleves(p),
            u"Ana Martin, Bob Martin " + core::Traduire(u"VlqConstEt") + u" Cyd Martin");
  EXPECT_EQ(TChaineResponsable::StrEleves(q), u"Ana Martin " + core::Traduire(u"VlqConstEt") + u" Bob Martin");
  EXPECT_EQ(TChaineResponsable::StrEleves(vide), u"");
}

TEST_F(Responsables, NameAndAddressWalkEndsAtTheFirstOtherAddress) {
  const Cardinal ailleurs = Resp(u"Martin", u"Paul", 0, Adresse(u"9 rue Ailleurs"));
  const Cardinal ici = Resp(u"Martin", u"Paul", 0, Adresse(u"1 rue Ici"));
  EXPECT_TRUE(TListeResponsable::GetListeArticlesDeNomPrenomEtAdresse(u"Martin", u"Paul", u"1 rue Ici").empty());
  EXPECT_EQ(TResponsable::GetArticleNumero(u"Martin", u"Paul", u"1 rue Ici"), 0u);
  EXPECT_EQ(TResponsable::GetArticleNumero(u"martin", u"paul", u"9 RUE AILLEURS"), ailleurs);
  EXPECT_EQ(TListeResponsable::GetListeArticlesDeNomEtPrenom(u"Martin", u"Paul"), (TListeCardinal{ailleurs, ici}));
  EXPECT_TRUE(TResponsable::Existe(u"Martin", u"Paul", u"1 rue Ici", 0)) << "the accent-blind key finds it";
}

TEST_F(Responsables, NameWalksTakeTheRowsOfTheNameOnlyAndLeaveTheCursor) {
  const Cardinal x = Resp(u"Durand", u"Zoé"), y = Resp(u"Dupont", u"Jean"), z = Resp(u"Dupont", u"Éric");
  Resp(u"Dupontel", u"Jean");
  Base->XiResponsable()->AccederParNumero(x);
  auto l = TListeResponsable::GetListeArticlesDeNom(u" DUPONT ");
  std::sort(l.begin(), l.end());
  EXPECT_EQ(l, (TListeCardinal{y, z}));
  EXPECT_EQ(Base->XiResponsable()->NumArticleCourant, x) << "search cursors only";
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"Dur"), x);
  EXPECT_EQ(TResponsable::GetArticleNumeroPourParseur(u"Zz"), 0u);
  EXPECT_TRUE(TGestionResponsable::IlExisteUnResponsableDeMemeNomEtPrenom(u"dupont", u"jean"));
  EXPECT_FALSE(TGestionResponsable::IlExisteUnResponsableDeMemeNom(u"Dupond"));
  EXPECT_EQ(TListeResponsable::GetListeArticlesNomsASC().size(), 4u);
}

TEST_F(Responsables, UnassignedGuardiansAreExtractedInMemoryWithoutACommand) {
  const Cardinal e = Eleve(u"E");
  const Cardinal lie = Resp(u"A", u"a"), seul1 = Resp(u"B", u"b"), seul2 = Resp(u"C", u"c");
  Lien(e, lie);
  TGestionExtractionResponsable::ModifierExtractionDeResponsable(lie, true);
  TPersistanceComptee persistance;
  Base->XiResponsable()->SetPersistance(&persistance);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  TGestionExtractionResponsable::ExtraireLesResponsablesNonAffectes();
  Base->XiResponsable()->SetPersistance(nullptr);
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), (TListeCardinal{seul1, seul2}));
  EXPECT_EQ(TListeResponsable::GetNombreExtraits(), 2u);
  EXPECT_EQ(persistance.Appels, 0) << "the selection is never sent";
  TGestionExtractionResponsable::ModifierExtractionResponsablesDeLaListePourAffichage({lie}, false);
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), (TListeCardinal{seul1, seul2}));
  TGestionExtractionResponsable::ModifierExtractionDesResponsablesSelectionnes(TListeCardinal{lie}, true);
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), (TListeCardinal{lie}));
}

TEST(NumeroSMS, CorrectNumbersHaveTheirLengthAndConvertToANonZeroInteger) {
  struct Cas {
    const char16_t* Indicatif;
    const char16_t* Numero;
    bool Attendu;
  } cas[] = {
      {u"+33", u"0612345678", true},  {u"+33", u"06123A5678", false}, {u"+33", u"612345678", false},
      {u"+212", u"612345678", true},  {u"+33", u"0000000000", false}, {u"+33", u"2147483648", false},
      {u"+33", u"2147483647", true},  {u"+687", u"123456", true},     {u"+33", u"123456", false},
      {u"+33", u"$00000FF0A", true},  {u"+33", u"", false},           {u"+33", u"-612345678", true},
  };
  for (const auto& c : cas)
    EXPECT_EQ(EstNumeroSMSCorrect({c.Indicatif, c.Numero}), c.Attendu) << platform::Utf16VersUtf8(c.Numero);
}

TEST_F(Responsables, SMSChecksOverAnArrayCountEachOccurrence) {
  const Cardinal e = Eleve(u"E");
  const Cardinal bon = Resp(u"A", u"a", 0, Telephone(u"+33", u"0612345678"));
  const Cardinal faux = Resp(u"B", u"b", 0, Telephone(u"+33", u"06123"));
  const Cardinal sansNumero = Resp(u"C", u"c", 0, Telephone(u"+33", u""));
  const Cardinal refus = Resp(u"D", u"d", 0, Telephone(u"+33", u"0612345678", false));
  for (Cardinal p : {bon, faux, sansNumero, refus})
    LienResponsable(*Base, e, p, 1, [](TypeRelationEleveResponsable& r) { r.DestinataireInfosEleve = true; });
  const TCardinalDynArray tableau{bon, bon, faux, sansNumero, refus, 999};
  EXPECT_EQ(TPublipostageResponsable::NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(tableau), 2u);
  EXPECT_EQ(TPublipostageResponsable::NombreResponsablesDuTableauSansNumeroSMS(tableau), 2u);
  EXPECT_EQ(TPublipostageResponsable::NombreResponsablesDuTableauAvecNumeroSMSIncorrect(tableau), 2u);
  TPublipostageResponsable::ExtraireResponsablesAvecMauvaisSMSDuTableau(tableau);
  EXPECT_EQ(TListeResponsable::GetListeArticleExtraitEtNomsASC(), (TListeCardinal{faux, sansNumero}));
  TypeTableauIndices indices;
  core::InitialiserTableauIndices(indices);
  for (Cardinal p : tableau) core::AjouterIndiceTableauAvecDoublon(indices, p);
  EXPECT_EQ(TPublipostageResponsable::NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(indices), 2u);
}

TEST_F(Responsables, LoginLettersListOnlyTheChildrenOfTheParentsSpace) {
  const Cardinal p = Resp(u"P", u"p");
  const Cardinal a = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& x) {
    x.Nom = u"Martin";
    x.Prenom = u"Ana";
    x.Login = core::ChaineVersLoginCrypte(u"AMARTIN");
    x.MotDePasse = core::ChaineVersMotDePasseCrypte(u"XK7Q");
    x.LoginENT = core::ChaineVersLoginCrypte(u"ana.martin");
  });
  const Cardinal b = Eleve(u"Martin", u"Bob");
  LienResponsable(*Base, a, p, 1, [](TypeRelationEleveResponsable& r) { r.AccesEspaceParents = true; });
  Lien(b, p);  // no parents' space
  const String attendu = u"Ana Martin\r\n   " + core::Traduire(u"VlqConstLogin") + u" : AMARTIN\r\n   " +
                         core::Traduire(u"VlqConstMotDePasse") + u" : XK7Q";
  EXPECT_EQ(TChaineResponsable::StrLoginEtMDPEleves(p), attendu);
  EXPECT_EQ(TChaineResponsable::StrLoginElevesENT(p),
            u"Ana Martin\r\n   Identifiant ENT : " + core::LoginCrypteVersChaine(core::ChaineVersLoginCrypte(u"ana.martin")));
  EXPECT_EQ(TChaineResponsable::StrLoginEtMDPEleves(999), u"");
}

TEST_F(Responsables, ContactFlagsAndTextsAreEmptyForAMissingGuardian) {
  const Cardinal c = Coordonnees(*Base, [](TypeCoordonnees& x) {
    x.TelephoneFixe = u" 0140506070 ";
    x.EMail = u"p@example.org";
    x.EMailAutorise = true;
  });
  const Cardinal p = Resp(u"P", u"p", 0, c);
  EXPECT_TRUE(TGestionResponsable::EMailAutorise(p));
  EXPECT_TRUE(TGestionResponsable::CourrierPapierAutorise(p));
  EXPECT_FALSE(TGestionResponsable::CourrierPapierAutorise(999)) << "not the defaults of a new contact row";
  EXPECT_TRUE(TGestionResponsable::AUnTelephoneDefini(p));
  EXPECT_FALSE(TGestionResponsable::AUneAdresseDefinie(p));
  EXPECT_EQ(TChaineResponsable::StrTelFixe(p, true), u"01 40 50 60 70");
  EXPECT_EQ(TChaineResponsable::StrTelFixe(p, false), u" 0140506070 ");
  EXPECT_EQ(TChaineResponsable::StrEmail(p), u"p@example.org");
  EXPECT_EQ(TChaineResponsable::StrTelPortable(999, true), u"");
  EXPECT_EQ(TChaineResponsable::StrNbEnfantsACharge(p), u"");
  EXPECT_THROW(TChaineResponsable::StrNbEnfantsACharge(999), std::exception);
  EXPECT_THROW(TGestionResponsable::EstDestinataireInfosGenerales(999), std::exception);
}

}  // namespace
}  // namespace business::people::vlq_responsable_test
