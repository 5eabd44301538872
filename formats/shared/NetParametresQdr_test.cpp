#include "formats/shared/NetParametresQdr.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "formats/shared/EssaiFormats_test.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Contact.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresQdr_Previsionnel.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "platform/Texte.h"

namespace formats::shared::net_parametres_qdr_test {
namespace {

namespace mp = model::params;
using core::TypeVersion;
using P = TypeProduitQuorvel;

// The five sets of a shared base and their blocks over a stored base of a
// given product and version.
struct TJeuBlocs {
  TJeuBlocs(objectdb::TNetBase& ANet)
      : Annee(&Grille),
        BlocGrille(&ANet, &Grille),
        BlocAnnee(&ANet, &Annee),
        BlocPrevisionnel(&ANet, &Previsionnel),
        BlocContact(&ANet, &Contact),
        BlocRessources(&ANet, &Ressources) {
    Grille.Initialiser();
    Previsionnel.Initialiser();
    Contact.Initialiser();
    Ressources.Initialiser();
  }
  std::vector<TNetParametresBaseMarvix*> Blocs() {
    return {&BlocGrille, &BlocAnnee, &BlocPrevisionnel, &BlocContact, &BlocRessources};
  }
  mp::TParametresGrille Grille;
  mp::TParametresAnnee Annee;
  mp::TParametresPrevisionnel Previsionnel;
  mp::TParametresContact Contact;
  mp::TParametresRessources Ressources;
  TNetParametresGrille BlocGrille;
  TNetParametresAnnee BlocAnnee;
  TNetParametresPrevisionnel BlocPrevisionnel;
  TNetParametresContact BlocContact;
  TNetParametresRessources BlocRessources;
};

class ParameterBlocks : public ::testing::Test {
 protected:
  ParameterBlocks() { Ouvrir(Net, P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17)); }
  static void Ouvrir(essai::TNetBaseEssaiQdr& ANet, P AProduit, const TypeVersion& AVersion) {
    ANet.Ouvrir(AProduit, AVersion, {});
  }
  static std::vector<uint8_t> Ecrire(objectdb::TNetParametresBase& ABloc) {
    auto f = essai::Formateur();
    ABloc.Ecrire(f.get());
    return essai::Octets(*f);
  }
  static void Lire(objectdb::TNetParametresBase& ABloc, const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = essai::Formateur(&flux);
    ABloc.Lire(f.get());
    EXPECT_EQ(flux.Position(), flux.GetSize()) << "the block must be read whole";
  }
  template <class F>
  static String MessageDe(F&& AAction) {
    try {
      AAction();
    } catch (objectdb::EExceptionNet& e) {
      return e.Message();
    }
    return u"(rien)";
  }
  static void Poser(std::vector<uint8_t>& AOctets, size_t APosition, core::Cardinal AValeur) {
    for (int i = 0; i < 4; ++i) AOctets.at(APosition + static_cast<size_t>(i)) = static_cast<uint8_t>(AValeur >> (8 * i));
  }

  essai::TBaseXiEssai BaseXi;
  essai::TNetBaseEssaiQdr Net{BaseXi};
};

TEST_F(ParameterBlocks, EachBlockWrittenThenReadGivesBackItsValues) {
  TJeuBlocs a(Net), b(Net);
  a.Grille.SetSequencesParJour(9);
  a.Grille.SetPlacesParSequence(4);
  a.Grille.SetDureeSequence(core::TypeDuree::DepuisFraction(55, 1440));
  a.Grille.SetJoursOuvres({true, true, false, true, true, true, false});
  a.Grille.SetDemiPensionActivations(true, false);
  a.Grille.SetDemiPensionDebutFin(8, 12);
  a.Grille.SetDemiPensionServiceRemplissage(2, 51, 6, 77);
  a.Grille.SetDemiPensionServiceActif(3, true);
  a.Grille.SetInterClasseActive(2, true);
  a.Grille.SetInterClassePlace(2, 13);
  a.Grille.SetJoursLibres(mp::TypeDemiJournee::ApresMidi, 2, true);
  a.Grille.SetGrilleImposeeparZKT(true);
  a.Annee.SetPremiereEtDerniereDate(40422.75, 40724.5, true);
  a.Annee.SetNombreSemaines(44);
  a.Annee.SetDomainesFrequences(mp::TypeFrequencePlace::QZ1, core::TypeDomaine::DepuisImage(0xAAAAull << 1));
  a.Annee.SetCouleursFrequences(mp::kNumerateurQuinzaine, 3, 0x00FF00);
  a.Annee.SetFrequencesActives(mp::kNumerateurQuinzaine, true);
  a.Annee.SetJourFermeture(mp::TypeDemiJournee::Matin, 40500, true);
  a.Annee.SetJourFermeture(mp::TypeDemiJournee::ApresMidi, 40501, true);
  a.Annee.SetNbDemiJourneesOuvrees(321);
  a.Annee.SetDateFinPeriodeNotationOfficielle(mp::TypePeriodeNotationOfficielle::SecondSemestre, 40700.25);
  a.Annee.SetDateNotationDebut(40430.5);
  a.Annee.SetDateNotationFin(40710);
  a.Annee.SetAnneeScolaire(u"2010-2011");
  mp::TypePreferencesPrev prev;
  prev.CalculParClassePrev = true;
  prev.ColsMasquees.Inclure(mp::TypeOptionColService::ColServiceME);
  prev.DateDerniereRecup = 40400.5;
  a.Previsionnel.SetPreferencesPrev(prev);
  a.Previsionnel.SetTotalDGH(core::TypeDuree::DepuisReel(12.5));
  a.Previsionnel.SetNombreElevesParGroupeParDefaut(11);
  a.Contact.SetIndicatifTelephonique(u"+33");
  mp::TypeNommagePartie parties = a.Ressources.NommagePartiesGenerees();
  parties.FNomPartieFille = u"Filles é";
  parties.FPrefixerAvecMatiere = false;
  a.Ressources.SetNommagePartiesGenerees(parties);
  mp::TypeNommageGroupe groupes;
  groupes.PatternNom = {mp::TEnumOptionsNomGroupe::eongClasse, mp::TEnumOptionsNomGroupe::eongNum123,
                        mp::TEnumOptionsNomGroupe::eongVide, mp::TEnumOptionsNomGroupe::eongSuff};
  groupes.SuffixeNom = u"_G";
  a.Ressources.SetNommageGroupesGeneres(groupes);
  a.Ressources.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree::DepuisReel(0.75));

  for (size_t i = 0; i < a.Blocs().size(); ++i) Lire(*b.Blocs()[i], Ecrire(*a.Blocs()[i]));

  EXPECT_EQ(b.Grille.SequencesParJour(), 9u);
  EXPECT_EQ(b.Grille.PlacesParSequence(), 4u);
  EXPECT_EQ(b.Grille.DureeSequence().FValeur, a.Grille.DureeSequence().FValeur);
  EXPECT_EQ(b.Grille.JoursOuvres(), a.Grille.JoursOuvres());
  EXPECT_EQ(b.Grille.DemiPension(), a.Grille.DemiPension());
  EXPECT_EQ(b.Grille.InterClasse(), a.Grille.InterClasse());
  EXPECT_EQ(b.Grille.JoursLibres(), a.Grille.JoursLibres());
  EXPECT_EQ(b.Grille.GrilleImposeeparZKT(), true);
  EXPECT_EQ(b.Grille.PlacesParJour(), 36u);  // the computed values follow
  // The year's two dates lose their time of day; the other dates keep it.
  EXPECT_EQ(b.Annee.PremiereDate(), 40422.0);
  EXPECT_EQ(b.Annee.DerniereDate(), 40724.0);
  EXPECT_EQ(b.Annee.NombreSemaines(), 44u);
  EXPECT_EQ(b.Annee.DomainesFrequences()[1].Image(), a.Annee.DomainesFrequences()[1].Image());
  EXPECT_EQ(b.Annee.CouleursFrequences(), a.Annee.CouleursFrequences());
  EXPECT_TRUE(b.Annee.FrequencesActives());
  EXPECT_EQ(b.Annee.TableauJoursFermeture(), a.Annee.TableauJoursFermeture());
  EXPECT_EQ(b.Annee.NbDemiJourneesOuvrees(), 321);
  EXPECT_EQ(b.Annee.GetDateFinPeriodeNotationOfficielle(mp::TypePeriodeNotationOfficielle::SecondSemestre), 40700.25);
  EXPECT_EQ(b.Annee.DateNotationDebut(), 40430.5);
  EXPECT_EQ(b.Annee.DateNotationFin(), 40710.0);
  EXPECT_EQ(b.Annee.AnneeScolaire(), u"2010-2011");
  EXPECT_EQ(b.Previsionnel.PreferencesPrev(), prev);
  EXPECT_EQ(b.Previsionnel.TotalDGH().FValeur, 12.5);
  EXPECT_EQ(b.Previsionnel.NombreElevesParGroupeParDefaut(), 11u);
  EXPECT_EQ(b.Contact.IndicatifTelephonique(), u"+33");
  EXPECT_EQ(b.Ressources.NommagePartiesGenerees(), parties);
  EXPECT_EQ(b.Ressources.NommageGroupesGeneres(), groupes);
  EXPECT_EQ(b.Ressources.QuotiteProfesseurParDefaut().FValeur, 0.75);
}

// Each block's values in their stored order, built by hand: what the block
// writes, and what it reads back into the same values.
TEST_F(ParameterBlocks, EachBlockIsStoredAsTheseBytes) {
  TJeuBlocs a(Net);
  essai::TOctets grille, annee, prv, ctct, ress;
  const auto reel = [](essai::TOctets& o, double d) {
    uint8_t b[8];
    std::memcpy(b, &d, 8);
    o.V.insert(o.V.end(), b, b + 8);
  };
  const auto garde = [](essai::TOctets& o) { o.Cardinal32(0xFFEFCDAB); };

  a.Grille.SetSequencesParJour(9);
  a.Grille.SetPlacesParSequence(4);
  a.Grille.SetDureeSequence(core::TypeDuree::DepuisReel(0.0625));
  a.Grille.SetPremierJourSemaine(1);
  a.Grille.SetJoursOuvres({true, true, false, true, true, true, false});
  a.Grille.SetDemiPensionActivations(true, false);
  a.Grille.SetDemiPensionDebutFin(8, 12);
  grille.Chaine("GRL").Cardinal32(9).Cardinal32(4);
  reel(grille, 0.0625);
  grille.Cardinal32(1);
  garde(grille);
  for (uint8_t b : {1, 1, 0, 1, 1, 1, 0}) grille.Octet(b);
  garde(grille);
  grille.Octet(0);
  garde(grille);
  grille.Octet(1).Octet(0).Cardinal32(8).Cardinal32(12);
  for (Cardinal s = 0; s < 4; ++s) {
    a.Grille.SetDemiPensionServiceDebutFin(s, 10 + s, 20 + s);
    a.Grille.SetDemiPensionServiceEffectif(s, 30 + s);
    mp::TypeRemplissage remplissage{};
    for (Cardinal w = 0; w < 52; ++w)
      for (Cardinal d = 0; d < 7; ++d) remplissage[w][d] = 1000 * s + 7 * w + d;
    a.Grille.SetDemiPensionServiceRemplissage(s, remplissage);
    a.Grille.SetDemiPensionServiceActif(s, s % 2 == 1);
    grille.Cardinal32(10 + s).Cardinal32(20 + s).Cardinal32(30 + s);
    for (Cardinal w = 0; w < 52; ++w)
      for (Cardinal d = 0; d < 7; ++d) grille.Cardinal32(1000 * s + 7 * w + d);
    grille.Octet(s % 2);
  }
  garde(grille);
  for (Cardinal j = 0; j < 7; ++j) {
    a.Grille.SetJoursConcernesDemiPension(j, j % 3 == 0);
    grille.Octet(j % 3 == 0);
  }
  garde(grille);
  a.Grille.SetInterClasseActive(1, false);
  a.Grille.SetInterClassePlace(1, 5);
  a.Grille.SetInterClasseActive(2, true);
  a.Grille.SetInterClassePlace(2, 13);
  grille.Octet(0).Cardinal32(5).Octet(1).Cardinal32(13);
  garde(grille);
  for (auto demi : {mp::TypeDemiJournee::Matin, mp::TypeDemiJournee::ApresMidi})
    for (Cardinal j = 0; j < 7; ++j) {
      const bool libre = (j + static_cast<Cardinal>(demi)) % 2 == 0;
      a.Grille.SetJoursLibres(demi, j, libre);
      grille.Octet(libre);
    }
  garde(grille);
  a.Grille.SetAvecHeuresPleinesApresMidi(true);
  grille.Octet(1);
  garde(grille);
  a.Grille.SetGrilleImposeeparZKT(false);
  grille.Octet(0);

  a.Annee.SetPremiereEtDerniereDate(40422.75, 40724.5, true);
  a.Annee.SetNombreSemaines(44);
  annee.Chaine("ANNEE");
  reel(annee, 40422);
  reel(annee, 40724);
  annee.Cardinal32(44);
  garde(annee);
  for (int p = 0; p < 3; ++p) {
    a.Annee.SetDomainesFrequences(static_cast<mp::TypeFrequencePlace>(p),
                                  core::TypeDomaine::DepuisImage(0x1234ull << p));
    annee.Cardinal32(0x1234u << p).Cardinal32(0);
  }
  garde(annee);
  for (Cardinal c = 1; c <= 4; ++c) {
    a.Annee.SetCouleursFrequences(mp::kNumerateurQuinzaine, c, static_cast<core::Integer>(0x10101 * c));
    annee.Cardinal32(0x10101 * c);
  }
  garde(annee);
  a.Annee.SetFrequencesActives(mp::kNumerateurQuinzaine, true);
  annee.Octet(1);
  garde(annee);
  a.Annee.SetJourFermeture(mp::TypeDemiJournee::Matin, 40500, true);
  a.Annee.SetJourFermeture(mp::TypeDemiJournee::Matin, 40502, true);
  annee.Cardinal32(2);
  reel(annee, 40500);
  reel(annee, 40502);
  annee.Cardinal32(0);
  garde(annee);
  a.Annee.SetNbDemiJourneesOuvrees(321);
  annee.Cardinal32(321);
  garde(annee);
  garde(annee);
  for (int p = 0; p < 6; ++p) {
    a.Annee.SetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p), 40600.5 + p);
    reel(annee, 40600.5 + p);
  }
  garde(annee);
  garde(annee);
  a.Annee.SetDateNotationDebut(40430.5);
  a.Annee.SetDateNotationFin(40710);
  a.Annee.SetAnneeScolaire(u"2010-2011");
  reel(annee, 40430.5);
  garde(annee);
  reel(annee, 40710);
  garde(annee);
  annee.Chaine("2010-2011");

  mp::TypePreferencesPrev preferences;
  preferences.CalculParClassePrev = true;
  preferences.ColsMasquees.Inclure(mp::TypeOptionColService::ColServiceME);
  preferences.DateDerniereRecup = 40400.5;
  a.Previsionnel.SetPreferencesPrev(preferences);
  a.Previsionnel.SetAffecterServicesSansDiscipline(false);
  a.Previsionnel.SetTenirCompteIndisposRepartition(true);
  a.Previsionnel.SetTotalDGH(core::TypeDuree::DepuisReel(12.5));
  a.Previsionnel.SetTotalHS(core::TypeDuree::DepuisReel(3.25));
  a.Previsionnel.SetNombreElevesParClasseParDefaut(27);
  a.Previsionnel.SetNombreElevesParGroupeParDefaut(11);
  prv.Chaine("PRV").Octet(1).Cardinal32(2);
  reel(prv, 40400.5);
  prv.Octet(0).Octet(1);
  reel(prv, 12.5);
  reel(prv, 3.25);
  prv.Cardinal32(27).Cardinal32(11);

  a.Contact.SetIndicatifTelephonique(u"+33");
  ctct.Chaine("CTCT").Chaine("+33");

  mp::TypeNommagePartie parties;
  parties.FPrefixerAvecClasse = true;
  parties.FPrefixerAvecMatiere = false;
  String* textes[] = {&parties.FPrefixeStd,
                      &parties.FPrefixeDedoublement,
                      &parties.FNomPartieFille,
                      &parties.FNomPartieGarcon,
                      &parties.FNomPartie1Tiers,
                      &parties.FNomPartie2Tiers,
                      &parties.FPartitionDedoublement,
                      &parties.FPartitionUnTiersDeuxTiers,
                      &parties.FPartitionGarconsFilles,
                      &parties.FPartitionArbitraire};
  ress.Chaine("RESS").Octet(1).Octet(0);
  for (size_t i = 0; i < 10; ++i) {
    const std::string t(1 + i, static_cast<char>('a' + i));
    *textes[i] = platform::U16(t);
    ress.Chaine(t.c_str());
  }
  parties.FPrefixerPartiesDblAvecClasse = true;
  parties.FSuffixePartiesDbl = u"_d";
  a.Ressources.SetNommagePartiesGenerees(parties);
  ress.Octet(1).Chaine("_d");
  garde(ress);
  mp::TypeNommageGroupe groupes;
  groupes.PatternNom = {mp::TEnumOptionsNomGroupe::eongClasse, mp::TEnumOptionsNomGroupe::eongNum123,
                        mp::TEnumOptionsNomGroupe::eongVide, mp::TEnumOptionsNomGroupe::eongSuff};
  groupes.SuffixeNom = u"_G";
  a.Ressources.SetNommageGroupesGeneres(groupes);
  for (auto o : groupes.PatternNom) ress.Octet(static_cast<uint8_t>(o));
  ress.Chaine("_G");
  garde(ress);
  a.Ressources.SetValeurQuotiteProfesseurParDefaut(core::TypeDuree::DepuisReel(0.75));
  reel(ress, 0.75);

  const std::vector<uint8_t> attendus[] = {grille.V, annee.V, prv.V, ctct.V, ress.V};
  TJeuBlocs b(Net);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(platform::U8(a.Blocs()[i]->Nom()));
    EXPECT_EQ(Ecrire(*a.Blocs()[i]), attendus[i]);
    Lire(*b.Blocs()[i], attendus[i]);
    EXPECT_EQ(Ecrire(*b.Blocs()[i]), attendus[i]);
  }
  EXPECT_EQ(b.Grille.DemiPension(), a.Grille.DemiPension());
  EXPECT_EQ(b.Grille.JoursLibres(), a.Grille.JoursLibres());
  EXPECT_EQ(b.Annee.TableauJoursFermeture(), a.Annee.TableauJoursFermeture());
  EXPECT_EQ(b.Previsionnel.PreferencesPrev(), preferences);
  EXPECT_EQ(b.Ressources.NommagePartiesGenerees(), parties);
  EXPECT_EQ(b.Ressources.NommageGroupesGeneres(), groupes);
}

TEST_F(ParameterBlocks, InterClassPlaceKeepsTheLowByteAndHiddenColumnsAreBits) {
  TJeuBlocs a(Net), b(Net);
  auto grille = Ecrire(a.BlocGrille);
  // Name 7, four values 20, guard, 7 days, guard, 1, guard, half-board
  // 10 + 4 x 1469, guard, 7 days, guard, then break 1: flag, place.
  const size_t place = 7 + 20 + 4 + 7 + 4 + 1 + 4 + 10 + 4 * 1469 + 4 + 7 + 4 + 1;
  Poser(grille, place, 300);
  Lire(b.BlocGrille, grille);
  EXPECT_EQ(b.Grille.InterClasse().FPlace[0], 44);
  auto prv = Ecrire(a.BlocPrevisionnel);
  Poser(prv, 7 + 1, 5);
  Lire(b.BlocPrevisionnel, prv);
  EXPECT_TRUE(b.Previsionnel.PreferencesPrev().ColsMasquees.Contient(mp::TypeOptionColService::ColServicePond));
  EXPECT_FALSE(b.Previsionnel.PreferencesPrev().ColsMasquees.Contient(mp::TypeOptionColService::ColServiceME));
  EXPECT_TRUE(b.Previsionnel.PreferencesPrev().ColsMasquees.Contient(mp::TypeOptionColService::ColServiceHeuresGEP));
}

TEST_F(ParameterBlocks, WrongGuardOrNameStopsTheReading) {
  TJeuBlocs a(Net), b(Net);
  auto grille = Ecrire(a.BlocGrille);
  ASSERT_EQ(std::vector<uint8_t>(grille.begin() + 27, grille.begin() + 31), (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 0xFF}));
  grille[30] = 0xFE;
  EXPECT_EQ(MessageDe([&] { Lire(b.BlocGrille, grille); }), u"Canary non vérifié (décalage ?)");
  // A block read under another block's name.
  EXPECT_EQ(MessageDe([&] { Lire(b.BlocContact, Ecrire(a.BlocPrevisionnel)); }),
            u"Nom de paramètres de base incorrect (décalage ?)");
  // The name is compared ignoring case.
  Lire(b.BlocContact, essai::TOctets().Chaine("ctct").Chaine("+32").V);
  EXPECT_EQ(b.Contact.IndicatifTelephonique(), u"+32");
}

TEST_F(ParameterBlocks, OldYearNameIsAcceptedOnlyBeforeTwelve) {
  TJeuBlocs a(Net), b(Net);
  a.Annee.SetAnneeScolaire(u"2011-2012");
  auto annee = Ecrire(a.BlocAnnee);
  // "ANNEE" (4 + 5 bytes) becomes "TPS".
  std::vector<uint8_t> tps = essai::TOctets().Chaine("TPS").V;
  tps.insert(tps.end(), annee.begin() + 9, annee.end());
  EXPECT_EQ(MessageDe([&] { Lire(b.BlocAnnee, tps); }), u"Nom de paramètres de base incorrect (décalage ?)");
  EXPECT_EQ(b.Annee.AnneeScolaire(), u"");
}

// The year block of this product before 12.0.0.0, built by hand: from
// 11.0.0.0 the groups are guarded, before it they are raw bytes and the
// label a 13-byte ANSI short string.
struct TAncienneAnnee {
  const char* Nom = "TPS";
  double Premiere = 40422, Derniere = 40724;
  std::array<double, 6> Fins{40500, 40501, 40502, 40503, 40504, 40505};
  double NotationDebut = 40430, NotationFin = 40720;
  // Monday first: Thursday and Sunday closed.
  std::array<bool, 7> Ouverts{true, true, true, false, true, true, false};
  // Per day from Monday, morning then afternoon: Wednesday and Saturday
  // mornings only, Thursday and Sunday never.
  std::array<bool, 14> DemiJournees{true, true, true, true, true, false, false, false, true, true, true, false, false, false};

  std::vector<uint8_t> Octets(bool ABrut, const std::vector<uint8_t>& ALibelle) const {
    essai::TOctets o;
    o.Chaine(Nom);
    auto reel = [&](double d) {
      uint8_t b[8];
      std::memcpy(b, &d, 8);
      o.V.insert(o.V.end(), b, b + 8);
    };
    auto garde = [&] {
      if (!ABrut) o.Cardinal32(0xFFEFCDAB);
    };
    reel(Premiere);
    reel(Derniere);
    garde();
    for (double d : Fins) reel(d);
    garde();
    reel(NotationDebut);
    reel(NotationFin);
    o.Ajouter(ALibelle);
    garde();
    for (bool b : Ouverts) o.Octet(b ? 1 : 0);
    garde();
    garde();
    for (bool b : DemiJournees) o.Octet(b ? 1 : 0);
    garde();
    return o.V;
  }
};

TEST_F(ParameterBlocks, YearBlockOfThisProductBeforeTwelveSetsTheYearAndTheGridsDaysAndFreeHalfDays) {
  struct Cas {
    TypeVersion Version;
    bool Brut;
    std::vector<uint8_t> Libelle;
    String Attendu;
  };
  // A 13-byte short string: length, then 12 ANSI characters.
  std::vector<uint8_t> court = {10, '2', '0', '0', '9', '-', '2', '0', '1', '0', 0xE9, 'x', 'y'};
  const std::vector<Cas> cas = {
      {TypeVersion(11, 5), false, essai::TOctets().Chaine("2010-2011").V, u"2010-2011"},
      {TypeVersion(11, 0, 0, 0), false, essai::TOctets().Chaine("onze").V, u"onze"},
      {TypeVersion(10, 0), true, court, u"2009-2010\u00e9"},
      // 11.0.0 on three numbers reads the label as a string, but the raw
      // blocks go on until 11.0.0.0 on four: no version sits between.
      {TypeVersion(10, 99, 99, 99), true, court, u"2009-2010\u00e9"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.Version.VersChaine(4)));
    essai::TBaseXiEssai baseXi;
    essai::TNetBaseEssaiQdr ancienne(baseXi);
    Ouvrir(ancienne, P::Tzq_VELMARE, c.Version);
    TJeuBlocs b(ancienne);
    // The week starts on Sunday: Monday is the grid's week day 1.
    b.Grille.SetPremierJourSemaine(1);
    b.Grille.SetJoursLibres(mp::TypeDemiJournee::Matin, 6, true);
    b.Grille.SetJoursLibres(mp::TypeDemiJournee::ApresMidi, 5, true);
    b.Annee.SetNombreSemaines(37);
    b.Annee.SetFrequencesActives(mp::kNumerateurQuinzaine, false);
    b.Annee.SetJourFermeture(mp::TypeDemiJournee::Matin, 40600, true);
    b.Annee.SetNbDemiJourneesOuvrees(123);
    const auto domaines = b.Annee.DomainesFrequences();
    const auto couleurs = b.Annee.CouleursFrequences();
    for (const char* nom : {"TPS", "ANNEE"}) {
      TAncienneAnnee ancien;
      ancien.Nom = nom;
      Lire(b.BlocAnnee, ancien.Octets(c.Brut, c.Libelle));
      EXPECT_EQ(b.Annee.PremiereDate(), 40422);
      EXPECT_EQ(b.Annee.DerniereDate(), 40724);
      for (int p = 0; p < 6; ++p)
        EXPECT_EQ(b.Annee.GetDateFinPeriodeNotationOfficielle(static_cast<mp::TypePeriodeNotationOfficielle>(p)),
                  40500 + p);
      EXPECT_EQ(b.Annee.DateNotationDebut(), 40430);
      EXPECT_EQ(b.Annee.DateNotationFin(), 40720);
      EXPECT_EQ(b.Annee.AnneeScolaire(), c.Attendu);
      // Sunday first: Sunday, Monday ... Saturday.
      EXPECT_EQ(b.Grille.JoursOuvres(), (mp::TypeJoursOuvres{false, true, true, true, false, true, true}));
      // Timetable days Monday 0, Tuesday 1, Wednesday 2, Friday 3, Saturday
      // 4: Wednesday and Saturday are free in the afternoon only; the days
      // past the open ones lose the flags they had.
      const mp::TypeDemiJoursLibres libres{{{false, false, false, false, false, false, false},
                                            {false, false, true, false, true, false, false}}};
      EXPECT_EQ(b.Grille.JoursLibres(), libres);
      EXPECT_EQ(b.Annee.NombreSemaines(), 37u);
      EXPECT_FALSE(b.Annee.FrequencesActives());
      EXPECT_EQ(b.Annee.TableauJoursFermeture().Dates(mp::TypeDemiJournee::Matin).size(), 1u);
      EXPECT_EQ(b.Annee.NbDemiJourneesOuvrees(), 123);
      EXPECT_EQ(b.Annee.DomainesFrequences(), domaines);
      EXPECT_EQ(b.Annee.CouleursFrequences(), couleurs);
    }
  }
  // Another product's base of the same version reads the current form.
  TJeuBlocs a(Net);
  a.Annee.SetAnneeScolaire(u"2009-2010");
  essai::TBaseXiEssai baseXi;
  essai::TNetBaseEssaiQdr zkt(baseXi);
  Ouvrir(zkt, P::Tzq_ZKT, TypeVersion(11, 5));
  TJeuBlocs c(zkt);
  Lire(c.BlocAnnee, Ecrire(a.BlocAnnee));
  EXPECT_EQ(c.Annee.AnneeScolaire(), u"2009-2010");
}

TEST_F(ParameterBlocks, OlderYearBlockCutShortOrMisplacedStopsWithTheReadingError) {
  for (const bool brut : {false, true}) {
    essai::TBaseXiEssai baseXi;
    essai::TNetBaseEssaiQdr ancienne(baseXi);
    Ouvrir(ancienne, P::Tzq_VELMARE, brut ? TypeVersion(10) : TypeVersion(11, 5));
    const std::vector<uint8_t> libelle =
        brut ? std::vector<uint8_t>(13, 0) : essai::TOctets().Chaine("2010-2011").V;
    const auto octets = TAncienneAnnee().Octets(brut, libelle);
    for (size_t n = 0; n < octets.size(); ++n) {
      TJeuBlocs b(ancienne);
      const auto ouvres = b.Grille.JoursOuvres();
      core::TMemoryStream flux(std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<long>(n)));
      auto f = essai::Formateur(&flux);
      EXPECT_ANY_THROW(b.BlocAnnee.Lire(f.get())) << "cut at " << n;
      EXPECT_LE(flux.Position(), static_cast<core::Int64>(n));
      // The grid takes the days only once both groups are read.
      EXPECT_EQ(b.Grille.JoursOuvres(), ouvres) << "cut at " << n;
    }
  }
  // A guarded block read as a raw one (or the reverse) is caught.
  essai::TBaseXiEssai baseXi;
  essai::TNetBaseEssaiQdr onze(baseXi);
  Ouvrir(onze, P::Tzq_VELMARE, TypeVersion(11, 5));
  TJeuBlocs b(onze);
  EXPECT_EQ(MessageDe([&] { Lire(b.BlocAnnee, TAncienneAnnee().Octets(true, essai::TOctets().Chaine("x").V)); }),
            u"Canary non vérifié (décalage ?)");
}

TEST_F(ParameterBlocks, TruncatedBlockRaisesTheReadingErrorAndNeverReadsPastItsEnd) {
  TJeuBlocs a(Net);
  a.Annee.SetJourFermeture(mp::TypeDemiJournee::Matin, 40500, true);
  for (size_t i = 0; i < a.Blocs().size(); ++i) {
    const auto octets = Ecrire(*a.Blocs()[i]);
    for (size_t n = 0; n < octets.size(); n += (n < 64 ? 1 : 97)) {
      TJeuBlocs b(Net);
      core::TMemoryStream flux(std::vector<uint8_t>(octets.begin(), octets.begin() + static_cast<long>(n)));
      auto f = essai::Formateur(&flux);
      EXPECT_ANY_THROW(b.Blocs()[i]->Lire(f.get())) << platform::U8(a.Blocs()[i]->Nom()) << " cut at " << n;
      EXPECT_LE(flux.Position(), static_cast<core::Int64>(n));
    }
  }
  // A closure count larger than what remains is refused before any date.
  TJeuBlocs b(Net);
  auto annee = Ecrire(a.BlocAnnee);
  // Name 9, dates 16, weeks 4, guard, 3 domains 24, guard, colours 16,
  // guard, flag 1, guard: the morning count.
  Poser(annee, 9 + 16 + 4 + 4 + 24 + 4 + 16 + 4 + 1 + 4, 0x7FFFFFFF);
  core::TMemoryStream flux(annee);
  auto f = essai::Formateur(&flux);
  EXPECT_THROW(b.BlocAnnee.Lire(f.get()), core::EReadError);
  // A date no base holds (here not a number) is a misplaced read.
  auto nan = Ecrire(a.BlocAnnee);
  for (size_t i = 0; i < 8; ++i) nan[9 + i] = 0xFF;
  EXPECT_EQ(MessageDe([&] { Lire(b.BlocAnnee, nan); }), u"Valeur réelle hors limites (décalage ?)");
  EXPECT_EQ(b.Annee.PremiereDate(), TJeuBlocs(Net).Annee.PremiereDate());
}

}  // namespace
}  // namespace formats::shared::net_parametres_qdr_test
