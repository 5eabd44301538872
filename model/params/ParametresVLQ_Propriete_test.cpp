#include "model/params/ParametresVLQ_Propriete.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "model/params/EssaiParametres_test.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "platform/Aleatoire.h"
#include "platform/Horloge.h"

namespace model::params::parametres_vlq_propriete_test {
namespace {

using essai::TEntree;
using essai::TPersistanceEssai;

// A persistence whose base file and loading state the test chooses.
class TPersistanceFichier : public TPersistanceEssai {
 public:
  String GetNomFichier() override { return NomFichier; }
  bool NetBaseEstChargee() override { return Chargee; }
  String NomFichier = u"/srv/bases/College.vlq";
  bool Chargee = true;
};

class TSourceFixe : public platform::SourceAleatoire {
 public:
  explicit TSourceFixe(uint32_t AValeur) : FValeur(AValeur) {}
  uint32_t Suivant(uint32_t ABorne) override {
    Bornes.push_back(ABorne);
    return FValeur;
  }
  static inline std::vector<uint32_t> Bornes;

 private:
  uint32_t FValeur;
};

const TDateTime kJour = platform::EncoderDate(2026, 3, 10);

class Propriete : public ::testing::Test {
 protected:
  Propriete() {
    Regler(9, 0);
    S.SetPersistance(&P);
    S.SetPublisher(&Publisher);
    S.Initialiser();
    P.Envois.clear();
    Ecouteur.Abonner(Publisher, S);
  }
  ~Propriete() override {
    platform::InstallerHorloge(nullptr);
    platform::InstallerSourceAleatoire(nullptr);
  }
  static void Regler(int AHeure, int AMinute) {
    platform::InstallerHorloge(
        std::make_unique<platform::HorlogeManuelle>(kJour + platform::EncoderHeure(AHeure, AMinute, 0)));
  }
  TParametresPropriete S;
  TPersistanceFichier P;
  objectdb::TPublisherParametresBase Publisher;
  essai::TEcouteur Ecouteur;
};

TEST_F(Propriete, DefaultsTakeTheBaseFileFolderWithoutAFolderProvider) {
  ASSERT_FALSE(RepertoiresApplication());
  const TypeParametresArchivage& a = S.ParametresArchivage();
  EXPECT_TRUE(a.ArchivageActif);
  EXPECT_DOUBLE_EQ(a.HeureArchivage, platform::EncoderHeure(8, 0, 0));
  EXPECT_EQ(a.NombreArchives, 15u);
  EXPECT_EQ(a.RepertoireArchivage, u"/srv/bases/Archives_College");
  EXPECT_FALSE(a.AvecPhoto || a.AvecLettreType || a.AvecDocJoint);
  const TypeParametresSauvegarde& s = S.ParametresSauvegarde();
  EXPECT_TRUE(s.SauvegardeActive);
  EXPECT_EQ(s.FrequenceSauvegarde, 4);
  EXPECT_EQ(s.RepertoireSauvegarde, u"/srv/bases/Sauvegardes_College");
  EXPECT_EQ(s.CompteurDerniereSauvegarde, 0);
  EXPECT_EQ(S.NomBaseVelmare(), u"");
  EXPECT_EQ(S.CarteIdentite(), u"");
}

TEST_F(Propriete, FolderNamesDropTheFileExtensionAndKeepTheRootsSeparator) {
  for (const char16_t* nom : {u"/srv/bases/College.vlq", u"/srv/bases/College.sauv", u"/srv/bases/College"})
  {
    P.NomFichier = nom;
    EXPECT_EQ(S.GetRepertoireArchivage(S.RepertoireRacine(u"ARCHIVAGE")), u"/srv/bases/Archives_College");
    EXPECT_EQ(S.GetRepertoireSauvegarde(S.RepertoireRacine(u"SAUVEGARDE")), u"/srv/bases/Sauvegardes_College");
  }
  P.NomFichier = u"C:\\Bases\\College.vlq";
  EXPECT_EQ(S.GetRepertoireArchivage(u"D:\\Copies"), u"D:\\Copies\\Archives_College");
  EXPECT_EQ(S.GetRepertoireSauvegarde(S.RepertoireRacine(u"SAUVEGARDE")), u"C:\\Bases\\Sauvegardes_College");
}

TEST_F(Propriete, IdentifierIsDrawnBelow65535FromTheInjectedSource) {
  TSourceFixe::Bornes.clear();
  platform::InstallerSourceAleatoire(std::make_unique<TSourceFixe>(4242));
  S.Initialiser();
  EXPECT_EQ(S.IdentificateurBase(), 4242u);
  EXPECT_EQ(TSourceFixe::Bornes, std::vector<uint32_t>{65535});
  bool identifiantEnvoye = false;
  for (const auto& e : P.Envois) identifiantEnvoye |= e.Methode == TParametresPropriete::cIdentificateurBase;
  EXPECT_FALSE(identifiantEnvoye) << "assigned directly";
}

TEST_F(Propriete, SameArchivingSendsNothingAndOneChangedPartSendsOnlyIt) {
  TypeParametresArchivage a = S.ParametresArchivage();
  a.HeureArchivage += 0.5 / 86400000.0;  // under a millisecond
  S.SetParametresArchivage(a);
  EXPECT_TRUE(P.Envois.empty());
  EXPECT_TRUE(Ecouteur.Cles.empty());

  a.NombreArchives = 20;
  S.SetParametresArchivage(a);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(P.Envois[0].Methode, 3);
  EXPECT_EQ(P.Envois[0].Entrees, (std::vector<TEntree>{{u"AN", u"20"}}));
  EXPECT_EQ(Ecouteur.Cles, std::vector<String>{u"PARCHIVAGE"});
  EXPECT_EQ(S.ParametresArchivage().NombreArchives, 20u);
}

TEST_F(Propriete, EveryChangedPartIsSentByNameInFieldOrder) {
  TypeParametresArchivage a = S.ParametresArchivage();
  a.AvecDocJoint = true;
  a.RepertoireArchivage = u"X";
  a.ArchivageActif = false;
  S.SetParametresArchivage(a);
  ASSERT_EQ(P.Envois.size(), 1u);
  EXPECT_EQ(essai::Noms(P.Envois[0]), (std::vector<String>{u"AAC", u"AR", u"ADJ"}));

  TypeParametresSauvegarde s = S.ParametresSauvegarde();
  s.FrequenceSauvegarde = 7;
  s.DateDerniereSauvegarde = kJour;
  S.SetParametresSauvegarde(s);
  ASSERT_EQ(P.Envois.size(), 2u);
  EXPECT_EQ(P.Envois[1].Methode, 4);
  EXPECT_EQ(essai::Noms(P.Envois[1]), (std::vector<String>{u"SF", u"SDDS"}));
  EXPECT_EQ(Ecouteur.Cles, (std::vector<String>{u"PARCHIVAGE", u"PSAUVEGARDE"}));
}

TEST_F(Propriete, ReceivedHourAloneKeepsEveryOtherPart) {
  TypeParametresArchivage avant = S.ParametresArchivage();
  avant.NombreArchives = 9;
  avant.AvecPhoto = true;
  S.SetParametresArchivage(avant);
  P.Locale = true;
  const TDateTime heure = platform::EncoderHeure(21, 30, 0);
  S.TraiterCommandeModification(3, *TPersistanceEssai::Dictionnaire({TParametresPropriete::MakeDateTime(u"AH", heure)}));
  TypeParametresArchivage attendu = avant;
  attendu.HeureArchivage = heure;
  EXPECT_EQ(S.ParametresArchivage(), attendu);
}

TEST_F(Propriete, CopiesAreKeptOnlyWhileTheBaseFileIsNotLoaded) {
  TypeParametresSauvegarde s = S.ParametresSauvegarde();
  s.FrequenceSauvegarde = 9;
  S.SetParametresSauvegarde(s);
  EXPECT_EQ(S.SaveParametresSauvegarde().FrequenceSauvegarde, 0) << "loaded: no copy";
  P.Chargee = false;
  s.FrequenceSauvegarde = 10;
  S.SetParametresSauvegarde(s);
  EXPECT_EQ(S.SaveParametresSauvegarde(), S.ParametresSauvegarde());
  TypeParametresArchivage a = S.ParametresArchivage();
  a.NombreArchives = 3;
  S.SetParametresArchivage(a);
  EXPECT_EQ(S.SaveParametresArchivage(), S.ParametresArchivage());
}

TEST_F(Propriete, NextArchivingIsTomorrowOnlyWhenAskedAndEightIsPast) {
  const TDateTime huit = platform::EncoderHeure(8, 0, 0);
  struct Cas {
    int Heure;
    bool RAJDate;
    TDateTime Attendu;
  };
  for (const Cas& c : {Cas{9, true, kJour + 1 + huit}, Cas{7, true, kJour + huit}, Cas{9, false, kJour + huit},
                       Cas{7, false, kJour + huit}}) {
    Regler(c.Heure, 0);
    S.InitialiserParametresArchivage(c.RAJDate);
    EXPECT_DOUBLE_EQ(S.ParametresArchivage().DateProchainArchivage, c.Attendu) << c.Heure << " " << c.RAJDate;
  }
}

TEST_F(Propriete, SimpleSettersSendTheirIndexUnnamedAndTheCardIsLocal) {
  S.SetIdentificateurBase(7);
  S.SetProfesseurProprietaire(12);
  S.SetNomBaseVelmare(u"Lyc\u00E9e");
  S.SetDateDerniereModification(kJour);
  S.SetDateDerniereMAJSMS(kJour + 1);
  S.SetDateDerniereMAJSMS(kJour + 1);
  S.SetCarteIdentite(u"<CARTEIDENTITE/>");
  ASSERT_EQ(P.Envois.size(), 5u);
  for (size_t i = 0; i < P.Envois.size(); ++i) {
    EXPECT_EQ(P.Envois[i].Methode, (std::vector<Integer>{0, 1, 5, 6, 7})[i]);
    EXPECT_EQ(essai::Noms(P.Envois[i]), std::vector<String>{u""});
  }
  EXPECT_EQ(S.CarteIdentite(), u"<CARTEIDENTITE/>");

  TParametresPropriete copie;
  P.Rejouer(copie);
  copie.TraiterCommandeModification(8, *TPersistanceEssai::Dictionnaire({TParametresPropriete::MakeChaine(u"X")}));
  copie.TraiterCommandeModification(2, *TPersistanceEssai::Dictionnaire({TParametresPropriete::MakeCardinal(1)}));
  EXPECT_EQ(copie.IdentificateurBase(), 7u);
  EXPECT_EQ(copie.ProfesseurProprietaire(), 12u);
  EXPECT_EQ(copie.NomBaseVelmare(), u"Lyc\u00E9e");
  EXPECT_DOUBLE_EQ(copie.DateDerniereMAJSMS(), kJour + 1);
  EXPECT_EQ(copie.CarteIdentite(), u"X");
}

// ---- single-teacher edition ----

TEST(CompteurIdentBaseDOrigine, ZeroRemovesACounter) {
  TCompteurIdentBaseDOrigine c;
  c.AjouterCompteurIdent(u"TXiEleve", 120);
  EXPECT_EQ(c.GetCompteurIdent(u"TXiEleve"), 120u);
  c.AjouterCompteurIdent(u"TXiEleve", 0);
  EXPECT_EQ(c.GetCompteurIdent(u"TXiEleve"), 0u);
  EXPECT_EQ(c.Nombre(), 0);
  EXPECT_EQ(c.GetCompteurIdent(u"TXiInconnue"), 0u);
}

TEST(CompteurIdentBaseDOrigine, SerialisesCountThenPairsInKeyOrderAndReadsBack) {
  TCompteurIdentBaseDOrigine c;
  c.AjouterCompteurIdent(u"TXiEleve", 120);
  c.AjouterCompteurIdent(u"TXiClasse", 12);
  core::TBinaryFormatter entete;
  TCompteurIdentBaseDOrigine vide;
  vide.core::TObjetSerialisable::SerialiserTout(&entete, core::TFSComplet::Format());
  const Integer tailleEntete = static_cast<Integer>(entete.Stream()->GetSize());

  core::TBinaryFormatter f;
  c.SerialiserTout(&f, core::TFSComplet::Format());
  core::TBinaryFormatter attendu;
  vide.core::TObjetSerialisable::SerialiserTout(&attendu, core::TFSComplet::Format());
  attendu.WriteInteger(2);
  attendu.WriteString(u"TXiClasse");
  attendu.WriteCardinal(12);
  attendu.WriteString(u"TXiEleve");
  attendu.WriteCardinal(120);
  auto octets = [](core::TCustomFormatter& F) { return static_cast<core::TMemoryStream*>(F.Stream())->Donnees(); };
  EXPECT_EQ(octets(f), octets(attendu));
  EXPECT_GT(static_cast<Integer>(octets(f).size()), tailleEntete);

  TCompteurIdentBaseDOrigine lu;
  lu.AjouterCompteurIdent(u"TXiAncienne", 5);
  f.Stream()->SetPosition(0);
  lu.DeserialiserTout(&f, core::TFSComplet::Format());
  EXPECT_EQ(lu.Nombre(), 2);
  EXPECT_EQ(lu.GetCompteurIdent(u"TXiClasse"), 12u);
  EXPECT_EQ(lu.GetCompteurIdent(u"TXiEleve"), 120u);
  EXPECT_EQ(lu.GetCompteurIdent(u"TXiAncienne"), 0u) << "reading empties first";
}

TEST(CompteurIdentBaseDOrigine, ATruncatedStreamStopsReadingWithoutInventingEntries) {
  TCompteurIdentBaseDOrigine c;
  c.AjouterCompteurIdent(u"TXiEleve", 120);
  core::TBinaryFormatter f;
  c.SerialiserTout(&f, core::TFSComplet::Format());
  auto donnees = static_cast<core::TMemoryStream*>(f.Stream())->Donnees();
  core::TBinaryFormatter g;
  g.WriteBuffer(donnees.data(), static_cast<Integer>(donnees.size() - 2));
  g.Stream()->SetPosition(0);
  TCompteurIdentBaseDOrigine lu;
  try {
    lu.DeserialiserTout(&g, core::TFSComplet::Format());
  } catch (const std::exception&) {
    // a formatter with exceptions raises; either way nothing half-read stays
  }
  EXPECT_EQ(lu.GetCompteurIdent(u"TXiEleve"), 0u);
}

TEST(ParametresBrisquet, ResetEmptiesTheCountersAndSendsNothing) {
  TParametresBrisquet b;
  TPersistanceEssai p;
  b.SetPersistance(&p);
  b.GetCompteurIdentBaseDOrigine()->AjouterCompteurIdent(u"TXiEleve", 3);
  b.SetBaseModifieeParProf(true);
  b.SetDateDerniereGenerationBrisquet(kJour);
  b.TraiterCommandeModification(0, *TPersistanceEssai::Dictionnaire({objectdb::TParametresBase::MakeBoolean(false)}));
  EXPECT_TRUE(b.GetBaseModifieeParProf());
  b.Initialiser();
  EXPECT_EQ(b.GetCompteurIdentBaseDOrigine()->Nombre(), 0);
  EXPECT_DOUBLE_EQ(b.GetDateDerniereGenerationBrisquet(), kJour);
  EXPECT_TRUE(p.Envois.empty());
  EXPECT_EQ(p.Sauvegardes, 0);
}

}  // namespace
}  // namespace model::params::parametres_vlq_propriete_test
