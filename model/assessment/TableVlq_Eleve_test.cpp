#include "model/assessment/TableVlq_Eleve.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiClasses_test.h"
#include "objectdb/DescriptionsChamps.h"
#include "platform/Horloge.h"

namespace model::assessment::table_vlq_eleve_test {
namespace {

using core::ChaineVersLoginCrypte;
using essai::CreerAvecDefauts;
using essai::Message;

constexpr TDateTime kNaissance = 38000;  // 2004-01-14

class Eleves : public ::testing::Test {
 protected:
  void TearDown() override { platform::InstallerHorloge(nullptr); }

  Cardinal Eleve(const String& ANom, const String& APrenom, TDateTime ANaissance = kNaissance, bool AHistorique = false) {
    return CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ANaissance;
      e.Historique = AHistorique;
    });
  }
  Cardinal EleveCAS(const String& ANom, const String& ALoginCAS) {
    return CreerAvecDefauts(*base.Eleves, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.LoginCAS = ChaineVersLoginCrypte(ALoginCAS);
    });
  }
  void Horloge(TDateTime AMaintenant) {
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(AMaintenant));
  }

  essai::TBaseClassesEleves base;
  TXiEleve& eleves = *base.Eleves;
};

TEST_F(Eleves, TheDescriptionKeepsNestedRecordsAndTheArraysIndexRanges) {
  const objectdb::TInfosChamps& infos = eleves.GetInfosChamps();
  for (const char16_t* chemin :
       {u"InfoNaissance.Date", u"InfoNaissance.NumeroLieu", u"InfoAnnees[IA_Precedente].NumeroMEF",
        u"InfoAnnees[IA_Encours].NumeroStatutEleve", u"TelephonePortable.Indicatif", u"InfoParents.Pupille",
        u"RegimeHebdomadaire", u"DatePSC1"})
    EXPECT_NE(infos.GetInfoChamp(chemin), nullptr) << std::u16string(chemin).size();
  const core::TDescriptionType& d = core::DescriptionDe<TypeEleve>();
  EXPECT_EQ(d.Champs.size(), 50u);
  const core::TDescriptionType* annees = d.Champ(u"InfoAnnees")->Type;
  ASSERT_NE(annees, nullptr);
  EXPECT_EQ(annees->NombreElements, 2);
  EXPECT_EQ(annees->TypeIndex, &core::DescriptionDe<TypeGenreAnnee>());
  const core::TDescriptionType* regime = d.Champ(u"RegimeHebdomadaire")->Type;
  ASSERT_NE(regime, nullptr);
  EXPECT_EQ(regime->NombreElements, 7);
  EXPECT_EQ(regime->Min, 0);
  EXPECT_EQ(regime->Max, 6);
  ASSERT_NE(regime->TypeElement, nullptr);
  EXPECT_EQ(regime->TypeElement->TailleImage, 1) << "one byte per day";
}

TEST_F(Eleves, NewStudentsTakeTheDefaults) {
  base.Contact.SetIndicatifTelephonique(u"+33");
  TypeEleve e;
  e.Nom = u"X";
  e.NumeroPays = 7;
  eleves.InitialiserArticle(e);
  EXPECT_TRUE(e.Nom.empty());
  EXPECT_TRUE(e.EstExtrait);
  EXPECT_FALSE(e.EstExportePostBac);
  EXPECT_EQ(e.TelephonePortable.Indicatif, u"+33");
  EXPECT_EQ(e.NumeroPays, 0u);
  // Encoded, not left as zeros; two encodings of one text differ, so the clear texts are compared.
  const auto encode = [](const auto& AValeur) {
    for (auto o : AValeur.FValeurCryptee)
      if (o != 0) return true;
    return false;
  };
  for (const core::TypeLoginCrypte* l : {&e.Login, &e.LoginENT, &e.LoginCAS}) {
    EXPECT_TRUE(encode(*l));
    EXPECT_TRUE(core::LoginCrypteVersChaine(*l).empty());
  }
  EXPECT_TRUE(encode(e.MotDePasse));
  EXPECT_TRUE(core::MotDePasseCrypteVersChaine(e.MotDePasse).empty());
}

TEST_F(Eleves, NamesAndBirthDateAreUniqueTogetherWithAccentsSignificant) {
  const Cardinal lea = Eleve(u"Martin", u"L\u00E9a");
  ASSERT_NE(lea, 0u);
  EXPECT_EQ(Eleve(u"MARTIN", u"L\u00C9A"), 0u) << "case ignored";
  const Cardinal sansAccent = Eleve(u"Martin", u"Lea");
  EXPECT_NE(sansAccent, 0u) << "accents count";
  EXPECT_NE(Eleve(u"Martin", u"L\u00E9a", kNaissance + 1), 0u);
  EXPECT_EQ(eleves.NumeroArticleDeNomPrenomEtInfoNaissance(u"MARTIN", u"l\u00E9a", kNaissance), lea);
  EXPECT_EQ(eleves.NumeroArticleDeNomPrenomEtInfoNaissance(u"Martin", u"Lea", kNaissance), sansAccent);
  EXPECT_EQ(eleves.NumeroArticleDeNomPrenomEtInfoNaissance(u"Martin", u"Lea", kNaissance + 2), 0u);
}

TEST_F(Eleves, ANonEmptyCasLoginIsUniqueWhateverItsCaseAndTheEmptyOneIsNot) {
  EXPECT_NE(EleveCAS(u"A", u""), 0u);
  EXPECT_NE(EleveCAS(u"B", u""), 0u) << "two empty CAS logins coexist";
  const Cardinal c = EleveCAS(u"C", u"jdupont");
  ASSERT_NE(c, 0u);
  EXPECT_EQ(EleveCAS(u"D", u"JDupont"), 0u);
  EXPECT_EQ(eleves.NombreArticles(), 3u);
  EXPECT_EQ(eleves.NumeroArticleDeLoginCAS(ChaineVersLoginCrypte(u"JDUPONT")), c);
  EXPECT_EQ(eleves.NumeroArticleDeLoginCAS(ChaineVersLoginCrypte(u"")), 0u);
  EXPECT_EQ(eleves.NumeroArticleDeLoginCAS(core::TypeLoginCrypte{}), 0u) << "zeros read as the empty login";
  // A modification that repeats another row's login is refused too.
  TypeEleve a = eleves.Get(1);
  a.LoginCAS = ChaineVersLoginCrypte(u"jdupont");
  EXPECT_THROW(eleves.ModifierCS(1, a), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(eleves.NumeroArticleDeLoginCAS(ChaineVersLoginCrypte(u"jdupont")), c);
}

TEST_F(Eleves, ReferencesAreNullableAndCheckedEachYearKindAndThePlace) {
  const Cardinal mef = essai::Creer(*base.MEF, model::shared::TypeMEF{});
  const Cardinal lieu = essai::Creer(*base.Lieux, essai::TypeLieuEssai{0, u"Lyon"});
  const Cardinal e = CreerAvecDefauts(eleves, [&](TypeEleve& r) {
    r.Nom = u"A";
    r.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroMEF = mef;
    r.InfoNaissance.NumeroLieu = lieu;
  });
  ASSERT_NE(e, 0u);
  struct Cas {
    const char16_t* Message;
    void (*Remplir)(TypeEleve&);
  };
  const Cas cas[] = {
      {u"InfoAnnees[IA_Precedente].NumeroMEF -> TXiMEF",
       [](TypeEleve& r) { r.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF = 99; }},
      {u"InfoAnnees[IA_Encours].NumeroEtablissement -> TXiEtablissement",
       [](TypeEleve& r) { r.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroEtablissement = 99; }},
      {u"InfoNaissance.NumeroLieu -> TXiLieuEssai", [](TypeEleve& r) { r.InfoNaissance.NumeroLieu = 99; }},
      {u"InfoNaissance.NumeroPaysNat -> TXiPays", [](TypeEleve& r) { r.InfoNaissance.NumeroPaysNat = 99; }},
      {u"NumeroDossierMedical -> TXiDossierMedical", [](TypeEleve& r) { r.NumeroDossierMedical = 99; }},
  };
  for (const Cas& c : cas) {
    TypeEleve r;
    eleves.InitialiserArticle(r);
    r.Nom = u"B";
    c.Remplir(r);
    r.Ident = eleves.GetIdentValide();
    EXPECT_EQ(Message([&] { eleves.CreerCS(r); }),
              String(u"Erreur de r\u00E9f\u00E9rencement : TXiEleve : (null_ok) ") + c.Message);
  }
  EXPECT_EQ(eleves.NombreArticles(), 1u);
  EXPECT_EQ(Message([&] { base.MEF->DetruireCS(mef); }), u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_EQ(eleves.NumerosArticlesDeLieuNaissanceNumero(lieu), TCardinalDynArray{e});
  EXPECT_EQ(eleves.NumerosArticlesDeLieuNaissanceNumero(0), TCardinalDynArray{});
}

TEST_F(Eleves, AdultAfter6575DaysByTheInjectedClock) {
  const TDateTime jour = 45000;
  Horloge(jour + 10.0 / 24);
  const Cardinal majeur = Eleve(u"A", u"", jour - 6575);
  const Cardinal mineur = Eleve(u"B", u"", jour - 6574);
  const Cardinal sansDate = Eleve(u"C", u"", 0);
  EXPECT_TRUE(eleves.EstMajeur(majeur));
  EXPECT_FALSE(eleves.EstMajeur(mineur));
  EXPECT_FALSE(eleves.EstMajeur(sansDate));
  EXPECT_FALSE(eleves.EstMajeur(99));
  Horloge(jour);
  EXPECT_FALSE(eleves.EstMajeur(majeur)) << "exactly 6575 days is not more";
}

TEST_F(Eleves, AStudentLeavingOnDayDIsStillThereOnD) {
  const TDateTime sortie = 45000;
  const Cardinal e = CreerAvecDefauts(eleves, [&](TypeEleve& r) {
    r.Nom = u"A";
    r.DateSortieEtablissement = sortie;
  });
  TDateTime date = -1;
  EXPECT_FALSE(eleves.EstSortiDeLEtablissement(e, date, sortie));
  EXPECT_EQ(date, 0);
  EXPECT_TRUE(eleves.EstDansLEtablissement(e, sortie));
  EXPECT_TRUE(eleves.EstSortiDeLEtablissement(e, date, sortie + 1));
  EXPECT_EQ(date, sortie);
  EXPECT_FALSE(eleves.EstDansLEtablissement(e, sortie + 1));
  // Date 0: today by the clock, time of day dropped.
  Horloge(sortie + 0.9);
  EXPECT_FALSE(eleves.EstSortiDeLEtablissement(e, date, 0));
  Horloge(sortie + 1.1);
  EXPECT_TRUE(eleves.EstSortiDeLEtablissement(e, date, 0));
  date = -1;
  EXPECT_FALSE(eleves.EstSortiDeLEtablissement(99, date, sortie + 1));
  EXPECT_EQ(date, 0);
}

TEST_F(Eleves, HistoricalStudentsAreCountedThroughTheirIndex) {
  EXPECT_EQ(eleves.NombreElevesHistoriques(), 0u);
  Eleve(u"A", u"", kNaissance, true);
  Eleve(u"B", u"", kNaissance, true);
  EXPECT_EQ(eleves.NombreElevesHistoriques(), 2u) << "all historical";
  Eleve(u"C", u"");
  Eleve(u"D", u"", kNaissance, true);
  Eleve(u"E", u"");
  EXPECT_EQ(eleves.NombreElevesHistoriques(), 3u);
}

TEST_F(Eleves, NameWalksKeepCurrentStudentsAndStopAtTheFirstOtherName) {
  // Index-2 order: LEGARE elise, Legare Élise, Legare Eloise, Légaré Elise.
  Eleve(u"Legare", u"\u00C9lise", 37000, true);
  const Cardinal actuel = Eleve(u"LEGARE", u"elise", 37500);
  const Cardinal eloise = Eleve(u"Legare", u"Eloise", 37000);
  const Cardinal plusLoin = Eleve(u"L\u00E9gar\u00E9", u"Elise", 38000);
  EXPECT_EQ(eleves.NumerosArticleDeNomPrenom(u"L\u00E9gar\u00E9", u"\u00C9lise"), TCardinalDynArray{actuel})
      << "the historical one is walked but left out, and Eloise ends the walk before the last row";
  EXPECT_EQ(eleves.NumerosArticleDeNomEtDateDeNaissance(u"l\u00E9gar\u00E9", 37000), TCardinalDynArray{eloise});
  EXPECT_EQ(eleves.NumerosArticleDeNomEtDateDeNaissance(u"legare", 38000), TCardinalDynArray{plusLoin})
      << "every row of that surname is walked";
  EXPECT_EQ(eleves.NumerosArticleDeNomPrenom(u"Martin", u"Elise"), TCardinalDynArray{});
  EXPECT_EQ(eleves.TrouverNumeroDeNomPrenomEtInfoNaissance(u"L\u00E9gar\u00E9", u"\u00C9LISE", 37500, true), actuel);
  EXPECT_EQ(eleves.TrouverNumeroDeNomPrenomEtInfoNaissance(u"L\u00E9gar\u00E9", u"\u00C9lise", 37500, false), 0u)
      << "the exact key keeps accents";
  EXPECT_EQ(eleves.TrouverNumeroDeNomPrenomEtInfoNaissance(u"legare", u"ELISE", 37500, false), actuel);
  EXPECT_EQ(eleves.TrouverNumeroDeNomPrenomEtInfoNaissance(u"legare", u"ELISE", 37501, true), 0u);
}

TEST_F(Eleves, TheLightLookupIgnoresBlanksHyphensCaseAndAccents) {
  const Cardinal a = Eleve(u"Dupont-Martin", u"L\u00E9a");
  Eleve(u"Dupont", u"L\u00E9a");
  const Cardinal ancien = Eleve(u"DUPONT MARTIN", u"lea", kNaissance, true);
  Eleve(u"Dupont-Martin", u"L\u00E9a", kNaissance + 1);
  EXPECT_EQ(eleves.NumerosArticleDeNomPrenomEtInfoNaissanceAllege(u"DUPONT MARTIN", u"lea", kNaissance),
            (TCardinalDynArray{a, ancien}));
}

TEST_F(Eleves, YearKindLookupsListAStudentOnce) {
  const Cardinal mef = essai::Creer(*base.MEF, model::shared::TypeMEF{});
  const Cardinal deux = CreerAvecDefauts(eleves, [&](TypeEleve& r) {
    r.Nom = u"A";
    r.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF = mef;
    r.InfoAnnees[TypeGenreAnnee::IA_Encours].NumeroMEF = mef;
  });
  const Cardinal precedente = CreerAvecDefauts(eleves, [&](TypeEleve& r) {
    r.Nom = u"B";
    r.InfoAnnees[TypeGenreAnnee::IA_Precedente].NumeroMEF = mef;
  });
  using G = TypeGenreAnnee;
  EXPECT_EQ(eleves.NumerosArticlesDeMEFNumero(mef, {G::IA_Precedente, G::IA_Encours}),
            (TCardinalDynArray{deux, precedente}));
  EXPECT_EQ(eleves.NumerosArticlesDeMEFNumero(mef, {G::IA_Encours}), TCardinalDynArray{deux});
  EXPECT_EQ(eleves.NumerosArticlesDeMEFNumero(mef, {}), TCardinalDynArray{});
  EXPECT_EQ(eleves.NumerosArticlesDeMEFNumero(0, {G::IA_Encours}), TCardinalDynArray{precedente});
}

TEST_F(Eleves, PasswordsAreReturnedEncodedAndMaskedOnlyWhenBothAsk) {
  const core::TypeMotDePasseCrypte secret = core::ChaineVersMotDePasseCrypte(u"secret");
  const auto avec = [&](bool AMasquer) {
    return CreerAvecDefauts(eleves, [&](TypeEleve& r) {
      r.Nom = AMasquer ? u"M" : u"N";
      r.MotDePasse = secret;
      r.MasquerMDP = AMasquer;
    });
  };
  const Cardinal masque = avec(true);
  const Cardinal clair = avec(false);
  const auto texte = [&](Cardinal n, bool m) { return core::MotDePasseCrypteVersChaine(eleves.MotDePasse(n, m)); };
  EXPECT_EQ(texte(masque, true), u"*****");
  EXPECT_EQ(eleves.MotDePasse(masque, false).FValeurCryptee, secret.FValeurCryptee);
  EXPECT_EQ(eleves.MotDePasse(clair, true).FValeurCryptee, secret.FValeurCryptee);
  EXPECT_EQ(texte(99, true), u"");
}

TEST_F(Eleves, SmallLookupsAnswerZeroOrFalseForNothing) {
  const Cardinal etab = essai::Creer(*base.Etablissements, model::shared::TypeEtablissement{});
  const Cardinal e = CreerAvecDefauts(eleves, [&](TypeEleve& r) {
    r.Nom = u"A";
    r.NumeroNational = u"123ab";
    r.DernierEtablissement = etab;
    r.ASSR1 = TypeEtatAttestation::ATT_Delivree;
    r.PSC1 = TypeEtatAttestation::ATT_NonDelivree;
  });
  EXPECT_EQ(eleves.NumeroArticleDeNationalNumero(u""), 0u);
  EXPECT_EQ(eleves.NumeroArticleDeNationalNumero(u"123AB"), e);
  EXPECT_TRUE(eleves.EstTitulaireASSR1(e));
  EXPECT_FALSE(eleves.AEchoueASSR1(e));
  EXPECT_TRUE(eleves.AEchouePSC1(e));
  EXPECT_FALSE(eleves.EstTitulaireASSR2(e) || eleves.AEchoueASSR2(e) || eleves.EstTitulaireASSR1(99));
  EXPECT_TRUE(eleves.LEtablissementNumeroEstUtilisePourDernierEtablissement(etab));
  EXPECT_FALSE(eleves.LEtablissementNumeroEstUtilisePourDernierEtablissement(0)) << "nobody without one";
  EXPECT_FALSE(eleves.LEtablissementNumeroEstUtilisePourDernierEtablissement(99));
}

}  // namespace
}  // namespace model::assessment::table_vlq_eleve_test
